// Every test program runs on the offscreen platform with a home folder of its own, so no
// test reads or writes the real user folders.
#include "common/FineForzataDiProva.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

#include <unistd.h>

// Exit code of a test program ended by a forced end: neither a pass nor GoogleTest's own 1.
constexpr int kCodiceFineForzata = 3;

void FineForzataDiProva(bool salvata) {
    const ::testing::TestInfo* prova = ::testing::UnitTest::GetInstance()->current_test_info();
    std::fprintf(stderr, "FAILED: the program's forced end (session %s) came during %s%s%s\n",
                 salvata ? "kept" : "not kept", prova ? prova->test_suite_name() : "no test",
                 prova ? "." : "", prova ? prova->name() : "");
    std::fflush(stderr);
    std::fflush(stdout);
    ::_exit(kCodiceFineForzata);
}

// GoogleTest has made its premature-exit file by the time environments are set up; a copy of
// this program started by a test must not remove the parent's file when it ends normally.
class SenzaFileUscitaPrematura : public ::testing::Environment {
public:
    void SetUp() override { ::unsetenv("TEST_PREMATURE_EXIT_FILE"); }
};

// A run of the whole program whose window closed last posts a Quit that its loop, ended by the
// program itself, may never take; taken later, outside any application loop, it would end the
// loop of every dialog opened after it at once. No test starts with another's Quit.
class SenzaQuitRimasti : public ::testing::EmptyTestEventListener {
public:
    void OnTestStart(const ::testing::TestInfo&) override { QCoreApplication::removePostedEvents(qApp, QEvent::Quit); }
};

int main(int argc, char** argv) {
    QTemporaryDir casa;
    if (!casa.isValid()) return 1;
    const QByteArray radice = casa.path().toLocal8Bit();
    qputenv("HOME", radice);
    qputenv("XDG_DATA_HOME", radice + "/.local/share");
    qputenv("XDG_CONFIG_HOME", radice + "/.config");
    qputenv("XDG_CACHE_HOME", radice + "/.cache");
    qputenv("XDG_STATE_HOME", radice + "/.local/state");
    qputenv("XDG_RUNTIME_DIR", radice + "/.run");
    // The offscreen screen is a full-HD monitor, as the drag gesture's cursor wrap expects.
    const QString plat = qEnvironmentVariable("QT_QPA_PLATFORM");
    if (plat.isEmpty() || plat == QLatin1String("offscreen")) {
        QFile schermo(casa.path() + QStringLiteral("/schermo.json"));
        if (!schermo.open(QIODevice::WriteOnly)) return 1;
        schermo.write(R"({"screens": [{"name": "Schermo", "x": 0, "y": 0, "width": 1920, "height": 1080,)"
                      R"( "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
        schermo.close();
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(schermo.fileName()));
    }
    QApplication applicazione(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::AddGlobalTestEnvironment(new SenzaFileUscitaPrematura);
    ::testing::UnitTest::GetInstance()->listeners().Append(new SenzaQuitRimasti);
    return RUN_ALL_TESTS();
}
