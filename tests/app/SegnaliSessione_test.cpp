// The end of the session never waits for the window thread nor for anything the save waits on:
// the project is on disk at once and the program is gone in seconds, whatever the window is
// doing, with a code that says whether the session was kept; the handler never waits either,
// and a write past a file-size limit does not kill the program. The whole-program cases run the
// program in a process of its own (this test program, on the disabled case below, or the program
// itself), since an end that does not wait for the window ends the whole process.
#include "app/SegnaliSessione.h"

#include "CasaProgramma.h"
#include "CorsaProgramma.h"
#include "UtenteFinto.h"
#include "app/Avvio.h"
#include "app/Frm2principale.h"
#include "common/BloccoCartella.h"
#include "common/MouseSintetico.h"
#include "controls/Orvlrbutton.h"
#include "dialogs/Forvdlgmessaggi.h"
#include "encoding/AiutoCodifica.h"
#include "platform/CartelleUtente.h"
#include "project/FileProgetto.h"
#include "common/FineForzataDiProva.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

#include <sys/resource.h>
#include <unistd.h>

namespace {

// The test program gives each process a home of its own: the child takes its parent's.
const char* const kCartelle[] = {"HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME"};

constexpr int kDimensione = 177;  // the font size each child sets before the end
constexpr rlim_t kLimiteFile = 256 * 1024;  // a project file fits, a frame does not

QByteArray RigaDimensione() { return "Font Size       : " + QByteArray::number(kDimensione) + "\r\n"; }

bool ProgettoSalvato(const QString& percorso) {
    QFile f(percorso);
    return f.open(QIODevice::ReadOnly) && f.readAll().contains(RigaDimensione());
}

// The window thread held busy, as a huge picture or a hung read would hold it.
void TieniOccupata() { std::this_thread::sleep_for(std::chrono::seconds(60)); }

void Pronta(qint64 gruppo = 0) {
    if (gruppo > 0) std::printf("gruppo %lld\n", static_cast<long long>(gruppo));
    std::printf("pronta\n");
    std::fflush(stdout);
}

// The session's end alone, with the program's forced end and no event loop to take the end:
// QUENVOX_PROVA_SALVA says whether the save keeps the session ("si"), does not ("no") or
// never returns ("appesa").
void SoloSegnali(const QByteArray& salva) {
    SegnaliSessione segnali(TerminaProgramma, [] {}, [salva] {
        if (salva == "appesa") TieniOccupata();
        return salva == "si";
    });
    Pronta();
    TieniOccupata();
}

// The child: QUENVOX_PROVA says what it does once the main window is open, after the change
// the saved file shows: "apre" nothing more, "ferma" holds the window thread, "codifica" holds
// it while the stand-in encoder runs, "limite" draws frames under a file-size limit; "esito"
// runs the session's end alone. It prints "pronta" when the signal may come.
TEST(SegnaliSessione, DISABLED_ProgrammaFiglio) {
    const QByteArray modo = qgetenv("QUENVOX_PROVA");
    if (modo.isEmpty()) GTEST_SKIP() << "run by the tests below";
    if (modo == "esito") return SoloSegnali(qgetenv("QUENVOX_PROVA_SALVA"));
    for (const char* nome : kCartelle) qputenv(nome, qgetenv(QByteArray("QUENVOX_PROVA_") + nome));
    DurataSplash = 10;
    if (modo == "limite") {
        rlimit limite{};
        ::getrlimit(RLIMIT_FSIZE, &limite);
        limite.rlim_cur = kLimiteFile;
        ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limite), 0);
    }
    // The real forced end: these tests look at how the program ends.
    Programma programma(TerminaProgramma);
    TORVDLGCodificaVideo& codifica = CodificaFinta(programma);
    Utente utente(programma);
    utente.chiudeAllaFine = false;
    QTimer dopoIFrame;
    bool cicloVisto = false;
    QObject::connect(&dopoIFrame, &QTimer::timeout, [&] {
        const bool attivo = programma.Principale().Contesto().CicloAttivo;
        cicloVisto = cicloVisto || attivo;
        if (cicloVisto && !attivo) {
            dopoIFrame.stop();
            Pronta();
        }
    });
    utente.allApertura = [&] {
        programma.Principale().Impostazioni().FontSize = kDimensione;
        programma.Principale().AggiornaViste();
        if (modo == "apre") {
            Pronta();
        } else if (modo == "ferma") {
            Pronta();
            TieniOccupata();
        } else if (modo == "codifica") {
            CinqueFrameEAnima(programma);
        } else {
            FrameEAnima(programma, 3);
            dopoIFrame.start(5);
        }
    };
    utente.inCodifica = [&] {
        Pronta(codifica.Lavoro().GruppoProcessi());
        TieniOccupata();
    };
    QString stato;
    EXPECT_TRUE(Esegui(programma, utente, stato)) << stato.toStdString();
}

// One child run: started in its mode, told SIGTERM once it is ready.
struct Corsa {
    QString progetto;  // where the session is to be kept
    qint64 gruppo = 0;
    qint64 salvatoMs = -1;  // from the signal to the project on disk
    qint64 finitoMs = -1;   // from the signal to the end of the process
    int restanti = -1;      // processes of the encoder's group still alive after the end
    QProcess::ExitStatus stato = QProcess::CrashExit;
    int codice = -1;
    QByteArray uscita;
};

// prima runs once the user folders are known, before the child starts, and says where the
// session is to be kept when not in the project file.
Corsa Corri(const char* modo, const std::function<QString()>& prima = {}) {
    Corsa corsa;
    corsa.progetto = [] {
        Programma p(FineForzataDiProva);
        return PercorsoFileProgetto();
    }();
    if (prima)
        if (const QString dove = prima(); !dove.isEmpty()) corsa.progetto = dove;
    QProcess figlio;
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.insert(QStringLiteral("QUENVOX_PROVA"), QString::fromLatin1(modo));
    ambiente.insert(QStringLiteral("FINTO_MODO"), QStringLiteral("ostinato"));
    for (const char* nome : kCartelle)
        ambiente.insert(QStringLiteral("QUENVOX_PROVA_") + QLatin1String(nome), qEnvironmentVariable(nome));
    figlio.setProcessEnvironment(ambiente);
    figlio.setStandardInputFile(QProcess::nullDevice());
    figlio.start(QCoreApplication::applicationFilePath(),
                 {QStringLiteral("--gtest_also_run_disabled_tests"),
                  QStringLiteral("--gtest_filter=SegnaliSessione.DISABLED_ProgrammaFiglio")});
    const auto fine = qScopeGuard([&] {
        if (figlio.state() != QProcess::NotRunning) {
            figlio.kill();
            figlio.waitForFinished(10000);
        }
        if (corsa.gruppo > 0) ::kill(-pid_t(corsa.gruppo), SIGKILL);
    });
    EXPECT_TRUE(figlio.waitForStarted(10000));
    QElapsedTimer attesa;
    attesa.start();
    bool pronta = false;
    while (!pronta && figlio.state() == QProcess::Running && attesa.elapsed() < 60000) {
        figlio.waitForReadyRead(100);
        while (figlio.canReadLine()) {
            const QByteArray riga = figlio.readLine().trimmed();
            corsa.uscita += riga + '\n';
            if (riga.startsWith("gruppo ")) corsa.gruppo = riga.mid(7).toLongLong();
            pronta = pronta || riga == "pronta";
        }
    }
    if (!pronta) {
        ADD_FAILURE() << modo << ": the child never got ready\n" << (corsa.uscita + figlio.readAll()).toStdString();
        return corsa;
    }
    EXPECT_FALSE(ProgettoSalvato(corsa.progetto)) << "saved before the signal";
    QElapsedTimer dalSegnale;
    ::kill(pid_t(figlio.processId()), SIGTERM);
    dalSegnale.start();
    while (dalSegnale.elapsed() < 20000) {
        if (corsa.salvatoMs < 0 && ProgettoSalvato(corsa.progetto)) corsa.salvatoMs = dalSegnale.elapsed();
        if (figlio.waitForFinished(5)) {
            corsa.finitoMs = dalSegnale.elapsed();
            break;
        }
    }
    if (corsa.salvatoMs < 0 && ProgettoSalvato(corsa.progetto)) corsa.salvatoMs = corsa.finitoMs;
    // Before the guard below stops whatever is left.
    if (corsa.gruppo > 0) corsa.restanti = AttendiGruppoVuoto(corsa.gruppo);
    corsa.stato = figlio.exitStatus();
    corsa.codice = figlio.exitCode();
    corsa.uscita += figlio.readAll();
    return corsa;
}

// A window thread held busy for a minute, idle or over an encoder that ignores every stop: the
// project is on disk within a second of SIGTERM, the program is gone within five, and nothing
// of the encoder's group is left running.
TEST(SegnaliSessione, AWindowThreadHeldBusyNeitherDelaysTheSaveNorTheEnd) {
    for (const char* modo : {"ferma", "codifica"}) {
        SCOPED_TRACE(modo);
        CasaProgramma casa;
        const Corsa corsa = Corri(modo);
        if (HasFatalFailure() || corsa.uscita.isEmpty()) continue;
        EXPECT_GE(corsa.salvatoMs, 0) << corsa.uscita.toStdString();
        EXPECT_LT(corsa.salvatoMs, 1000);
        EXPECT_GE(corsa.finitoMs, 0) << "still running";
        EXPECT_LT(corsa.finitoMs, 5000);
        EXPECT_EQ(corsa.stato, QProcess::NormalExit);
        EXPECT_EQ(corsa.codice, 0);
        if (std::string(modo) == "codifica") {
            ASSERT_GT(corsa.gruppo, 0) << corsa.uscita.toStdString();
            EXPECT_EQ(corsa.restanti, 0);
        }
    }
}

// Frames drawn under a file-size limit far below a frame: the writes fail with their reason and
// the program lives on, so the end of the session still keeps the project.
TEST(SegnaliSessione, AFileSizeLimitDoesNotKillTheProgram) {
    CasaProgramma casa;
    const Corsa corsa = Corri("limite");
    EXPECT_EQ(corsa.stato, QProcess::NormalExit) << corsa.uscita.toStdString();
    EXPECT_EQ(corsa.codice, 0) << corsa.uscita.toStdString();
    EXPECT_GE(corsa.salvatoMs, 0);
}

// Signals that nobody reads yet (the session's thread still saving) never hold up the handler,
// however many: the thread that takes them goes on at once.
TEST(SegnaliSessione, ManySignalsUnreadNeverHoldUpTheHandler) {
    std::atomic<bool> lascia{false};
    std::atomic<int> salvataggi{0};
    {
        SegnaliSessione segnali(FineForzataDiProva, [] {}, [&] {
            ++salvataggi;
            while (!lascia) std::this_thread::sleep_for(std::chrono::milliseconds(1));
            return true;
        });
        ::kill(::getpid(), SIGTERM);
        ASSERT_TRUE(AttendiChe([&] { return salvataggi > 0; }));
        std::atomic<bool> inviati{false};
        std::thread mittente([&] {
            // Delivered to this thread, so its handler runs here.
            for (int i = 0; i < 5000; ++i) ::raise(SIGHUP);
            inviati = true;
        });
        QElapsedTimer t;
        t.start();
        while (!inviati && t.elapsed() < 10000) std::this_thread::sleep_for(std::chrono::milliseconds(5));
        EXPECT_TRUE(inviati) << "the handler waited for a reader";
        lascia = true;
        mittente.join();
    }
}

// The forced end's code says whether the session was kept: 0 when the save kept it, 1 when it did
// not, and 1 when the save still hangs, which holds up neither the forced end nor the program's
// end. The three run at once.
TEST(SegnaliSessione, TheForcedEndsCodeSaysWhetherTheSessionWasKept) {
    const struct {
        const char* salva;
        int codice;
    } casi[] = {{"si", 0}, {"no", 1}, {"appesa", 1}};
    struct Figlio {
        QProcess processo;
        QByteArray uscita;
        QElapsedTimer dalSegnale;
        qint64 finitoMs = -1;
    };
    std::vector<std::unique_ptr<Figlio>> figli;
    const auto fine = qScopeGuard([&] {
        for (auto& f : figli)
            if (f->processo.state() != QProcess::NotRunning) {
                f->processo.kill();
                f->processo.waitForFinished(10000);
            }
    });
    for (const auto& c : casi) {
        auto& f = *figli.emplace_back(std::make_unique<Figlio>());
        QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
        ambiente.insert(QStringLiteral("QUENVOX_PROVA"), QStringLiteral("esito"));
        ambiente.insert(QStringLiteral("QUENVOX_PROVA_SALVA"), QString::fromLatin1(c.salva));
        f.processo.setProcessEnvironment(ambiente);
        f.processo.setStandardInputFile(QProcess::nullDevice());
        f.processo.setProcessChannelMode(QProcess::MergedChannels);
        f.processo.start(QCoreApplication::applicationFilePath(),
                         {QStringLiteral("--gtest_also_run_disabled_tests"),
                          QStringLiteral("--gtest_filter=SegnaliSessione.DISABLED_ProgrammaFiglio")});
    }
    for (auto& f : figli) {
        QElapsedTimer attesa;
        attesa.start();
        while (!f->uscita.contains("pronta\n") && f->processo.state() != QProcess::NotRunning && attesa.elapsed() < 30000) {
            f->processo.waitForReadyRead(100);
            f->uscita += f->processo.readAll();
        }
        ASSERT_TRUE(f->uscita.contains("pronta\n")) << f->uscita.toStdString();
    }
    for (auto& f : figli) {
        ::kill(pid_t(f->processo.processId()), SIGTERM);
        f->dalSegnale.start();
    }
    QElapsedTimer attesa;
    attesa.start();
    for (bool tutti = false; !tutti && attesa.elapsed() < 20000;) {
        tutti = true;
        for (auto& f : figli) {
            if (f->finitoMs < 0 && f->processo.waitForFinished(5)) f->finitoMs = f->dalSegnale.elapsed();
            tutti = tutti && f->finitoMs >= 0;
        }
    }
    for (size_t i = 0; i < figli.size(); ++i) {
        Figlio& f = *figli[i];
        SCOPED_TRACE(casi[i].salva);
        f.uscita += f.processo.readAll();
        ASSERT_GE(f.finitoMs, 0) << "still running\n" << f.uscita.toStdString();
        EXPECT_LT(f.finitoMs, 5000);
        EXPECT_EQ(f.processo.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(f.processo.exitCode(), casi[i].codice) << f.uscita.toStdString();
    }
}

// An end the window thread has taken has the time its close may need (an encoder's stop alone
// takes up to 3 s): no forced end comes while it finishes its work, 6 s after the signal.
TEST(SegnaliSessione, AnEndTheWindowTookHasTimeToFinish) {
    std::atomic<int> forzate{0};
    bool presa = false;
    QElapsedTimer dalSegnale;
    {
        SegnaliSessione segnali([&](bool) { ++forzate; }, [&] { presa = true; }, [] { return true; });
        dalSegnale.start();
        ::kill(::getpid(), SIGTERM);
        ASSERT_TRUE(AttendiChe([&] { return presa; }, 10000));
        // The close's work, events and all, up to 6 s after the signal.
        while (dalSegnale.elapsed() < 6000 && forzate == 0) QTest::qWait(20);
        EXPECT_EQ(forzate, 0) << "forced after " << dalSegnale.elapsed() << " ms";
    }
    // Gone with its object: no forced end after the program's own end.
    QTest::qWait(50);
    EXPECT_EQ(forzate, 0);
}

// Only while the object lives is SIGXFSZ ignored: the system's handling, whatever it was, comes
// back when the object goes.
TEST(SegnaliSessione, TheHandlingOfAFileSizeLimitComesBackWhenTheObjectGoes) {
    struct sigaction prima {};
    ASSERT_EQ(sigaction(SIGXFSZ, nullptr, &prima), 0);
    const auto rimetti = qScopeGuard([&] { sigaction(SIGXFSZ, &prima, nullptr); });
    const auto Gestore = [] {
        struct sigaction ora {};
        sigaction(SIGXFSZ, nullptr, &ora);
        return ora.sa_handler;
    };
    for (const auto gestore : {SIG_DFL, SIG_IGN}) {
        struct sigaction azione {};
        azione.sa_handler = gestore;
        sigemptyset(&azione.sa_mask);
        ASSERT_EQ(sigaction(SIGXFSZ, &azione, nullptr), 0);
        {
            SegnaliSessione segnali(FineForzataDiProva, [] {});
            EXPECT_EQ(Gestore(), SIG_IGN);
        }
        EXPECT_EQ(Gestore(), gestore);
    }
}

// Another process holds the work folder's list of rescues when the session ends beside a project
// that could not be read: the copy is on disk at once, the program is gone within 5 s, window
// idle or held busy, its code says the session was kept, and the next start, the list still
// held, tells where the copy lies.
TEST(SegnaliSessione, AListHeldByAnotherProcessHoldsUpNeitherTheSaveNorTheEnd) {
    for (const char* modo : {"apre", "ferma"}) {
        SCOPED_TRACE(modo);
        CasaProgramma casa;
        std::unique_ptr<BloccoCartella> blocco;
        const Corsa corsa = Corri(modo, [&] {
            QFile::remove(PercorsoFileProgetto());
            EXPECT_TRUE(QDir().mkpath(PercorsoFileProgetto() + "/dentro"));  // cannot be read
            blocco = std::make_unique<BloccoCartella>(CartellaLavoro);
            EXPECT_TRUE(blocco->Preso());
            return PercorsoFileProgetto() + ".nuovo";
        });
        if (HasFailure() || corsa.uscita.isEmpty()) continue;
        EXPECT_GE(corsa.salvatoMs, 0) << corsa.uscita.toStdString();
        EXPECT_LT(corsa.salvatoMs, 1000);
        EXPECT_GE(corsa.finitoMs, 0) << "still running";
        EXPECT_LT(corsa.finitoMs, 5000);
        EXPECT_EQ(corsa.stato, QProcess::NormalExit);
        EXPECT_EQ(corsa.codice, 0) << corsa.uscita.toStdString();

        QStringList notizie;
        QTimer risposte;
        QObject::connect(&risposte, &QTimer::timeout, [&] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* box = qobject_cast<TORVDLGMessaggi*>(w); box && box->isVisible()) {
                    notizie << box->Testo();
                    if (box->BTN_2()->isVisible()) {
                        // No to the close's question over the project that cannot be read: it stays.
                        MouseSintetico no(box->BTN_2());
                        no.Entra(50, 14);
                        no.Click(50, 14);
                    } else {
                        box->done(0);
                    }
                }
        });
        risposte.start(5);
        Programma programma(FineForzataDiProva);
        ASSERT_TRUE(EseguiProgramma(
            programma,
            [&] {
                const TForm2Principale& p = programma.Principale();
                return p.isVisible() && p.AperturaFinita() && !QApplication::activeModalWidget();
            },
            [&] { programma.Principale().close(); }));
        EXPECT_EQ(notizie.filter(corsa.progetto).size(), 1) << notizie.join(" | ").toStdString();
    }
}

// Whether a process catches a signal, from what the system says of it.
bool SegnaleColto(qint64 pid, int segnale) {
    QFile stato(QStringLiteral("/proc/%1/status").arg(pid));
    if (!stato.open(QIODevice::ReadOnly)) return false;
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("^SigCgt:\\s*([0-9a-f]+)$"), QRegularExpression::MultilineOption)
            .match(QString::fromLatin1(stato.readAll()));
    return m.hasMatch() && (m.captured(1).toULongLong(nullptr, 16) >> (segnale - 1) & 1) != 0;
}

// The program itself, at its first start under a file-size limit smaller than a style file:
// the copies of the default styles fail, and the program lives on to the session's end, which
// ends it as ever.
TEST(SegnaliSessione, AFileSizeLimitDoesNotKillTheFirstStart) {
    constexpr rlim_t kLimite = 16 * 1024;
    const QString origine = QCoreApplication::applicationDirPath() + QStringLiteral("/Stili");
    const QDir stili(origine, QStringLiteral("*.orvstyle"));
    ASSERT_FALSE(stili.isEmpty());
    for (const QFileInfo& stile : stili.entryInfoList()) ASSERT_GT(stile.size(), qint64(kLimite));
    const QString eseguibile = QCoreApplication::applicationDirPath() + QStringLiteral("/quenvox");
    ASSERT_TRUE(QFileInfo(eseguibile).isExecutable()) << eseguibile.toStdString();
    CasaProgramma casa;
    QProcess programma;
    programma.setProcessEnvironment(QProcessEnvironment::systemEnvironment());
    programma.setStandardInputFile(QProcess::nullDevice());
    programma.setProcessChannelMode(QProcess::MergedChannels);
    programma.setChildProcessModifier([] {
        rlimit limite{};
        ::getrlimit(RLIMIT_FSIZE, &limite);
        limite.rlim_cur = kLimite;
        ::setrlimit(RLIMIT_FSIZE, &limite);
    });
    const auto fine = qScopeGuard([&] {
        if (programma.state() != QProcess::NotRunning) {
            programma.kill();
            programma.waitForFinished(10000);
        }
    });
    programma.start(eseguibile, {});
    ASSERT_TRUE(programma.waitForStarted(10000));
    // The session's signals are caught only once the styles' copying is over.
    QElapsedTimer attesa;
    attesa.start();
    while (!SegnaleColto(programma.processId(), SIGTERM) && programma.state() == QProcess::Running &&
           attesa.elapsed() < 30000)
        programma.waitForFinished(10);
    ASSERT_EQ(programma.state(), QProcess::Running)
        << "ended before its window: status " << programma.exitStatus() << ", code " << programma.exitCode()
        << "\n" << programma.readAll().toStdString();
    ASSERT_TRUE(SegnaleColto(programma.processId(), SIGTERM));
    ::kill(pid_t(programma.processId()), SIGTERM);
    ASSERT_TRUE(programma.waitForFinished(20000));
    const QByteArray uscita = programma.readAll();
    EXPECT_EQ(programma.exitStatus(), QProcess::NormalExit) << uscita.toStdString();
    EXPECT_EQ(programma.exitCode(), 0) << uscita.toStdString();
    // The limit did bite: no default style was copied whole.
    int intere = 0;
    for (QDirIterator it(casa.Sotto(QString()), {QStringLiteral("*.orvstyle")}, QDir::Files, QDirIterator::Subdirectories);
         it.hasNext();)
        intere += it.nextFileInfo().size() > qint64(kLimite);
    EXPECT_EQ(intere, 0);
    EXPECT_TRUE(uscita.contains(".orvstyle")) << uscita.toStdString();
}

}  // namespace
