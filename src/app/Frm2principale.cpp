/*
 * Builds the main window's whole control set on a fixed pixel grid, binds each control to a member
 * of the project model imp_, and routes every user gesture through that model. CostruttoreViste
 * places the controls and stores a write closure (model to control) and a read closure (control to
 * model) for each one in viste_. Gesto wraps each handler so that it first reads every view, then
 * lets the handler change imp_, then writes every view back and refreshes visibility, fixed
 * captions and the saved form. Render requests are merged into one queued call, or redraw the
 * frame in hand during a run. The first show loads the image list and the project, and closing
 * goes through the encoding window, a running loop's stop and a save that may ask before replacing
 * anything.
 */
#include "app/Frm2principale.h"

#include "app/CreaClick.h"
#include "app/ElencoFont.h"
#include "app/PortaDialoghi.h"
#include "app/Tshape.h"
#include "controls/ComuneControlli.h"
#include "controls/Orv_2016_button.h"
#include "controls/Orv_2016_check.h"
#include "controls/Orv_2016_label.h"
#include "controls/Orv_2016_lista.h"
#include "controls/Orv_2016_spinnumber.h"
#include "controls/Orv_2016_stile.h"
#include "controls/Orvform.h"
#include "controls/Orvformclient.h"
#include "controls/Orvheader.h"
#include "controls/Orvpannellobordo.h"
#include "controls/Orvvideobuttonsemplice.h"
#include "controls/Orvvideoscrollbar.h"
#include "controls/Orvvideoscrollbarnolista.h"
#include "controls/Orvvideotwocolors.h"
#include "controls/Posizionamento.h"
#include "controls/SkinFinestre.h"
#include "controls/TFlatEdit.h"
#include "controls/TFlatMemo.h"
#include "dialogs/RisultatoDialogo.h"
#include "encoding/ImpostazioniCodec.h"
#include "platform/CartelleUtente.h"
#include "platform/Grafica.h"
#include "platform/Immagini.h"
#include "platform/LetturaImmagini.h"
#include "project/ImpostazioniGlobali.h"
#include "project/MotivoSistema.h"
#include "project/PresetIntro.h"
#include "project/Soccorso.h"
#include "project/TabellaImmagini.h"
#include "project/TabellaLingue.h"
#include "project/TestiMessaggi.h"
#include "render/SalvaFrame.h"
#include "render/Sfondo.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QTimer>

#include <cstdio>
#include <utility>

namespace {

// The window and its three bands.
constexpr int LarghezzaFinestra = 1281;
constexpr int AltezzaFinestraStandard = 1024;
// The intro band sits at the top and the commands band, which holds the tab header and its pages,
// sits under it. The image band starts at y = 47 + 275 = 322 and takes whatever height is left.
constexpr int AltezzaBandaIntro = 47;
constexpr int AltezzaBandaComandi = 275;
// The same value is passed to the header's SetBorderWidth in CreaBandaComandi. With it, the page
// width below works out as 1281 − 2·6 − 2·34 = 1201 pixels.
constexpr int BordoHeader = 34;
// The frame's client is 6 pixels in from each side; the pages sit inside the header's border.
constexpr int LarghezzaPagina = LarghezzaFinestra - 2 * 6 - 2 * BordoHeader;
// Passed to the header's CreaBitmap when the commands band is built.
constexpr int AltezzaSchede = 40;

// The grid of every page: rows of controls, a margin all round.
constexpr int Margine = 6;
constexpr int AltezzaRiga = 28;
// The step between rows is 5 pixels more than a row's height, so neighbouring rows of 28-pixel
// controls keep a 5-pixel gap.
constexpr int PassoRiga = 33;
constexpr int Spazio = 8;
// Every search button on every page has this one width, and several layouts subtract it to place
// what follows.
constexpr int LarghezzaCerca = 110;

// Top of grid row riga. For example, Y(0) = 6, Y(3) = 6 + 99 = 105 and Y(5) = 171.
int Y(int riga) { return Margine + riga * PassoRiga; }

}  // namespace

// Builds the controls of the window and records each one as a view of its setting.
class CostruttoreViste {
public:
    // Each page builder makes its own CostruttoreViste, and all of them append to the same
    // window's viste_ list. imp is bound once, to the window's model.
    explicit CostruttoreViste(TForm2Principale& f) : f(f), imp(f.imp_) {}
    using Imp = ImpostazioniProgetto;

    // Creates a control owned by its Qt parent, so the window's widget tree deletes it. The object
    // name set here is what findChild looks it up by in the Collega methods, AggiornaVisibilita
    // and the language table, so renaming a control cuts it off from all of them.
    template <class T>
    T* Nuovo(QWidget* genitore, const QString& nome, int x, int y, int l, int a) {
        auto* c = new T(genitore);
        c->setObjectName(nome);
        c->setGeometry(x, y, l, a);
        return c;
    }

    // A caption with the row height and the window's shared style. Its text comes later, from the
    // language table or from a direct SetCaption.
    ORV_2016_Label* Etichetta(QWidget* p, const QString& nome, int x, int y, int l,
                              Qt::AlignmentFlag allinea = Qt::AlignLeft) {
        auto* c = Nuovo<ORV_2016_Label>(p, nome, x, y, l, AltezzaRiga);
        c->SetORV_Stile(f.stile_);
        c->SetAlignment(allinea);
        return c;
    }

    // A label that shows a path held in a QString member of the model. The read closure copies the
    // caption back, so whatever the label shows becomes the model's value on the next gesture.
    ORV_2016_Label* Percorso(QWidget* p, const QString& nome, QString Imp::*m, int x, int y, int l) {
        auto* c = Etichetta(p, nome, x, y, l);
        c->SetColoreFont(0x07BFFD);
        // A long path keeps its folder's start and its file name.
        c->SetElisione(Qt::ElideMiddle);
        // Both closures capture the label and a reference to the model. The member pointer m picks
        // the field, so one helper serves every path on every page.
        Vista(c, [=, &imp = imp] { c->SetCaption(imp.*m); }, [=, &imp = imp] { imp.*m = c->Caption(); });
        return c;
    }

    // A check box bound to a bool member. With a null member it gets no view, and its state lives
    // only in the control.
    ORV_2016_Check* Check(QWidget* p, const QString& nome, bool Imp::*m, int x, int y, int l) {
        auto* c = Nuovo<ORV_2016_Check>(p, nome, x, y, l, AltezzaRiga);
        c->SetORV_Stile(f.stile_);
        // The view is recorded only when there is a member to bind, so AggiornaViste and
        // LeggiViste never touch an unbound check.
        if (m) Vista(c, [=, &imp = imp] { c->SetChecked(imp.*m); }, [=, &imp = imp] { imp.*m = c->Checked(); });
        return c;
    }

    // Buttons hold no setting: no view is recorded. Their handlers are attached by name in the
    // Collega methods.
    ORV_2016_Button* Bottone(QWidget* p, const QString& nome, int x, int y, int l, const QString& caption = {}) {
        auto* c = Nuovo<ORV_2016_Button>(p, nome, x, y, l, AltezzaRiga);
        c->SetORV_Stile(f.stile_);
        c->SetCaption(caption);
        return c;
    }

    // A list bound to a ListaVoci member, which carries the item list, the chosen item number and
    // its text together. gap is handed to the control's SetORV_GapCambioValore.
    ORV_2016_Lista* Lista(QWidget* p, const QString& nome, ListaVoci Imp::*m, int x, int y, int l, int gap) {
        auto* c = Nuovo<ORV_2016_Lista>(p, nome, x, y, l, AltezzaRiga);
        c->SetORV_Stile(f.stile_);
        c->SetORV_GapCambioValore(gap);
        Vista(
            c,
            [=, &imp = imp] {
                // The item list is replaced only when it differs, so an ordinary refresh only
                // moves the item number and leaves the control's list alone.
                if (c->ORV_Elenco() != (imp.*m).Elenco()) c->SetORV_Elenco((imp.*m).Elenco());
                c->SetORV_Voce((imp.*m).Voce());
                // New items under the same number: the caption follows them.
                if (c->Caption() != (imp.*m).Testo()) c->SetCaption((imp.*m).Testo());
            },
            [=, &imp = imp] { (imp.*m).ImpostaVoce(c->ORV_Voce()); });
        // On read, only the item number goes back to the model. The list and the caption are the
        // model's to give.
        return c;
    }

    // A spin box bound to an int member and kept between minimo and massimo. The prefix can later
    // be replaced by the language table through ProprietaLingua::Prefisso.
    ORV_2016_SpinNumber* Numero(QWidget* p, const QString& nome, int Imp::*m, int x, int y, int l, int minimo,
                                int massimo, int gap, const QString& prefisso = {}) {
        auto* c = Nuovo<ORV_2016_SpinNumber>(p, nome, x, y, l, AltezzaRiga);
        c->SetORV_Stile(f.stile_);
        c->SetORV_ValoreMin(minimo);
        c->SetORV_ValoreMax(massimo);
        c->SetORV_GapCambioValore(gap);
        c->SetORV_PrefissoCaption(prefisso);
        Vista(c, [=, &imp = imp] { c->SetORV_Valore(imp.*m); }, [=, &imp = imp] { imp.*m = c->ORV_Valore(); });
        return c;
    }

    // A slider bound to an int member. It sits 4 pixels lower and is 20 high, so it is centred in
    // a 28-pixel row: (28 − 20) / 2 = 4.
    ORVVideoScrollBarNoLista* Slider(QWidget* p, const QString& nome, int Imp::*m, int x, int y, int l, int minimo,
                                     int massimo, const QString& suffisso = {}, bool stop25 = false) {
        auto* c = Nuovo<ORVVideoScrollBarNoLista>(p, nome, x, y + 4, l, 20);
        c->SetValoreMin(minimo);
        c->SetValoreMax(massimo);
        c->SetGapCambioValore(2);
        c->SetValoreSuffisso(suffisso);
        c->SetStopMultipli25(stop25);
        c->SetORV_Bottoni(true);
        c->SetORV_ProgressBar(true);
        Vista(c, [=, &imp = imp] { c->SetValore(imp.*m); }, [=, &imp = imp] { imp.*m = c->Valore(); });
        return c;
    }

    // A two-colour swatch bound to a DueColori member. Reading back builds a fresh pair from both
    // of the control's colours.
    ORVVideoTwoColors* Coppia(QWidget* p, const QString& nome, DueColori Imp::*m, int x, int y, int l, int a) {
        auto* c = Nuovo<ORVVideoTwoColors>(p, nome, x, y, l, a);
        Vista(
            c,
            [=, &imp = imp] {
                c->SetColore1((imp.*m).Colore1);
                c->SetColore2((imp.*m).Colore2);
            },
            [=, &imp = imp] { imp.*m = DueColori{c->Colore1(), c->Colore2()}; });
        return c;
    }

    // A 24×24 single-colour swatch, placed 2 pixels down to centre it in the row: (28 − 24) / 2 =
    // 2.
    TShape* Forma(QWidget* p, const QString& nome, Colore Imp::*m, int x, int y) {
        auto* c = Nuovo<TShape>(p, nome, x, y + 2, 24, 24);
        Vista(c, [=, &imp = imp] { c->SetBrushColor(imp.*m); }, [=, &imp = imp] { imp.*m = c->BrushColor(); });
        return c;
    }

    // A 28×28 icon button bound to an int member through SelezionatoTipo. The pressed state reuses
    // the active icon, so only three distinct images are fetched for the four states.
    ORVVideoButtonSemplice* Pulsante(QWidget* p, const QString& nome, int Imp::*m, int x, int y,
                                     SkinFinestre::Icona icona) {
        auto* c = Nuovo<ORVVideoButtonSemplice>(p, nome, x, y, 28, 28);
        c->SetImmagine(ORVVideoButtonSemplice::Normale, SkinFinestre::IconaBottone(icona, StatoPulsante::Normale));
        c->SetImmagine(ORVVideoButtonSemplice::Attivo, SkinFinestre::IconaBottone(icona, StatoPulsante::Attivo));
        c->SetImmagine(ORVVideoButtonSemplice::Premuto, SkinFinestre::IconaBottone(icona, StatoPulsante::Attivo));
        c->SetImmagine(ORVVideoButtonSemplice::Selezionato,
                       SkinFinestre::IconaBottone(icona, StatoPulsante::Selezionato));
        Vista(c, [=, &imp = imp] { c->SetSelezionatoTipo(imp.*m); }, [=, &imp = imp] { imp.*m = c->SelezionatoTipo(); });
        return c;
    }

    // A one-line text box in Calibri 12, bound to a QString member.
    TFlatEdit* Riga(QWidget* p, const QString& nome, QString Imp::*m, int x, int y, int l) {
        auto* c = Nuovo<TFlatEdit>(p, nome, x, y, l, AltezzaRiga);
        c->setFont(FontControllo("Calibri", 12));
        Vista(
            c,
            [=, &imp = imp] {
                // When the box already holds the model's text, the box and the model are both left
                // as they are.
                if (c->Text() == imp.*m) return;
                c->SetText(imp.*m);
                // A text longer than the box holds is cut (and told): the model keeps what the box shows.
                imp.*m = c->Text();
            },
            [=, &imp = imp] { imp.*m = c->Text(); });
        return c;
    }

    // A multi-line box bound to a QStringList member. Its lines are replaced only when they differ
    // from the model's.
    TFlatMemo* Memo(QWidget* p, const QString& nome, QStringList Imp::*m, int x, int y, int l, int a) {
        auto* c = Nuovo<TFlatMemo>(p, nome, x, y, l, a);
        c->setFont(FontControllo("Calibri", 12));
        Vista(
            c,
            [=, &imp = imp] {
                if (c->Lines() != imp.*m) c->SetLines(imp.*m);
            },
            [=, &imp = imp] { imp.*m = c->Lines(); });
        return c;
    }

    // Only the two closures are kept, appended in build order. AggiornaViste runs every Scrivi,
    // and LeggiViste every Leggi, in that same order.
    void Vista(QWidget*, std::function<void()> scrivi, std::function<void()> leggi) {
        f.viste_.push_back({std::move(scrivi), std::move(leggi)});
    }

    // The window whose viste_, stile_ and imp_ the builder uses.
    TForm2Principale& f;
    // The window's model, which every recorded closure reads or writes.
    Imp& imp;
};

// A frameless top-level dialog. The order of the steps below matters, because later steps find
// controls that earlier ones build.
TForm2Principale::TForm2Principale(PortaDialoghi* porta, QWidget* owner)
    : QDialog(owner, Qt::Window | Qt::FramelessWindowHint), porta_(porta) {
    setObjectName(QStringLiteral("Form2Principale"));
    // The program's name is the title the task bar shows, in every language.
    setWindowTitle(QStringLiteral("Quenvox"));
    resize(LarghezzaFinestra, AltezzaFinestraStandard);
    // The window itself is the rendering context's host (see the HostRendering section).
    contesto_ = std::make_unique<ContestoRendering>(*this);
    // One hidden style object, shared by every styled control through SetORV_Stile.
    stile_ = new ORV_2016_Stile(this);
    stile_->hide();
    // Loaded before the controls are built, because CreaPaginaFont adds one gallery item for each
    // preview in galleria_.Anteprime.
    galleria_ = CaricaGalleriaStili();
    CreaCornice();
    // The window starts on the project's defaults: the duration mirrors TotaleFrame.
    imp_.ProgettoDurata = static_cast<int>(ImpostazioniGlobali.TotaleFrame);
    // The renderer reads the same model that the views write, so there is nothing to copy before a
    // render.
    contesto_->Impostazioni = &imp_;
    // Collega finds each control by its object name, so it runs only after CreaCornice has built
    // every page.
    Collega();
    InstallaRichiami();
    // Applies the language table's captions and item lists, then writes every view from the model.
    ApplicaLinguaFinestra();
    // The page shown first is the project data page (tab 1).
    MostraPaginaScheda(1);
}

TForm2Principale::~TForm2Principale() {
    // The project code must not call back into a window that is gone.
    InstallaApplicaLingua(nullptr);
    // The preset callbacks capture this as well; an empty set replaces them.
    InstallaRichiamiPreset({});
}

// ---------------------------------------------------------------------------------------------
// Building

QWidget* TForm2Principale::NuovaPagina(const QString& nome) {
    // Pages are added to the header's stack in call order, but they are shown by object name
    // through MostraPagina, never by index.
    auto* pagina = new QWidget;
    pagina->setObjectName(nome);
    header_->Pagine()->addWidget(pagina);
    return pagina;
}

// Builds the frame: a side caption, minimise and close buttons and a fixed size, a client inset by
// the frame's non-client margins, and a full panel cut into three bands.
void TForm2Principale::CreaCornice() {
    cornice_ = new ORVForm(this);
    cornice_->setObjectName(QStringLiteral("ORVForm1"));
    cornice_->SetLato1Alternativo(true);
    cornice_->SetLato1AlternativoCaption1(QStringLiteral("QV"));
    cornice_->SetLato1AlternativoCaption2(QStringLiteral("Intro"));
    cornice_->SetBtnVisibleMinimize(true);
    cornice_->SetBtnVisibleClose(true);
    cornice_->SetDimensionabile(false);
    auto* client = new ORVFormClient(cornice_);
    client->setObjectName(QStringLiteral("ORVFormClient1"));
    // The client is the window's size minus the frame's margins on each side. For example, its
    // width is 1281 − left − right.
    client->resize(LarghezzaFinestra - client->NonAreaClientSX() - client->NonAreaClientDX(),
                   AltezzaFinestraStandard - client->NonAreaClientSU() - client->NonAreaClientGIU());

    auto* completo = new ORVPannelloBordo(client);
    completo->setObjectName(QStringLiteral("Z_PannelloCompleto"));
    completo->setGeometry(0, 0, client->width(), client->height());
    completo->SetColor(0x2D2D2D);
    completo->SetBorderColor(0x404040);

    // Every band spans the full panel width and shares one border colour; only its top, height and
    // fill differ.
    const int l = completo->width();
    auto banda = [&](const char* nome, int y, int a, TColor colore) {
        auto* b = new ORVPannelloBordo(completo);
        b->setObjectName(QLatin1String(nome));
        b->setGeometry(0, y, l, a);
        b->SetColor(colore);
        b->SetBorderColor(0x404040);
        return b;
    };
    CreaBandaIntro(banda("Z_PannelloIntro", 0, AltezzaBandaIntro, 0x363636));
    CreaBandaComandi(banda("Z_PannelloComandi", AltezzaBandaIntro, AltezzaBandaComandi, 0x2D2D2D));
    const int yImmagine = AltezzaBandaIntro + AltezzaBandaComandi;
    // For example, with a 1000-pixel-high panel the image band starts at 322 and is 678 high.
    CreaBandaImmagine(banda("Z_PannelloImmagine", yImmagine, completo->height() - yImmagine, 0x262626));
    // The client's resizes are caught in eventFilter, which lays the bands out again.
    client->installEventFilter(this);
}

// Widths follow the client while the band heights stay fixed. The panels are found by the names
// that CreaCornice gave them.
void TForm2Principale::DisponiBande(QSize dimensione) {
    auto pannello = [this](const char* nome) { return findChild<QWidget*>(QLatin1String(nome)); };
    const int l = dimensione.width();
    const int yImmagine = AltezzaBandaIntro + AltezzaBandaComandi;
    pannello("Z_PannelloCompleto")->setGeometry(QRect(QPoint(0, 0), dimensione));
    pannello("Z_PannelloIntro")->resize(l, AltezzaBandaIntro);
    pannello("Z_PannelloComandi")->resize(l, AltezzaBandaComandi);
    header_->resize(l, AltezzaBandaComandi);
    // The image band's height is clamped at zero. For example, a client 300 pixels high gives 300
    // − 322 = −22, so the band gets 0.
    pannello("Z_PannelloImmagine")->setGeometry(0, yImmagine, l, std::max(0, dimensione.height() - yImmagine));
    QWidget* configura = pannello("Configura");
    // Keeps the Configura button 12 pixels from the right edge at any width, as CreaBandaIntro
    // first placed it.
    configura->move(l - 12 - configura->width(), configura->y());
}

// Only a Resize of the client is acted on, and the event is not consumed here: it goes on to the
// base class's filter.
bool TForm2Principale::eventFilter(QObject* oggetto, QEvent* evento) {
    if (evento->type() == QEvent::Resize && oggetto == findChild<QWidget*>(QStringLiteral("ORVFormClient1")))
        DisponiBande(static_cast<QWidget*>(oggetto)->size());
    return QDialog::eventFilter(oggetto, evento);
}

void TForm2Principale::CreaBandaIntro(QWidget* b) {
    CostruttoreViste c(*this);
    // Centres the row vertically in the 47-pixel band: (47 − 28) / 2 = 9.
    const int y = (b->height() - AltezzaRiga) / 2;
    c.Etichetta(b, QStringLiteral("IntroLabel"), 12, y, 170, Qt::AlignRight);
    c.Lista(b, QStringLiteral("IntroLista"), &ImpostazioniProgetto::IntroLista, 190, y, 420, 5);
    // The button's x is the band width minus 12 minus its 160-pixel width, which is the same rule
    // DisponiBande applies.
    c.Bottone(b, QStringLiteral("Configura"), b->width() - 12 - 160, y, 160);
}

// The header fills the commands band. Its pages come in this order: the five tab pages, then PI1
// to PI11 from CreaPagineIntro, then an empty encoding page.
void TForm2Principale::CreaBandaComandi(QWidget* b) {
    header_ = new ORVHeader(b);
    header_->setObjectName(QStringLiteral("PagineHeader"));
    // The tab strip's height.
    header_->CreaBitmap(AltezzaSchede);
    header_->SetBorderWidth(BordoHeader);
    header_->setGeometry(0, 0, b->width(), b->height());
    header_->Pagine()->setObjectName(QStringLiteral("Pagine"));
    CreaPaginaDatiProgetto(NuovaPagina(QStringLiteral("PaginaDatiProgetto")));
    CreaPaginaSfondo(NuovaPagina(QStringLiteral("PaginaSfondo")));
    CreaPaginaTesto(NuovaPagina(QStringLiteral("PaginaTesto")));
    CreaPaginaFont(NuovaPagina(QStringLiteral("PaginaFont")));
    CreaPaginaEffetti(NuovaPagina(QStringLiteral("PaginaEffetti")));
    CreaPagineIntro();
    NuovaPagina(QStringLiteral("PaginaCodifica"));
}

// Labels take a right-aligned column 170 wide from x = 6, and the controls start at 6 + 170 + 8 =
// 184.
void TForm2Principale::CreaPaginaDatiProgetto(QWidget* p) {
    CostruttoreViste c(*this);
    using I = ImpostazioniProgetto;
    const int xe = Margine, le = 170, xc = xe + le + Spazio;
    c.Etichetta(p, QStringLiteral("Label2"), xe, Y(0), le, Qt::AlignRight);
    c.Percorso(p, QStringLiteral("CartellaOutput"), &I::CartellaOutput, xc, Y(0), 760);
    // The search button lands at x = 184 + 760 + 8 = 952, just right of the path.
    c.Bottone(p, QStringLiteral("CercaDirectoryOutput"), xc + 760 + Spazio, Y(0), LarghezzaCerca);

    c.Etichetta(p, QStringLiteral("ProgettoLabelRisoluzione"), xe, Y(1), le, Qt::AlignRight);
    c.Lista(p, QStringLiteral("ProgettoRisoluzione"), &I::ProgettoRisoluzione, xc, Y(1), 260, 30);
    c.Etichetta(p, QStringLiteral("ProgettoLabelFrameRate"), xe, Y(2), le, Qt::AlignRight);
    c.Lista(p, QStringLiteral("ProgettoFrameRate"), &I::ProgettoFrameRate, xc, Y(2), 260, 30);
    c.Etichetta(p, QStringLiteral("ProgettoLabelDurata"), xe, Y(3), le, Qt::AlignRight);
    // Duration in frames, from 0 to 1000 in steps of 10. CollegaProgetto copies each change into
    // ImpostazioniGlobali.TotaleFrame.
    auto* durata = c.Numero(p, QStringLiteral("ProgettoDurata"), &I::ProgettoDurata, xc, Y(3), 260, 0, 1000, 10);
    durata->SetORV_FormatoVideo(true);
    // The spin box's video display uses a fixed rate of 25, whatever ProgettoFrameRate holds.
    durata->SetORV_FormatoVideoFrameRate(25);

    c.Check(p, QStringLiteral("UsaJpg"), &I::UsaJpg, xc, Y(4), 260)->SetCaption(QStringLiteral("JPG"));
    // Placed on row 1, to the right of the resolution list: x = 184 + 260 + 24 = 468.
    c.Bottone(p, QStringLiteral("ImpostaCodec"), xc + 260 + 3 * Spazio, Y(1), 200, QStringLiteral("Codec..."));
}

// The four background-kind checks form one column, and each kind's own control sits in a second
// column at x = 6 + 260 + 16 = 282, on the same row as its check.
void TForm2Principale::CreaPaginaSfondo(QWidget* p) {
    CostruttoreViste c(*this);
    using I = ImpostazioniProgetto;
    const int l = 260, x2 = Margine + l + 2 * Spazio;
    c.Check(p, QStringLiteral("SfondoCheckSfondoColorato"), &I::SfondoCheckSfondoColorato, Margine, Y(0), l);
    c.Check(p, QStringLiteral("SfondoCheckSfondoTrasparente"), &I::SfondoCheckSfondoTrasparente, Margine, Y(1), l);
    c.Check(p, QStringLiteral("SfondoCheckSfondoBitmap"), &I::SfondoCheckSfondoBitmap, Margine, Y(2), l);
    c.Check(p, QStringLiteral("SfondoCheckSfondoFlares"), &I::SfondoCheckSfondoFlares, Margine, Y(3), l);
    c.Coppia(p, QStringLiteral("SfondoColori"), &I::SfondoColori, x2, Y(0), 97, 28);
    // Shown only while the bitmap kind is chosen (AggiornaVisibilita).
    c.Percorso(p, QStringLiteral("SfondoBitmap"), &I::SfondoBitmap, x2, Y(2), 700);
    c.Bottone(p, QStringLiteral("SfondoBitmapCerca"), x2 + 700 + Spazio, Y(2), LarghezzaCerca);
}

void TForm2Principale::CreaPaginaTesto(QWidget* p) {
    CostruttoreViste c(*this);
    using I = ImpostazioniProgetto;
    using SkinFinestre::Icona;
    // Text boxes are 480 wide; the alignment and logo buttons start at 6 + 480 + 8 = 494.
    const int le = 480, xb = Margine + le + Spazio;
    c.Riga(p, QStringLiteral("Testo1"), &I::Testo1, Margine, Y(0), le);
    c.Riga(p, QStringLiteral("Testo2"), &I::Testo2, Margine, Y(1), le);
    c.Riga(p, QStringLiteral("Testo3"), &I::Testo3, Margine, Y(2), le);
    // The memo is 28 + 33 = 61 high, so it spans rows 3 and 4 of the grid.
    c.Memo(p, QStringLiteral("Testo"), &I::Testo, Margine, Y(3), le, AltezzaRiga + PassoRiga);

    // Member pointers to the five button settings of one text row, so the loop below can bind all
    // four rows alike.
    struct RigaBottoni {
        int I::*sx, I::*centro, I::*dx, I::*logo, I::*stile;
    };
    const RigaBottoni righe[] = {
        {&I::AlignT1SX, &I::AlignT1Centro, &I::AlignT1DX, &I::Logo1, &I::LogoStyle1},
        {&I::AlignT2SX, &I::AlignT2Centro, &I::AlignT2DX, &I::Logo2, &I::LogoStyle2},
        {&I::AlignT3SX, &I::AlignT3Centro, &I::AlignT3DX, &I::Logo3, &I::LogoStyle3},
        {&I::AlignT4SX, &I::AlignT4Centro, &I::AlignT4DX, &I::Logo4, &I::LogoStyle4},
    };
    // The names made here, such as "AlignT2DX" and "Logo3", are the ones CollegaTesto looks up.
    // The buttons sit at offsets 0, 30, 60, 100 and 130 from xb.
    for (int r = 0; r < 4; ++r) {
        const QString n = QString::number(r + 1);
        const int y = Y(r);
        c.Pulsante(p, "AlignT" + n + "SX", righe[r].sx, xb, y, Icona::AllineaSinistra);
        c.Pulsante(p, "AlignT" + n + "Centro", righe[r].centro, xb + 30, y, Icona::AllineaCentro);
        c.Pulsante(p, "AlignT" + n + "DX", righe[r].dx, xb + 60, y, Icona::AllineaDestra);
        c.Pulsante(p, "Logo" + n, righe[r].logo, xb + 100, y, Icona::Logo);
        c.Pulsante(p, "LogoStyle" + n, righe[r].stile, xb + 130, y, Icona::LogoStile);
    }

    // Worked through: x2 = 494 + 180 = 674, xc2 = 674 + 110 + 8 = 792, and lLogo = 1201 − 6 − 110
    // − 8 − 792 = 285, which puts the logo's search button flush with the page's right margin.
    const int x2 = xb + 180, le2 = 110, xc2 = x2 + le2 + Spazio;
    const int lLogo = LarghezzaPagina - Margine - LarghezzaCerca - Spazio - xc2;
    c.Numero(p, QStringLiteral("Interlinea"), &I::Interlinea, x2, Y(0), 300, -200, 200, 5);
    // The vertical alignment trio; CollegaTesto makes its three buttons exclusive.
    c.Pulsante(p, QStringLiteral("AlignVAlto"), &I::AlignVAlto, x2, Y(1), Icona::AllineaAlto);
    c.Pulsante(p, QStringLiteral("AlignVCentro"), &I::AlignVCentro, x2 + 30, Y(1), Icona::AllineaMezzo);
    c.Pulsante(p, QStringLiteral("AlignVBasso"), &I::AlignVBasso, x2 + 60, Y(1), Icona::AllineaBasso);
    // The logo caption, path and search button are hidden unless one of the four text rows has its
    // logo button on.
    c.Etichetta(p, QStringLiteral("LabelLogo"), x2, Y(2), le2, Qt::AlignRight);
    c.Percorso(p, QStringLiteral("Logo"), &I::Logo, xc2, Y(2), lLogo);
    c.Bottone(p, QStringLiteral("LogoCerca"), xc2 + lLogo + Spazio, Y(2), LarghezzaCerca);
    c.Bottone(p, QStringLiteral("Aggiorna"), x2, Y(4), 160);
}

void TForm2Principale::CreaPaginaFont(QWidget* p) {
    CostruttoreViste c(*this);
    using I = ImpostazioniProgetto;
    // The style gallery: 98x64 previews, two to a row.
    const int lgal = 2 * (LarghezzaAnteprimaStile + 6) + 16;
    // The gallery's height is Y(5) + 28 − 6 = 171 + 22 = 193, so its bottom lines up with the
    // bottom of grid row 5.
    galleriaVista_ = c.Nuovo<QListWidget>(p, QStringLiteral("RaccoglitoreAnteprime"), Margine, Margine, lgal,
                                          Y(5) + AltezzaRiga - Margine);
    galleriaVista_->setViewMode(QListView::IconMode);
    galleriaVista_->setIconSize(QSize(LarghezzaAnteprimaStile, AltezzaAnteprimaStile));
    // Each grid cell is 6 pixels larger than the icon in both directions, which spaces the
    // previews apart.
    galleriaVista_->setGridSize(QSize(LarghezzaAnteprimaStile + 6, AltezzaAnteprimaStile + 6));
    galleriaVista_->setMovement(QListView::Static);
    galleriaVista_->setResizeMode(QListView::Adjust);
    galleriaVista_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    galleriaVista_->setStyleSheet(QStringLiteral(
        "QListWidget { background: #262626; border: 1px solid #404040; }"
        "QListWidget::item:selected { background: #07BFFD; }"
        "QScrollBar:vertical { background: #2D2D2D; width: 10px; }"
        "QScrollBar::handle:vertical { background: #505050; min-height: 20px; }"
        "QScrollBar::add-line, QScrollBar::sub-line { height: 0px; }"));
    // One untitled item per preview, in gallery order, so a row index is also an index into
    // galleria_. RaccoglitoreAnteprimeDblClick relies on this.
    for (const QImage& anteprima : galleria_.Anteprime)
        galleriaVista_->addItem(new QListWidgetItem(QIcon(QPixmap::fromImage(anteprima)), QString()));

    // Column A: the face.
    const int xa = Margine + lgal + 2 * Spazio, lea = 76, xca = xa + lea + 4, lca = 196;
    c.Etichetta(p, QStringLiteral("FontLabelFont"), xa, Y(0), lea, Qt::AlignRight);
    // Built with Nuovo and bound by hand, because this control shows a whole ListaVoci (font names
    // plus the chosen one) instead of a single int.
    auto* font = c.Nuovo<ORVVideoScrollBar>(p, QStringLiteral("FontElenco"), xca, Y(0) + 4, lca, 20);
    font->SetORV_Bottoni(true);
    font->SetGapCambioValore(5);
    font->SetColoreFont(0x07BFFD);
    font->setFont(FontPixel("Calibri", 13));
    c.Vista(
        font,
        [this, font] {
            // The font list is replaced only when it differs; after that, only the chosen entry is
            // moved.
            if (font->ListaPossibiliValori() != imp_.FontElenco.Elenco())
                font->SetListaPossibiliValori(imp_.FontElenco.Elenco());
            font->SetListaPossibiliValoriVoce(imp_.FontElenco.Voce());
        },
        [this, font] { imp_.FontElenco.ImpostaVoce(font->ListaPossibiliValoriVoce()); });
    c.Etichetta(p, QStringLiteral("FontLabelFontSize"), xa, Y(1), lea, Qt::AlignRight);
    // The size slider is 196 − 32 = 164 wide, leaving room for the 25-pixel colour pair at xca +
    // 171.
    c.Slider(p, QStringLiteral("FontSize"), &I::FontSize, xca, Y(1), lca - 32, 0, 200);
    c.Coppia(p, QStringLiteral("FontColore"), &I::FontColore, xca + lca - 25, Y(1) + 2, 25, 25);
    c.Etichetta(p, QStringLiteral("FontLabelFontOpacita"), xa, Y(2), lea, Qt::AlignRight);
    // The last argument turns on the slider's SetStopMultipli25.
    c.Slider(p, QStringLiteral("FontOpacita"), &I::FontOpacita, xca, Y(2), lca - 32, 0, 100, QStringLiteral("%"),
             true);
    // la = 76 + 4 + 196 = 276 is column A's full width, and lc = (276 − 6) / 2 = 135 lets two
    // checks share a row with a 6-pixel gap.
    const int la = lea + 4 + lca, lc = (la - 6) / 2;
    // Captioned in the language in force by MostraDidascalieFisse.
    c.Check(p, QStringLiteral("FontBold"), &I::FontBold, xa, Y(3), lc);
    c.Check(p, QStringLiteral("FontItalic"), &I::FontItalic, xa + lc + 6, Y(3), lc);
    c.Check(p, QStringLiteral("FontUnderline"), &I::FontUnderline, xa, Y(4), lc);
    c.Check(p, QStringLiteral("FontTrasparente"), &I::FontTrasparente, xa + lc + 6, Y(4), lc);
    c.Check(p, QStringLiteral("Enfatizzare"), &I::Enfatizzare, xa, Y(5), lc);
    c.Check(p, QStringLiteral("TestoFlat"), &I::TestoFlat, xa + lc + 6, Y(5), lc);

    // Column B: outline 1, outline 2, glow and shadow, one group to a row.
    const int xb = xa + la + 2 * Spazio;
    // Positions run left to right along one row. The last control's width lso is whatever is left
    // up to the page's right margin, 1201 − 6 − xso.
    const int lg = 100, xf = xb + 30 + lg + 4, xd = xf + 30, ld = 72, xs = xd + ld + 4, ls = 110, xo = xs + ls + 6,
              lo = 160, xso = xo + lo + 4, lso = LarghezzaPagina - Margine - xso;
    // One row of column B: the control names, then member pointers. A null opacita means the row's
    // second control is a colour swatch (glow's inner colour) instead of an opacity slider.
    struct Gruppo {
        const char *check, *etichetta, *colore, *etDim, *dim, *etSeconda, *seconda;
        bool I::*attivo;
        Colore I::*tinta;
        int I::*misura;
        int I::*opacita;
        Colore I::*tintaSeconda;
    };
    const Gruppo gruppi[] = {
        {"FontOutline1Check", "FontLabelOutline1", "FontOutline1Colore", "FontLabelOutline1Dim", "FontOutline1Size",
         "FontLabelOutline1Opacita", "FontOutline1Opacita", &I::FontOutline1Check, &I::FontOutline1Colore,
         &I::FontOutline1Size, &I::FontOutline1Opacita, nullptr},
        {"FontOutline2Check", "FontLabelOutline2", "FontOutline2Colore", "FontLabelOutline2Dim", "FontOutline2Size",
         "FontLabelOutline2Opacita", "FontOutline2Opacita", &I::FontOutline2Check, &I::FontOutline2Colore,
         &I::FontOutline2Size, &I::FontOutline2Opacita, nullptr},
        {"FontGlowCheck", "FontLabelGlow", "FontGlowColore", "FontLabelGlowDim", "FontGlowSize",
         "FontLabelGlowColoreInterno", "FontGlowColoreInterno", &I::FontGlowCheck, &I::FontGlowColore,
         &I::FontGlowSize, nullptr, &I::FontGlowColoreInterno},
        {"FontShadowCheck", "FontLabelShadow", "FontShadowColore", "FontLabelShadowDim", "FontShadowSize",
         "FontLabelShadowOpacita", "FontShadowOpacita", &I::FontShadowCheck, &I::FontShadowColore,
         &I::FontShadowSize, &I::FontShadowOpacita, nullptr},
    };
    // Each group takes grid rows 0 to 3 in the table's order.
    for (int r = 0; r < 4; ++r) {
        const Gruppo& g = gruppi[r];
        const int y = Y(r);
        // A bare 28-pixel check with no room for a caption; the label beside it names the group.
        c.Check(p, QLatin1String(g.check), g.attivo, xb, y, 28);
        c.Etichetta(p, QLatin1String(g.etichetta), xb + 30, y, lg);
        c.Forma(p, QLatin1String(g.colore), g.tinta, xf, y);
        c.Etichetta(p, QLatin1String(g.etDim), xd, y, ld, Qt::AlignRight);
        // Only outline 1's width carries a unit, as the settings list gives them.
        c.Slider(p, QLatin1String(g.dim), g.misura, xs, y, ls, 0, 30, r == 0 ? QStringLiteral("px") : QString());
        c.Etichetta(p, QLatin1String(g.etSeconda), xo, y, lo, Qt::AlignRight);
        // The choice rests on opacita alone; a row whose opacita is null must have tintaSeconda
        // set.
        if (g.opacita)
            c.Slider(p, QLatin1String(g.seconda), g.opacita, xso, y, lso, 0, 100, QString(), true);
        else
            c.Forma(p, QLatin1String(g.seconda), g.tintaSeconda, xso, y);
    }
    // The shadow offset row reuses column B's positions on row 4, and the offsets run from −100 to
    // 100.
    c.Etichetta(p, QStringLiteral("FontLabelShadowOffset"), xb + 30, Y(4), lg);
    c.Etichetta(p, QStringLiteral("FontLabelShadowOffsetX"), xd, Y(4), ld, Qt::AlignRight);
    c.Slider(p, QStringLiteral("FontShadowOffsetX"), &I::FontShadowOffsetX, xs, Y(4), ls, -100, 100);
    c.Etichetta(p, QStringLiteral("FontLabelShadowOffsetY"), xo, Y(4), lo, Qt::AlignRight);
    c.Slider(p, QStringLiteral("FontShadowOffsetY"), &I::FontShadowOffsetY, xso, Y(4), lso, -100, 100);
}

void TForm2Principale::CreaPaginaEffetti(QWidget* p) {
    CostruttoreViste c(*this);
    using I = ImpostazioniProgetto;
    // Checks in the first column; each effect's options sit at x = 282 on the same row.
    const int l = 260, x2 = Margine + l + 2 * Spazio;
    c.Check(p, QStringLiteral("EffettiNeveCheck"), &I::EffettiNeveCheck, Margine, Y(0), l);
    c.Check(p, QStringLiteral("EffettiLensFlareCheck"), &I::EffettiLensFlareCheck, Margine, Y(1), l);
    c.Lista(p, QStringLiteral("EffettoLensFlareLista"), &I::EffettoLensFlareLista, x2, Y(1), 260, 5);
    c.Check(p, QStringLiteral("EffettiParticelleCheck"), &I::EffettiParticelleCheck, Margine, Y(2), l);
    c.Lista(p, QStringLiteral("EffettiParticelleLista"), &I::EffettiParticelleLista, x2, Y(2), 260, 5);
    // The "Quantita:" and "Vita:" prefixes can be replaced by the language table through
    // ProprietaLingua::Prefisso.
    c.Numero(p, QStringLiteral("EffettiParticelleQuantita"), &I::EffettiParticelleQuantita, x2, Y(3), 260, 0, 1000,
             5, QStringLiteral("Quantita:"));
    c.Numero(p, QStringLiteral("EffettiParticelleVita"), &I::EffettiParticelleVita, x2 + 260 + Spazio, Y(3), 200, 0,
             300, 5, QStringLiteral("Vita:"));
    c.Etichetta(p, QStringLiteral("EffettiParticelleLabel"), Margine, Y(4), l, Qt::AlignRight);
    c.Coppia(p, QStringLiteral("EffettiParticelleColore"), &I::EffettiParticelleColore, x2, Y(4), 97, 28);
}

// Shared layout: labels 240 wide, controls at xc = 254, paths 560 wide, and search buttons at 254
// + 560 + 8 = 822.
void TForm2Principale::CreaPagineIntro() {
    CostruttoreViste c(*this);
    using I = ImpostazioniProgetto;
    const int le = 240, xc = Margine + le + Spazio, lp = 560, xb = xc + lp + Spazio;

    // Page names follow "PI" plus the intro number, because MostraPaginaScheda finds the intro
    // page as "PI%1" from IntroLista's item number.
    QWidget* p = NuovaPagina(QStringLiteral("PI1"));
    c.Etichetta(p, QStringLiteral("Intro1Label"), Margine, Y(0), le, Qt::AlignRight);
    c.Lista(p, QStringLiteral("Intro1Lista"), &I::Intro1Lista, xc, Y(0), 760, 5);
    // Shown only while Intro1Lista's item is 9 (AggiornaVisibilita).
    c.Check(p, QStringLiteral("Intro1ZoomIn"), &I::Intro1ZoomIn, xc, Y(1), 200);
    c.Check(p, QStringLiteral("TestoFlat1"), &I::TestoFlat1, xc + 200 + Spazio, Y(1), 200);

    // The logo row of intros 2 to 5: caption, path, search button, zoom.
    auto rigaLogo = [&](QWidget* pagina, int n, QString I::*logo, int I::*scala) {
        const QString s = QString::number(n);
        c.Etichetta(pagina, "Intro" + s + "Label", Margine, Y(0), le, Qt::AlignRight);
        c.Percorso(pagina, "Intro" + s + "LogoDaUtilizzare", logo, xc, Y(0), lp);
        c.Bottone(pagina, "Intro" + s + "Cerca", xb, Y(0), LarghezzaCerca);
        c.Numero(pagina, "Intro" + s + "LogoScala", scala, xb + LarghezzaCerca + 2 * Spazio, Y(0), 220, 1, 300, 3,
                 QStringLiteral("Zoom:  "));
    };
    // An optional background picture on the given row: a check, its path and its search button.
    auto rigaSfondo = [&](QWidget* pagina, int n, int riga, bool I::*attivo, QString I::*file) {
        const QString s = QString::number(n);
        c.Check(pagina, "Intro" + s + "Sfondo", attivo, Margine, Y(riga), le);
        c.Percorso(pagina, "Intro" + s + "SfondoFile", file, xc, Y(riga), lp);
        c.Bottone(pagina, "Intro" + s + "SfondoCerca", xb, Y(riga), LarghezzaCerca);
    };

    p = NuovaPagina(QStringLiteral("PI2"));
    rigaLogo(p, 2, &I::Intro2LogoDaUtilizzare, &I::Intro2LogoScala);
    c.Numero(p, QStringLiteral("Intro2_Oscillazioni"), &I::Intro2_Oscillazioni, xc, Y(1), 270, 1, 300, 3,
             QStringLiteral("Oscillazioni:  "));
    c.Numero(p, QStringLiteral("Intro2_Smorzamento"), &I::Intro2_Smorzamento, xc + 270 + Spazio, Y(1), 270, 1,
             1000, 3, QStringLiteral("Smorzamento:  "));
    rigaSfondo(p, 2, 2, &I::Intro2Sfondo, &I::Intro2SfondoFile);

    p = NuovaPagina(QStringLiteral("PI3"));
    rigaLogo(p, 3, &I::Intro3LogoDaUtilizzare, &I::Intro3LogoScala);
    rigaSfondo(p, 3, 1, &I::Intro3Sfondo, &I::Intro3SfondoFile);

    p = NuovaPagina(QStringLiteral("PI4"));
    rigaLogo(p, 4, &I::Intro4LogoDaUtilizzare, &I::Intro4LogoScala);
    {
        // Camera on the left, waves on the right.
        const int l1 = 170, x1 = Margine + le - l1, n1 = xc, ln = 200;
        const int x2 = n1 + ln + 3 * Spazio, l2 = 130, n2 = x2 + l2 + Spazio;
        const int x3 = n2 + ln + 3 * Spazio, l3 = 130, n3 = x3 + l3 + Spazio;
        c.Etichetta(p, QStringLiteral("Intro4LabelCamera"), n1, Y(1), ln)->SetColoreFont(0x07BFFD);
        c.Etichetta(p, QStringLiteral("Intro4LabelOnde"), n2, Y(1), ln)->SetColoreFont(0x07BFFD);
        // One numeric setting: its label and spin-box names, the member, its range, the label's
        // and the box's x, the label width and the grid row.
        struct Voce {
            const char *etichetta, *numero;
            int I::*valore;
            int minimo, massimo, x, xn, l, riga;
        };
        const Voce voci[] = {
            {"Intro4LabelPosX", "Intro4AsseX", &I::Intro4AsseX, -1000, 1000, x1, n1, l1, 2},
            {"Intro4LabelPosY", "Intro4AsseY", &I::Intro4AsseY, -1000, 1000, x1, n1, l1, 3},
            {"Intro4LabelPosZ", "Intro4AsseZ", &I::Intro4AsseZ, 1, 1000, x1, n1, l1, 4},
            {"Intro4LabelFocale", "Intro4Focale", &I::Intro4Focale, 1, 1000, x2, n2, l2, 4},
            {"Intro4LabelPosizione", "Intro4Posizione", &I::Intro4Posizione, 1, 2000, x2, n2, l2, 5},
            {"Intro4LabelDimensione", "Intro4Dimensione", &I::Intro4Dimensione, 240, 960, x2, n2, l2, 2},
            {"Intro4LabelNumero", "Intro4Onde", &I::Intro4Onde, 1, 10, x2, n2, l2, 3},
            {"Intro4LabelArea", "Intro4Area", &I::Intro4Area, 10, 100, x3, n3, l3, 2},
            {"Intro4LabelOpacita", "Intro4Opacita", &I::Intro4Opacita, 0, 100, x3, n3, l3, 3},
        };
        // Every spin box here is 200 wide and steps by 3; the label is right-aligned against it.
        for (const Voce& v : voci) {
            c.Etichetta(p, QLatin1String(v.etichetta), v.x, Y(v.riga), v.l, Qt::AlignRight);
            c.Numero(p, QLatin1String(v.numero), v.valore, v.xn, Y(v.riga), ln, v.minimo, v.massimo, 3);
        }
        c.Etichetta(p, QStringLiteral("Intro4LabelColore"), x3, Y(4), l3, Qt::AlignRight);
        c.Forma(p, QStringLiteral("Intro4Colore"), &I::Intro4Colore, n3, Y(4));
    }

    p = NuovaPagina(QStringLiteral("PI5"));
    rigaLogo(p, 5, &I::Intro5LogoDaUtilizzare, &I::Intro5LogoScala);

    p = NuovaPagina(QStringLiteral("PI6"));
    rigaSfondo(p, 6, 0, &I::Intro6Sfondo, &I::Intro6SfondoFile);
    c.Check(p, QStringLiteral("Intro6Laser"), &I::Intro6Laser, xc, Y(1), 200);
    c.Check(p, QStringLiteral("Intro6Fumo"), &I::Intro6Fumo, xc + 200 + Spazio, Y(1), 200);
    c.Etichetta(p, QStringLiteral("Intro6LabelMessaggio"), Margine, Y(2), le, Qt::AlignRight);
    c.Riga(p, QStringLiteral("Intro6Messaggio"), &I::Intro6Messaggio, xc, Y(2), lp);
    c.Bottone(p, QStringLiteral("Intro6Aggiorna"), xb, Y(2), LarghezzaCerca);
    // The button's x is 6 + 240 − 28 = 218, which puts it flush with the right edge of the label
    // column.
    c.Pulsante(p, QStringLiteral("Logo16"), &I::Logo16, Margine + le - 28, Y(3), SkinFinestre::Icona::Logo);
    c.Percorso(p, QStringLiteral("Logo6"), &I::Logo6, xc, Y(3), lp);
    c.Bottone(p, QStringLiteral("Intro6Cerca"), xb, Y(3), LarghezzaCerca);
    c.Numero(p, QStringLiteral("Intro6LogoScala"), &I::Intro6LogoScala, xb + LarghezzaCerca + 2 * Spazio, Y(3), 220,
             1, 300, 3, QStringLiteral("Zoom:  "));

    p = NuovaPagina(QStringLiteral("PI7"));
    c.Etichetta(p, QStringLiteral("Intro7LabelMessaggio"), Margine, Y(0), le, Qt::AlignRight);
    c.Riga(p, QStringLiteral("Intro7Messaggio"), &I::Intro7Messaggio, xc, Y(0), lp);
    c.Bottone(p, QStringLiteral("Intro7Aggiorna"), xb, Y(0), LarghezzaCerca);

    // These pages stay empty, but they must exist so that picking intro 8 or 9 still finds a page
    // named "PI8" or "PI9".
    NuovaPagina(QStringLiteral("PI8"));
    NuovaPagina(QStringLiteral("PI9"));

    p = NuovaPagina(QStringLiteral("PI10"));
    c.Etichetta(p, QStringLiteral("Intro10Label"), Margine, Y(0), le, Qt::AlignRight);
    c.Lista(p, QStringLiteral("Intro10Colori"), &I::Intro10Colori, xc, Y(0), 260, 5);
    c.Check(p, QStringLiteral("Intro10Rotazione"), &I::Intro10Rotazione, xc, Y(1), 260);
    c.Check(p, QStringLiteral("Intro10Zoom"), &I::Intro10Zoom, xc, Y(2), 260);
    c.Check(p, QStringLiteral("Intro10DimMini"), &I::Intro10DimMini, xc, Y(3), 260);

    NuovaPagina(QStringLiteral("PI11"));
}

// The preview's size comes from DimensioneAnteprima for the standard 1024 height. The checks and
// labels sit to its right, 8 pixels away.
void TForm2Principale::CreaBandaImmagine(QWidget* b) {
    CostruttoreViste c(*this);
    const QSize dimensione = DimensioneAnteprima(AltezzaFinestraStandard);
    anteprima_ = c.Nuovo<QLabel>(b, QStringLiteral("ImmagineASchermo"), 4, 3, dimensione.width(), dimensione.height());
    anteprima_->setStyleSheet(QStringLiteral("background: #000000;"));
    const int x = 4 + dimensione.width() + Spazio, l = b->width() - x - Spazio;
    // No member is bound: the run's on/off state lives only in this check, which AnimaSelezionato
    // reads and DeselezionaAnima clears.
    c.Check(b, QStringLiteral("Anima"), nullptr, x, Y(0), l);
    auto* frame = c.Etichetta(b, QStringLiteral("LabelFrame"), x, Y(1), l, Qt::AlignHCenter);
    frame->SetColoreFont(0x07BFFD);
    // Shows "0" until the host's ImpostaCaptionFrame sets a caption.
    frame->SetCaption(QStringLiteral("0"));
    CreaControlliSviluppo(b);
}

void TForm2Principale::CreaControlliSviluppo(QWidget* b) {
    // Developer test controls: built, hidden, never shown by the program.
    CostruttoreViste c(*this);
    const int x = b->width() - 140;
    c.Nuovo<QPushButton>(b, QStringLiteral("Button1"), x, 200, 60, 24)->setText(QStringLiteral("Button1"));
    // Starting texts of M0 to M9, in order.
    const char* testi[] = {"-2", "1", "1", "1", "1", "6", "1", "1", "1", "1"};
    // Two rows of five, 26 pixels apart. For example, M7 goes to column 7 % 5 = 2 and row 7 / 5 =
    // 1, at (x + 52, 256).
    for (int i = 0; i < 10; ++i)
        c.Nuovo<QLineEdit>(b, QStringLiteral("M%1").arg(i), x + (i % 5) * 26, 230 + (i / 5) * 26, 24, 24)
            ->setText(QLatin1String(testi[i]));
    c.Nuovo<QPushButton>(b, QStringLiteral("Button2"), x, 290, 60, 24)->setText(QStringLiteral("Button2"));
    c.Nuovo<QPushButton>(b, QStringLiteral("Crea"), x, 320, 60, 24)->setText(QStringLiteral("Crea"));
    c.Nuovo<QPlainTextEdit>(b, QStringLiteral("Memo1"), x, 350, 130, 120)->setPlainText(QStringLiteral("Memo1"));
    c.Nuovo<QPushButton>(b, QStringLiteral("Copia"), x, 480, 60, 24)->setText(QStringLiteral("Copia"));
    c.Nuovo<QPushButton>(b, QStringLiteral("Button3"), x, 510, 60, 24)->setText(QStringLiteral("Button3"));
    // Found again by name, so every control listed here must have been built above.
    for (const char* nome : {"Button1", "Button2", "Crea", "Memo1", "Copia", "Button3"})
        b->findChild<QWidget*>(QLatin1String(nome))->hide();
    for (int i = 0; i < 10; ++i) b->findChild<QWidget*>(QStringLiteral("M%1").arg(i))->hide();
}

// ---------------------------------------------------------------------------------------------
// Views of the model

void TForm2Principale::AggiornaViste() {
    // Order matters: the controls take the model first, then visibility and fixed captions are set
    // from the same model, then the saved form is brought up to date.
    for (const Vista& v : viste_) v.Scrivi();
    AggiornaVisibilita();
    MostraDidascalieFisse();
    // Every change reaches the model and then the views: the saved form follows it here.
    AggiornaForma();
}

// The Bold, Italic, Underline and Transparent checks get their captions here, from TestoMessaggio,
// on every AggiornaViste.
void TForm2Principale::MostraDidascalieFisse() {
    // The captions the language table does not give come from the program's message table.
    static const struct {
        const char* controllo;
        VoceMessaggio voce;
    } didascalie[] = {{"FontBold", VoceMessaggio::CaptionGrassetto},
                      {"FontItalic", VoceMessaggio::CaptionCorsivo},
                      {"FontUnderline", VoceMessaggio::CaptionSottolineato},
                      {"FontTrasparente", VoceMessaggio::CaptionTrasparente}};
    for (const auto& d : didascalie) {
        auto* casella = findChild<ORV_2016_Check*>(QLatin1String(d.controllo));
        const QString testo = TestoMessaggio(d.voce);
        // Set only when the caption differs, and skipped when the check is not found.
        if (casella && casella->Caption() != testo) casella->SetCaption(testo);
    }
}

// Copies every control's value into imp_. Gesto runs it before each handler, so handlers see what
// is on screen.
void TForm2Principale::LeggiViste() {
    for (const Vista& v : viste_) v.Leggi();
}

// Reads the model, not the controls, so it runs after the views have been written.
void TForm2Principale::AggiornaVisibilita() {
    auto mostra = [this](const char* nome, bool visibile) {
        if (QWidget* w = findChild<QWidget*>(QLatin1String(nome))) w->setVisible(visibile);
    };
    // Text motion 9 is the only Intro1Lista item that shows the zoom and flat-text checks.
    const bool zoom = imp_.Intro1Lista.Voce() == 9;
    mostra("Intro1ZoomIn", zoom);
    mostra("TestoFlat1", zoom);
    mostra("SfondoBitmap", imp_.SfondoCheckSfondoBitmap);
    mostra("SfondoBitmapCerca", imp_.SfondoCheckSfondoBitmap);
    mostra("SfondoColori", imp_.SfondoCheckSfondoColorato);
    // The logo path row is shown when any of the four text rows has its logo button set to 1.
    const bool logo = imp_.Logo1 == 1 || imp_.Logo2 == 1 || imp_.Logo3 == 1 || imp_.Logo4 == 1;
    mostra("LabelLogo", logo);
    mostra("Logo", logo);
    mostra("LogoCerca", logo);
}

// Every bound gesture has this shape. The handler only changes imp_ and leaves the controls to the
// AggiornaViste that follows it; the QObject* sender is ignored.
std::function<void(QObject*)> TForm2Principale::Gesto(std::function<void()> gestore) {
    return [this, gestore = std::move(gestore)](QObject*) {
        LeggiViste();
        gestore();
        AggiornaViste();
    };
}

// ---------------------------------------------------------------------------------------------
// Rendering

void TForm2Principale::RichiediRendering() {
    // renderingRichiesti_ and renderingEseguiti_ count requests and renders separately, so merged
    // requests show up as the gap between them.
    ++renderingRichiesti_;
    // While the project loads, requests are only counted; PrimaApertura asks for one render once
    // loading is done.
    if (caricamento_) return;
    // During a run, the frame in hand is drawn again at once, and synchronously, if drawing is
    // switched on.
    if (contesto_->CicloAttivo) {
        // Inside a run: the frame in hand is drawn again with the new settings.
        ++renderingEseguiti_;
        if (disegnoAttivo_) EseguiRendering(*contesto_, imp_);
        return;
    }
    // Requests merge into one render. For example, three slider steps before the event loop turns
    // add 3 to renderingRichiesti_, queue one call and add 1 to renderingEseguiti_.
    if (renderingInAttesa_) return;
    renderingInAttesa_ = true;
    // The queued call is tied to this window, so Qt drops it if the window is destroyed first.
    QTimer::singleShot(0, this, [this] { EseguiRenderingInAttesa(); });
}

// AvviaCorsa clears renderingInAttesa_, so a preview queued before a run starts does nothing when
// it fires.
void TForm2Principale::EseguiRenderingInAttesa() {
    if (!renderingInAttesa_) return;
    renderingInAttesa_ = false;
    ++renderingEseguiti_;
    if (disegnoAttivo_) EseguiRendering(*contesto_, imp_);
}

// ---------------------------------------------------------------------------------------------
// First show

void TForm2Principale::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // Only the first show loads the project; later shows just show the window.
    if (!aperta_) PrimaApertura();
}

void TForm2Principale::InstallaRichiami() {
    // The project code's language changes come back into this window's captions and views.
    InstallaApplicaLingua([this](ImpostazioniProgetto&) { ApplicaLinguaFinestra(); });
    RichiamiPreset richiami;
    // Picking an intro opens its sheet on the "Dati per Intro" tab, from whatever tab was open.
    richiami.MostraPaginaIntro = [this](int intro) {
        // Tab 6 is the intro tab; the page itself is found by name.
        header_->SetORV_PannelloAttivo(6);
        MostraPagina(QStringLiteral("PI%1").arg(intro));
    };
    // A preset first shows its values in the controls, then asks for a render.
    richiami.EseguiRendering = [this](const ImpostazioniProgetto&) {
        AggiornaViste();
        RichiediRendering();
    };
    InstallaRichiamiPreset(std::move(richiami));
}

// Runs once. caricamento_ keeps renders and the saved form (AggiornaForma) idle until the project
// has been read and the window is set up.
void TForm2Principale::PrimaApertura() {
    aperta_ = true;
    caricamento_ = true;
    // The image list is read before the project. Its notice is kept and told after the window is
    // ready.
    const EsitoElencoImmagini elenco = CaricaElencoImmagini(imp_.TabellaImmagini);
    const EsitoCaricamento esito = CaricaProgetto(imp_);
    // Before the first form is made: a project that could not be read is never saved over.
    if (esito.Illeggibile) erroreLetturaProgetto_ = esito.ErroreLettura;
    // In the language the project has just set.
    const QString avvisoElenco = elenco.Avviso(ImpostazioniGlobali.LinguaCorrente);
    CentraRidimensionaForm(this, LarghezzaFinestra, AltezzaFinestraStandard);
    // Builds the font list with the project's own font chosen, if it is installed.
    CostruisciElencoFont(esito.NomeFontCorrente);
    contesto_->Effetti.SeminaNeve();
    AggiornaCaptionLoghi();
    // The model's output folder is set from the global PercorsoOutput.
    imp_.CartellaOutput = PercorsoOutput;
    // A project without codec settings gets those built from SceltaCodec(). Either way, the port
    // receives the settings in force.
    if (imp_.ImpostazioniCodec.isEmpty()) imp_.ImpostazioniCodec = ScriviImpostazioniCodec(SceltaCodec());
    if (porta_) porta_->ConsegnaImpostazioniCodec(imp_.ImpostazioniCodec);
    // Loading ends before AggiornaViste, so that this call writes the loaded model into the
    // controls and also makes the first saved form.
    caricamento_ = false;
    AggiornaViste();
    header_->SetORV_PannelloAttivo(1);
    MostraPaginaScheda(1);
    // Queued, so the first preview is drawn once control returns to the event loop.
    RichiediRendering();
    // The load notice comes first, then the image-list notice, then the saved-aside sessions, each
    // through the port's notice box.
    const QString avviso = AvvisoCaricamento(esito);
    if (!avviso.isEmpty()) SegnalaAvviso(avviso);
    if (!avvisoElenco.isEmpty()) SegnalaAvviso(avvisoElenco);
    const QStringList salvate = SessioniSalvateDaParte();
    if (!salvate.isEmpty()) {
        // Told once it was shown, also when it waits behind another box; a session that ended
        // while it was open had nobody to read it.
        SegnalaAvviso(TestoMessaggio(VoceMessaggio::SessioniSalvateDaParte)
                          .arg(salvate.join(QLatin1Char('\n')), PercorsoFileProgetto()),
                      [this, salvate] {
                          // Skipped when the session is ending, because nobody was there to read
                          // the notice.
                          if (!fineSessione_) SessioniSegnalate(salvate);
                      });
    }
    aperturaFinita_ = true;
}

// Collects one notice for each distinct cut and reports them together. For example, a 45-character
// text shows as its first 30 characters plus "…", together with the full length and the limit.
void TForm2Principale::TestoTagliato(const QString& tenuto, qsizetype lunghezza, int limite) {
    constexpr int Inizio = 30;
    const QString inizio = tenuto.left(Inizio) + (tenuto.size() > Inizio ? QStringLiteral("…") : QString());
    // In one call: a "%1" of the user's text stays as it is.
    const QString nota =
        TestoMessaggio(VoceMessaggio::TestoTagliato).arg(inizio, QString::number(lunghezza), QString::number(limite));
    // The twins of a message are cut alike: one notice for them.
    if (testiTagliati_.contains(nota)) return;
    // Only the first note of a batch queues the report; later notes in the same turn only join the
    // list.
    testiTagliati_ << nota;
    if (testiTagliati_.size() > 1) return;
    // After whatever cut the others too (a project read, a message copied into its twins).
    QTimer::singleShot(0, this, [this] {
        // The list is emptied before the notices are reported, so a cut made while they are shown
        // starts a new batch.
        for (const QString& n : std::exchange(testiTagliati_, {})) SegnalaAvviso(n);
    });
}

void TForm2Principale::CostruisciElencoFont(const QString& nomeFont) {
    // Installed fonts are filtered, then the named one is chosen. FontMappato is passed to
    // SelezionaFont along with the name.
    const SceltaFont scelta = SelezionaFont(FiltraFont(FontInstallati()), nomeFont, FontMappato);
    imp_.FontElenco = ListaVoci(scelta.Elenco, scelta.Voce, ListaVoci::Regola::Libera);
}

void TForm2Principale::ApplicaLinguaFinestra() {
    // The table is filled again before each application, then the whole model is written back to
    // the controls.
    RiempiTabellaLingue();
    ApplicaLingua(imp_, this);
    AggiornaViste();
}

// ---------------------------------------------------------------------------------------------
// Pages

void TForm2Principale::MostraPagina(const QString& nome) {
    // Only direct children of the page stack are searched. An unknown name leaves the current page
    // in place.
    if (QWidget* pagina = header_->Pagine()->findChild<QWidget*>(nome, Qt::FindDirectChildrenOnly))
        header_->Pagine()->setCurrentWidget(pagina);
}

void TForm2Principale::SelezionaScheda(int scheda) {
    header_->SetORV_PannelloAttivo(scheda);
    // The page follows whatever tab the header reports after the change, not the number that was
    // asked for.
    MostraPaginaScheda(header_->ORV_PannelloAttivo());
}

void TForm2Principale::MostraPaginaScheda(int scheda) {
    static const char* pagine[] = {"PaginaDatiProgetto", "PaginaSfondo", "PaginaTesto", "PaginaFont",
                                   "PaginaEffetti"};
    // Tabs 1 to 5 map to the fixed pages. Tab 6 shows the chosen intro's page, so IntroLista item
    // 4 gives "PI4". Any other number changes nothing.
    if (scheda >= 1 && scheda <= 5)
        MostraPagina(QLatin1String(pagine[scheda - 1]));
    else if (scheda == 6)
        MostraPagina(QStringLiteral("PI%1").arg(imp_.IntroLista.Voce()));
}

// ---------------------------------------------------------------------------------------------
// Close

void TForm2Principale::reject() { close(); }

void TForm2Principale::keyPressEvent(QKeyEvent* e) {
    // The dialog would take Esc as reject and end the program: the main window closes only
    // from its frame or the window manager.
    if (e->matches(QKeySequence::Cancel)) {
        // Esc is swallowed here, so it never reaches the dialog's own key handling.
        e->accept();
        return;
    }
    QDialog::keyPressEvent(e);
}

// Called by the end of the session. When nothing is left to save, fatto runs at once; otherwise it
// runs at the end of closeEvent.
void TForm2Principale::ChiudiPerFineSessione(std::function<void()> fatto) {
    // Not open yet, or closed already (and saved): nothing left to save.
    if (!aperta_ || (!isVisible() && !chiusuraInAttesa_)) {
        if (fatto) fatto();
        return;
    }
    // With this flag, closeEvent skips the encoding window's forwarding and SalvaAllaChiusura
    // takes the no-questions path.
    fineSessione_ = true;
    allaFineSessione_ = std::move(fatto);
    close();  // with a run in progress the close waits for its frame and comes back
}

void TForm2Principale::SalvaPerFineSessione() {
    // Nothing is saved before the first show or during a run; the close after the run takes care
    // of it.
    if (!aperta_ || contesto_->CicloAttivo) return;
    LeggiViste();
    SalvaSenzaChiedere();
}

// The session's save: nobody is there to answer, so nothing is asked and nothing replaced
// that the user did not agree to.
void TForm2Principale::SalvaSenzaChiedere() {
    // The form is refreshed from the model first, so what is saved is what the controls show.
    AggiornaForma();
    SalvaForma(forma_);
}

// Shared with the start-up code, which calls it on the saved form alone. Messages are printed only
// when this call actually saved; if the form reports the save as already done, nothing is printed
// again.
std::optional<EsitoSalvataggioSessione> TForm2Principale::SalvaForma(FormaSalvata& forma) {
    bool giaFatto = false;
    const std::optional<EsitoSalvataggioSessione> esito = forma.Salva(&giaFatto);
    if (!esito || giaFatto) return esito;
    for (const QString& errore : esito->Errori) std::fprintf(stderr, "Quenvox: %s\n", qPrintable(errore));
    // An empty path means the project went nowhere. DaParte means it was written somewhere other
    // than the project file, for the reason printed.
    if (esito->Percorso.isEmpty()) {
        std::fprintf(stderr, "Quenvox: the project could not be saved anywhere\n");
    } else if (esito->DaParte) {
        std::fprintf(stderr, "Quenvox: the project file could not be %s; the project is saved as %s\n",
                     forma.ProgettoIlleggibile() ? "read at start" : "written", qPrintable(esito->Percorso));
    }
    return esito;
}

void TForm2Principale::AggiornaForma() {
    // Before the first show, and while loading, the form is left alone, so defaults never become
    // the saved project.
    if (!aperta_ || caricamento_) return;
    // The last argument tells the form whether the project file could not be read at start.
    forma_.Aggiorna(ContenutoProgetto(imp_), PercorsoFileProgetto(), CartellaLavoro, !erroreLetturaProgetto_.isNull());
}

// Returns whether the window may close. True can also mean closing without a save, when the user
// chose that or when there is no port to ask through.
bool TForm2Principale::SalvaAllaChiusura() {
    LeggiViste();
    if (fineSessione_) return SalvaAllaFineSessione();
    // A project that could not be read at start is still the user's: replaced only on a Yes.
    if (!erroreLetturaProgetto_.isNull()) {
        if (!porta_) return true;
        const int risposta = porta_->Messaggio(
            ImpostazioniGlobali.LinguaCorrente, MessaggioDomanda,
            TestoMessaggio(VoceMessaggio::ProgettoIlleggibileSostituire).arg(PercorsoFileProgetto(), MotivoSistema(erroreLetturaProgetto_)));
        // The session ended while the question was open: nobody answered it.
        if (fineSessione_) return SalvaAllaFineSessione();
        if (risposta == RisultatoNo) return true;
        if (risposta != RisultatoSi) return false;
    }
    QString errore;
    // A successful save lets the close go on.
    if (SalvaProgetto(imp_, &errore)) return true;
    const QString testo = TestoMessaggio(VoceMessaggio::ProgettoNonSalvato).arg(MotivoSistema(errore));
    // Without a port, the error is printed and the window closes anyway.
    if (!porta_) {
        std::fprintf(stderr, "Quenvox: %s\n", qPrintable(errore));
        return true;
    }
    // Yes closes without the save; any other answer keeps the window open.
    const bool comunque = porta_->Messaggio(ImpostazioniGlobali.LinguaCorrente, MessaggioDomanda, testo) == RisultatoSi;
    // Checked after the question as well, because the session may have ended while it was open.
    if (fineSessione_) return SalvaAllaFineSessione();
    return comunque;
}

// Returns true whatever happened, so the close at the end of a session always goes through.
bool TForm2Principale::SalvaAllaFineSessione() {
    LeggiViste();
    AggiornaForma();
    const std::optional<EsitoSalvataggioSessione> esito = SalvaForma(forma_);
    // Nowhere at all: said while a window can still show it, before the program ends.
    if (esito && esito->Percorso.isEmpty() && porta_) {
        QStringList luoghi;
        for (const QString& errore : esito->Errori) luoghi << MotivoSistema(errore);
        porta_->Messaggio(ImpostazioniGlobali.LinguaCorrente, MessaggioErrore,
                          TestoMessaggio(VoceMessaggio::SessioneNonSalvata).arg(luoghi.join(QLatin1Char('\n'))));
    }
    return true;
}

bool TForm2Principale::ClicBloccato(QPoint punto) {
    // X counts device pixels; the frame lays its buttons out in logical ones.
    const QPoint logico = (QPointF(punto) / devicePixelRatioF()).toPoint();
    // Only a click on the frame's close button counts. For example, with a device pixel ratio of
    // 2, the point (2400, 20) becomes (1200, 10) before the hit test.
    if (!isVisible() || !porta_ || !cornice_->SuPulsanteChiudi(cornice_->mapFrom(this, logico))) return false;
    return porta_->InoltraChiusura();
}

void TForm2Principale::closeEvent(QCloseEvent* e) {
    // While the encoding window is open the request is its own: it stops the run, or closes.
    if (!fineSessione_ && porta_ && porta_->InoltraChiusura()) {
        e->ignore();
        return;
    }
    // This check comes before any save, so a project is never saved while a loop is writing
    // frames.
    if (contesto_->CicloAttivo) {
        // Nothing closes under a running loop: it stops after its frame, then the window closes.
        chiusuraInAttesa_ = true;
        // Clears the check and asks the loop to stop. When EseguiRendering returns, AvviaCorsa
        // sees chiusuraInAttesa_ and calls close() again.
        DeselezionaAnima();
        FermaAnimazione(*contesto_);
        e->ignore();
        return;
    }
    // Accepted here, not through the dialog's own close (which would reject and come back).
    if (SalvaAllaChiusura()) {
        e->accept();
        forma_.Chiudi();  // saved as the user said: nothing is left for the end of the session
    } else {
        e->ignore();
    }
    // The session callback runs once whether or not the close was accepted. std::exchange empties
    // it first, so a nested close cannot run it twice.
    if (fineSessione_ && allaFineSessione_) std::exchange(allaFineSessione_, {})();
}

// ---------------------------------------------------------------------------------------------
// HostRendering

bool TForm2Principale::AnimaSelezionato() const {
    // The run's on/off state is read from the check box itself, not from the model.
    auto* anima = findChild<ORV_2016_Check*>(QStringLiteral("Anima"));
    return anima && anima->Checked();
}

void TForm2Principale::DeselezionaAnima() {
    if (auto* anima = findChild<ORV_2016_Check*>(QStringLiteral("Anima"))) anima->SetChecked(false);
}

int TForm2Principale::AltezzaFinestra() const { return height(); }

// The preview label takes the frame's size each time, so a frame of another size does not stretch.
void TForm2Principale::MostraAnteprima(const QImage& immagine) {
    anteprima_->resize(immagine.size());
    anteprima_->setPixmap(QPixmap::fromImage(immagine));
}

void TForm2Principale::ImpostaCaptionFrame(const QString& caption) {
    if (auto* frame = findChild<ORV_2016_Label*>(QStringLiteral("LabelFrame"))) frame->SetCaption(caption);
}

// Lets pending events run while a long task keeps control, as in Button1Click's loop. This is also
// how render requests can arrive during a run.
void TForm2Principale::ElaboraMessaggi() { QApplication::processEvents(); }

void TForm2Principale::CursoreAttesa(bool attesa) {
    CursoreApplicazione::Imposta(attesa ? Qt::WaitCursor : Qt::ArrowCursor);
}

// Errors go through the port's message box; without a port they are printed to stderr.
void TForm2Principale::SegnalaErrore(const QString& messaggio) {
    if (porta_)
        porta_->Messaggio(ImpostazioniGlobali.LinguaCorrente, MessaggioErrore, messaggio);
    else
        std::fprintf(stderr, "Quenvox: %s\n", qPrintable(messaggio));
}

void TForm2Principale::SegnalaAvviso(const QString& messaggio) {
    SegnalaAvviso(messaggio, {});
}

// visto is handed to the port's notice, which calls it once the notice has been seen; without a
// port it is dropped.
void TForm2Principale::SegnalaAvviso(const QString& messaggio, std::function<void()> visto) {
    if (porta_)
        porta_->Avviso(ImpostazioniGlobali.LinguaCorrente, messaggio, std::move(visto));
    else
        std::fprintf(stderr, "Quenvox: %s\n", qPrintable(messaggio));
}

// Gathers the encoder's input from the global output path and frame count and from the model, then
// hands it to the free function ::AvviaCodifica.
void TForm2Principale::AvviaCodifica(const std::vector<FileNonScritto>& lavoroNonScritto) {
    DatiAvvioCodifica dati;
    dati.LavoroNonScritto = lavoroNonScritto;
    dati.PercorsoOutput = PercorsoOutput;
    dati.TotaleFrame = ImpostazioniGlobali.TotaleFrame;
    dati.UsaJpg = imp_.UsaJpg;
    // The rate by its item, not by its caption: the French captions are placeholders.
    dati.FrameRate = VociPredefinite::ProgettoFrameRate().value(imp_.ProgettoFrameRate.Voce() - 1);
    dati.Durata = imp_.ProgettoDurata;
    const ConsegnaCodifica consegna = ::AvviaCodifica(dati);
    // The encoder reads the frames themselves; a missing list is told, and the run goes on.
    if (!consegna.ListaScritta) SegnalaAvviso(consegna.ErroreLista);
    // The port opens the encoding window with what was handed over, even when the list was not
    // written.
    if (porta_) porta_->Codifica(ImpostazioniGlobali.LinguaCorrente, consegna);
}

// ---------------------------------------------------------------------------------------------
// DestinazioneLingua

void TForm2Principale::ImpostaTesto(FinestraLingua finestra, ProprietaLingua proprieta, const QString& controllo,
                                    const QString& testo) {
    // The table's caption entry for the window itself has no visible place: the title stays.
    if (finestra != FinestraLingua::Principale || proprieta == ProprietaLingua::TitoloFinestra) return;
    // Controls are found by object name; a name the window does not have is ignored.
    QObject* o = findChild<QObject*>(controllo);
    if (!o) return;
    switch (proprieta) {
    case ProprietaLingua::Caption:
        // Types are tried in this order. Any other widget, such as a page, gets the text as its
        // window title.
        if (auto* l = qobject_cast<ORV_2016_Label*>(o))
            l->SetCaption(testo);
        else if (auto* c = qobject_cast<ORV_2016_Check*>(o))
            c->SetCaption(testo);
        else if (auto* b = qobject_cast<ORV_2016_Button*>(o))
            b->SetCaption(testo);
        else if (auto* f = qobject_cast<ORVForm*>(o))
            f->SetCaption(testo);
        else if (auto* w = qobject_cast<QWidget*>(o))
            w->setWindowTitle(testo);  // a page's caption, shown by no tab
        break;
    case ProprietaLingua::Testo:
        // Text entries apply only to one-line edit boxes.
        if (auto* e = qobject_cast<TFlatEdit*>(o)) e->SetText(testo);
        break;
    case ProprietaLingua::Prefisso:
        // Prefix entries apply only to spin boxes.
        if (auto* n = qobject_cast<ORV_2016_SpinNumber*>(o)) n->SetORV_PrefissoCaption(testo);
        break;
    default:
        break;
    }
}

void TForm2Principale::ImpostaVoci(FinestraLingua finestra, ProprietaLingua proprieta, const QString& controllo,
                                   const QStringList& voci) {
    if (finestra != FinestraLingua::Principale) return;
    if (proprieta == ProprietaLingua::Voce) {
        if (auto* l = findChild<ORV_2016_Lista*>(controllo)) {
            // The chosen item number is kept across the new list, and the caption is taken from
            // the new list. For example, item 3 of a five-item list in a new language gets
            // voci[2]; a number outside the list keeps its old caption.
            const int voce = l->ORV_Voce();
            l->SetORV_Elenco(voci);
            l->SetORV_Voce(voce);
            if (voce >= 1 && voce <= voci.size()) l->SetCaption(voci.at(voce - 1));
        }
    } else if (proprieta == ProprietaLingua::Scheda && controllo == header_->objectName()) {
        // The header takes new tab names but stays on the tab that was active.
        const int attiva = header_->ORV_PannelloAttivo();
        header_->SetORV_Pannelli(voci);
        header_->SetORV_PannelloAttivo(attiva);
    }
}

// ---------------------------------------------------------------------------------------------
// Event bindings

namespace {


using I = ImpostazioniProgetto;

}  // namespace

// Each of these finds its controls by name, so all of them rely on CreaCornice having run first.
void TForm2Principale::Collega() {
    CollegaFontElenco();
    CollegaSfondo();
    CollegaScelte();
    CollegaTesto();
    CollegaEffetti();
    CollegaIntro();
    CollegaProgetto();
    CollegaSviluppo();
}

// Only asks for a render; the model was already read by Gesto before this runs.
void TForm2Principale::FontElencoCambiamentoValore() {
    // What it shows follows the model on every push (the zoom options of text motion 9).
    RichiediRendering();
}

void TForm2Principale::CollegaFontElenco() {
    // One gesture is shared by every control below, because each of them only needs a fresh read
    // of the model and a render.
    const auto gestore = Gesto([this] { FontElencoCambiamentoValore(); });
    for (const char* nome : {"FontTrasparente", "FontBold", "FontItalic", "FontUnderline", "FontOutline1Check",
                             "FontOutline2Check", "FontGlowCheck", "FontShadowCheck", "EffettiNeveCheck",
                             "EffettiParticelleCheck"})
        findChild<ORV_2016_Check*>(QLatin1String(nome))->OnClick = gestore;
    for (const char* nome : {"Interlinea", "EffettiParticelleVita", "Intro2LogoScala", "Intro2_Oscillazioni",
                             "Intro2_Smorzamento", "Intro3LogoScala", "Intro4LogoScala", "Intro4AsseX", "Intro4AsseY",
                             "Intro4AsseZ", "Intro4Focale", "Intro4Posizione", "Intro4Dimensione", "Intro4Onde",
                             "Intro4Area", "Intro4Opacita", "Intro5LogoScala", "Intro6LogoScala"})
        findChild<ORV_2016_SpinNumber*>(QLatin1String(nome))->OnClick = gestore;
    // A change of text motion also changes which zoom checks are shown, through the AggiornaViste
    // that Gesto runs.
    findChild<ORV_2016_Lista*>(QStringLiteral("Intro1Lista"))->OnClick = gestore;
    findChild<ORVVideoScrollBar*>(QStringLiteral("FontElenco"))->OnCambiamentoValore = gestore;
    for (const char* nome : {"FontSize", "FontOpacita", "FontOutline1Size", "FontOutline1Opacita", "FontOutline2Size",
                             "FontOutline2Opacita", "FontGlowSize", "FontShadowSize", "FontShadowOpacita",
                             "FontShadowOffsetX", "FontShadowOffsetY"})
        findChild<ORVVideoScrollBarNoLista*>(QLatin1String(nome))->OnCambiamentoValore = gestore;
    auto* memo = findChild<TFlatMemo*>(QStringLiteral("Testo"));
    // The memo's edits go through the same gesture, with no sender.
    connect(memo, &TFlatMemo::Modificato, this, [gestore] { gestore(nullptr); });
}

// Exactly one kind is left on. For example, choosing bitmap sets coloured, transparent and flares
// to false and bitmap to true.
void TForm2Principale::ImpostaTipoSfondo(bool I::*scelto) {
    for (bool I::*tipo : {&I::SfondoCheckSfondoColorato, &I::SfondoCheckSfondoTrasparente, &I::SfondoCheckSfondoBitmap,
                          &I::SfondoCheckSfondoFlares})
        imp_.*tipo = tipo == scelto;
    RichiediRendering();
}

void TForm2Principale::CollegaSfondo() {
    const struct {
        const char* nome;
        bool I::*tipo;
    } tipi[] = {{"SfondoCheckSfondoColorato", &I::SfondoCheckSfondoColorato},
                {"SfondoCheckSfondoTrasparente", &I::SfondoCheckSfondoTrasparente},
                {"SfondoCheckSfondoBitmap", &I::SfondoCheckSfondoBitmap},
                {"SfondoCheckSfondoFlares", &I::SfondoCheckSfondoFlares},
                {"Intro3Sfondo", &I::SfondoCheckSfondoColorato}};
    // Each check's gesture sets its own kind through ImpostaTipoSfondo.
    for (const auto& t : tipi)
        findChild<ORV_2016_Check*>(QLatin1String(t.nome))->OnClick =
            Gesto([this, tipo = t.tipo] { ImpostaTipoSfondo(tipo); });
    // The four kinds are one radio group: a click never leaves it empty.
    for (int i = 0; i < 4; ++i) findChild<ORV_2016_Check*>(QLatin1String(tipi[i].nome))->SetRadio(true);
    // Sharpening is a setting of its own: it leaves the background kind alone.
    findChild<ORV_2016_Check*>(QStringLiteral("Enfatizzare"))->OnClick = Gesto([this] { RichiediRendering(); });
}

// A file dialog through the port. A cancelled dialog or an empty path leaves the member unchanged.
void TForm2Principale::SceltaFile(QString I::*destinazione) {
    if (porta_) {
        const EsitoPercorso esito = porta_->ScegliFile(ImpostazioniGlobali.LinguaCorrente, imp_.*destinazione);
        // An empty path is no choice, whatever the answer.
        if (esito.Risultato == RisultatoOk && !esito.Percorso.isEmpty()) imp_.*destinazione = esito.Percorso;
    }
    // A render is asked for either way, including when there is no port.
    RichiediRendering();
}

// Targets 1 to 9 index the table below. A pair target opens the two-colour dialog and a swatch
// target opens the single-colour one. For example, target 9 edits Intro4Colore.
void TForm2Principale::ScegliColore(int bersaglio) {
    struct Bersaglio {
        DueColori I::*coppia;
        Colore I::*forma;
    };
    static const Bersaglio bersagli[] = {
        {&I::FontColore, nullptr},           {&I::SfondoColori, nullptr},
        {nullptr, &I::FontOutline1Colore},   {nullptr, &I::FontOutline2Colore},
        {nullptr, &I::FontShadowColore},     {nullptr, &I::FontGlowColore},
        {nullptr, &I::FontGlowColoreInterno}, {&I::EffettiParticelleColore, nullptr},
        {nullptr, &I::Intro4Colore},
    };
    // Out-of-range targets and a missing port do nothing.
    if (bersaglio < 1 || bersaglio > 9 || !porta_) return;
    const Bersaglio& b = bersagli[bersaglio - 1];
    const int lingua = ImpostazioniGlobali.LinguaCorrente;
    if (b.forma) {
        // The mode is set before the dialog opens: 1 for a single colour, 2 for a pair.
        ImpostazioniGlobali.ModoSceltaColore = 1;
        const EsitoColori esito = porta_->ScegliColore(lingua, imp_.*(b.forma));
        // Any answer other than Yes leaves the model as it was and asks for no render.
        if (esito.Risultato != RisultatoSi) return;
        imp_.*(b.forma) = esito.Colore1;
    } else {
        ImpostazioniGlobali.ModoSceltaColore = 2;
        const DueColori& c = imp_.*(b.coppia);
        const EsitoColori esito = porta_->ScegliDueColori(lingua, c.Colore1, c.Colore2);
        if (esito.Risultato != RisultatoSi) return;
        imp_.*(b.coppia) = DueColori{esito.Colore1, esito.Colore2};
    }
    RichiediRendering();
}

void TForm2Principale::CollegaScelte() {
    const struct {
        const char* bottone;
        QString I::*destinazione;
    } file[] = {{"SfondoBitmapCerca", &I::SfondoBitmap},
                {"Intro2SfondoCerca", &I::Intro2SfondoFile},
                {"Intro3SfondoCerca", &I::Intro3SfondoFile},
                {"Intro6SfondoCerca", &I::Intro6SfondoFile}};
    // Each background search button writes its own path member through SceltaFile.
    for (const auto& f : file)
        findChild<ORV_2016_Button*>(QLatin1String(f.bottone))->OnClick =
            Gesto([this, d = f.destinazione] { SceltaFile(d); });

    const struct {
        const char* nome;
        int bersaglio;
    } coppie[] = {{"FontColore", 1}, {"SfondoColori", 2}, {"EffettiParticelleColore", 8}},
      forme[] = {{"FontOutline1Colore", 3}, {"FontOutline2Colore", 4},    {"FontShadowColore", 5},
                 {"FontGlowColore", 6},     {"FontGlowColoreInterno", 7}, {"Intro4Colore", 9}};
    // The pairs answer a click, with targets that match the table in ScegliColore.
    for (const auto& c : coppie)
        findChild<ORVVideoTwoColors*>(QLatin1String(c.nome))->OnClick =
            Gesto([this, n = c.bersaglio] { ScegliColore(n); });
    for (const auto& f : forme) {
        const auto gesto = Gesto([this, n = f.bersaglio] { ScegliColore(n); });
        // Swatches answer mouse-up. The adapter drops the button, the modifiers and the
        // coordinates and passes only the sender on.
        findChild<TShape*>(QLatin1String(f.nome))->OnMouseUp = [gesto](QObject* o, Qt::MouseButton, Qt::KeyboardModifiers,
                                                                        int, int) { gesto(o); };
    }
}

// Toggles row riga's logo button between 0 and 1; row 1 also sets Logo16. When the button ends up
// on and a logo path exists, that row's text becomes "#LOGO", and row 4 replaces the whole memo
// with that single line.
void TForm2Principale::LogoClick(int riga) {
    int I::*bottoni[] = {&I::Logo1, &I::Logo2, &I::Logo3, &I::Logo4};
    int& bottone = imp_.*bottoni[riga - 1];
    bottone = bottone == 1 ? 0 : 1;
    if (riga == 1) imp_.Logo16 = bottone;
    const bool scelto = bottone == 1 || (riga == 1 && imp_.Logo16 == 1);
    // Turning a button off, or having no logo path, leaves the texts untouched.
    if (!scelto || imp_.Logo.isEmpty()) return;
    const QString logo = QStringLiteral("#LOGO");
    switch (riga) {
    case 1: imp_.Testo1 = logo; break;
    case 2: imp_.Testo2 = logo; break;
    case 3: imp_.Testo3 = logo; break;
    default: imp_.Testo = QStringList{logo}; break;
    }
}

void TForm2Principale::AggiornaCaptionLoghi() {
    // A logo path shorter than 3 characters is replaced by entry 4 of the image table. After this,
    // intros 2 to 5 all use the one logo.
    if (imp_.Logo.size() < 3) imp_.Logo = imp_.TabellaImmagini[4];
    imp_.Intro2LogoDaUtilizzare = imp_.Intro3LogoDaUtilizzare = imp_.Intro4LogoDaUtilizzare =
        imp_.Intro5LogoDaUtilizzare = imp_.Logo;
}

// Shared by all six logo search buttons, so picking a file on any intro page changes the common
// Logo, every row whose logo button is on, and the logos of intros 2 to 5.
void TForm2Principale::LogoCercaClick() {
    if (porta_) {
        const EsitoPercorso esito = porta_->ScegliFile(ImpostazioniGlobali.LinguaCorrente, imp_.Logo);
        if (esito.Risultato == RisultatoOk && !esito.Percorso.isEmpty()) {
            imp_.Logo = esito.Percorso;
            const QString logo = QStringLiteral("#LOGO");
            if (imp_.Logo1 == 1) imp_.Testo1 = logo;
            if (imp_.Logo2 == 1) imp_.Testo2 = logo;
            if (imp_.Logo3 == 1) imp_.Testo3 = logo;
            if (imp_.Logo4 == 1) imp_.Testo = QStringList{logo};
            AggiornaCaptionLoghi();
        }
    }
    RichiediRendering();
}

// The edited message is copied into the other two of the three: the first text line and the
// messages of intros 6 and 7.
void TForm2Principale::CopiaMessaggio(QString I::*origine) {
    const QString testo = imp_.*origine;
    for (QString I::*copia : {&I::Testo1, &I::Intro6Messaggio, &I::Intro7Messaggio})
        if (copia != origine) imp_.*copia = testo;
}

void TForm2Principale::TestoFlatClick() {
    // The flat look: no outlines, glow, shadow or sharpening, a black background pair and a white
    // text pair.
    imp_.FontOutline1Check = imp_.FontOutline2Check = imp_.FontGlowCheck = imp_.FontShadowCheck = false;
    imp_.Enfatizzare = false;
    imp_.SfondoColori = DueColori{0x000000, 0x000000};
    imp_.FontColore = DueColori{0xFFFFFF, 0xFFFFFF};
    // Upper case by Unicode rules, accented letters included.
    imp_.Testo1 = imp_.Testo1.toUpper();
    imp_.Testo2 = imp_.Testo2.toUpper();
    imp_.Testo3 = imp_.Testo3.toUpper();
    const qsizetype lucida = imp_.FontElenco.Elenco().indexOf(QStringLiteral("Lucida Sans"));
    // indexOf is 0-based and item numbers are 1-based, so a match at index 5 becomes item 6.
    // Without Lucida Sans the font is left as it is.
    if (lucida >= 0) imp_.FontElenco.ImpostaVoce(int(lucida) + 1);
    RichiediRendering();
    // A one-shot button: the check goes off again.
    imp_.TestoFlat = imp_.TestoFlat1 = false;
}

void TForm2Principale::CollegaTesto() {
    struct Gruppo {
        const char* nomi[3];
        int I::*membri[3];
    };
    const Gruppo gruppi[] = {
        {{"AlignT1SX", "AlignT1Centro", "AlignT1DX"}, {&I::AlignT1SX, &I::AlignT1Centro, &I::AlignT1DX}},
        {{"AlignT2SX", "AlignT2Centro", "AlignT2DX"}, {&I::AlignT2SX, &I::AlignT2Centro, &I::AlignT2DX}},
        {{"AlignT3SX", "AlignT3Centro", "AlignT3DX"}, {&I::AlignT3SX, &I::AlignT3Centro, &I::AlignT3DX}},
        {{"AlignT4SX", "AlignT4Centro", "AlignT4DX"}, {&I::AlignT4SX, &I::AlignT4Centro, &I::AlignT4DX}},
        {{"AlignVAlto", "AlignVCentro", "AlignVBasso"}, {&I::AlignVAlto, &I::AlignVCentro, &I::AlignVBasso}},
    };
    for (const Gruppo& g : gruppi)
        for (int i = 0; i < 3; ++i)
            findChild<ORVVideoButtonSemplice*>(QLatin1String(g.nomi[i]))->OnClick = Gesto([this, g, i] {
                // The three buttons of a group are exclusive. For example, clicking AlignT2DX sets
                // SX to 0, Centro to 0 and DX to 1.
                for (int j = 0; j < 3; ++j) imp_.*(g.membri[j]) = j == i ? 1 : 0;
                RichiediRendering();
            });

    // Each text row's logo button toggles through LogoClick, and its style button toggles its own
    // member between 0 and 1.
    for (int riga = 1; riga <= 4; ++riga) {
        findChild<ORVVideoButtonSemplice*>(QStringLiteral("Logo%1").arg(riga))->OnClick =
            Gesto([this, riga] { LogoClick(riga); });
        int I::*stili[] = {&I::LogoStyle1, &I::LogoStyle2, &I::LogoStyle3, &I::LogoStyle4};
        findChild<ORVVideoButtonSemplice*>(QStringLiteral("LogoStyle%1").arg(riga))->OnClick =
            Gesto([this, m = stili[riga - 1]] {
                imp_.*m = imp_.*m == 1 ? 0 : 1;
                RichiediRendering();
            });
    }
    // All six search buttons share LogoCercaClick.
    for (const char* nome : {"LogoCerca", "Intro2Cerca", "Intro3Cerca", "Intro4Cerca", "Intro5Cerca", "Intro6Cerca"})
        findChild<ORV_2016_Button*>(QLatin1String(nome))->OnClick = Gesto([this] { LogoCercaClick(); });
    findChild<ORVVideoButtonSemplice*>(QStringLiteral("Logo16"))->OnClick = Gesto([this] {
        // Sets the first text line and the intro 6 message to the logo marker together.
        imp_.Intro6Messaggio = imp_.Testo1 = QStringLiteral("#LOGO");
        RichiediRendering();
    });
    for (const char* nome : {"Aggiorna", "Intro6Aggiorna", "Intro7Aggiorna"})
        findChild<ORV_2016_Button*>(QLatin1String(nome))->OnClick = Gesto([this] { RichiediRendering(); });

    // Every user edit of one message is copied into the other two; lines 2 and 3 only reach the model.
    const struct {
        const char* nome;
        QString I::*membro;
    } messaggi[] = {{"Testo1", &I::Testo1}, {"Intro6Messaggio", &I::Intro6Messaggio},
                    {"Intro7Messaggio", &I::Intro7Messaggio}};
    // Edits to any one of the three messages copy into the other two, through CopiaMessaggio.
    for (const auto& m : messaggi) {
        const auto gesto = Gesto([this, membro = m.membro] { CopiaMessaggio(membro); });
        connect(findChild<TFlatEdit*>(QLatin1String(m.nome)), &TFlatEdit::Modificato, this,
                [gesto] { gesto(nullptr); });
    }
    // A text longer than its box holds is cut by the box: said, once for all the boxes cut at once.
    for (const char* nome : {"Testo1", "Testo2", "Testo3", "Intro6Messaggio", "Intro7Messaggio"}) {
        // The box reports the length it was given; its maxLength is the limit shown in the notice.
        auto* casella = findChild<TFlatEdit*>(QLatin1String(nome));
        connect(casella, &TFlatEdit::Tagliato, this,
                [this, casella](qsizetype lunghezza) { TestoTagliato(casella->Text(), lunghezza, casella->maxLength()); });
    }
    // An empty handler: the gesture still reads every view into the model and writes them back.
    const auto leggi = Gesto([] {});
    for (const char* nome : {"Testo2", "Testo3"})
        connect(findChild<TFlatEdit*>(QLatin1String(nome)), &TFlatEdit::Modificato, this, [leggi] { leggi(nullptr); });

    for (const char* nome : {"TestoFlat", "TestoFlat1"})
        findChild<ORV_2016_Check*>(QLatin1String(nome))->OnClick = Gesto([this] { TestoFlatClick(); });
    // The gesture is made once and captured, so every double-click reads the views, applies the
    // style and refreshes.
    connect(galleriaVista_, &QListWidget::itemDoubleClicked, this,
            [gesto = Gesto([this] { RaccoglitoreAnteprimeDblClick(); })] { gesto(nullptr); });
}

void TForm2Principale::RaccoglitoreAnteprimeDblClick() {
    // The gallery row is the style's index, because the list holds one item per preview in
    // galleria_ order.
    if (ApplicaStileGalleria(imp_, galleria_, galleriaVista_->currentRow()) == EsitoStile::NonValido)
        SegnalaErrore(TestoMessaggio(VoceMessaggio::StileNonValido).arg(galleria_.Percorsi.value(galleriaVista_->currentRow())));
    RichiediRendering();
}

void TForm2Principale::EffettiParticelleListaClick() {
    // Preset amount and life for each particle kind, by item number. For example, item 4 gives 400
    // and 100.
    static const int predefiniti[6][2] = {{150, 60}, {80, 60}, {80, 60}, {400, 100}, {80, 80}, {80, 80}};
    const int voce = imp_.EffettiParticelleLista.Voce();
    // An item outside 1 to 6 keeps the current values, but the particles are still reset.
    if (voce >= 1 && voce <= 6) {
        imp_.EffettiParticelleQuantita = predefiniti[voce - 1][0];
        imp_.EffettiParticelleVita = predefiniti[voce - 1][1];
    }
    contesto_->Effetti.AzzeraParticelle();
    RichiediRendering();
}

void TForm2Principale::EffettiParticelleQuantitaClick() {
    // A new amount ends a run after its frame in hand, without the hand-off.
    DeselezionaAnima();
    FermaAnimazione(*contesto_);
    contesto_->Effetti.AzzeraParticelle();
    ContestoEffetti effetti = contesto_->Effetto();
    // The particles are prepared from the context's current effect settings.
    contesto_->Effetti.PreparaParticelle(effetti);
    RichiediRendering();
}

void TForm2Principale::CollegaEffetti() {
    findChild<ORV_2016_Lista*>(QStringLiteral("EffettiParticelleLista"))->OnClick =
        Gesto([this] { EffettiParticelleListaClick(); });
    findChild<ORV_2016_SpinNumber*>(QStringLiteral("EffettiParticelleQuantita"))->OnClick =
        Gesto([this] { EffettiParticelleQuantitaClick(); });
    findChild<ORV_2016_Lista*>(QStringLiteral("EffettoLensFlareLista"))->OnClick =
        Gesto([this] { ApplicaLookLensFlare(imp_); });
    // The run check's gesture starts or stops a run through AnimaClick.
    findChild<ORV_2016_Check*>(QStringLiteral("Anima"))->OnClick = Gesto([this] { AnimaClick(); });
}

void TForm2Principale::CollegaIntro() {
    // Picking an intro applies that intro's defaults to the model; the tab 6 page follows it
    // through MostraPaginaScheda.
    findChild<ORV_2016_Lista*>(QStringLiteral("IntroLista"))->OnClick = Gesto([this] { ImpostaPredefinitiIntro(imp_); });
    findChild<ORV_2016_Lista*>(QStringLiteral("Intro10Colori"))->OnClick =
        Gesto([this] { ApplicaColoriIntro10(imp_); });
    // Both checks set the circle's rotation from the rotation and small-size settings together.
    const auto rotazione = Gesto(
        [this] { contesto_->Effetti.CambiaRotazioneCerchio(imp_.Intro10Rotazione, imp_.Intro10DimMini); });
    for (const char* nome : {"Intro10Rotazione", "Intro10DimMini"})
        findChild<ORV_2016_Check*>(QLatin1String(nome))->OnClick = rotazione;
}

void TForm2Principale::CercaDirectoryOutputClick() {
    if (!porta_) return;
    const EsitoPercorso esito = porta_->ScegliCartella(ImpostazioniGlobali.LinguaCorrente);
    if (esito.Risultato != RisultatoOk || esito.Percorso.isEmpty()) return;
    // "Video/Frames" is created under the chosen folder before the folder is accepted. If it
    // cannot be created, an error is shown and neither the global path nor the model changes.
    const QString frame = QDir(esito.Percorso).filePath(QStringLiteral("Video/Frames"));
    if (!QDir().mkpath(frame)) {
        SegnalaErrore(TestoMessaggio(VoceMessaggio::CartellaOutputNonCreata).arg(QDir::toNativeSeparators(frame)));
        return;
    }
    // The global output path and the model's folder take the same value.
    PercorsoOutput = esito.Percorso;
    imp_.CartellaOutput = esito.Percorso;
}

void TForm2Principale::ImpostaCodecClick() {
    if (!porta_) return;
    const QString scelta = porta_->SceltaCodec(ImpostazioniGlobali.LinguaCorrente);
    // An empty choice keeps the current codec settings.
    if (!scelta.isEmpty()) imp_.ImpostazioniCodec = scelta;
}

void TForm2Principale::ConfiguraClick() {
    if (!porta_) return;
    const bool cambiati = porta_->Configura(ImpostazioniGlobali.LinguaCorrente, imp_);
    // The language boxes live there: the window takes whatever language is now in force.
    ApplicaLinguaFinestra();
    if (cambiati) RichiediRendering();
}

void TForm2Principale::CollegaProgetto() {
    // Settings without a handler of their own still reach the model at once; the next render uses them.
    const auto leggi = Gesto([] {});
    for (const char* nome : {"UsaJpg", "EffettiLensFlareCheck", "Intro1ZoomIn", "Intro2Sfondo", "Intro6Sfondo",
                             "Intro6Laser", "Intro6Fumo", "Intro10Zoom"})
        findChild<ORV_2016_Check*>(QLatin1String(nome))->OnClick = leggi;
    // Both a click and a value change read the model, so a drag is caught too.
    for (const char* nome : {"ProgettoRisoluzione", "ProgettoFrameRate"}) {
        findChild<ORV_2016_Lista*>(QLatin1String(nome))->OnClick = leggi;
        findChild<ORV_2016_Lista*>(QLatin1String(nome))->OnCambiamentoValore = leggi;
    }
    // The length of the video follows the duration at every step, also during a drag.
    const auto durata = Gesto([this] { ImpostazioniGlobali.TotaleFrame = static_cast<float>(imp_.ProgettoDurata); });
    // The duration is copied into ImpostazioniGlobali.TotaleFrame on both a click and a value
    // change.
    auto* progettoDurata = findChild<ORV_2016_SpinNumber*>(QStringLiteral("ProgettoDurata"));
    progettoDurata->OnClick = durata;
    progettoDurata->OnCambiamentoValore = durata;
    findChild<ORV_2016_Button*>(QStringLiteral("CercaDirectoryOutput"))->OnClick =
        Gesto([this] { CercaDirectoryOutputClick(); });
    findChild<ORV_2016_Button*>(QStringLiteral("ImpostaCodec"))->OnClick = Gesto([this] { ImpostaCodecClick(); });
    findChild<ORV_2016_Button*>(QStringLiteral("Configura"))->OnClick = Gesto([this] { ConfiguraClick(); });
    // A tab change is not a gesture: it shows a page and neither reads nor writes the views.
    header_->OnCambioPagina = [this](QObject*) { MostraPaginaScheda(header_->ORV_PannelloAttivo()); };
}

// ---------------------------------------------------------------------------------------------
// The run

void TForm2Principale::AnimaClick() {
    if (AnimaSelezionato()) {
        // Started from the event loop, not inside the check box's own mouse handling.
        QTimer::singleShot(0, this, [this] { AvviaCorsa(); });
        return;
    }
    // Unchecking stops the loop, clears any transform left on the frame's painter and asks for a
    // still preview.
    FermaAnimazione(*contesto_);
    contesto_->GraficaFrame.resetTransform();
    RichiediRendering();
}

void TForm2Principale::AvviaCorsa() {
    // A run starts only while the check is set and no loop is active, so a second queued start
    // does nothing.
    if (!AnimaSelezionato() || contesto_->CicloAttivo) return;
    AvviaAnimazione(*contesto_);
    contesto_->Effetti.PreparaAvvioAnimazione();
    CongelaControlli(true);
    // A preview still queued is cancelled, because the run draws its own frames.
    renderingInAttesa_ = false;
    ++renderingEseguiti_;
    // Returns once the run has ended; only then are the controls released and a close that waited
    // for the run done.
    EseguiRendering(*contesto_, imp_);
    CongelaControlli(false);
    if (chiusuraInAttesa_) {
        chiusuraInAttesa_ = false;
        close();
    }
}

// Disables, or enables again, the controls whose change during a run would change the kind, size,
// folder or length of the frames.
void TForm2Principale::CongelaControlli(bool congela) {
    // What would mix two kinds, sizes or folders of frames, or move the end of the run.
    for (const char* nome : {"IntroLista", "Configura", "CartellaOutput", "CercaDirectoryOutput", "ImpostaCodec",
                             "UsaJpg", "ProgettoRisoluzione", "ProgettoFrameRate", "ProgettoDurata"})
        if (QWidget* w = findChild<QWidget*>(QLatin1String(nome))) w->setEnabled(!congela);
}

// ---------------------------------------------------------------------------------------------
// Developer controls

void TForm2Principale::CollegaSviluppo() {
    auto* m0 = findChild<QLineEdit*>(QStringLiteral("M0"));
    // Whatever is typed in M0 is copied into M1 to M9.
    connect(m0, &QLineEdit::textChanged, this, [this](const QString& testo) {
        for (int i = 1; i <= 9; ++i) findChild<QLineEdit*>(QStringLiteral("M%1").arg(i))->setText(testo);
    });
    connect(findChild<QPushButton*>(QStringLiteral("Button1")), &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(findChild<QPushButton*>(QStringLiteral("Button2")), &QPushButton::clicked, this,
            [this] { RichiediRendering(); });
    connect(findChild<QPushButton*>(QStringLiteral("Crea")), &QPushButton::clicked, this, [this] { CreaClick(); });
    connect(findChild<QPushButton*>(QStringLiteral("Button3")), &QPushButton::clicked, this, [this] { Button3Click(); });
}

void TForm2Principale::CreaClick() {
    // The views are read first, so the list reflects the controls as they are now.
    LeggiViste();
    auto* memo = findChild<QPlainTextEdit*>(QStringLiteral("Memo1"));
    memo->setPlainText(TestoCreaClick(imp_).join(QLatin1Char('\n')));
    memo->selectAll();
    // The memo's text also goes to the system clipboard.
    QApplication::clipboard()->setText(memo->toPlainText());
}

void TForm2Principale::Button3Click() { AvviaCodifica({}); }

// Each round moves dx by 1920/200 = 9.6 pixels. For example, on a 1920×1080 frame in round 0, cx =
// 960, cy = 540, l = 960 and m = 540, so punti[5] = (960 − 480, 540 − 270) = (480, 270) and
// punti[15] = (1440, 810).
void TForm2Principale::Button1Click() {
    // Rotating flares drawn straight into the preview, 200 rounds.
    ContestoRendering& c = *contesto_;
    const int cx = ImpostazioniGlobali.LarghezzaFrame / 2, cy = ImpostazioniGlobali.AltezzaFrame / 2;
    const MatriceColore matrice = MatriceColore::Alfa(0.4f);
    for (int r = 0; r < 200; ++r) {
        const int dx = r * 1920 / 200, l = cx - dx, m = cy;
        QPointF punti[20];
        double scala[20];
        // Ten points run from the centre towards (cx − l, cy − m) and their mirror images run the
        // other way; all start at scale 1.
        for (int j = 0; j < 10; ++j) {
            punti[j] = QPointF(cx - l * j / 10, cy - m * j / 10);
            punti[j + 10] = QPointF(cx + l * j / 10, cy + m * j / 10);
            scala[j] = scala[j + 10] = 1.0;
        }
        // Each of the five sprites turns at its own rate: still, r, 2r, −r and −r/2 degrees.
        const int angoli[5] = {0, r, 2 * r, -r, -r / 2};
        QImage sprite[5];
        // Sprites 27 to 31 are read from the program folder each round and rotated by that round's
        // angle.
        for (int k = 0; k < 5; ++k)
            sprite[k] = RuotaImmagine(
                LeggiImmagine(QStringLiteral("%1/Intro/%2 Flare.png").arg(CartellaProgramma).arg(27 + k)).Immagine,
                angoli[k]);
        DisegnaSfondo(c);
        // Points 1 and 11 are moved onto point 0, the centre, and the third drawn pair is set to
        // half size.
        punti[1] = punti[11] = punti[0];
        scala[2] = 0.5;
        // Sprite 2 is skipped. Pair j draws sprite quale[j] at punti[j] and punti[j + 10] with
        // scale scala[j]; for example, j = 2 draws sprite 3 at half size.
        const int quale[4] = {0, 1, 3, 4};
        for (int j = 0; j < 4; ++j) {
            const QImage& im = sprite[quale[j]];
            if (im.isNull()) continue;
            // The scaled size is cut to whole pixels before the draw.
            const QSizeF d(int(im.width() * scala[j]), int(im.height() * scala[j]));
            const QImage tinta = ApplicaMatriceColore(im, matrice);
            for (const QPointF& centro : {punti[j], punti[j + 10]})
                c.GraficaFrame.drawImage(QRectF(centro - QPointF(d.width() / 2, d.height() / 2), d), tinta);
        }
        // Every round is saved as a frame, and events are let through so the window keeps
        // responding.
        SalvaFrame(c);
        ElaboraMessaggi();
    }
}
