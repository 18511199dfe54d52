/*
 * Builds a modal dialog that edits two parts of a project's settings: which of five languages is
 * on, and the paths in the image table. A tab header drives one stacked widget. Tab 1 shows the
 * language page (check boxes with painted flags). Tabs 2 to 11 share one scrolling page of image
 * rows, each row a caption, a path, a search button and a thumbnail, and the rows are refilled
 * from `kSchede` for the active tab. Searches, language clicks and saving go out through `porta`
 * and the language callbacks. `Esegui` reports afterwards whether paths or the previewed texts
 * changed. The constructor must build the frame before the pages, because `Pagine` comes from the
 * header, and must wire the events only after every control exists.
 */
#include "app/Frm6configurazione.h"

#include "controls/Orv_2016_button.h"
#include "controls/Orv_2016_check.h"
#include "controls/Orv_2016_label.h"
#include "controls/Orv_2016_stile.h"
#include "controls/Orvform.h"
#include "controls/Orvformclient.h"
#include "controls/Orvheader.h"
#include "controls/Orvpannellobordo.h"
#include "controls/PaginaScorrevole.h"
#include "controls/Posizionamento.h"
#include "dialogs/RisultatoDialogo.h"
#include "project/ImpostazioniGlobali.h"
#include "project/MotivoImmagine.h"
#include "project/MotivoSistema.h"
#include "project/TabellaImmagini.h"
#include "project/TabellaLingue.h"
#include "project/TestiMessaggi.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QScrollBar>
#include <QShowEvent>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

// Sizes and places of the form.
constexpr int LarghezzaFinestra = 1281;
// The window's starting size, used by the constructor and again by FormShow each time the dialog
// opens.
constexpr int AltezzaFinestra = 1024;
// The bottom band that holds the Salva button has a fixed height.
constexpr int AltezzaBandaBasso = 51;
// Serves at once as the background's border width, the layout margins and spacing, and (doubled to
// 16) the side margins of the bottom band.
constexpr int MargineInterno = 8;
// The thumbnail size, matching RettMiniatura's width and height, and the cover size asked of the
// JPEG reader.
constexpr QSize DimensioneMiniatura(160, 90);
// Colours are TColor values handed straight to the panel setters.
constexpr TColor ColorePannelli = 0x363636;
constexpr TColor ColoreFondo = 0x2D2D2D;
constexpr TColor ColoreBordi = 0x404040;

// Image rows: row k's top is 10 + 100 (k - 1).
constexpr int YPrimaRiga = 10;
// Worked example: the third row (k = 2 in the loop) has its top at 10 + 100 * 2 = 210.
constexpr int PassoRighe = 100;
// The four rectangles are relative to a row's top and are shifted by it. The search button sits 32
// px under the path, and the thumbnail starts at x 984, past the path's right edge at 972.
constexpr QRect RettDidascalia(0, 0, 265, 28);
constexpr QRect RettPercorso(272, 0, 700, 28);
constexpr QRect RettCerca(272, 32, 100, 28);
constexpr QRect RettMiniatura(984, 0, 160, 90);

// Language rows: box n at y 24 + 32 n, its flag drawn 30x20 at x 104.
constexpr int YPrimaLingua = 24;
// Worked example: box 2 (Español) sits at y 24 + 32 * 2 = 88.
constexpr int PassoLingue = 32;
// The flag at x 104 is 30 wide, so it ends at 134, two pixels before the box at 136. The "Lingua:"
// label stops 8 px short of the flag.
constexpr int XBandiera = 104;
constexpr int XCasellaLingua = 136;

// A row's caption: its text in the program's message table and, for groups of images, the
// image's number in the group (0 for none).
struct Didascalia {
    // Looked up per language through TestoMessaggio, so the captions follow the current language.
    VoceMessaggio voce;
    // When above 0, it fills the caption text's placeholder through QString::arg, giving numbered
    // captions such as the five snow rows.
    int numero;
};

// One image tab. Its rows use consecutive slots of the image table, starting at primoSlot.
struct SchedaImmagini {
    int primoSlot;
    // The tabs' slot ranges follow each other without gaps: 0+4=4, 4+1=5, 5+5=10 and so on up to
    // 30+6=36. Each slot from 0 to 35 belongs to exactly one row.
    int righe;
    // Only the first `righe` entries are read. The rest stay zero-initialised.
    Didascalia didascalie[NumeroRigheImmagini];
};

using V = VoceMessaggio;

// Tabs 2..11: their first slot, how many rows, and each row's caption.
constexpr SchedaImmagini kSchede[] = {
    {0, 4, {{V::RigaSfondoFlares, 0}, {V::RigaSfondoIntro2, 0}, {V::RigaSfondoIntro3, 0}, {V::RigaSfondoIntro6, 0}}},
    {4, 1, {{V::RigaLogo, 0}}},
    {5, 5, {{V::RigaFioccoNeve, 1}, {V::RigaFioccoNeve, 2}, {V::RigaFioccoNeve, 3}, {V::RigaFioccoNeve, 4},
            {V::RigaFioccoNeve, 5}}},
    {10, 5, {{V::RigaFlares, 1}, {V::RigaFlares, 2}, {V::RigaFlares, 3}, {V::RigaFlares, 4}, {V::RigaFlares, 5}}},
    {15, 5, {{V::RigaFuoco, 1}, {V::RigaFuoco, 2}, {V::RigaFuoco, 3}, {V::RigaFuoco, 4}, {V::RigaFuoco, 5}}},
    {20, 4, {{V::RigaBolle, 1}, {V::RigaBolle, 2}, {V::RigaBolle, 3}, {V::RigaBolle, 4}}},
    {24, 1, {{V::RigaPolvere, 0}}},
    {25, 3, {{V::RigaFumo, 1}, {V::RigaFumo, 2}, {V::RigaFumo, 3}}},
    {28, 2, {{V::RigaOmbra, 0}, {V::RigaCatena, 0}}},
    {30, 6, {{V::RigaFuocoLaser, 1}, {V::RigaFuocoLaser, 2}, {V::RigaFuocoLaser, 3}, {V::RigaFuocoLaser, 4},
             {V::RigaFuocoLaser, 5}, {V::RigaFuocoLaser, 6}}},
};

// The flags beside the language boxes, 60x40.
QImage Bandiera(int lingua) {
    // The image is not cleared first: each case below paints the whole 60x40 area.
    QImage im(60, 40, QImage::Format_RGB32);
    QPainter p(&im);
    p.setRenderHint(QPainter::Antialiasing);
    // Vertical bands are 20 px wide. Horizontal bands are 40/3 px high and drawn half a pixel
    // taller, so neighbouring antialiased bands overlap.
    auto tricolore = [&](QColor a, QColor b, QColor c, bool verticale) {
        const QColor colori[] = {a, b, c};
        for (int i = 0; i < 3; ++i)
            p.fillRect(verticale ? QRectF(i * 20, 0, 20, 40) : QRectF(0, i * 40.0 / 3, 60, 40.0 / 3 + 0.5), colori[i]);
    };
    // Any value not matched by the four named cases falls to the default vertical tricolour.
    switch (lingua) {
    case LinguaItaliano:
        tricolore(QColor(0x00, 0x92, 0x46), Qt::white, QColor(0xCE, 0x2B, 0x37), true);
        break;
    // White diagonals 8 wide, then red ones 2.5 wide on top. Then a white cross 12 wide with a red
    // cross 7 wide, both centred on x 30 (24+6, 26.5+3.5) and y 20 (14+6, 16.5+3.5).
    case LinguaInglese: {
        const QColor blu(0x01, 0x21, 0x69), rosso(0xC8, 0x10, 0x2E);
        p.fillRect(im.rect(), blu);
        p.setPen(QPen(Qt::white, 8));
        p.drawLine(0, 0, 60, 40);
        p.drawLine(60, 0, 0, 40);
        p.setPen(QPen(rosso, 2.5));
        p.drawLine(0, 0, 60, 40);
        p.drawLine(60, 0, 0, 40);
        p.fillRect(QRectF(24, 0, 12, 40), Qt::white);
        p.fillRect(QRectF(0, 14, 60, 12), Qt::white);
        p.fillRect(QRectF(26.5, 0, 7, 40), rosso);
        p.fillRect(QRectF(0, 16.5, 60, 7), rosso);
        break;
    }
    case LinguaSpagnolo:
        // A red field with a yellow band over y 10 to 30, the middle half of the 40 px height.
        p.fillRect(im.rect(), QColor(0xAA, 0x15, 0x1B));
        p.fillRect(QRect(0, 10, 60, 20), QColor(0xF1, 0xBF, 0x00));
        break;
    case LinguaTedesco:
        tricolore(Qt::black, QColor(0xDD, 0x00, 0x00), QColor(0xFF, 0xCE, 0x00), false);
        break;
    default:
        tricolore(QColor(0x00, 0x23, 0x95), Qt::white, QColor(0xED, 0x29, 0x39), true);
        break;
    }
    // A thin dark edge keeps the white parts apart from the panel.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QColor(0x20, 0x20, 0x20));
    p.setBrush(Qt::NoBrush);
    p.drawRect(im.rect().adjusted(0, 0, -1, -1));
    return im;
}

// Prefix plus the row number padded to two digits: row 3 gives "Label03". These object names are
// what ImpostaTesto finds through findChild.
QString NomeRiga(const char* prefisso, int riga) {
    return QStringLiteral("%1%2").arg(QLatin1String(prefisso)).arg(riga, 2, 10, QLatin1Char('0'));
}

// The five texts that a language may rewrite and the preview draws.
std::array<QString, 5> TestiRighe(const ImpostazioniProgetto& m) {
    // The order is fixed, because LinguaClick compares two of these arrays element by element.
    return {m.Testo1, m.Testo2, m.Testo3, m.Intro6Messaggio, m.Intro7Messaggio};
}

}  // namespace

// Returns no rows for the language tab (1) or any tab outside 2..NumeroSchedeConfigurazione.
// Example: tab 4 (Neve) maps to kSchede[2], giving slots 5 to 9 with the snow caption numbered 1
// to 5.
std::vector<RigaImmagine> RigheScheda(int scheda, int lingua) {
    std::vector<RigaImmagine> righe;
    if (scheda < 2 || scheda > NumeroSchedeConfigurazione) return righe;
    const SchedaImmagini& s = kSchede[scheda - 2];
    for (int k = 0; k < s.righe; ++k) {
        const Didascalia& d = s.didascalie[k];
        const QString testo = TestoMessaggio(d.voce, lingua);
        // arg is applied only when a number is set, so captions without a placeholder are left as
        // written.
        righe.push_back({s.primoSlot + k, d.numero > 0 ? testo.arg(d.numero) : testo});
    }
    return righe;
}

// Always returns a 160x90 image, grey when there is nothing to draw. `motivo` may be null.
QImage CreaMiniatura(const QString& percorso, QString* motivo) {
    QImage miniatura(DimensioneMiniatura, QImage::Format_RGB32);
    miniatura.fill(QColor(80, 80, 80));
    // Cleared first, so an empty path leaves an empty reason, and the row's tooltip is then empty
    // too.
    if (motivo) motivo->clear();
    if (percorso.isEmpty()) return miniatura;
    // A JPEG is decoded at the smallest scale that covers the thumbnail: a photo of many
    // megapixels never sits in memory whole.
    OpzioniLettura opzioni;
    opzioni.Copertura = DimensioneMiniatura;
    const ImmagineLetta letta = LeggiImmagine(percorso, opzioni);
    // Also for a picture cut short, drawn as far as it goes.
    if (motivo) *motivo = MotivoImmagine(letta);
    // An unreadable file keeps the grey thumbnail, with its reason already set above.
    if (!letta.Letta()) return miniatura;
    QPainter p(&miniatura);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // The picture is stretched to the full 160x90 rectangle; its proportions are not kept.
    p.drawImage(QRect(QPoint(0, 0), DimensioneMiniatura), letta.Immagine);
    return miniatura;
}

// Stores the image and asks for a repaint; the drawing happens in paintEvent.
void ImmagineFissa::SetImmagine(const QImage& v) {
    immagine = v;
    update();
}

void ImmagineFissa::paintEvent(QPaintEvent*) {
    // A null image paints nothing, so the parent's background shows through.
    if (immagine.isNull()) return;
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // The image is scaled to whatever rectangle the widget has.
    p.drawImage(rect(), immagine);
}

TForm6Configurazione::TForm6Configurazione(ImpostazioniProgetto& impostazioni, QWidget* owner)
    : QDialog(owner), impostazioni(impostazioni), stile(new ORV_2016_Stile(this)) {
    setObjectName(QStringLiteral("Form6Configurazione"));
    setWindowTitle(QStringLiteral("Quenvox"));
    setModal(true);
    // The style object is a child widget that is only passed to the controls; hiding it keeps it
    // off the form.
    stile->hide();
    resize(LarghezzaFinestra, AltezzaFinestra);
    // The order matters: the frame creates Pagine, both page builders add to it, and CollegaEventi
    // dereferences every control made before it.
    CreaCornice();
    CreaBandaBasso();
    CreaPaginaLingua();
    CreaPaginaImmagini();
    CollegaEventi();
    // Sets the language boxes from the settings at construction. FormShow does it again on every
    // opening.
    MostraLingua();
    // What the form's creation does: the default pictures, before the project overrides them.
    CaricaElencoImmagini(impostazioni.TabellaImmagini);
}

TForm6Configurazione::~TForm6Configurazione() = default;

// Nesting: ORVForm1 holds Client, which is filled by a bordered background. Its vertical layout
// stacks the tab header (taking the spare height) over the fixed bottom band.
void TForm6Configurazione::CreaCornice() {
    ORVForm1 = new ORVForm(this);
    ORVForm1->setObjectName(QStringLiteral("ORVForm1"));
    ORVForm1->SetCaption(QStringLiteral("Configurazione immagini utilizzate:"));
    ORVForm1->SetLato1Alternativo(true);
    ORVForm1->SetLato1AlternativoCaption1(QStringLiteral("QV"));
    ORVForm1->SetLato1AlternativoCaption2(QStringLiteral("Intro"));
    ORVForm1->SetLato1AlternativoCaptionColor1(0x0000C8);
    ORVForm1->SetLato1AlternativoCaptionColor2(0xDCDCDC);
    ORVForm1->SetLato1AlternativoFont(FontPixel(QStringLiteral("Calibri"), 21));
    ORVForm1->SetBtnVisibleMinimize(true);
    ORVForm1->SetBtnVisibleMaximize(true);
    ORVForm1->SetBtnVisibleClose(true);
    ORVForm1->SetDimWidthMinima(400);
    ORVForm1->SetDimHeightMinima(400);
    // The dialog's own minimum matches the minima given to ORVForm1.
    setMinimumSize(400, 400);

    Client = new ORVFormClient(ORVForm1);
    auto* fondo = new ORVPannelloBordo(Client);
    fondo->SetColor(ColoreFondo);
    fondo->SetBorderColor(ColoreBordi);
    fondo->SetBorderWidth(MargineInterno);
    auto* strati = new QVBoxLayout(fondo);
    strati->setContentsMargins(MargineInterno, MargineInterno, MargineInterno, MargineInterno);
    strati->setSpacing(MargineInterno);
    auto* pieno = new QVBoxLayout(Client);
    pieno->setContentsMargins(0, 0, 0, 0);
    pieno->addWidget(fondo);

    // The header also owns the page stack. Pagine is taken from it, so both pages live inside the
    // header's area.
    ElencoPagine = new ORVHeader(fondo);
    ElencoPagine->setObjectName(QStringLiteral("ElencoPagine"));
    ElencoPagine->SetORV_Pannelli({QStringLiteral("Interfaccia"), QStringLiteral("Sfondi"), QStringLiteral("Logo"),
                                   QStringLiteral("Neve"), QStringLiteral("Lens Flare"), QStringLiteral("Fuoco"),
                                   QStringLiteral("Bolle di Sapone"), QStringLiteral("Polvere"), QStringLiteral("Fumo"),
                                   QStringLiteral("Per Intro 2 e 3 (Logo oscillante, cadente)"),
                                   QStringLiteral("Laser")});
    // Tab 1 is the language tab in the mapping that ElencoPagineCambioPagina uses.
    ElencoPagine->SetORV_PannelloAttivo(1);
    Pagine = ElencoPagine->Pagine();
    Pagine->setObjectName(QStringLiteral("Pagine"));
    // Stretch 1 gives the header all the height the fixed 51 px band leaves over.
    strati->addWidget(ElencoPagine, 1);

    PannelloBasso = new ORVPannelloBordo(fondo);
    PannelloBasso->setObjectName(QStringLiteral("PannelloBasso"));
    PannelloBasso->SetColor(ColorePannelli);
    PannelloBasso->SetBorderColor(ColoreBordi);
    PannelloBasso->setFixedHeight(AltezzaBandaBasso);
    strati->addWidget(PannelloBasso);
}

void TForm6Configurazione::CreaBandaBasso() {
    ORV_2016_Button5 = new ORV_2016_Button(PannelloBasso);
    ORV_2016_Button5->setObjectName(QStringLiteral("ORV_2016_Button5"));
    ORV_2016_Button5->SetORV_Stile(stile);
    ORV_2016_Button5->SetCaption(QStringLiteral("Salva"));
    ORV_2016_Button5->resize(120, 28);
    // "Salva" keeps to the bottom-right corner whatever the window's size.
    auto* riga = new QHBoxLayout(PannelloBasso);
    // A stretch before the button pushes it right, 16 px in from the band's edge.
    riga->setContentsMargins(MargineInterno * 2, 0, MargineInterno * 2, 0);
    riga->addStretch(1);
    riga->addWidget(ORV_2016_Button5, 0, Qt::AlignVCenter);
    // The height read here is the 28 set by resize above, so the layout cannot stretch the button
    // beyond 120x28.
    ORV_2016_Button5->setFixedSize(120, ORV_2016_Button5->height());
}

void TForm6Configurazione::CreaPaginaLingua() {
    P2 = new QWidget;
    P2->setObjectName(QStringLiteral("P2"));
    Pagine->addWidget(P2);

    Impostazioni_Label_Lingua = new ORV_2016_Label(P2);
    Impostazioni_Label_Lingua->setObjectName(QStringLiteral("Impostazioni_Label_Lingua"));
    Impostazioni_Label_Lingua->SetORV_Stile(stile);
    Impostazioni_Label_Lingua->SetAlignment(Qt::AlignRight);
    Impostazioni_Label_Lingua->SetCaption(QStringLiteral("Lingua:"));
    // Width 104 - 8 = 96, right-aligned, so the text ends 8 px before the flags.
    Impostazioni_Label_Lingua->setGeometry(0, YPrimaLingua, XBandiera - 8, Impostazioni_Label_Lingua->height());

    const char* nomi[] = {"Italiano", "English", "Español", "Deutsch", "Français"};
    // Index n links box n, flag n, the settings field Impostazioni_LinguaN and LinguaClick(n).
    for (int n = 0; n < 5; ++n) {
        const int y = YPrimaLingua + PassoLingue * n;
        auto* casella = new ORV_2016_Check(P2);
        casella->setObjectName(QStringLiteral("Impostazioni_Lingua%1").arg(n));
        casella->SetORV_Stile(stile);
        casella->setFont(FontPixel(QStringLiteral("Calibri"), 13));
        // fromUtf8 keeps the accented letters of "Español" and "Français" intact.
        casella->SetCaption(QString::fromUtf8(nomi[n]));
        // One box is always on: a click never turns the chosen language off.
        casella->SetRadio(true);
        casella->setGeometry(XCasellaLingua, y, 228, casella->height());
        Impostazioni_Lingua[n] = casella;

        auto* bandiera = new ImmagineFissa(P2);
        bandiera->setObjectName(QStringLiteral("Bandiera%1").arg(n));
        bandiera->SetImmagine(Bandiera(n));
        // Centres the 20 px flag on the box: for a box 28 high, its top is y + 4.
        bandiera->setGeometry(XBandiera, y + (casella->height() - 20) / 2, 30, 20);
        Bandiere[n] = bandiera;
    }
}

void TForm6Configurazione::CreaPaginaImmagini() {
    // Six rows of 100 do not fit a short screen: the sheet scrolls there.
    righeImmagini = new PaginaScorrevole;
    P1 = righeImmagini;
    P1->setObjectName(QStringLiteral("P1"));
    Pagine->addWidget(P1);
    QWidget* righe = righeImmagini->Contenuto();
    // Rows are built once for the largest tab. Each tab reuses them from the top and hides the
    // ones it does not need.
    for (int k = 0; k < NumeroRigheImmagini; ++k) {
        const QPoint alto(0, YPrimaRiga + PassoRighe * k);
        // Object names are 1-based (row 1 is k = 0), as are the rows passed to CercaClick.
        const int riga = k + 1;

        auto* didascalia = new ORV_2016_Label(righe);
        didascalia->setObjectName(NomeRiga("Label", riga));
        didascalia->SetORV_Stile(stile);
        didascalia->SetAlignment(Qt::AlignRight);
        didascalia->setGeometry(RettDidascalia.translated(alto));
        Label[k] = didascalia;

        auto* percorso = new ORV_2016_Label(righe);
        percorso->setObjectName(NomeRiga("Imm", riga));
        percorso->SetORV_Stile(stile);
        percorso->setGeometry(RettPercorso.translated(alto));
        // Long paths keep their beginning and the file name, with the middle elided.
        percorso->SetElisione(Qt::ElideMiddle);
        Imm[k] = percorso;

        auto* cerca = new ORV_2016_Button(righe);
        cerca->setObjectName(NomeRiga("Cerca", riga));
        cerca->SetORV_Stile(stile);
        cerca->SetCaption(QStringLiteral("Cerca"));
        cerca->SetORV_Bordo(true);
        cerca->SetORV_BordoColore(0x00FF00);
        cerca->setGeometry(RettCerca.translated(alto));
        Cerca[k] = cerca;

        auto* miniatura = new ImmagineFissa(righe);
        miniatura->setObjectName(QStringLiteral("Image%1").arg(riga));
        miniatura->setGeometry(RettMiniatura.translated(alto));
        Image[k] = miniatura;
    }
}

void TForm6Configurazione::CollegaEventi() {
    // Each search button captures its own k by value and reports row k + 1. CercaClick turns that
    // back into a slot for the current tab.
    ElencoPagine->OnCambioPagina = [this](QObject* m) { ElencoPagineCambioPagina(m); };
    ORV_2016_Button5->OnClick = [this](QObject* m) { ORV_2016_Button5Click(m); };
    for (int k = 0; k < NumeroRigheImmagini; ++k) Cerca[k]->OnClick = [this, k](QObject*) { CercaClick(k + 1); };
    for (int n = 0; n < 5; ++n) Impostazioni_Lingua[n]->OnClick = [this, n](QObject*) { LinguaClick(n); };
}

// The path table is edited in place while the dialog runs, so the result only tells the caller
// that something changed. The changes stay in `impostazioni` whether or not Salva was pressed.
bool TForm6Configurazione::Esegui() {
    const TabellaPercorsi prima = impostazioni.TabellaImmagini;
    testiCambiati = false;
    exec();
    // True if any image path differs from the snapshot, or if a language click changed one of the
    // five texts.
    return testiCambiati || prima != impostazioni.TabellaImmagini;
}

void TForm6Configurazione::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // Spontaneous show events come from the window system, for example a restore from minimised.
    // Only the application's own show, as from exec, re-centres and refreshes.
    if (!e->spontaneous()) FormShow();
}

void TForm6Configurazione::FormShow() {
    CentraRidimensionaForm(this, LarghezzaFinestra, AltezzaFinestra);
    MostraLingua();
    MostraPaginaImmagini();
}

void TForm6Configurazione::ElencoPagineCambioPagina(QObject*) {
    // Tab 1 shows the language page. Every other tab shares the one image page.
    Pagine->setCurrentWidget(ElencoPagine->ORV_PannelloAttivo() == 1 ? P2 : P1);
    // Another tab's rows start from the top.
    righeImmagini->verticalScrollBar()->setValue(0);
    // For tab 1 this returns at once, because RigheScheda yields no rows.
    MostraPaginaImmagini();
}

void TForm6Configurazione::MostraPaginaImmagini() {
    const std::vector<RigaImmagine> righe =
        RigheScheda(ElencoPagine->ORV_PannelloAttivo(), ImpostazioniGlobali.LinguaCorrente);
    // Leaves the image rows as they were while the language tab is active.
    if (righe.empty()) return;
    for (int k = 0; k < NumeroRigheImmagini; ++k) {
        // Rows past the tab's count are hidden. The Logo tab has one row, so every row from the
        // second on is hidden.
        const bool mostra = k < int(righe.size());
        // Row 1 always stays: every image tab has it.
        if (k > 0) {
            Label[k]->setVisible(mostra);
            Imm[k]->setVisible(mostra);
            Cerca[k]->setVisible(mostra);
            Image[k]->setVisible(mostra);
        }
        if (!mostra) continue;
        // The slot from kSchede indexes the project's path table, and the row shows that path.
        const QString& percorso = impostazioni.TabellaImmagini[std::size_t(righe[k].Slot)];
        Label[k]->SetCaption(righe[k].Didascalia);
        Imm[k]->SetCaption(percorso);
        QString motivo;
        // The thumbnail is rebuilt from the file on every refresh, with the read failure's reason
        // collected alongside it.
        Image[k]->SetImmagine(CreaMiniatura(percorso, &motivo));
        // Why the thumbnail stays grey, under the pointer.
        Image[k]->setToolTip(motivo);
    }
    righeImmagini->Adatta();
}

// `riga` is 1-based. The rows are recomputed for the active tab, so a click maps to the slot that
// row shows now.
void TForm6Configurazione::CercaClick(int riga) {
    const std::vector<RigaImmagine> righe =
        RigheScheda(ElencoPagine->ORV_PannelloAttivo(), ImpostazioniGlobali.LinguaCorrente);
    // A row number outside the tab's rows does nothing.
    if (riga >= 1 && riga <= int(righe.size())) CercaImmagine(righe[std::size_t(riga - 1)].Slot);
}

void TForm6Configurazione::CercaImmagine(int slot) {
    // Without a port no chooser can open, so nothing happens. The slot must lie within the image
    // table.
    if (!porta || slot < 0 || slot >= NumeroSlotPredefiniti) return;
    const int lingua = ImpostazioniGlobali.LinguaCorrente;
    // The chooser opens where the slot's picture lies.
    QString percorso = impostazioni.TabellaImmagini[std::size_t(slot)];
    // Only Open with a file changes the slot: an empty answer is no choice.
    if (porta->ScegliImmagine(lingua, percorso) != RisultatoOk || percorso.isEmpty()) return;
    // A path longer than LunghezzaMassimaPercorso is refused with an error naming the path and the
    // limit. The slot keeps its old value.
    if (percorso.size() > LunghezzaMassimaPercorso) {
        porta->MostraMessaggio(lingua, MessaggioErrore,
                               TestoMessaggio(VoceMessaggio::PercorsoTroppoLungo)
                                   .arg(percorso)
                                   .arg(LunghezzaMassimaPercorso));
        return;
    }
    impostazioni.TabellaImmagini[std::size_t(slot)] = percorso;
    // The refresh rebuilds the thumbnail and sets its tooltip reason, which the loop below reads
    // back. The refresh must therefore come first.
    MostraPaginaImmagini();
    // The choice stands (the file may be mended), but a picture that will not be drawn is told.
    const std::vector<RigaImmagine> righe = RigheScheda(ElencoPagine->ORV_PannelloAttivo(), lingua);
    QString motivo;
    // Finds the visible row that shows this slot, bounded by both the tab's rows and the built
    // rows. An empty tooltip means the picture was read.
    for (std::size_t k = 0; k < righe.size() && k < std::size_t(NumeroRigheImmagini); ++k)
        if (righe[k].Slot == slot) motivo = Image[k]->toolTip();
    if (!motivo.isEmpty())
        porta->MostraMessaggio(lingua, MessaggioErrore, MessaggioImmagineIllegibile(percorso, motivo));
}

void TForm6Configurazione::MostraLingua() {
    // One settings flag per language box, in box order.
    const bool accese[] = {impostazioni.Impostazioni_Lingua0, impostazioni.Impostazioni_Lingua1,
                           impostazioni.Impostazioni_Lingua2, impostazioni.Impostazioni_Lingua3,
                           impostazioni.Impostazioni_Lingua4};
    for (int n = 0; n < 5; ++n) Impostazioni_Lingua[n]->SetChecked(accese[n]);
}

void TForm6Configurazione::LinguaClick(int lingua) {
    // Indexes outside 0..4 are ignored.
    if (lingua < 0 || lingua > 4) return;
    bool* flag[] = {&impostazioni.Impostazioni_Lingua0, &impostazioni.Impostazioni_Lingua1,
                    &impostazioni.Impostazioni_Lingua2, &impostazioni.Impostazioni_Lingua3,
                    &impostazioni.Impostazioni_Lingua4};
    // Exactly one flag ends true: clicking 2 leaves false, false, true, false, false.
    for (int n = 0; n < 5; ++n) *flag[n] = n == lingua;
    MostraLingua();
    ImpostazioniGlobali.LinguaCorrente = lingua;

    // Snapshot of the five texts, so the change can be detected after the language is applied.
    const auto prima = TestiRighe(impostazioni);
    // A set callback replaces the built-in path. Otherwise the language table is filled and then
    // applied, with this form passed in as well.
    if (applicaLingua) {
        applicaLingua(impostazioni);
    } else {
        RiempiTabellaLingue();
        ApplicaLingua(impostazioni, this);
    }
    // Only a change in one of the five texts marks `testiCambiati`. A change to other settings
    // does not.
    if (TestiRighe(impostazioni) != prima) testiCambiati = true;
}

void TForm6Configurazione::ORV_2016_Button5Click(QObject*) {
    QString errore;
    // Saving is attempted even without a port; only the message that follows needs `porta`.
    const bool salvato = SalvaElencoImmagini(impostazioni.TabellaImmagini, &errore);
    if (!porta) return;
    const int lingua = ImpostazioniGlobali.LinguaCorrente;
    if (salvato)
        porta->MostraMessaggio(lingua, MessaggioAvviso, TestoMessaggio(VoceMessaggio::ConfigurazioneSalvata));
    else
        porta->MostraMessaggio(lingua, MessaggioErrore,
                               TestoMessaggio(VoceMessaggio::ElencoImmaginiNonSalvato).arg(MotivoSistema(errore, lingua)));
}

void TForm6Configurazione::ImpostaTesto(FinestraLingua finestra, ProprietaLingua proprieta,
                                         const QString& controllo, const QString& testo) {
    // Only captions aimed at this configuration window are handled; every other request is
    // ignored.
    if (finestra != FinestraLingua::Configurazione || proprieta != ProprietaLingua::Caption) return;
    // ORVForm1 is named directly. Other names go through findChild, for example "Cerca03" or
    // "Impostazioni_Lingua2". A name that is not found, or a control of another type, changes
    // nothing.
    QObject* bersaglio = controllo == QLatin1String("ORVForm1") ? ORVForm1 : findChild<QObject*>(controllo);
    if (auto* form = qobject_cast<ORVForm*>(bersaglio))
        form->SetCaption(testo);
    else if (auto* etichetta = qobject_cast<ORV_2016_Label*>(bersaglio))
        etichetta->SetCaption(testo);
    else if (auto* bottone = qobject_cast<ORV_2016_Button*>(bersaglio))
        bottone->SetCaption(testo);
    else if (auto* casella = qobject_cast<ORV_2016_Check*>(bersaglio))
        casella->SetCaption(testo);
}

void TForm6Configurazione::ImpostaVoci(FinestraLingua finestra, ProprietaLingua proprieta,
                                        const QString& controllo, const QStringList& voci) {
    // Accepts only the tab list of ElencoPagine.
    if (finestra != FinestraLingua::Configurazione || proprieta != ProprietaLingua::Scheda ||
        controllo != QLatin1String("ElencoPagine"))
        return;
    ElencoPagine->SetORV_Pannelli(voci);
    // Tabs count from 1, list items from 0: active tab 3 takes voci[2]. An index outside the list
    // yields an empty caption.
    ElencoPagine->SetCaption(voci.value(ElencoPagine->ORV_PannelloAttivo() - 1));
}
