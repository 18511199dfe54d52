// A Quit left queued by one test must not end the dialogs of the next: two tests in their
// fixed order, in a copy of this program, show it.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDialog>
#include <QEvent>
#include <QProcess>
#include <QTimer>

namespace {

// As a program run leaves it when its loop ended before taking it.
TEST(QuitRimasto, DISABLED_UnaProvaLasciaUnQuitInCoda) {
    QCoreApplication::postEvent(qApp, new QEvent(QEvent::Quit));
}

// Its events taken outside any loop, as waiting for a window does, then a dialog.
TEST(QuitRimasto, DISABLED_LaProvaDopoApreUnDialogoCheAspettaLaRisposta) {
    QCoreApplication::processEvents();
    QDialog dialogo;
    bool risposto = false;
    QTimer::singleShot(20, &dialogo, [&] {
        risposto = true;
        dialogo.done(7);
    });
    EXPECT_EQ(dialogo.exec(), 7);
    EXPECT_TRUE(risposto);
}

TEST(QuitRimasto, NessunaProvaTrovaIlQuitLasciatoDaUnAltra) {
    QProcess figlio;
    figlio.setStandardInputFile(QProcess::nullDevice());
    figlio.setProcessChannelMode(QProcess::MergedChannels);
    figlio.start(QCoreApplication::applicationFilePath(),
                 {QStringLiteral("--gtest_also_run_disabled_tests"), QStringLiteral("--gtest_filter=QuitRimasto.DISABLED_*")});
    ASSERT_TRUE(figlio.waitForFinished(60000)) << "the copy did not end";
    const QByteArray uscita = figlio.readAll();
    EXPECT_EQ(figlio.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(figlio.exitCode(), 0) << uscita.toStdString();
    EXPECT_TRUE(uscita.contains("[  PASSED  ] 2 tests.")) << uscita.toStdString();
}

}  // namespace
