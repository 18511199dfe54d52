/*
 * Drives the video encoding window TORVDLGCodificaVideo against a fake encoder and a fake probe
 * copied into a temporary home. The window's message box, folder opener and codec source are
 * replaced by lambdas that record each call and give a set answer. Each test picks how the fake
 * behaves through FINTO_MODO, runs the window once or more through Esegui, then checks the
 * recorded messages, opened paths, figures, progress bar and preview. The step callback given to
 * Esegui is where tests click Interrompi, ask to close, or sample the window's state. The last
 * three tests check the preview decoder AnteprimaFrame and LeggiFrameRidotto on their own.
 */
#include "dialogs/Forvdlgcodificavideo.h"

#include "AiutoCodificaVideo.h"
#include "common/CasaTemporanea.h"
#include "common/BombeImmagini.h"
#include "common/PiccoMemoria.h"
#include "controls/BarraProgressoBlocchi.h"
#include "controls/GeometriaForm.h"
#include "controls/Orv_2016_button.h"
#include "controls/Orv_2016_label.h"
#include "controls/Orvform.h"
#include "controls/Orvlrbutton.h"
#include "dialogs/Forvdlgmessaggi.h"
#include "dialogs/RisultatoDialogo.h"
#include "encoding/AiutoCodifica.h"
#include "encoding/TestiCodifica.h"
#include "project/TestiMessaggi.h"

#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QLabel>
#include <QTimer>

#include <functional>
#include <vector>

namespace {

// One recorded call of the message hook. The defaulted == lets whole vectors of calls be compared
// with a single EXPECT_EQ.
struct MessaggioMostrato {
    int tipo;
    QString testo;
    bool operator==(const MessaggioMostrato&) const = default;
};

// Lets gtest print a failed message comparison as kind and quoted text, not as raw bytes.
void PrintTo(const MessaggioMostrato& m, std::ostream* os) {
    *os << m.tipo << " \"" << m.testo.toStdString() << "\"";
}

// Delivers a key press straight to the widget through sendEvent, so it is handled before Premi
// returns. No key release follows.
void Premi(QWidget* w, int tasto) {
    QKeyEvent premuto(QEvent::KeyPress, tasto, Qt::NoModifier);
    QApplication::sendEvent(w, &premuto);
}

// The encoding window over the fake encoder; messages and openings are answered and recorded.
class FinestraCodifica : public ::testing::Test {
protected:
    // Every test starts from this window: six frames on disk, the fakes installed, language 0, and
    // hooks that write into the fixture's fields.
    void SetUp() override {
        cartella_ = casa_.Sotto("Video");
        ScriviFrame(cartella_, 6, true);
        f_.ImpostaEncoder(CopiaFintoEncoder(casa_.Sotto("finto_ffmpeg")));
        f_.ImpostaSonda(CopiaFintaSonda(casa_.Sotto("finto_ffprobe")));
        // A short start delay keeps runs quick. Tests that must act before the run begins raise it
        // (60000, 200).
        f_.ImpostaAttesaAvvio(10);
        f_.ImpostaParametri(cartella_, 25, true, 5, QStringLiteral("Frames/Image"));
        // Counts each codec request, so a test can check how often the window asks (two per
        // showing in SummaryRowsFollowTheCodecOfTheRun).
        f_.ImpostaFonteCodec([this] {
            ++richiesteCodec_;
            return codec_;
        });
        // Questions get risposta_, which defaults to RisultatoNo, so a log is opened only where a
        // test sets RisultatoSi.
        f_.ImpostaMessaggio([this](int tipo, const QString& testo) {
            messaggi_.push_back({tipo, testo});
            return risposta_;
        });
        // With apribile_ false the opener reports failure, and the window must then say in a
        // sentence where the folder or log is.
        f_.ImpostaApertura([this](const QUrl& url) {
            aperti_ << url.toLocalFile();
            return apribile_;
        });
        f_.Inizializza(0, true, QStringLiteral("QV"), QStringLiteral("Intro"));
        // Counts only runs that reached terminata. It stays 0 when Interrompi lands before the run
        // starts.
        QObject::connect(&f_.Lavoro(), &LavoroCodifica::terminata, [this] { ++runs_; });
    }

    // Tests set this again before every case of a loop, because the cases differ only in this
    // mode.
    static void Modo(const char* modo) { qputenv("FINTO_MODO", modo); }

    // Shows the window for one run; see EseguiFinestra.
    int Esegui(const std::function<void()>& passo = {}, bool chiudi = true) {
        // The fields start opposite to what a finished run reports. So EXPECT_TRUE(chiudiVisto_)
        // and EXPECT_FALSE(interrompiVisto_) can pass only once Esegui has stored a result.
        const EsitoFinestra esito = EseguiFinestra(f_, [this] { return f_.Esegui(); }, passo, chiudi);
        chiudiVisto_ = esito.ChiudiVisto;
        interrompiVisto_ = esito.InterrompiVisto;
        return esito.Risultato;
    }

    CasaTemporanea casa_;
    QString cartella_;
    TORVDLGCodificaVideo f_;
    // What the codec source returns. A test overwrites it to change the codec of the next showing.
    ParametriCodec codec_{4, false, 0, 23, QStringLiteral("medium"), false, false, QString()};
    int richiesteCodec_ = 0;
    std::vector<MessaggioMostrato> messaggi_;
    int risposta_ = RisultatoNo;
    QStringList aperti_;
    bool apribile_ = true;
    int runs_ = 0;
    bool chiudiVisto_ = false;
    bool interrompiVisto_ = true;
};

// The default language 0 matches the Inizializza call in SetUp. Tests that switch language must
// pass it here too.
QString Testo(TestiCodifica::VoceFinestra voce, int lingua = 0) {
    return TestiCodifica::TestoFinestra(voce, lingua);
}

}  // namespace

TEST_F(FinestraCodifica, VideoMadeFillsTheBarShowsThePreviewAndOpensTheFolderOnce) {
    Modo("ok");
    EXPECT_EQ(Esegui(), RisultatoOk);
    EXPECT_TRUE(f_.CodificaRiuscita());
    EXPECT_EQ(runs_, 1);
    // The four figures read at the end of the run, compared as strings exactly as the window shows
    // them.
    const QStringList figure = {f_.Figura(0), f_.Figura(1), f_.Figura(2), f_.Figura(3)};
    EXPECT_EQ(figure, QStringList({"5", "25", "5kB", "1234.5kbits/s"}));
    EXPECT_EQ(f_.Barra()->Max(), 5);
    EXPECT_EQ(f_.Barra()->Percentuale(), 100);
    // The preview is the last frame, decoded at the size shown.
    EXPECT_EQ(f_.Anteprima()->Percorso(), cartella_ + "/Frames/Image_0005.jpg");
    EXPECT_FALSE(f_.Anteprima()->Immagine().isNull());
    EXPECT_LE(f_.Anteprima()->Immagine().width(), f_.Anteprima()->AreaImmagine().width());
    // The news names the video, so the user learns where it is whatever the opener does.
    const QString video = f_.Lavoro().Risultato().PercorsoVideo;
    EXPECT_TRUE(video.startsWith(cartella_ + "/Video_")) << video.toStdString();
    // Exactly one message: the news line and the path line joined by "\n". No second notice
    // follows for the folder.
    EXPECT_EQ(messaggi_, (std::vector<MessaggioMostrato>{
                             {MessaggioAvviso, Testo(TestiCodifica::VoceFinestra::VideoCreato) + "\n" +
                                                   Testo(TestiCodifica::VoceFinestra::FileVideo).arg(video)}}));
    // The opener is given the folder that holds the video, not the video file.
    EXPECT_EQ(aperti_, QStringList{cartella_});
    EXPECT_TRUE(chiudiVisto_);
    EXPECT_FALSE(interrompiVisto_);
    EXPECT_TRUE(QFileInfo(f_.Lavoro().Risultato().PercorsoVideo).size() > 0);
}

// Something else in the log's place is taken away, and the news of the run says so.
TEST_F(FinestraCodifica, ALogPlaceHeldBySomethingElseIsToldWithTheNews) {
    Modo("ok");
    const QString log = cartella_ + "/Log.TXT";
    QFile::remove(log);
    // The log's path becomes a symlink to a file elsewhere. After the run it must be a plain file,
    // and a third news line names it.
    ASSERT_TRUE(QFile::link(casa_.Sotto("altrove.txt"), log));
    EXPECT_EQ(Esegui(), RisultatoOk);
    const QString video = f_.Lavoro().Risultato().PercorsoVideo;
    EXPECT_EQ(messaggi_, (std::vector<MessaggioMostrato>{
                             {MessaggioAvviso, Testo(TestiCodifica::VoceFinestra::VideoCreato) + "\n" +
                                                   Testo(TestiCodifica::VoceFinestra::FileVideo).arg(video) + "\n" +
                                                   Testo(TestiCodifica::VoceFinestra::LogSostituito).arg(log)}}));
    EXPECT_FALSE(QFileInfo(log).isSymLink());
}

// Only RisultatoSi opens the log. No answer at all (RisultatoNessuno) is handled like No.
TEST_F(FinestraCodifica, FailureAfterItsLastFrameAsksAndYesOpensExactlyTheLog) {
    struct Caso {
        int risposta;
        bool apreLog;
    } casi[] = {{RisultatoSi, true}, {RisultatoNo, false}, {RisultatoNessuno, false}};
    for (const Caso& c : casi) {
        Modo("errore_dopo");
        // Parameters and recordings are reset on each pass, so each case sees the window as a
        // fresh showing would.
        f_.ImpostaParametri(cartella_, 25, true, 6, QStringLiteral("Frames/Image"));
        messaggi_.clear();
        aperti_.clear();
        risposta_ = c.risposta;
        // The window's result is No whatever the answer, since no video was made.
        EXPECT_EQ(Esegui(), RisultatoNo) << c.risposta;
        // The encoder's own last error line stands above the question, the system's reason in
        // it in the window's language.
        EXPECT_EQ(messaggi_, (std::vector<MessaggioMostrato>{
                                 {MessaggioDomanda, "Error writing trailer: Spazio esaurito sul dispositivo\n" +
                                                        Testo(TestiCodifica::VoceFinestra::ProceduraInterrotta)}}));
        const QString log = f_.Lavoro().Risultato().PercorsoLog;
        EXPECT_EQ(log, cartella_ + "/Log.TXT");
        EXPECT_EQ(aperti_, c.apreLog ? QStringList{log} : QStringList()) << c.risposta;
        // Five frames of six: the bar says how far the encoder got, never full.
        EXPECT_EQ(f_.Figura(0), "5");
        EXPECT_EQ(f_.Barra()->Position(), 5);
        // 5 × 100 / 6 = 83.3, shown as 83. The bar stops short of full after a late failure.
        EXPECT_EQ(f_.Barra()->Percentuale(), 83);
        EXPECT_TRUE(chiudiVisto_);
    }
}

// Every failure says why in its first line, above the question; the bar never reads full.
TEST_F(FinestraCodifica, AFailureSaysWhyAboveTheQuestion) {
    const struct {
        const char* modo;
        // For a case with no fixed reason, the check below accepts any non-blank first line.
        QString motivo;  // empty: any line of its own
    } casi[] = {
        {"crash", Testo(TestiCodifica::VoceFinestra::EncoderCrash)},
        {"codice", Testo(TestiCodifica::VoceFinestra::EncoderCodice).arg(3)},
        {"bugiardo", QString()},
    };
    for (const auto& c : casi) {
        Modo(c.modo);
        f_.ImpostaParametri(cartella_, 25, true, 5, QStringLiteral("Frames/Image"));
        messaggi_.clear();
        risposta_ = RisultatoNo;
        EXPECT_EQ(Esegui(), RisultatoNo) << c.modo;
        ASSERT_EQ(messaggi_.size(), 1u) << c.modo;
        EXPECT_EQ(messaggi_[0].tipo, MessaggioDomanda) << c.modo;
        // Exactly two lines are required: the reason, then the ProceduraInterrotta question.
        const QStringList righe = messaggi_[0].testo.split(QLatin1Char('\n'));
        ASSERT_EQ(righe.size(), 2) << messaggi_[0].testo.toStdString();
        if (c.motivo.isEmpty())
            EXPECT_FALSE(righe[0].trimmed().isEmpty()) << c.modo;
        else
            EXPECT_EQ(righe[0], c.motivo) << c.modo;
        EXPECT_EQ(righe[1], Testo(TestiCodifica::VoceFinestra::ProceduraInterrotta)) << c.modo;
        EXPECT_LT(f_.Barra()->Percentuale(), 100) << c.modo;
    }
}

TEST_F(FinestraCodifica, InterrompiEndsTheWholeGroupAndLeavesNoHalfVideo) {
    Modo("lento");
    // The stop wait is set so the run is still ending right after the click, which the checks
    // inside the step rely on.
    f_.Lavoro().ImpostaAttesaArresto(300);
    qint64 gruppo = 0;
    bool cliccato = false;
    bool disabilitatoSubito = false, titoloArresto = false;
    const int risultato = Esegui([&] {
        // The step may be called many times. It acts once, and only after the run has produced at
        // least two frames.
        if (cliccato || !f_.Lavoro().InCorso() || f_.Lavoro().Figure().NumeroFrame() < 2) return;
        // The process group is kept so it can be checked for stragglers after the window closes.
        gruppo = f_.Lavoro().GruppoProcessi();
        EXPECT_GE(ProcessiVivi(gruppo), 2);
        cliccato = true;
        // The checks that follow happen right after the click, before the run has ended: the
        // button is disabled and the caption reads Arresto.
        CliccaControllo(f_.BottoneInterrompi());
        // Taken at once, while the encoder is still ending.
        EXPECT_TRUE(f_.Lavoro().InCorso());
        disabilitatoSubito = !f_.BottoneInterrompi()->isEnabled();
        titoloArresto = f_.TitoloFigure()->Caption() == Testo(TestiCodifica::VoceFinestra::Arresto);
    });
    ASSERT_TRUE(cliccato);
    EXPECT_TRUE(disabilitatoSubito);
    EXPECT_TRUE(titoloArresto);
    // After the run the stop button and caption are restored, so a later showing starts usable.
    EXPECT_TRUE(f_.BottoneInterrompi()->isEnabled());  // ready for the next showing
    EXPECT_EQ(f_.TitoloFigure()->Caption(), Testo(TestiCodifica::VoceFinestra::Creazione));
    EXPECT_EQ(risultato, RisultatoNo);
    EXPECT_TRUE(f_.Lavoro().Risultato().Interrotta);
    // No process of the group may outlive the stopped run.
    EXPECT_EQ(AttendiGruppoVuoto(gruppo), 0);
    // A stopped run must leave neither a partial video nor its codifica.sh in the folder.
    EXPECT_FALSE(QFileInfo::exists(f_.Lavoro().Risultato().PercorsoVideo));
    EXPECT_FALSE(QFileInfo::exists(cartella_ + "/codifica.sh"));
    ASSERT_EQ(messaggi_.size(), 1u);
    EXPECT_EQ(messaggi_[0].tipo, MessaggioDomanda);
    EXPECT_LT(f_.Barra()->Percentuale(), 100);
}

TEST_F(FinestraCodifica, InterrompiBeforeTheRunStartsRunsNothing) {
    Modo("ok");
    // A start delay of a minute means the click surely lands before the run begins. So nothing
    // runs, no message shows and no log is written.
    f_.ImpostaAttesaAvvio(60000);
    bool cliccato = false;
    EXPECT_EQ(Esegui([&] {
                  if (cliccato) return;
                  cliccato = true;
                  CliccaControllo(f_.BottoneInterrompi());
              }),
              RisultatoNo);
    EXPECT_EQ(runs_, 0);
    EXPECT_TRUE(messaggi_.empty());
    EXPECT_TRUE(chiudiVisto_);
    EXPECT_FALSE(QFileInfo::exists(cartella_ + "/Log.TXT"));
}

TEST_F(FinestraCodifica, RunThatCannotStartShowsTheErrorAndTheWindowGoesOn) {
    Modo("ok");
    // A plain file named "file" stands where a directory is needed, so the run cannot create
    // file/Video.
    QFile ostacolo(casa_.Sotto("file"));
    ASSERT_TRUE(ostacolo.open(QIODevice::WriteOnly));
    ostacolo.close();
    f_.ImpostaParametri(casa_.Sotto("file/Video"), 25, true, 5, QStringLiteral("Frames/Image"));
    EXPECT_EQ(Esegui(), RisultatoNo);
    ASSERT_EQ(messaggi_.size(), 1u);
    EXPECT_EQ(messaggi_[0].tipo, MessaggioErrore);
    // The error text begins with the failing path and ": ".
    EXPECT_TRUE(messaggi_[0].testo.startsWith(casa_.Sotto("file/Video") + ": ")) << messaggi_[0].testo.toStdString();
    EXPECT_TRUE(aperti_.isEmpty());
    EXPECT_TRUE(chiudiVisto_);
    // And the next run works.
    messaggi_.clear();
    // Pointing back at a usable folder must give a normal run, so the failure left no stuck state.
    f_.ImpostaParametri(cartella_, 25, true, 5, QStringLiteral("Frames/Image"));
    EXPECT_EQ(Esegui(), RisultatoOk);
}

// No encoder: one error that says so, and no question about a log, as nothing was stopped.
TEST_F(FinestraCodifica, MissingEncoderIsAnErrorWithNoQuestionAboutTheLog) {
    Modo("ok");
    f_.ImpostaEncoder(casa_.Sotto("manca/ffmpeg"));
    // Si would open the log if any question were asked, so an empty aperti_ proves that none was.
    risposta_ = RisultatoSi;
    EXPECT_EQ(Esegui(), RisultatoNo);
    ASSERT_EQ(messaggi_.size(), 1u);
    EXPECT_EQ(messaggi_[0].tipo, MessaggioErrore);
    EXPECT_EQ(messaggi_[0].testo, TestoMessaggio(VoceMessaggio::EncoderNonTrovato).arg("ffmpeg"));
    EXPECT_TRUE(aperti_.isEmpty());
}

// The frame's close button, as a user clicks it.
void CliccaChiudiCornice(ORVForm* cornice) {
    // The close button's centre: x = xChiudi + larghezzaChiudi / 2 and y = top + altezzaBanda / 2,
    // from the same layout the frame uses to place its buttons.
    const PulsantiForm p = cornice->Pulsanti();
    const QPoint centro(PosizionaPulsanti(p, cornice->width()).xChiudi + p.larghezzaChiudi / 2,
                        p.top + p.altezzaBanda / 2);
    MouseSintetico mouse(cornice);
    // The mouse enters before the click, so the button sees hover and then a press, as with a real
    // user.
    mouse.Entra(centro.x(), centro.y());
    mouse.Click(centro.x(), centro.y());
}

// Every way of asking the window to close: during the run it does what "Interrompi" does (the
// stop, the same question at the end, the window still open), after the run what "Chiudi" does.
TEST_F(FinestraCodifica, ACloseRequestStopsTheRunThenClosesAsChiudi) {
    const struct {
        const char* nome;
        std::function<void(TORVDLGCodificaVideo&)> chiudi;
    } modi[] = {
        {"the frame's close button", [](TORVDLGCodificaVideo& f) { CliccaChiudiCornice(f.Cornice()); }},
        {"the window manager", [](TORVDLGCodificaVideo& f) { f.close(); }},
        {"Esc", [](TORVDLGCodificaVideo& f) { Premi(&f, Qt::Key_Escape); }},
    };
    // Each way of closing runs a full slow run of its own, named in failures by SCOPED_TRACE.
    for (const auto& modo : modi) {
        SCOPED_TRACE(modo.nome);
        messaggi_.clear();
        Modo("lento");
        f_.Lavoro().ImpostaAttesaArresto(300);
        bool chiesto = false, apertaDopo = false, arrestoSubito = false, chiusoDopo = false;
        // false asks Esegui not to close the window itself: the step does it, once the run has
        // ended.
        const int risultato = Esegui(
            [&] {
                if (!chiesto && f_.Lavoro().InCorso() && f_.Lavoro().Figure().NumeroFrame() >= 1) {
                    chiesto = true;
                    modo.chiudi(f_);
                    // The first request during the run must leave the window open and behave as
                    // Interrompi.
                    apertaDopo = f_.isVisible();
                    arrestoSubito = !f_.BottoneInterrompi()->isEnabled() &&
                                    f_.TitoloFigure()->Caption() == Testo(TestiCodifica::VoceFinestra::Arresto);
                    modo.chiudi(f_);  // a second request while it stops changes nothing
                }
                // Once the run is over, the Chiudi button is shown and the same request now closes
                // the window.
                if (chiesto && !f_.InEsecuzione() && !chiusoDopo) {
                    chiusoDopo = true;
                    EXPECT_FALSE(f_.BottoneChiudi()->isHidden());
                    modo.chiudi(f_);
                }
            },
            false);
        ASSERT_TRUE(chiesto);
        EXPECT_TRUE(apertaDopo);
        EXPECT_TRUE(arrestoSubito);
        EXPECT_TRUE(chiusoDopo);
        EXPECT_TRUE(f_.Lavoro().Risultato().Interrotta);
        ASSERT_EQ(messaggi_.size(), 1u);
        EXPECT_EQ(messaggi_[0].tipo, MessaggioDomanda);
        EXPECT_TRUE(messaggi_[0].testo.endsWith(Testo(TestiCodifica::VoceFinestra::ProceduraInterrotta)));
        EXPECT_EQ(risultato, RisultatoNo);
        EXPECT_FALSE(f_.isVisible());
    }
    // After a video was made, a close request returns what "Chiudi" returns.
    Modo("ok");
    bool chiuso = false;
    // After a successful run, a close request gives RisultatoOk, as Chiudi does.
    EXPECT_EQ(Esegui(
                  [&] {
                      if (!f_.InEsecuzione() && !chiuso) {
                          chiuso = true;
                          f_.close();
                      }
                  },
                  false),
              RisultatoOk);
    EXPECT_TRUE(chiuso);
}

TEST_F(FinestraCodifica, ASecondShowingStartsCleanWithExactlyOneRun) {
    Modo("ok");
    ASSERT_EQ(Esegui(), RisultatoOk);
    // The first run leaves a preview and figures behind, which the second showing must clear.
    ASSERT_FALSE(f_.Anteprima()->Immagine().isNull());
    Modo("nessuno");  // fails before any status line
    // Long enough for the window to be seen before its run starts.
    f_.ImpostaAttesaAvvio(200);
    QStringList figureAllInizio;
    bool anteprimaVuota = false;
    int barraAllInizio = -1;
    EXPECT_EQ(Esegui([&] {
                  // Samples once, at the first call of the step.
                  if (barraAllInizio >= 0) return;
                  figureAllInizio = {f_.Figura(0), f_.Figura(1), f_.Figura(2), f_.Figura(3)};
                  anteprimaVuota = f_.Anteprima()->Immagine().isNull();
                  barraAllInizio = f_.Barra()->Position();
              }),
              RisultatoNo);
    EXPECT_EQ(figureAllInizio, QStringList({"0", "0", "0", "0"}));
    EXPECT_TRUE(anteprimaVuota);
    EXPECT_EQ(barraAllInizio, 0);
    EXPECT_EQ(f_.Figura(0), "0");
    // Both showings reached terminata, so the second run added exactly one.
    EXPECT_EQ(runs_, 2);
    EXPECT_FALSE(f_.CodificaRiuscita());
}

// Without a program to open the folder or the log, a sentence in the window's language says
// where it is (for a video, its news does); the path shows in every language, the French
// placeholders too.
TEST_F(FinestraCodifica, WhenNothingOpensTheFolderOrTheLogASentenceSaysWhereItIs) {
    apribile_ = false;
    // Si makes the failed run's question try to open the log, which then fails because apribile_
    // is false.
    risposta_ = RisultatoSi;
    const QString log = cartella_ + "/Log.TXT";
    const struct {
        const char* modo;
        int lingua;
        const char* atteso;
    } casi[] = {
        {"ok", 0, "Il video è stato creato correttamente.\nIl video è:\n%1"},
        {"ok", 1, "The video was successfully created.\nThe video is:\n%1"},
        {"ok", 4, "######################################\n###########\n%1"},
        {"errore_dopo", 0, "Il file di log è:\n%1"},
        {"errore_dopo", 1, "The log file is:\n%1"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(std::string(c.modo) + " " + std::to_string(c.lingua));
        Modo(c.modo);
        // The language is changed per case by initialising the window again.
        f_.Inizializza(c.lingua, true, QStringLiteral("QV"), QStringLiteral("Intro"));
        messaggi_.clear();
        aperti_.clear();
        Esegui();
        const bool video = QByteArray(c.modo) == "ok";
        EXPECT_EQ(aperti_, QStringList{video ? cartella_ : log});
        ASSERT_FALSE(messaggi_.empty());
        // The video's own news names it already: no second notice after it.
        const QString percorso = video ? f_.Lavoro().Risultato().PercorsoVideo : log;
        // For a video the sentence is the news itself, the only message. For a log it follows the
        // question, so only the last message is compared.
        if (video) {
            EXPECT_EQ(messaggi_.size(), 1u);
        }
        // arg fills the text's %1 with the path, in every language.
        EXPECT_EQ(messaggi_.back(), (MessaggioMostrato{MessaggioAvviso, QString::fromUtf8(c.atteso).arg(percorso)}));
    }
}

// Without an answer set, the end goes through the program's message box, set up in the
// window's language and with its title words; the user answers it as any other.
TEST_F(FinestraCodifica, TheEndMessageIsTheProgramsMessageBox) {
    Modo("errore_dopo");
    // With no hook set, the window shows its own TORVDLGMessaggi box.
    f_.ImpostaMessaggio(nullptr);
    f_.Inizializza(1, true, QStringLiteral("QV"), QStringLiteral("Intro"));
    QString titolo, testo, parola1;
    bool siVisto = false;
    const int risultato = Esegui([&] {
        // The step polls for the modal box. The check on titolo makes it read and answer only
        // once.
        auto* box = qobject_cast<TORVDLGMessaggi*>(QApplication::activeModalWidget());
        if (!box || !titolo.isEmpty()) return;
        titolo = box->Cornice()->Caption();
        testo = box->Testo();
        parola1 = box->Cornice()->Lato1AlternativoCaption1();
        siVisto = box->BTN_1()->isVisible();
        // BTN_1 is the Si button, so the log is opened, and the result stays No.
        CliccaControllo(box->BTN_1());
    });
    EXPECT_EQ(risultato, RisultatoNo);
    EXPECT_EQ(titolo, "Question");
    // In language 1 the system's reason inside the encoder's line is in English.
    EXPECT_EQ(testo, "Error writing trailer: No space left on device\n" +
                         Testo(TestiCodifica::VoceFinestra::ProceduraInterrotta, 1));
    EXPECT_EQ(parola1, "QV");
    EXPECT_TRUE(siVisto);
    EXPECT_EQ(aperti_, QStringList{cartella_ + "/Log.TXT"});
}

// The summary shows the rows of the codec that is encoded, in the window's language, and
// hides the others; the codec is asked for when the window shows and again as the run starts.
TEST_F(FinestraCodifica, SummaryRowsFollowTheCodecOfTheRun) {
    // "nessuno" fails before any status line, so each showing ends quickly.
    Modo("nessuno");
    const ParametriCodec casi[] = {
        {0, false, 2, 11, "", false, false, ""},        {1, false, 3, 15, "", false, false, ""},
        {2, true, 0, 0, "", false, false, ""},          {3, false, 0, 23, "slow", false, false, ""},
        {4, false, 0, 20, "fast", true, true, "grain"}, {5, false, 0, 28, "medium", false, false, ""},
        {6, false, 2, 0, "", false, false, ""},
    };
    // Every codec in both languages. The expected rows come from RigheRiepilogo for the same codec
    // and language.
    for (int lingua : {0, 1}) {
        f_.Inizializza(lingua, true, QStringLiteral("QV"), QStringLiteral("Intro"));
        for (const ParametriCodec& c : casi) {
            codec_ = c;
            richiesteCodec_ = 0;
            Esegui();
            EXPECT_EQ(f_.RigheMostrate(), RigheRiepilogo(c, lingua)) << c.TipoCodec << " " << lingua;
            EXPECT_EQ(f_.Codec(), c);
            // Two requests per showing, since richiesteCodec_ is reset before each one.
            EXPECT_EQ(richiesteCodec_, 2);
        }
    }
    EXPECT_EQ(f_.RigheMostrate().size(), 1);
}

TEST_F(FinestraCodifica, TextsFollowTheLanguageAndNoCaptionIsClipped) {
    for (int lingua = 0; lingua < 5; ++lingua) {
        f_.Inizializza(lingua, true, QStringLiteral("QV"), QStringLiteral("Intro"));
        EXPECT_EQ(f_.Cornice()->Caption(), Testo(TestiCodifica::VoceFinestra::Titolo, lingua));
        EXPECT_EQ(f_.BottoneInterrompi()->Caption(), Testo(TestiCodifica::VoceFinestra::Interrompi, lingua));
        EXPECT_EQ(f_.BottoneChiudi()->Caption(), Testo(TestiCodifica::VoceFinestra::Chiudi, lingua));
        for (const ORV_2016_Label* l : f_.findChildren<ORV_2016_Label*>()) {
            // A caption starts 6 pixels in from the label's edge and must end inside it.
            EXPECT_LE(LarghezzaTesto(l->font(), l->Caption()) + 12, l->width())
                << lingua << " \"" << l->Caption().toStdString() << "\"";
        }
    }
    EXPECT_EQ(f_.Cornice()->Caption(), "##################");
}

TEST(AnteprimaFrame, DecodesReducedAndKeepsThePictureWhenAFileCannotBeRead) {
    CasaTemporanea casa;
    // A picture larger than the preview area, so loading must scale it down.
    QImage grande(1920, 1080, QImage::Format_RGB32);
    grande.fill(QColor(200, 30, 30));
    ASSERT_TRUE(ScriviJpeg(grande, casa.Sotto("f.jpg")));
    ASSERT_TRUE(grande.save(casa.Sotto("f.bmp"), "BMP"));
    QFile rotto(casa.Sotto("rotto.jpg"));
    ASSERT_TRUE(rotto.open(QIODevice::WriteOnly));
    rotto.write("not a picture");
    rotto.close();

    AnteprimaFrame a;
    for (const char* nome : {"f.jpg", "f.bmp"}) {
        ASSERT_TRUE(a.Carica(casa.Sotto(nome))) << nome;
        EXPECT_LE(a.Immagine().width(), a.AreaImmagine().width()) << nome;
        EXPECT_LE(a.Immagine().height(), a.AreaImmagine().height()) << nome;
        // Within one pixel of the area's width: this wide picture is scaled to fill the width, not
        // merely to fit.
        EXPECT_GE(a.Immagine().width(), a.AreaImmagine().width() - 1) << nome;
    }
    // An unreadable file and a missing file both fail, and the last good path, f.bmp, stays as
    // Percorso.
    EXPECT_FALSE(a.Carica(casa.Sotto("rotto.jpg")));
    EXPECT_FALSE(a.Carica(casa.Sotto("manca.jpg")));
    EXPECT_EQ(a.Percorso(), casa.Sotto("f.bmp"));
    // Svuota clears the picture.
    a.Svuota();
    EXPECT_TRUE(a.Immagine().isNull());
}

// A frame file swapped for a bomb leaves the preview as it was, at once.
TEST(AnteprimaFrame, BombsLeaveThePreviewAsItWas) {
    CasaTemporanea casa;
    QImage piccola(64, 36, QImage::Format_RGB32);
    piccola.fill(QColor(30, 200, 30));
    ASSERT_TRUE(ScriviJpeg(piccola, casa.Sotto("buono.jpg")));
    AnteprimaFrame a;
    ASSERT_TRUE(a.Carica(casa.Sotto("buono.jpg")));
    // A copy of the good preview, to compare with after each failed load.
    const QImage prima = a.Immagine();
    const std::pair<const char*, QByteArray> bombe[] = {
        {"enorme.jpg", bombe::JpegVuoto(65500, 65500, 3, false, 1)},
        {"scansioni.jpg", bombe::JpegVuoto(8000, 8000, 1, true, 10000)},
        {"enorme.bmp", bombe::BmpDichiarato(16000, 16000)},
    };
    for (const auto& [nome, dati] : bombe) {
        ASSERT_TRUE(bombe::Scrivi(casa.Sotto(nome), dati));
        EXPECT_FALSE(a.Carica(casa.Sotto(nome))) << nome;
        // A refused load leaves the previous picture untouched.
        EXPECT_EQ(a.Immagine(), prima) << nome;
    }
}

// A large frame with transparency is scaled into the preview without a second copy of its pixels.
TEST(AnteprimaFrame, ALargeFrameIsHeldOnceForItsPreview) {
    CasaTemporanea casa;
    const QString percorso = casa.Sotto("grande.png");
    // A 4000 × 4000 picture written row by row, with alpha that varies across each row.
    ASSERT_TRUE(bombe::ScriviPngARighe(percorso, 4000, 4000, false, false, [](int y, uchar* rgba) {
        for (int x = 0; x < 4000; ++x) {
            rgba[x * 4] = uchar(x);
            rgba[x * 4 + 1] = uchar(y);
            rgba[x * 4 + 2] = 90;
            rgba[x * 4 + 3] = uchar(100 + (x & 127));
        }
    }));
    // One RGBA copy of the pixels is 4000 × 4000 × 4 = 64,000,000 bytes.
    const qint64 pixel = qint64(4000) * 4000 * 4;
    QImage anteprima;
    const qint64 crescita = picco::Crescita([&] { anteprima = LeggiFrameRidotto(percorso, QSize(175, 103)); });
    // A negative growth means the peak of memory cannot be measured here, so the test is skipped.
    if (crescita < 0) GTEST_SKIP() << "no resettable peak of memory here";
    EXPECT_FALSE(anteprima.isNull());
    // The limit is 96,000,000 bytes: one full copy of the pixels fits, two do not.
    EXPECT_LT(crescita, pixel * 3 / 2);
}
