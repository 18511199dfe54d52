/*
 * Tests the configuration window TForm6Configurazione and its two helpers, RigheScheda and
 * CreaMiniatura, with GoogleTest on a live Qt application. The fixture points the user folders
 * into a temporary home and sets Italian as the global language. It then builds the window over a
 * fresh ImpostazioniProgetto and installs PortaFinta as its port, so file choices come from a
 * scripted queue and messages are recorded rather than shown. Tests drive the window with
 * synthetic mouse clicks or by calling its handlers directly, then check the slot table, row
 * widgets, thumbnails, the global language and the saved list. The CreaMiniatura tests write
 * crafted files with the bombe helpers and expect a 160x90 thumbnail, grey where nothing can be
 * read, plus a reason text.
 */
#include "app/Frm6configurazione.h"

#include "common/Attesa.h"
#include "common/BombeImmagini.h"
#include "common/CasaTemporanea.h"
#include "common/MouseSintetico.h"
#include "controls/Orv_2016_button.h"
#include "controls/Orv_2016_check.h"
#include "controls/Orv_2016_label.h"
#include "controls/Orvform.h"
#include "controls/Orvheader.h"
#include "platform/CartelleUtente.h"
#include "project/ImpostazioniGlobali.h"
#include "project/TabellaImmagini.h"
#include "project/TabellaLingue.h"
#include "project/TestiMessaggi.h"
#include "render/ImmaginiIllegibili.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QStackedWidget>
#include <QTimer>

#include <deque>
#include <functional>
#include <memory>

namespace {

// Answers the chooser from a script and records every message.
class PortaFinta : public PortaConfigurazione {
public:
    // One scripted answer: the result code ScegliImmagine returns and the path it writes back. The
    // tests treat 1 with a non-empty path as an accepted choice, and 0 or 2 as closed or
    // cancelled.
    struct Risposta {
        int risultato;
        QString percorso;
    };
    // Answers are consumed front first, one per ScegliImmagine call, so a test queues exactly as
    // many as the clicks it expects to open the chooser.
    std::deque<Risposta> risposte;
    // Counts every opening of the chooser, including those answered from an empty queue. Tests
    // assert it to prove that a click did or did not ask for a file.
    int scelte = 0;
    // Stays -1 until the chooser is first opened.
    int linguaScelta = -1;
    QString aperturaSu;  // the file the chooser was opened on
    // One recorded message. In these tests tipo 1 marks an error and tipo 2 the save confirmation.
    struct Messaggio {
        int lingua, tipo;
        QString testo;
    };
    std::vector<Messaggio> messaggi;

    // percorso is in and out. On entry it holds the slot's current path, which is kept in
    // aperturaSu. It is overwritten only when a scripted answer exists.
    int ScegliImmagine(int lingua, QString& percorso) override {
        ++scelte;
        linguaScelta = lingua;
        aperturaSu = percorso;
        // With an empty queue the call answers 2 and leaves percorso as it was, the same result
        // the cancel case expects.
        if (risposte.empty()) return 2;
        const Risposta r = risposte.front();
        risposte.pop_front();
        percorso = r.percorso;
        return r.risultato;
    }
    void MostraMessaggio(int lingua, int tipo, const QString& testo) override { messaggi.push_back({lingua, tipo, testo}); }
};

class Configurazione : public ::testing::Test {
protected:
    // The folders are set before the window is built because construction installs the default
    // pictures from the program folder, as the opening test checks. The language is set first so
    // the captions start in Italian.
    void SetUp() override {
        // An ASSERT in SetUp ends the test at once if the folders cannot be set, so no window is
        // built over the real user folders.
        ASSERT_TRUE(ImpostaCartelleUtente(casa.Sotto("dati"), casa.Sotto("documenti"), casa.Sotto("programma")));
        ImpostazioniGlobali.LinguaCorrente = LinguaItaliano;
        finestra = std::make_unique<TForm6Configurazione>(impostazioni);
        finestra->SetPorta(&porta);
    }
    // LinguaCorrente is process-wide; tests that click a language box or set it by hand would leak
    // their language into later tests without this reset.
    void TearDown() override { ImpostazioniGlobali.LinguaCorrente = LinguaItaliano; }

    // Sets the header's active panel, then runs the page-change handler on it, so the sheet and
    // rows follow as after a header click. For example, Scheda(11) shows the six Laser rows.
    void Scheda(int n) {
        finestra->ElencoPagine->SetORV_PannelloAttivo(n);
        finestra->ElencoPagineCambioPagina(finestra->ElencoPagine);
    }
    // A picture of one colour, written where the chooser "finds" it.
    QString Immagine(const QString& nome, QColor colore, QSize dimensione = {64, 36}) {
        // Format_RGB32 has no alpha channel, so thumbnail pixels read back exactly as the fill
        // colour.
        QImage im(dimensione, QImage::Format_RGB32);
        im.fill(colore);
        const QString percorso = casa.Sotto(nome);
        // EXPECT rather than ASSERT because the helper returns a value. A failed save is recorded
        // and the test goes on with a missing file.
        EXPECT_TRUE(im.save(percorso));
        return percorso;
    }

    // Members are destroyed in reverse order, so the window goes before the port it points to and
    // before the temporary home it reads from.
    CasaTemporanea casa;
    ImpostazioniProgetto impostazioni;
    PortaFinta porta;
    std::unique_ptr<TForm6Configurazione> finestra;
};

// The grey the thumbnails show behind transparent areas and in place of anything that cannot be
// read.
const QRgb Grigio = qRgb(80, 80, 80);

// Captions come from the program's message table: Italian, and English for every other
// language, as the table gives them.
TEST(RigheScheda, EveryTabMapsItsRowsToSlotsAndCaptions) {
    // Per tab: row count, first slot, and the Italian and English captions of its first and last
    // rows.
    const struct {
        int scheda;
        int righe;
        int primoSlot;
        const char* prima;
        const char* ultima;
        const char* primaInglese;
        const char* ultimaInglese;
    } casi[] = {
        {2, 4, 0, "Sfondo Flares:", "Sfondo Intro 6 (Laser):", "Background Flares:", "Background Intro 6 (Laser):"},
        {3, 1, 4, "Logo da utilizzare:", "Logo da utilizzare:", "Logo to be used:", "Logo to be used:"},
        {4, 5, 5, "Fiocco di neve 1:", "Fiocco di neve 5:", "Snowflake 1:", "Snowflake 5:"},
        {5, 5, 10, "Flares 1:", "Flares 5:", "Flare 1:", "Flare 5:"},
        {6, 5, 15, "Fuoco 1:", "Fuoco 5:", "Fire 1:", "Fire 5:"},
        {7, 4, 20, "Bolle di sapone 1:", "Bolle di sapone 4:", "Soap bubbles 1:", "Soap bubbles 4:"},
        {8, 1, 24, "Polvere:", "Polvere:", "Dust:", "Dust:"},
        {9, 3, 25, "Fumo 1:", "Fumo 3:", "Smoke 1:", "Smoke 3:"},
        {10, 2, 28, "Effetto ombra:", "Catena:", "Shadow effect:", "Chain:"},
        {11, 6, 30, "Fuoco Laser 1:", "Fuoco Laser 6:", "Laser fire 1:", "Laser fire 6:"},
    };
    // Runs across all tabs in order. Tab 2 takes slots 0 to 3, tab 3 slot 4, and so on up to tab
    // 11, which ends at 35. With 4+1+5+5+5+4+1+3+2+6 = 36 rows it must finish equal to
    // NumeroSlotPredefiniti.
    int slotAtteso = 0;
    for (const auto& c : casi) {
        const std::vector<RigaImmagine> righe = RigheScheda(c.scheda, LinguaItaliano);
        // An ASSERT, so front() and back() are never called on an empty vector.
        ASSERT_EQ(int(righe.size()), c.righe) << "tab " << c.scheda;
        EXPECT_EQ(righe.front().Didascalia, QString::fromUtf8(c.prima)) << "tab " << c.scheda;
        EXPECT_EQ(righe.back().Didascalia, QString::fromUtf8(c.ultima)) << "tab " << c.scheda;
        // Consecutive slots, tab after tab, cover 0..35 exactly once.
        for (const RigaImmagine& r : righe) EXPECT_EQ(r.Slot, slotAtteso++) << "tab " << c.scheda;
        EXPECT_EQ(righe.front().Slot, c.primoSlot);
        // Each language other than Italian expects the English captions and the same slots in the
        // same order.
        for (int lingua : {LinguaInglese, LinguaSpagnolo, LinguaTedesco, LinguaFrancese}) {
            const std::vector<RigaImmagine> tradotte = RigheScheda(c.scheda, lingua);
            ASSERT_EQ(tradotte.size(), righe.size());
            EXPECT_EQ(tradotte.front().Didascalia, QString::fromUtf8(c.primaInglese)) << "tab " << c.scheda;
            EXPECT_EQ(tradotte.back().Didascalia, QString::fromUtf8(c.ultimaInglese)) << "tab " << c.scheda;
            for (size_t k = 0; k < righe.size(); ++k) EXPECT_EQ(tradotte[k].Slot, righe[k].Slot);
        }
    }
    EXPECT_EQ(slotAtteso, NumeroSlotPredefiniti);
    // Tab 1, the language sheet, and any number outside 2 to 11 give no rows.
    for (int fuori : {-1, 0, 1, 12, 100}) EXPECT_TRUE(RigheScheda(fuori, LinguaItaliano).empty()) << fuori;
}

// Panel 1 is current, and it shows page P2 rather than the picture page P1.
TEST_F(Configurazione, OpensOnTheLanguageSheetWithTheDefaultPictures) {
    EXPECT_EQ(finestra->ElencoPagine->ORV_PannelloAttivo(), 1);
    EXPECT_EQ(finestra->Pagine->currentWidget(), finestra->P2);
    // Creating the window installed the defaults of the program folder.
    EXPECT_EQ(impostazioni.TabellaImmagini[0], casa.Sotto("programma") + "/Intro/00 SfondoFlares.png");
    EXPECT_EQ(impostazioni.TabellaImmagini[35], casa.Sotto("programma") + "/Intro/35 Fuoco Laser.png");
    EXPECT_TRUE(finestra->Impostazioni_Lingua[0]->Checked());
    for (int n = 1; n < 5; ++n) EXPECT_FALSE(finestra->Impostazioni_Lingua[n]->Checked());
}

TEST_F(Configurazione, EachTabShowsItsRowsAndHidesTheRest) {
    // The window must be shown, since isVisible is false for every widget of a hidden window.
    finestra->show();
    for (int scheda = 2; scheda <= NumeroSchedeConfigurazione; ++scheda) {
        Scheda(scheda);
        EXPECT_EQ(finestra->Pagine->currentWidget(), finestra->P1);
        const std::vector<RigaImmagine> righe = RigheScheda(scheda, ImpostazioniGlobali.LinguaCorrente);
        for (int k = 0; k < NumeroRigheImmagini; ++k) {
            // Rows past the tab's count must be hidden as a group: label, path box, search button
            // and thumbnail.
            const bool mostrata = k < int(righe.size());
            EXPECT_EQ(finestra->Label[k]->isVisible(), mostrata) << "tab " << scheda << " row " << k + 1;
            EXPECT_EQ(finestra->Imm[k]->isVisible(), mostrata);
            EXPECT_EQ(finestra->Cerca[k]->isVisible(), mostrata);
            EXPECT_EQ(finestra->Image[k]->isVisible(), mostrata);
            if (!mostrata) continue;
            EXPECT_EQ(finestra->Label[k]->Caption(), righe[k].Didascalia);
            // Row k shows the path of slot righe[k].Slot. For example, tab 5 row 1 shows slot 10 +
            // 1 = 11.
            EXPECT_EQ(finestra->Imm[k]->Caption(), impostazioni.TabellaImmagini[righe[k].Slot]);
        }
    }
    // Back to the language sheet, and from the six rows of "Laser" to the one of "Logo" and back.
    Scheda(1);
    EXPECT_EQ(finestra->Pagine->currentWidget(), finestra->P2);
    // Going from six rows to one and back checks that rows hidden by a short tab are shown again.
    Scheda(11);
    Scheda(3);
    for (int k = 1; k < NumeroRigheImmagini; ++k) EXPECT_FALSE(finestra->Cerca[k]->isVisible());
    Scheda(11);
    for (int k = 0; k < NumeroRigheImmagini; ++k) EXPECT_TRUE(finestra->Cerca[k]->isVisible());
}

TEST_F(Configurazione, ClickingATabOfTheHeaderSwitchesTheSheet) {
    finestra->show();
    // Lets the header lay out before its tab positions are read.
    QApplication::processEvents();
    const RigaSchede riga = finestra->ElencoPagine->Riga();
    ASSERT_EQ(riga.schede.size(), NumeroSchedeConfigurazione);
    // Tab positions are 0-based and panels 1-based, so index 10 is panel 11, the Laser tab.
    const SchedaDisposta& laser = riga.schede[10];
    MouseSintetico mouse(finestra->ElencoPagine);
    // Clicks the horizontal middle of that tab, 20 pixels down.
    mouse.Click((laser.inizio + laser.fine) / 2, 20);
    EXPECT_EQ(finestra->ElencoPagine->ORV_PannelloAttivo(), 11);
    EXPECT_EQ(finestra->Pagine->currentWidget(), finestra->P1);
    EXPECT_EQ(finestra->Label[5]->Caption(), "Fuoco Laser 6:");
}

TEST_F(Configurazione, AChosenFileChangesOnlyItsSlotAndThumbnail) {
    finestra->show();
    // On tab 5, row index 1 is slot 11.
    Scheda(5);
    const TabellaPercorsi prima = impostazioni.TabellaImmagini;
    const QString rosso = Immagine("rosso.png", Qt::red);
    porta.risposte.push_back({1, rosso});
    MouseSintetico(finestra->Cerca[1]).Click(10, 10);

    EXPECT_EQ(porta.scelte, 1);
    EXPECT_EQ(porta.linguaScelta, LinguaItaliano);
    // The chooser opened on the path that slot 11 held before the click.
    EXPECT_EQ(porta.aperturaSu, prima[11]);
    for (int slot = 0; slot < NumeroSlotImmagini; ++slot)
        EXPECT_EQ(impostazioni.TabellaImmagini[slot], slot == 11 ? rosso : prima[slot]) << slot;
    EXPECT_EQ(finestra->Imm[1]->Caption(), rosso);
    const QImage miniatura = finestra->Image[1]->Immagine();
    // Thumbnails are 160x90, so (80, 45) is the centre pixel.
    EXPECT_EQ(miniatura.size(), QSize(160, 90));
    EXPECT_EQ(miniatura.pixel(80, 45), qRgb(255, 0, 0));
    // Row 0 holds slot 10, whose default file is absent from the temporary program folder, so its
    // thumbnail is grey.
    EXPECT_EQ(finestra->Image[0]->Immagine().pixel(80, 45), Grigio) << "the default flare is not in the program folder";
}

TEST_F(Configurazione, NoFileOrACancelChangesNothing) {
    finestra->show();
    Scheda(2);
    const TabellaPercorsi prima = impostazioni.TabellaImmagini;
    const QString altro = Immagine("altro.png", Qt::blue);
    // Three answers that must not be taken: an empty path with result 1, and results 0 and 2
    // carrying a valid path.
    const struct {
        int risultato;
        QString percorso;
    } casi[] = {
        {1, QString()},  // Open without a file picked
        {0, altro},      // closed by the frame
        {2, altro},      // Cancel
    };
    for (const auto& c : casi) {
        porta.risposte.push_back({c.risultato, c.percorso});
        // CercaClick counts rows from 1: on tab 2, row 1 is Cerca[0] and slot 0.
        finestra->CercaClick(1);
        EXPECT_EQ(impostazioni.TabellaImmagini, prima) << "result " << c.risultato;
        EXPECT_EQ(finestra->Imm[0]->Caption(), prima[0]);
    }
    // Each case opened the chooser exactly once.
    EXPECT_EQ(porta.scelte, 3);
}

// No show() is needed, since the handler is called directly and only the table and messages are
// checked.
TEST_F(Configurazione, APathTooLongForTheProjectFileIsRefused) {
    Scheda(3);
    // A leading slash plus LunghezzaMassimaPercorso letters, one character longer than the limit.
    const QString lungo = "/" + QString(LunghezzaMassimaPercorso, QLatin1Char('a'));
    porta.risposte.push_back({1, lungo});
    const QString prima = impostazioni.TabellaImmagini[4];
    // Row 1 of tab 3 is slot 4, the logo.
    finestra->CercaClick(1);
    EXPECT_EQ(impostazioni.TabellaImmagini[4], prima);
    ASSERT_EQ(porta.messaggi.size(), 1u);
    EXPECT_EQ(porta.messaggi[0].tipo, 1);
    // The message says the limit and shows the path that was refused.
    EXPECT_TRUE(porta.messaggi[0].testo.contains(QStringLiteral("511")));
    EXPECT_TRUE(porta.messaggi[0].testo.endsWith(lungo));
}

TEST_F(Configurazione, AHiddenRowOrTheLanguageSheetAsksForNoFile) {
    // Tab 8 has one row, so row 2 is hidden, and the language sheet has no rows at all.
    Scheda(8);  // one row only
    finestra->CercaClick(2);
    Scheda(1);
    finestra->CercaClick(1);
    EXPECT_EQ(porta.scelte, 0);
}

// Called without a reason pointer, which these cases show is allowed.
TEST(CreaMiniatura, StretchesOverGreyAndShowsGreyForWhatCannotBeRead) {
    CasaTemporanea casa;
    // Half transparent, half green, 4:1: stretched to 16:9 without keeping the ratio.
    QImage im(400, 100, QImage::Format_ARGB32);
    im.fill(Qt::transparent);
    for (int y = 0; y < 100; ++y)
        for (int x = 200; x < 400; ++x) im.setPixel(x, y, qRgb(0, 255, 0));
    ASSERT_TRUE(im.save(casa.Sotto("meta.png")));
    const QImage m = CreaMiniatura(casa.Sotto("meta.png"));
    EXPECT_EQ(m.size(), QSize(160, 90));
    EXPECT_EQ(m.pixel(20, 45), Grigio);
    EXPECT_EQ(m.pixel(140, 45), qRgb(0, 255, 0));
    EXPECT_EQ(m.pixel(140, 2), qRgb(0, 255, 0));

    QFile rotto(casa.Sotto("rotto.png"));
    ASSERT_TRUE(rotto.open(QIODevice::WriteOnly));
    rotto.write("\x89PNG not really");
    rotto.close();
    // An empty path, a missing file, a file with a broken body and a folder each give a thumbnail
    // that is grey from corner to corner.
    for (const QString& p : {QString(), casa.Sotto("manca.png"), casa.Sotto("rotto.png"), casa.Percorso()}) {
        const QImage g = CreaMiniatura(p);
        EXPECT_EQ(g.size(), QSize(160, 90)) << p.toStdString();
        EXPECT_EQ(g.pixel(0, 0), Grigio) << p.toStdString();
        EXPECT_EQ(g.pixel(159, 89), Grigio) << p.toStdString();
    }
}

// The files that once held the window for seconds and gigabytes: grey at once, and why.
TEST(CreaMiniatura, BombsGiveTheGreyThumbnailAndTheirReason) {
    // Each case names a file, gives the bytes to write and gives the reason expected, built from
    // the message table with the same arguments.
    CasaTemporanea casa;
    const struct {
        const char* nome;
        QByteArray dati;
        QString motivo;
    } casi[] = {
        {"enorme.jpg", bombe::JpegVuoto(65500, 65500, 3, false, 1),
         TestoMessaggio(VoceMessaggio::ImmagineTroppiPixel).arg(65500).arg(65500).arg(250)},
        {"scansioni_5600.jpg", bombe::JpegVuoto(5600, 5600, 3, true, 10000),
         TestoMessaggio(VoceMessaggio::TroppeScansioni).arg(ScansioniAmmesseJpeg(5600, 5600))},
        {"scansioni_8000.jpg", bombe::JpegVuoto(8000, 8000, 1, true, 10000),
         TestoMessaggio(VoceMessaggio::TroppeScansioni).arg(ScansioniAmmesseJpeg(8000, 8000))},
        {"enorme.png", bombe::PngDichiarato(65500, 65500),
         TestoMessaggio(VoceMessaggio::ImmagineTroppoGrande).arg(65500).arg(65500).arg(256)},
        {"testo.png", QByteArray("not a picture at all"), TestoMessaggio(VoceMessaggio::ImmagineFormatoSconosciuto)},
        {"app1_nullo.jpg", bombe::JpegApp1Nullo(8000, 8000, 10000),
         TestoMessaggio(VoceMessaggio::TroppeScansioni).arg(ScansioniAmmesseJpeg(8000, 8000))},
        {"commenti.jpg", bombe::JpegCommentato(bombe::JpegSfumato(64, 64), MargineByteImmagine + 65536),
         TestoMessaggio(VoceMessaggio::FileTroppoGrandePerImmagine)},
        {"manca.png", QByteArray(), TestoMessaggio(VoceMessaggio::ImmagineMancante)},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        const QString percorso = casa.Sotto(c.nome);
        // Empty data writes nothing, so manca.png stays missing and yields ImmagineMancante.
        if (!c.dati.isEmpty()) {
            ASSERT_TRUE(bombe::Scrivi(percorso, c.dati));
        }
        QString motivo;
        const QImage g = CreaMiniatura(percorso, &motivo);
        EXPECT_EQ(g.size(), QSize(160, 90));
        EXPECT_EQ(g.pixel(0, 0), Grigio);
        EXPECT_EQ(g.pixel(80, 45), Grigio);
        EXPECT_EQ(motivo, c.motivo);
    }
    // A reason left over from earlier must be cleared, even for an empty path.
    QString motivo = QStringLiteral("left over");
    CreaMiniatura(QString(), &motivo);
    EXPECT_TRUE(motivo.isEmpty());
}

// A picture cut short is drawn in its thumbnail as far as it goes, with its reason, as a
// 2 GB header of zeros is refused by its bytes without being read.
TEST(CreaMiniatura, APictureCutShortIsDrawnWithItsReason) {
    CasaTemporanea casa;
    // A 640x360 JPEG cut to two thirds of its bytes. Its top part still decodes, so pixel (10, 10)
    // is not grey.
    const QByteArray jpeg = bombe::JpegSfumato(640, 360);
    const QString tagliata = casa.Sotto("tagliata.jpg");
    ASSERT_TRUE(bombe::Scrivi(tagliata, jpeg.left(jpeg.size() * 2 / 3)));
    QString motivo;
    const QImage g = CreaMiniatura(tagliata, &motivo);
    EXPECT_NE(g.pixel(10, 10), Grigio);
    EXPECT_EQ(motivo, TestoMessaggio(VoceMessaggio::ImmagineTroncata));
    const QString zeri = casa.Sotto("zeri.jpg");
    // qint64(2) << 30 is 2 GiB of header. It is refused for its size alone, so the whole file is
    // never read.
    ASSERT_TRUE(bombe::ScriviTestataSparsa(zeri, qint64(2) << 30));
    EXPECT_EQ(CreaMiniatura(zeri, &motivo).pixel(80, 45), Grigio);
    EXPECT_EQ(motivo, TestoMessaggio(VoceMessaggio::FileTroppoGrandePerImmagine));
}

// A chosen bomb stays chosen (the file may be mended), shows grey with its reason under the
// pointer, and the choice is answered with the message of a picture that cannot be read.
TEST_F(Configurazione, AChosenPictureThatIsRefusedIsToldAtOnce) {
    const QString bomba = casa.Sotto("bomba.jpg");
    // Written before show() so the file exists when the chooser answers with it.
    ASSERT_TRUE(bombe::Scrivi(bomba, bombe::JpegVuoto(65500, 65500, 3, false, 1)));
    finestra->show();
    Scheda(5);
    porta.risposte.push_back({1, bomba});
    finestra->CercaClick(2);
    const QString motivo = TestoMessaggio(VoceMessaggio::ImmagineTroppiPixel).arg(65500).arg(65500).arg(250);
    // An unreadable choice is still stored in slot 11 (row 2 of tab 5); the thumbnail is grey and
    // its tooltip carries the reason.
    EXPECT_EQ(impostazioni.TabellaImmagini[11], bomba);
    EXPECT_EQ(finestra->Image[1]->Immagine().pixel(80, 45), Grigio);
    EXPECT_EQ(finestra->Image[1]->toolTip(), motivo);
    ASSERT_EQ(porta.messaggi.size(), 1u);
    EXPECT_EQ(porta.messaggi[0].testo, MessaggioImmagineIllegibile(bomba, motivo));
    // A picture that reads says nothing and leaves no reason behind.
    porta.risposte.push_back({1, Immagine("verde.png", Qt::green)});
    finestra->CercaClick(2);
    EXPECT_EQ(porta.messaggi.size(), 1u);
    EXPECT_TRUE(finestra->Image[1]->toolTip().isEmpty());
    // An optional screenshot of the refused case, taken only when the environment variable names a
    // folder.
    if (const QByteArray cartella = qgetenv("QUENVOX_GRAB"); !cartella.isEmpty()) {
        porta.risposte.push_back({1, bomba});
        finestra->CercaClick(2);
        finestra->grab().save(QString::fromLocal8Bit(cartella) + "/configurazione_bomba.png");
    }
}

TEST_F(Configurazione, GermanChecksOnlyItsBoxAndShowsEnglish) {
    finestra->show();
    RiempiTabellaLingue();
    // Box 3 is German, which has no captions of its own, so the English texts are shown.
    MouseSintetico(finestra->Impostazioni_Lingua[3]).Click(40, 10);

    EXPECT_EQ(ImpostazioniGlobali.LinguaCorrente, LinguaTedesco);
    for (int n = 0; n < 5; ++n) EXPECT_EQ(finestra->Impostazioni_Lingua[n]->Checked(), n == 3) << n;
    // The project's five language flags must mirror the boxes: only flag 3 set.
    const bool flag[] = {impostazioni.Impostazioni_Lingua0, impostazioni.Impostazioni_Lingua1,
                         impostazioni.Impostazioni_Lingua2, impostazioni.Impostazioni_Lingua3,
                         impostazioni.Impostazioni_Lingua4};
    for (int n = 0; n < 5; ++n) EXPECT_EQ(flag[n], n == 3) << n;
    EXPECT_EQ(finestra->ORV_2016_Button5->Caption(), "Save");
    EXPECT_EQ(finestra->ElencoPagine->ORV_Pannelli().value(0), "Interface");
    EXPECT_EQ(finestra->Impostazioni_Label_Lingua->Caption(), "Language:");
    EXPECT_EQ(finestra->ORVForm1->Caption(), "Configuration images used:");
    // Language switching rewrites the project's line text Testo2, not just the window's captions.
    EXPECT_EQ(impostazioni.Testo2, "Presents");
    // The row captions follow the language too.
    Scheda(4);
    EXPECT_EQ(finestra->Label[0]->Caption(), "Snowflake 1:");
    EXPECT_EQ(finestra->Cerca[0]->Caption(), "Search");
}

TEST_F(Configurazione, ALanguageBoxGoesThroughTheInstalledApplier) {
    int applicazioni = 0;
    // The installed applier replaces the default one. It must run once per click, with the
    // window's settings, after the global language has already changed.
    finestra->SetApplicaLingua([&](ImpostazioniProgetto& m) {
        ++applicazioni;
        EXPECT_EQ(&m, &impostazioni);
        EXPECT_EQ(ImpostazioniGlobali.LinguaCorrente, LinguaInglese);
    });
    // Box 1 is English.
    finestra->LinguaClick(1);
    EXPECT_EQ(applicazioni, 1);
}

TEST_F(Configurazione, ClicksOnTheCheckedBoxKeepItChecked) {
    finestra->show();
    RiempiTabellaLingue();
    // The checked box works like a radio button: neither a click nor a double click unchecks it or
    // changes the language.
    MouseSintetico mouse(finestra->Impostazioni_Lingua[0]);
    mouse.Click(40, 10);
    EXPECT_TRUE(finestra->Impostazioni_Lingua[0]->Checked());
    // A double click: press, release, double press, release.
    mouse.Premi(40, 10);
    mouse.Rilascia(40, 10);
    mouse.Doppio(40, 10);
    mouse.Rilascia(40, 10);
    EXPECT_TRUE(finestra->Impostazioni_Lingua[0]->Checked());
    EXPECT_TRUE(impostazioni.Impostazioni_Lingua0);
    for (int n = 1; n < 5; ++n) EXPECT_FALSE(finestra->Impostazioni_Lingua[n]->Checked()) << n;
    EXPECT_EQ(ImpostazioniGlobali.LinguaCorrente, LinguaItaliano);
}

// The save message follows the language current at the time of the click, with tipo 2 and that
// language.
TEST_F(Configurazione, SaveWritesTheListAndSaysSoInTheLanguage) {
    const struct {
        int lingua;
        const char* testo;
    } casi[] = {{LinguaItaliano, "Configurazione salvata"}, {LinguaInglese, "Configuration saved"}};
    for (const auto& c : casi) {
        // Cleared per case so each iteration checks exactly one message.
        porta.messaggi.clear();
        ImpostazioniGlobali.LinguaCorrente = c.lingua;
        MouseSintetico(finestra->ORV_2016_Button5).Click(10, 10);
        ASSERT_EQ(porta.messaggi.size(), 1u);
        EXPECT_EQ(porta.messaggi[0].tipo, 2);
        EXPECT_EQ(porta.messaggi[0].lingua, c.lingua);
        EXPECT_EQ(porta.messaggi[0].testo, c.testo);
    }
    QFile elenco(CartellaLavoro + "/ElencoImmagini.txt");
    ASSERT_TRUE(elenco.open(QIODevice::ReadOnly));
    // The saved list holds slot 0 on a line with this prefix, the UTF-8 path and a CRLF ending.
    EXPECT_TRUE(elenco.readAll().contains("01001 " + impostazioni.TabellaImmagini[0].toUtf8() + "\r\n"));
}

TEST_F(Configurazione, AnUnwritableWorkFolderGivesAnErrorWithItsReason) {
    // The work folder lies under a plain file, so it can never be made. The file's name holds a
    // reason's words, which stay as they are; the reason comes in the interface language.
    QFile file(casa.Sotto("Not a directory"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    const QString vecchia = CartellaLavoro;
    CartellaLavoro = casa.Sotto("Not a directory/Quenvox");
    finestra->ORV_2016_Button5Click(finestra->ORV_2016_Button5);
    // Restored before any ASSERT, so a failed check cannot leave the global work folder pointing
    // at the broken path.
    CartellaLavoro = vecchia;
    ASSERT_EQ(porta.messaggi.size(), 1u);
    EXPECT_EQ(porta.messaggi[0].tipo, 1);
    // The Italian text gives the full list path and then the reason, also in Italian.
    EXPECT_EQ(porta.messaggi[0].testo.toStdString(),
              ("Impossibile salvare l'elenco delle immagini:\n" + casa.Sotto("Not a directory/Quenvox/ElencoImmagini.txt") +
               ": Non è una cartella")
                  .toStdString());
}

// Esegui reports true only when a slot or the line texts changed, and false otherwise.
TEST_F(Configurazione, TheRunReportsWhetherSlotsOrLineTextsChanged) {
    // A zero-length timer runs once the modal loop is up and answers for the user.
    const QString verde = Immagine("verde.png", Qt::green);
    const struct {
        const char* nome;
        std::function<void()> azione;
        bool atteso;
    } casi[] = {
        {"nothing", [] {}, false},
        {"a picture",
         [&] {
             Scheda(2);
             porta.risposte.push_back({1, verde});
             finestra->CercaClick(1);
         },
         true},
        {"the same language again", [&] { finestra->LinguaClick(0); }, false},
        {"English rewrites the line texts", [&] { finestra->LinguaClick(1); }, true},
    };
    // The language table is filled before any language click in these runs.
    RiempiTabellaLingue();
    for (const auto& c : casi) {
        // The window is the timer's context, and the timer fires inside Esegui's loop. The lambda
        // captures c by reference, which holds because Esegui does not return until close() ends
        // the loop.
        QTimer::singleShot(0, finestra.get(), [&] {
            c.azione();
            finestra->close();
        });
        EXPECT_EQ(finestra->Esegui(), c.atteso) << c.nome;
    }
}

TEST_F(Configurazione, ShowingCentresTheWindowAtItsSize) {
    finestra->show();
    QApplication::processEvents();
    // The window opens at its fixed starting size of 1281x1024.
    EXPECT_EQ(finestra->size(), QSize(1281, 1024));
    // "Salva" stays at the bottom right when the window shrinks to its minimum.
    finestra->resize(400, 400);
    auto rettSalva = [&] {
        return QRect(finestra->ORV_2016_Button5->mapTo(finestra.get(), QPoint(0, 0)),
                     finestra->ORV_2016_Button5->size());
    };
    // The layout may follow the new size a round of events later.
    AttendiChe([&] { return finestra->rect().contains(rettSalva()); });
    const QRect salva = rettSalva();
    EXPECT_TRUE(finestra->rect().contains(salva)) << salva.x() << "," << salva.y();
    // After shrinking, Salva must still sit within 60 pixels of the right edge and 100 of the
    // bottom.
    EXPECT_GT(salva.right(), 400 - 60);
    EXPECT_GT(salva.bottom(), 400 - 100);
}

}  // namespace

namespace {

// A PNG whose data inflates to gigabytes past its rows is drawn at once, and a photo taken
// upright is shown upright as its orientation tag says.
TEST(CreaMiniatura, AnInflatingPngIsDrawnAtOnceAndAPhotoUpright) {
    CasaTemporanea casa;
    const QString gonfiato = casa.Sotto("gonfiato.png");
    // A 64x64 PNG whose data inflates by 20 << 20 more bytes past its rows.
    ASSERT_TRUE(bombe::Scrivi(gonfiato, bombe::PngGonfiato(64, 64, 20 << 20)));
    const qint64 inizio = TempoProcessoreNs();
    QString motivo = QStringLiteral("left over");
    const QImage g = CreaMiniatura(gonfiato, &motivo);
    // Measured in processor time, decoding must take under 1000 ms, and the picture must still be
    // drawn with no reason.
    EXPECT_LT((TempoProcessoreNs() - inizio) / 1000000, 1000);
    EXPECT_NE(g.pixel(80, 45), Grigio);
    EXPECT_TRUE(motivo.isEmpty());
    // Stored 40 x 20 with its red half on the left, turned a quarter clockwise: red on top.
    const QString foto = casa.Sotto("girata.jpg");
    // Orientation tag 6 turns the 40x20 picture a quarter clockwise to 20x40. Stretched to 160x90,
    // red covers the top and blue the bottom, so (120, 10) is red and (40, 80) is blue.
    ASSERT_TRUE(bombe::Scrivi(foto, bombe::JpegOrientato(bombe::MetaRossaMetaBlu(40, 20), 6)));
    const QImage m = CreaMiniatura(foto);
    EXPECT_GT(qRed(m.pixel(120, 10)), 200);
    EXPECT_GT(qBlue(m.pixel(40, 80)), 200);
}

}  // namespace
