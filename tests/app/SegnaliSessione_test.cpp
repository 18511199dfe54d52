// The end of the session never waits for the window thread: the project is on disk at once and
// the program is gone in seconds, whatever the window is doing; the handler never waits either,
// and a write past a file-size limit does not kill the program. The whole-program cases run the
// program in a process of its own (this test program, on the disabled case below), since an end
// that does not wait for the window ends the whole process.
#include "app/SegnaliSessione.h"

#include "CasaProgramma.h"
#include "UtenteFinto.h"
#include "app/Avvio.h"
#include "app/Frm2principale.h"
#include "encoding/AiutoCodifica.h"
#include "platform/CartelleUtente.h"
#include "project/FileProgetto.h"
#include "common/FineForzataDiProva.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <thread>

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

// The child: QUENVOX_PROVA says what it does once the main window is open, after the change
// the saved file shows: "ferma" holds the window thread, "codifica" holds it while the
// stand-in encoder runs, "limite" draws frames under a file-size limit. It prints "pronta"
// when the signal may come.
TEST(SegnaliSessione, DISABLED_ProgrammaFiglio) {
    const QByteArray modo = qgetenv("QUENVOX_PROVA");
    if (modo.isEmpty()) GTEST_SKIP() << "run by the tests below";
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
        if (modo == "ferma") {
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
    QString progetto;
    qint64 gruppo = 0;
    qint64 salvatoMs = -1;  // from the signal to the project on disk
    qint64 finitoMs = -1;   // from the signal to the end of the process
    int restanti = -1;      // processes of the encoder's group still alive after the end
    QProcess::ExitStatus stato = QProcess::CrashExit;
    int codice = -1;
    QByteArray uscita;
};

Corsa Corri(const char* modo) {
    Corsa corsa;
    corsa.progetto = [] {
        Programma p(FineForzataDiProva);
        return PercorsoFileProgetto();
    }();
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

}  // namespace
