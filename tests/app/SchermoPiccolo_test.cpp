// Every window on a 1280x720 work area: it lies inside the work area and a user reaches each of
// its controls, on every page and tab, in every language. These tests run on a 1280x720
// offscreen screen (CTest gives them one); on any other screen they skip.
#include "app/BancoFinestra.h"
#include "app/Frm6configurazione.h"
#include "controls/Orv_2016_button.h"
#include "controls/Orvheader.h"
#include "dialogs/Forvdlgcodificavideo.h"
#include "dialogs/Forvdlgcolor.h"
#include "dialogs/Forvdlgmessaggi.h"
#include "dialogs/Forvdlgmessaggio.h"
#include "dialogs/Forvdlgopendialog.h"
#include "dialogs/Forvdlgsceltacodec.h"
#include "dialogs/Forvdlgselectdirectory.h"
#include "platform/ValoriProgramma.h"
#include "project/ApplicaLingua.h"
#include "project/TestiMessaggi.h"
#include "project/TabellaLingue.h"

#include <gtest/gtest.h>

#include <QAbstractScrollArea>
#include <QLabel>
#include <QTimer>
#include <QGuiApplication>
#include <QScreen>
#include <QScrollBar>
#include <QStackedWidget>

#include <string>

namespace {

// The work area the tests need; availableGeometry is the screen less its panels, so a 1280x720
// screen with a taskbar does not match and every test of the fixture skips.
const QSize AreaPiccola(1280, 720);

bool SuSchermoPiccolo() {
    const QScreen* schermo = QGuiApplication::primaryScreen();
    return schermo && schermo->availableGeometry().size() == AreaPiccola;
}

// Why a user cannot reach w, or empty. Every widget up to the window must hold it, except a
// scrolled view: there the content must stay within the view's width and its bar must reach
// the content's bottom.
std::string FuoriPortata(const QWidget* w, const QWidget* finestra) {
    // r starts in w's own coordinates and is carried up one parent at a time. For example, a
    // 100x20 control at x 1200 in a 1280-wide parent becomes x 1200 to 1299, outside 0 to 1279, so
    // it is reported as cut.
    QRect r = w->rect();
    const QWidget* corrente = w;
    while (corrente != finestra) {
        const QWidget* genitore = corrente->parentWidget();
        if (!genitore) return "not in the window";
        // The scrolled content's parent is the viewport, and the viewport's parent is the scroll
        // area, so the area is looked for one level above genitore.
        const auto* area = qobject_cast<const QAbstractScrollArea*>(genitore->parentWidget());
        if (area && genitore == area->viewport()) {
            const QWidget* vista = area->viewport();
            // r is still in the content's own coordinates here, so the current scroll position
            // plays no part: any control past the viewport's right edge fails, since only vertical
            // scrolling is checked as a way to reach it.
            if (r.right() >= vista->width()) return "past the right of " + area->objectName().toStdString();
            // The bar must scroll at least by the content's whole height less the view's. For
            // example, 900 of content in a 600 view needs a maximum of 300 or more.
            if (area->verticalScrollBar()->maximum() < corrente->height() - vista->height())
                return "below what " + area->objectName().toStdString() + " scrolls to";
            // From here the whole scroll area, not the content, must fit inside its own parents.
            r = area->rect();
            corrente = area;
            continue;
        }
        r.translate(corrente->pos());
        if (!genitore->rect().contains(r))
            return "cut by " + genitore->objectName().toStdString() + " " + std::to_string(r.x()) + "," +
                   std::to_string(r.y()) + " " + std::to_string(r.width()) + "x" + std::to_string(r.height());
        corrente = genitore;
    }
    return {};
}

// The window inside the work area and every visible named control of it within reach.
void ControllaFinestra(QWidget* finestra, const std::string& dove) {
    // Lets pending layout and resize events run, so that a language or page just changed is
    // measured as it shows.
    QApplication::processEvents();
    // Measured from the origin 0,0 against the 1280x720 size, which is the whole work area only on
    // the offscreen screen the tests require.
    EXPECT_TRUE(QRect(QPoint(0, 0), AreaPiccola).contains(finestra->geometry()))
        << dove << ": the window is " << finestra->width() << "x" << finestra->height() << " at " << finestra->x()
        << "," << finestra->y();
    for (const QWidget* w : finestra->findChildren<QWidget*>()) {
        const QString nome = w->objectName();
        // Hidden pages of a stacked view are not visible to the window and are skipped, which is
        // why each test selects every page and tab in turn.
        if (nome.isEmpty() || nome.startsWith(QLatin1String("qt_")) || w->isWindow() || !w->isVisibleTo(finestra))
            continue;
        const std::string perche = FuoriPortata(w, finestra);
        EXPECT_TRUE(perche.empty()) << dove << ": " << nome.toStdString() << " " << perche;
    }
}

class SchermoPiccolo : public ::testing::Test {
protected:
    // The skip comes first; AreaLavoro is measured only once the small screen is confirmed.
    void SetUp() override {
        if (!SuSchermoPiccolo()) GTEST_SKIP() << "needs a 1280x720 screen";
        AreaLavoro = MisuraAreaLavoro();
    }
    // Puts back Italian and re-measures the work area, so the next test starts from the same state
    // whatever this one left.
    void TearDown() override {
        ImpostazioniGlobali.LinguaCorrente = LinguaItaliano;
        AreaLavoro = MisuraAreaLavoro();
    }
};

// Used by the main and configuration windows; the codec window instead goes through language
// numbers 0 to 4, and the dialogs through 0 and 1.
const int Lingue[] = {LinguaItaliano, LinguaInglese, LinguaFrancese};

}  // namespace

TEST_F(SchermoPiccolo, MainWindowEveryPageAndIntroSheet) {
    // For each language, tabs 1 to 5 are checked as they are; tab 6 is then checked once per intro
    // value from 1 to 10, each set and applied with AggiornaViste before the tab is selected.
    BancoFinestra b(true);
    for (int lingua : Lingue) {
        ImpostazioniGlobali.LinguaCorrente = lingua;
        b.f->ApplicaLinguaFinestra();
        for (int scheda = 1; scheda <= 5; ++scheda) {
            b.f->SelezionaScheda(scheda);
            ControllaFinestra(b.f.get(), "main window, language " + std::to_string(lingua) + ", tab " +
                                             std::to_string(scheda));
        }
        for (int intro = 1; intro <= 10; ++intro) {
            b.Imp().IntroLista = intro;
            b.f->AggiornaViste();
            b.f->SelezionaScheda(6);
            ControllaFinestra(b.f.get(), "main window, language " + std::to_string(lingua) + ", intro " +
                                             std::to_string(intro));
        }
        // The header's last tab must end within the header's width, so no tab name runs off its
        // right edge in any language.
        auto* header = b.W<ORVHeader>("PagineHeader");
        EXPECT_LE(header->Riga().schede.back().fine, header->width()) << lingua;
    }
}

TEST_F(SchermoPiccolo, ConfigurationWindowEveryTabInEveryLanguage) {
    CasaTemporanea casa;
    // Asserted, so that the test stops before the window is built if the folders cannot be set
    // under the temporary home.
    ASSERT_TRUE(ImpostaCartelleUtente(casa.Sotto("dati"), casa.Sotto("documenti"), QCoreApplication::applicationDirPath()));
    ImpostazioniProgetto impostazioni;
    TForm6Configurazione finestra(impostazioni);
    finestra.show();
    for (int lingua : Lingue) {
        ImpostazioniGlobali.LinguaCorrente = lingua;
        RiempiTabellaLingue();
        ApplicaLingua(impostazioni, &finestra);
        for (int scheda = 1; scheda <= 11; ++scheda) {
            // The page is chosen on the header and the page-change handler is then called with it,
            // once for each of the 11 tabs.
            finestra.ElencoPagine->SetORV_PannelloAttivo(scheda);
            finestra.ElencoPagineCambioPagina(finestra.ElencoPagine);
            ControllaFinestra(&finestra, "configuration, language " + std::to_string(lingua) + ", tab " +
                                            std::to_string(scheda));
        }
        // Every tab is on the header, the eleventh too.
        const RigaSchede riga = finestra.ElencoPagine->Riga();
        // Eleven, matching the tabs the loop above visits.
        ASSERT_EQ(riga.schede.size(), 11);
        EXPECT_LE(riga.schede.back().fine, finestra.ElencoPagine->width()) << lingua;
    }
    // The sixth row of the laser tab is there at the end of the scroll.
    EXPECT_TRUE(finestra.Cerca[5]->isVisibleTo(&finestra));
    finestra.hide();
}

TEST_F(SchermoPiccolo, CodecWindowEveryPageWithExitInReach) {
    TORVDLGSceltaCodec f;
    for (int lingua = 0; lingua < 5; ++lingua) {
        // The window is initialised again for each of five languages before it is shown.
        f.Inizializza(lingua, true, "QV", "Intro");
        f.show();
        for (int pagina = 1; pagina <= 7; ++pagina) {
            // The current choice is copied and only its page changed, so each page is shown with
            // the rest of the choice unchanged.
            SceltaCodec s = f.Scelta();
            s.Pagina = pagina;
            f.ImpostaScelta(s);
            ControllaFinestra(&f, "codec window, language " + std::to_string(lingua) + ", page " +
                                      std::to_string(pagina));
        }
        // After the seventh page, the exit control must still be shown.
        const QWidget* esci = f.findChild<QWidget*>("Esci");
        ASSERT_NE(esci, nullptr);
        EXPECT_TRUE(esci->isVisibleTo(&f));
        f.hide();
    }
}

TEST_F(SchermoPiccolo, EveryDialog) {
    CasaTemporanea casa;
    ASSERT_TRUE(ImpostaCartelleUtente(casa.Sotto("dati"), casa.Sotto("documenti"), QCoreApplication::applicationDirPath()));
    const QString storico = casa.Sotto("storico.txt");
    // Every dialog is built afresh for each language; the folder and file choosers share one
    // history file path inside the temporary home.
    for (int lingua : {0, 1}) {
        TORVDLGColor colore;
        colore.Inizializza(lingua, true, "QV", "Intro");
        TORVDLGMessaggi messaggi;
        messaggi.Inizializza(lingua, true, "QV", "Intro");
        TORVDLGMessaggio messaggio;
        TORVDLGSelectDirectory cartelle;
        cartelle.Inizializza(lingua, true, "QV", "Intro", storico);
        TORVDLGOpenDialog file;
        file.Inizializza(lingua, true, "QV", "Intro", storico, 1);
        TORVDLGCodificaVideo codifica;
        codifica.Inizializza(lingua, true, "QV", "Intro");
        const std::pair<QWidget*, const char*> dialoghi[] = {
            {&colore, "colour picker"}, {&messaggi, "message box"},  {&messaggio, "message"},
            {&cartelle, "folder chooser"}, {&file, "file chooser"}, {&codifica, "encoding window"}};
        // Shown, checked and hidden one at a time, so only one dialog is on screen while each is
        // measured.
        for (const auto& [d, nome] : dialoghi) {
            d->show();
            ControllaFinestra(d, std::string(nome) + ", language " + std::to_string(lingua));
            d->hide();
        }
    }
}

// The message box holds every word of its texts on a small screen: it grows to them, and past
// the work area its lines scroll; nothing lies past its edges or the screen's.
TEST_F(SchermoPiccolo, MessageBoxShowsEveryWord) {
    const QString cartella = QStringLiteral("/home/utente/.local/share/Drovaskent/Quenvox/");
    QStringList salvate;
    for (int i = 1; i <= 10; ++i) salvate << cartella + QStringLiteral("ProgettoQuenvox.sessione-%1.txt").arg(i);
    // 13 + 280 + 6 = 299 characters, 280 of them one unbroken run of letters that the box cannot
    // wrap at a blank.
    const QString lungo = QStringLiteral("/home/utente/") + QString(280, QLatin1Char('d')) + QStringLiteral("/a.txt");
    for (int lingua : {LinguaItaliano, LinguaInglese}) {
        const struct {
            const char* nome;
            int tipo;
            QString testo;
        } casi[] = {
            {"one line", 2, QStringLiteral("Il video è stato creato correttamente.")},
            {"five lines", 1, QStringList{"uno", "due", "tre", "quattro", "cinque"}.join('\n')},
            {"twelve lines", 1, QStringList(12, QStringLiteral("una riga del messaggio")).join('\n')},
            {"a 300-character path", 1, TestoMessaggio(VoceMessaggio::StileNonValido, lingua).arg(lungo)},
            {"ten rescue paths", 2,
             TestoMessaggio(VoceMessaggio::SessioniSalvateDaParte, lingua)
                 .arg(salvate.join('\n'), cartella + QStringLiteral("ProgettoQuenvox.txt"))},
            {"the unreadable project's question", 3,
             TestoMessaggio(VoceMessaggio::ProgettoIlleggibileSostituire, lingua)
                 .arg(cartella + QStringLiteral("ProgettoQuenvox.txt"), QStringLiteral("Permission denied"))},
        };
        for (const auto& c : casi) {
            const std::string dove = std::string(c.nome) + ", language " + std::to_string(lingua);
            TORVDLGMessaggi d;
            d.Inizializza(lingua, true, "QV", "Intro");
            QString mostrato;
            // With the box as context, this fires from the event loop that MostraMessaggio waits
            // in. The box is then measured while shown and closed unanswered, so the call returns.
            QTimer::singleShot(0, &d, [&] {
                mostrato = d.Messaggio()->text();
                ControllaFinestra(&d, dove);
                d.done(0);
            });
            d.MostraMessaggio(c.tipo, c.testo);
            // Newlines and spaces are dropped on both sides, since the box may wrap the text anew;
            // every other character must be shown. The check on the next line is that no part was
            // elided with an ellipsis.
            EXPECT_EQ(QString(mostrato).remove('\n').remove(' '), QString(c.testo).remove('\n').remove(' ')) << dove;
            EXPECT_FALSE(mostrato.contains(QStringLiteral("\u2026"))) << dove;
        }
    }
}
