/*
 * Shows one encoding run and its outcome: four live figures, a preview of the latest frame, a
 * block progress bar, up to five summary rows about the codec, and a stop button that gives way to
 * a close button. Esegui marks a run as due and enters the modal loop; the first show event after
 * it centres the window, resets the display and starts a one-second single-shot timer whose
 * timeout calls Avvia, which hands parameters, codec and language to the lavoro member and starts
 * it. The job's signals feed the figures, bar and preview, and its terminata signal reaches Fine,
 * which reports through Chiedi and Apri and then shows the close button. Chiedi and Apri use the
 * injected callbacks when they are set, else a message box and the desktop opener.
 */
#include "dialogs/Forvdlgcodificavideo.h"

#include "controls/BarraProgressoBlocchi.h"
#include "controls/Orv_2016_button.h"
#include "controls/Orv_2016_label.h"
#include "controls/Orv_2016_stile.h"
#include "controls/Orvform.h"
#include "controls/Orvformclient.h"
#include "controls/Orvpannellobordo.h"
#include "controls/Posizionamento.h"
#include "dialogs/Forvdlgmessaggi.h"
#include "encoding/TestiCodifica.h"
#include "platform/LetturaImmagini.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QPainter>

#include <algorithm>

using TestiCodifica::TestoFinestra;
using TestiCodifica::VoceFinestra;

namespace {

// The window and its content, in client coordinates.
constexpr int LarghezzaFinestra = 1087;
constexpr int AltezzaFinestra = 560;
constexpr int Margine = 16;
constexpr int AltezzaRiga = 26;
constexpr int YTitolo = 14;
constexpr int YFigure = 46;
// The four figure rows end at 46 + 4 * 26 = 150, so the bar at 164 leaves 14 pixels under them.
constexpr int YBarra = 164;
constexpr int AltezzaBarra = 25;
// Five summary rows 30 apart start at 214: the last starts at 334 and ends at 360.
constexpr int YRiepilogo = 214;
constexpr int PassoRiepilogo = 30;
constexpr int SpazioColonne = 14;
// The caption inside a label starts 6 pixels in from its edge.
constexpr int RientroTesto = 6;
// The frame itself is drawn one pixel inside this size, in 184 x 105.
constexpr int LarghezzaAnteprima = 186;
constexpr int AltezzaAnteprima = 107;
constexpr int LarghezzaPulsante = 150;
// The summary labels are made once for this many rows; rows beyond what RigheRiepilogo returns are
// hidden, and any rows past the fifth are never shown.
constexpr int RigheRiepilogoMax = 5;

constexpr TColor ColoreEtichette = 0xC0C0C0;
constexpr TColor ColoreValori = 0xF0F0F0;
constexpr TColor ColoreAccento = 0x07BFFD;
constexpr TColor ColoreRosso = 0x3C3CE0;
constexpr TColor ColoreVerde = 0x40C040;

// Same order as the values the figureAggiornate handler writes, so index i pairs a caption with
// its value.
const VoceFinestra VociFigure[] = {VoceFinestra::FrameElaborati, VoceFinestra::Velocita, VoceFinestra::Dimensioni,
                                   VoceFinestra::Bitrate};

// The widest caption of the label column in any language, so the grid is the same in all.
int LarghezzaColonnaEtichette(const QFont& font) {
    // Eight captions in each of the five language indices are measured, plus two fixed captions,
    // and the widest wins.
    const VoceFinestra voci[] = {VoceFinestra::FrameElaborati,   VoceFinestra::Velocita,
                                 VoceFinestra::Dimensioni,       VoceFinestra::Bitrate,
                                 VoceFinestra::RiepilogoCodec,   VoceFinestra::RiepilogoProfilo,
                                 VoceFinestra::RiepilogoVelocita, VoceFinestra::RiepilogoQualita};
    int larghezza = std::max(LarghezzaTesto(font, QStringLiteral("Lossless :")),
                             LarghezzaTesto(font, QStringLiteral("Tune :")));
    for (VoceFinestra v : voci)
        for (int lingua = 0; lingua < 5; ++lingua)
            larghezza = std::max(larghezza, LarghezzaTesto(font, TestoFinestra(v, lingua)));
    return larghezza;
}

// Every label gets a black shadow one pixel off; the caller sets its place and font.
ORV_2016_Label* NuovaEtichetta(QWidget* owner, TColor colore, Qt::AlignmentFlag allineamento) {
    auto* l = new ORV_2016_Label(owner);
    l->SetColoreFont(colore);
    l->SetAlignment(allineamento);
    l->SetORV_OmbraColore(0x000000);
    l->SetORV_OmbraDistanza(1);
    return l;
}

}  // namespace

// An empty size returns a null image without reading the file; a read failure returns null too.
QImage LeggiFrameRidotto(const QString& percorso, const QSize& dimensione) {
    if (dimensione.isEmpty()) return QImage();
    // A JPEG frame is decoded at the smallest scale that covers the preview.
    OpzioniLettura opzioni;
    opzioni.Copertura = dimensione;
    ImmagineLetta letta = LeggiImmagine(percorso, opzioni);
    if (!letta.Letta()) return QImage();
    // Converted in place to what Qt's smooth scaling takes, so that it makes no copy of its own.
    QImage immagine = std::move(letta.Immagine);
    immagine.convertTo(immagine.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    // Aspect kept: a 1920 x 1080 frame asked for 184 x 105 comes out 184 wide and about 103 high.
    return immagine.scaled(dimensione, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

AnteprimaFrame::AnteprimaFrame(QWidget* owner) : QWidget(owner) {
    resize(LarghezzaAnteprima, AltezzaAnteprima);
}

QRect AnteprimaFrame::AreaImmagine() const {
    return rect().adjusted(1, 1, -1, -1);
}

// On failure the previous image and path stay as they were; the caller in Collega ignores the
// result, so an unreadable frame leaves the last good one showing.
bool AnteprimaFrame::Carica(const QString& file) {
    const QImage letta = LeggiFrameRidotto(file, AreaImmagine().size());
    if (letta.isNull()) return false;
    immagine = letta;
    percorso = file;
    update();
    return true;
}

void AnteprimaFrame::Svuota() {
    immagine = QImage();
    percorso.clear();
    update();
}

// Black ground with a one-pixel grey frame; the image is fitted again to the inner area and
// centred, so a 184 x 103 image in 184 x 105 starts one pixel lower.
void AnteprimaFrame::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), Qt::black);
    p.setPen(ColoreDaTColor(0x404040));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    if (immagine.isNull()) return;
    const QRect area = AreaImmagine();
    const QSize s = immagine.size().scaled(area.size(), Qt::KeepAspectRatio);
    p.drawImage(QRect(area.left() + (area.width() - s.width()) / 2, area.top() + (area.height() - s.height()) / 2,
                      s.width(), s.height()),
                immagine);
}

// The client area is the window less the frame's four non-client edges; the controls must exist
// before Collega wires them and ApplicaTesti captions them.
TORVDLGCodificaVideo::TORVDLGCodificaVideo(QWidget* owner) : DialogoOrv(owner) {
    setFixedSize(LarghezzaFinestra, AltezzaFinestra);
    Cornice()->SetBtnVisibleClose(true);
    ORVFormClient* c = Client();
    c->resize(LarghezzaFinestra - c->NonAreaClientSX() - c->NonAreaClientDX(),
              AltezzaFinestra - c->NonAreaClientSU() - c->NonAreaClientGIU());
    // One second between the window showing and the encoder starting, during which Interrompi can
    // still cancel without anything having run.
    timer.setSingleShot(true);
    timer.setInterval(1000);
    CreaControlli();
    Collega();
    ApplicaTesti();
}

void TORVDLGCodificaVideo::CreaControlli() {
    // Hidden: it only serves as the style the buttons take.
    stile = new ORV_2016_Stile(this);
    stile->hide();
    pannello = new ORVPannelloBordo(Client());
    pannello->SetColor(0x2D2D2D);
    pannello->SetBorderColor(0x404040);
    // The panel sits 8 pixels inside the client on every side, and all content below is placed in
    // its coordinates.
    pannello->setGeometry(Client()->rect().adjusted(8, 8, -8, -8));
    CreaFigure();
    CreaRiepilogo();
    CreaPulsanti();
}

// Labels are right aligned and widened by RientroTesto on both sides, so their text ends at
// Margine + colonna; values start 14 pixels after that. With a 100-pixel column the label spans 10
// to 122 with text ending at 116, and value text starts at 130.
void TORVDLGCodificaVideo::CreaFigure() {
    const int colonna = LarghezzaColonnaEtichette(FontControllo("Calibri", 12));
    const int xValori = Margine + colonna + SpazioColonne;
    titoloFigure = NuovaEtichetta(pannello, ColoreAccento, Qt::AlignLeft);
    titoloFigure->setFont(FontControllo("Calibri", 13, true));
    titoloFigure->setGeometry(Margine - RientroTesto, YTitolo, 420, AltezzaRiga);
    for (int i = 0; i < 4; ++i) {
        const int y = YFigure + i * AltezzaRiga;
        auto* etichetta = NuovaEtichetta(pannello, ColoreEtichette, Qt::AlignRight);
        etichetta->setGeometry(Margine - RientroTesto, y, colonna + 2 * RientroTesto, AltezzaRiga);
        auto* valore = NuovaEtichetta(pannello, ColoreValori, Qt::AlignLeft);
        valore->setFont(FontControllo("Calibri", 12, true));
        valore->setGeometry(xValori - RientroTesto, y, 300, AltezzaRiga);
        etichetteFigure << etichetta;
        valoriFigure << valore;
    }
    // The preview's right edge is aligned with the bar's right edge, at the top right of the
    // panel.
    const int larghezzaBarra = pannello->width() - 2 * Margine;
    anteprima = new AnteprimaFrame(pannello);
    anteprima->setGeometry(Margine + larghezzaBarra - LarghezzaAnteprima, YTitolo, LarghezzaAnteprima,
                           AltezzaAnteprima);
    barra = new BarraProgressoBlocchi(pannello);
    barra->setGeometry(Margine, YBarra, larghezzaBarra, AltezzaBarra);
}

void TORVDLGCodificaVideo::CreaRiepilogo() {
    const int colonna = LarghezzaColonnaEtichette(FontControllo("Calibri", 12));
    const int xValori = Margine + colonna + SpazioColonne;
    for (int r = 0; r < RigheRiepilogoMax; ++r) {
        const int y = YRiepilogo + r * PassoRiepilogo;
        auto* etichetta = NuovaEtichetta(pannello, ColoreEtichette, Qt::AlignRight);
        etichetta->setGeometry(Margine - RientroTesto, y, colonna + 2 * RientroTesto, AltezzaRiga);
        auto* valore = NuovaEtichetta(pannello, ColoreValori, Qt::AlignLeft);
        // Summary values stretch to the right margin, unlike the 300-pixel figure values.
        valore->setGeometry(xValori - RientroTesto, y, pannello->width() - xValori - Margine, AltezzaRiga);
        etichetteRiepilogo << etichetta;
        valoriRiepilogo << valore;
    }
}

// Both buttons take the same bottom-right place; only one is shown at a time, stop during a run
// and close after it.
void TORVDLGCodificaVideo::CreaPulsanti() {
    auto nuovo = [this](TColor bordo) {
        auto* b = new ORV_2016_Button(pannello);
        b->SetORV_Stile(stile);
        b->SetORV_Bordo(true);
        b->SetORV_BordoColore(bordo);
        b->setGeometry(pannello->width() - Margine - LarghezzaPulsante, pannello->height() - Margine - b->height(),
                       LarghezzaPulsante, b->height());
        return b;
    };
    interrompi = nuovo(ColoreRosso);
    ok = nuovo(ColoreVerde);
    ok->hide();
}

void TORVDLGCodificaVideo::Collega() {
    connect(&timer, &QTimer::timeout, this, &TORVDLGCodificaVideo::Avvia);
    interrompi->OnClick = [this](QObject*) { Interrompi(); };
    // Close returns RisultatoOk only when the last run succeeded.
    ok->OnClick = [this](QObject*) { ChiudiCon(riuscita ? RisultatoOk : RisultatoNo); };
    connect(&lavoro, &LavoroCodifica::figureAggiornate, this, [this](const FigureCodifica& f) {
        const QString valori[] = {f.Frame, f.Velocita, f.Dimensione, f.Bitrate};
        for (int i = 0; i < 4; ++i) valoriFigure[i]->SetCaption(valori[i]);
    });
    connect(&lavoro, &LavoroCodifica::progresso, this, [this](int valore, int massimo) {
        // The maximum is set on each step, as the job may report a different total from the frame
        // count set in PreparaRun.
        barra->SetMax(massimo);
        barra->SetPosition(valore);
    });
    connect(&lavoro, &LavoroCodifica::anteprima, this, [this](const QString& file) { anteprima->Carica(file); });
    connect(&lavoro, &LavoroCodifica::terminata, this, &TORVDLGCodificaVideo::Fine);
}

// Captions follow the dialog's language; the summary is redone too, as its rows are in that
// language.
void TORVDLGCodificaVideo::ApplicaTesti() {
    const int lingua = LinguaDialogo();
    Cornice()->SetCaption(TestoFinestra(VoceFinestra::Titolo, lingua));
    titoloFigure->SetCaption(TestoFinestra(VoceFinestra::Creazione, lingua));
    for (int i = 0; i < 4; ++i) etichetteFigure[i]->SetCaption(TestoFinestra(VociFigure[i], lingua));
    interrompi->SetCaption(TestoFinestra(VoceFinestra::Interrompi, lingua));
    ok->SetCaption(TestoFinestra(VoceFinestra::Chiudi, lingua));
    MostraRiepilogo();
}

// Kept for PreparaRun, which sizes the bar from the frame count, and for Avvia, which hands them
// to the job.
void TORVDLGCodificaVideo::ImpostaParametri(const QString& cartellaVideo, int frameAlSecondo, bool frameInJpg,
                                            int numeroFrame, const QString& prefissoFrame) {
    parametri = {cartellaVideo, frameAlSecondo, frameInJpg, numeroFrame, prefissoFrame};
}

// The run itself starts from showEvent; once the modal loop returns, the timer is stopped so a
// pending Avvia never fires after the window is gone.
int TORVDLGCodificaVideo::Esegui() {
    daAvviare = true;
    EseguiModale();
    // Closed before its run could start (hidden by code): nothing runs later.
    timer.stop();
    daAvviare = false;
    return riuscita ? RisultatoOk : RisultatoNo;
}

// daAvviare is set only by Esegui and cleared here, so a second show event during the same Esegui
// starts nothing.
void TORVDLGCodificaVideo::showEvent(QShowEvent* e) {
    DialogoOrv::showEvent(e);
    // Every showing after Esegui starts exactly one run; a repeated show event starts none.
    if (!daAvviare) return;
    daAvviare = false;
    CentraForm(this);
    PreparaRun();
    timer.start();
}

// Resets the state a previous run left: button swapped back, figures at 0, bar empty, preview
// cleared; a negative frame count gives a bar maximum of 0.
void TORVDLGCodificaVideo::PreparaRun() {
    riuscita = false;
    inEsecuzione = true;
    interrompi->show();
    ok->hide();
    for (ORV_2016_Label* v : valoriFigure) v->SetCaption(QStringLiteral("0"));
    barra->SetMax(std::max(parametri.NumeroFrame, 0));
    barra->SetPosition(0);
    anteprima->Svuota();
    if (fonteCodec) codec = fonteCodec();
    MostraRiepilogo();
}

// With three rows from RigheRiepilogo, rows 0 to 2 are filled and shown, rows 3 and 4 hidden.
void TORVDLGCodificaVideo::MostraRiepilogo() {
    const QList<RigaRiepilogo> righe = RigheRiepilogo(codec, LinguaDialogo());
    for (int r = 0; r < RigheRiepilogoMax; ++r) {
        const bool mostra = r < righe.size();
        etichetteRiepilogo[r]->setVisible(mostra);
        valoriRiepilogo[r]->setVisible(mostra);
        if (!mostra) continue;
        etichetteRiepilogo[r]->SetCaption(righe[r].Etichetta);
        valoriRiepilogo[r]->SetCaption(righe[r].Valore);
    }
}

// The codec is asked for again here, so a change made during the one-second wait is the one the
// job runs with and the summary shows.
void TORVDLGCodificaVideo::Avvia() {
    if (fonteCodec) codec = fonteCodec();
    MostraRiepilogo();
    lavoro.ImpostaParametri(parametri);
    lavoro.ImpostaCodec(codec);
    lavoro.ImpostaLingua(LinguaDialogo());
    lavoro.EseguiCodifica();
}

// With the timer stopped the job has been started: the button is disabled and the title says it is
// stopping, and the end arrives later through terminata and Fine, where MostraChiudi enables it
// again.
void TORVDLGCodificaVideo::Interrompi() {
    if (!timer.isActive()) {
        // The encoder may take seconds to end: the click shows at once that it was taken.
        interrompi->setEnabled(false);
        titoloFigure->SetCaption(TestoFinestra(VoceFinestra::Arresto, LinguaDialogo()));
        lavoro.Interrompi();
        return;
    }
    // Stopped before the encoder was started: nothing ran, so nothing to report.
    timer.stop();
    riuscita = false;
    MostraChiudi();
}

// Outside a run the window closes at once; during one, a close request becomes a stop, never a
// close.
void TORVDLGCodificaVideo::RichiestaChiusura() {
    if (!inEsecuzione) {
        ChiudiCon(riuscita ? RisultatoOk : RisultatoNo);
        return;
    }
    // The encoder has ended and its end is being told: nothing left to stop.
    if (!timer.isActive() && !lavoro.InCorso()) return;
    // A second request while the stop is under way changes nothing.
    if (interrompi->isEnabled()) Interrompi();
}

// Re-enabling the hidden stop button keeps the next run from starting with it disabled.
void TORVDLGCodificaVideo::MostraChiudi() {
    interrompi->hide();
    interrompi->setEnabled(true);
    titoloFigure->SetCaption(TestoFinestra(VoceFinestra::Creazione, LinguaDialogo()));
    ok->show();
    inEsecuzione = false;
}

// Warnings come after a line break only when there are any. The outcome is told before
// MostraChiudi, so the close button appears only after the messages.
void TORVDLGCodificaVideo::Fine(const RisultatoCodifica& r) {
    riuscita = r.Riuscita;
    const QString avvisi = r.Avvisi.isEmpty() ? QString() : QLatin1Char('\n') + r.Avvisi.join(QLatin1Char('\n'));
    if (r.Riuscita) {
        // The desktop's opener may fail without a word: the news itself says where the video is.
        Chiedi(MessaggioAvviso, TestoFinestra(VoceFinestra::VideoCreato, LinguaDialogo()) + QLatin1Char('\n') +
                                    TestoFinestra(VoceFinestra::FileVideo, LinguaDialogo()).arg(r.PercorsoVideo) +
                                    avvisi);
        // No caption is passed, so a failed open adds no second message: the one above already
        // named the file.
        Apri(parametri.CartellaVideo, {});
    } else {
        // Why it failed comes first, in one line; the log question only when there is a log.
        const QString motivo = MotivoFallimento(r, LinguaDialogo());
        QStringList righe = r.Avvisi;
        if (!motivo.isEmpty()) righe.prepend(motivo);
        // With no log (or a missing encoder) the reason and warnings go into an error message
        // instead, and with none of them nothing is shown.
        if (!r.EncoderMancante && QFileInfo::exists(r.PercorsoLog)) {
            QString domanda = TestoFinestra(VoceFinestra::ProceduraInterrotta, LinguaDialogo());
            if (!righe.isEmpty()) domanda.prepend(righe.join(QLatin1Char('\n')) + QLatin1Char('\n'));
            if (Chiedi(MessaggioDomanda, domanda) == RisultatoSi) Apri(r.PercorsoLog, VoceFinestra::FileLog);
        } else if (!righe.isEmpty()) {
            Chiedi(MessaggioErrore, righe.join(QLatin1Char('\n')));
        }
    }
    MostraChiudi();
}

// An injected message callback takes over entirely; otherwise a message box styled like this
// window's frame is shown.
int TORVDLGCodificaVideo::Chiedi(int tipo, const QString& testo) {
    if (messaggio) return messaggio(tipo, testo);
    TORVDLGMessaggi box(this);
    box.Inizializza(LinguaDialogo(), Cornice()->Lato1Alternativo(), Cornice()->Lato1AlternativoCaption1(),
                    Cornice()->Lato1AlternativoCaption2());
    return box.MostraMessaggio(tipo, testo);
}

// The injected opener is used when set; a failed open is told only when a caption is given to say
// where the file is.
void TORVDLGCodificaVideo::Apri(const QString& percorso, std::optional<TestiCodifica::VoceFinestra> dove) {
    const QUrl url = QUrl::fromLocalFile(percorso);
    const bool aperto = apertura ? apertura(url) : QDesktopServices::openUrl(url);
    // Without a program to open it, the user still learns where it is (unless told already).
    if (!aperto && dove) Chiedi(MessaggioAvviso, TestoFinestra(*dove, LinguaDialogo()).arg(percorso));
}

// QList::value gives a null pointer for an index out of range, so such an index returns an empty
// string.
QString TORVDLGCodificaVideo::Figura(int indice) const {
    return valoriFigure.value(indice) ? valoriFigure[indice]->Caption() : QString();
}

// isHidden reflects only the rows MostraRiepilogo hid, so this works while the window itself is
// not shown, when isVisible would be false for all rows.
QList<RigaRiepilogo> TORVDLGCodificaVideo::RigheMostrate() const {
    QList<RigaRiepilogo> righe;
    for (int r = 0; r < RigheRiepilogoMax; ++r)
        if (!etichetteRiepilogo[r]->isHidden())
            righe.push_back({etichetteRiepilogo[r]->Caption(), valoriRiepilogo[r]->Caption()});
    return righe;
}
