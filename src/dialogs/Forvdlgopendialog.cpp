#include "dialogs/Forvdlgopendialog.h"

#include "controls/Orvform.h"
#include "controls/Orvformclient.h"
#include "controls/Orvlistbox.h"
#include "controls/Orvlrbutton.h"
#include "controls/Orvpannellobordo.h"
#include "controls/Orvvideobuttonsemplice.h"
#include "controls/Posizionamento.h"
#include "controls/SkinFinestre.h"
#include "controls/TFlatComboBox.h"
#include "controls/TFlatEdit.h"
#include "dialogs/ElementiDialogo.h"
#include "dialogs/ListaPannello.h"
#include "dialogs/TestiDialogo.h"
#include "platform/LetturaImmagini.h"
#include "project/MotivoImmagine.h"

#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QUrl>

namespace {

// Each text holds an Italian and an English form, picked by Testo with the dialog's language.
const TestoDialogo TitoloImmagine{"Seleziona di un'immagine:", "Selecting an image:"};
const TestoDialogo TitoloAudio{"Seleziona un file Audio", "Selecting an Audio:"};
const TestoDialogo Label1Immagine{"Nome dell'immagine:", "Image File Name:"};
const TestoDialogo Label1Audio{"Nome del file Audio", "Audio File Name:"};
const TestoDialogo Label3Immagine{"Files: (*.bmp;*.jpg;*.png)", "Files: (*.bmp;*.jpg;*.png)"};
const TestoDialogo Label3Audio{"Files: (*.mp3;*.wav;*.ogg)", "Files: (*.mp3;*.wav;*.ogg)"};
const TestoDialogo TestoLabel5{"Anteprima:", "Preview:"};
const TestoDialogo TestoLabel6{"Informazioni:", "Information:"};
const TestoDialogo CaptionDimensioni{"Dimensioni:", "Dimensions:"};
const TestoDialogo CaptionData{"Data:", "Date:"};
const TestoDialogo TestoAnnulla{"Annulla", "Cancel"};
const TestoDialogo TestoApri{"Apri", "Open"};

constexpr int Larghezza = 1280;
constexpr int Altezza = 492;
// The image panel and the audio panel share this place; Esegui shows only the one matching
// tipoFile.
constexpr QRect PostoAnteprima(848, 32, 393, 257);
const QColor FondoAnteprima(80, 80, 80);

// 28 x 28 with an image per state, hidden until PreparaLettore has a file to play.
ORVVideoButtonSemplice* BottoneMedia(QWidget* genitore, SkinFinestre::Icona icona, int x, int y) {
    auto* b = new ORVVideoButtonSemplice(genitore);
    b->setGeometry(x, y, 28, 28);
    b->SetImmagine(ORVVideoButtonSemplice::Normale, SkinFinestre::IconaBottone(icona, StatoPulsante::Normale));
    b->SetImmagine(ORVVideoButtonSemplice::Attivo, SkinFinestre::IconaBottone(icona, StatoPulsante::Attivo));
    b->SetImmagine(ORVVideoButtonSemplice::Selezionato, SkinFinestre::IconaBottone(icona, StatoPulsante::Selezionato));
    b->hide();
    return b;
}

ORVPannelloBordo* Pannello(QWidget* genitore, const QRect& posto, TColor colore) {
    auto* p = new ORVPannelloBordo(genitore);
    p->setGeometry(posto);
    p->SetColor(colore);
    p->SetBorderColor(ListaPannello::ColoreBordo);
    return p;
}

}  // namespace

QString PercorsoDelNome(const QString& testo, const QString& cartella) {
    // A pasted line keeps its line break; a file manager's copy may be a file:// address.
    QString nome = testo;
    while (nome.endsWith(QLatin1Char('\n')) || nome.endsWith(QLatin1Char('\r'))) nome.chop(1);
    while (nome.startsWith(QLatin1Char('\n')) || nome.startsWith(QLatin1Char('\r'))) nome.remove(0, 1);
    if (nome.startsWith(QLatin1String("file://"))) {
        const QUrl indirizzo(nome);
        // An address that is invalid or not local is kept as text and then joined to the folder
        // like any relative name.
        if (indirizzo.isValid() && indirizzo.isLocalFile()) nome = indirizzo.toLocalFile();
    }
    if (nome.isEmpty() || QDir::isAbsolutePath(nome)) return nome;
    return UnisciPercorso(cartella, nome);
}

TORVDLGOpenDialog::TORVDLGOpenDialog(QWidget* owner)
    : SelettoreComune(owner), lettore(std::make_unique<LettoreFfplay>()) {
    Dimensiona(Larghezza, Altezza, true);
    ORVFormClient* c = Client();
    label1 = CreaEtichetta(c, 8, 8);
    nomeSelezionato = new TFlatEdit(c);
    nomeSelezionato->setGeometry(8, 32, 833, 24);
    // A path typed or pasted is taken as a clicked one is.
    connect(nomeSelezionato, &TFlatEdit::Modificato, this, [this] { NomeModificato(); });
    label3 = CreaEtichetta(c, 8, 68);
    ListaFiles()->setGeometry(8, 88, 425, 297);
    label2->move(440, 68);
    ListaDirectory()->setGeometry(440, 88, 401, 137);
    // The drive caption sits in the narrow gap between the two lists.
    label4->setGeometry(440, 225, label4->width(), 15);
    ListaDrive()->setGeometry(440, 240, 401, 145);
    label7->move(15, 394);
    StoricoCartelleBox()->setGeometry(64, 392, 777, 24);
    CreaPannelli();
    btn1 = CreaPulsanteRisposta(c, 1032, 392);
    btn2 = CreaPulsanteRisposta(c, 1136, 392);
    btn1->OnClick = [this](QObject*) {
        ChiudiLettore();
        ChiudiCon(RisultatoAnnulla);
    };
    btn2->OnClick = [this](QObject*) { Apri(); };

    // A new row (by click or keys) shows its file; a click on the row already chosen shows it
    // again: the preview is read anew, the sound starts over.
    ORVListBox* files = ListaFiles()->Lista();
    // Fires for keys as well as clicks; a row of -1 (list emptied) shows nothing.
    connect(files, &QListWidget::currentRowChanged, this, [this](int riga) {
        mostrataAllaPressione = true;
        if (riga >= 0) ListaFilesClick();
    });
    // A press on the list clears the flag. If the press moves the current row, the handler above
    // shows the file and sets the flag, and the click that follows does nothing; on the row
    // already current no row change comes, the flag stays clear, and the click shows the file
    // again.
    files->viewport()->installEventFilter(this);
    connect(files, &QListWidget::clicked, this, [this](const QModelIndex& indice) {
        if (!mostrataAllaPressione && indice.row() == ListaFiles()->Lista()->currentRow()) ListaFilesClick();
    });
    CollegaLettore();
}

bool TORVDLGOpenDialog::eventFilter(QObject* oggetto, QEvent* evento) {
    if (oggetto == ListaFiles()->Lista()->viewport() && evento->type() == QEvent::MouseButtonPress)
        mostrataAllaPressione = false;
    return SelettoreComune::eventFilter(oggetto, evento);
}

// The callback goes on each new player, so a track ending by itself resets the state and unlights
// Play.
void TORVDLGOpenDialog::CollegaLettore() {
    if (!lettore) return;
    // A track that ended by itself: "Play" is no longer lit and starts it again.
    lettore->AllaFine = [this] {
        statoLettore = StatoLettore::Fermo;
        mediaPlay->SetSelezionatoTipo(0);
    };
}

TORVDLGOpenDialog::~TORVDLGOpenDialog() = default;

void TORVDLGOpenDialog::CreaPannelli() {
    ORVFormClient* c = Client();
    label5 = CreaEtichetta(c, 848, 8);
    pannelloImmagini = Pannello(c, PostoAnteprima, 0x505050);
    immagineAnteprima = new QLabel(pannelloImmagini);
    immagineAnteprima->setGeometry(2, 2, LarghezzaAnteprima, AltezzaAnteprima);

    pannelloAudio = Pannello(c, PostoAnteprima, 0x505050);
    // Three 28-pixel buttons with 12-pixel gaps take 108 pixels: centred in 393 x 257 they start
    // at x 142, y 114, 40 apart.
    const int y = (PostoAnteprima.height() - 28) / 2, x = (PostoAnteprima.width() - 3 * 28 - 2 * 12) / 2;
    mediaPlay = BottoneMedia(pannelloAudio, SkinFinestre::Icona::Play, x, y);
    mediaPause = BottoneMedia(pannelloAudio, SkinFinestre::Icona::Pausa, x + 40, y);
    mediaStop = BottoneMedia(pannelloAudio, SkinFinestre::Icona::Stop, x + 80, y);
    mediaPlay->OnClick = [this](QObject*) { MediaPlayClick(); };
    mediaPause->OnClick = [this](QObject*) { MediaPauseClick(); };
    mediaStop->OnClick = [this](QObject*) { MediaStopClick(); };

    label6 = CreaEtichetta(c, 848, 289);
    label6->resize(label6->width(), 15);
    pannelloInformazioni = Pannello(c, QRect(848, 304, 393, 81), 0x2D2D2D);
    labelDimensioni = CreaEtichetta(pannelloInformazioni, 12, 14);
    dimensioni = CreaEtichetta(pannelloInformazioni, 120, 14);
    labelData = CreaEtichetta(pannelloInformazioni, 12, 46);
    data = CreaEtichetta(pannelloInformazioni, 120, 46);
    for (QLabel* l : {dimensioni, data}) l->resize(260, l->height());
}

QWidget* TORVDLGOpenDialog::Dimensioni() const {
    return dimensioni;
}
QWidget* TORVDLGOpenDialog::Data() const {
    return data;
}
QString TORVDLGOpenDialog::TestoDimensioni() const {
    return dimensioni->text();
}
QString TORVDLGOpenDialog::TestoDataFile() const {
    return data->text();
}
QWidget* TORVDLGOpenDialog::PannelloImmagini() const {
    return pannelloImmagini;
}
QWidget* TORVDLGOpenDialog::PannelloAudio() const {
    return pannelloAudio;
}

// The type is stored before the base setup, which may already need the filter it chose.
void TORVDLGOpenDialog::Inizializza(int lingua, bool logo, const QString& parola1, const QString& parola2,
                                    const QString& fileStorico, int tipo) {
    tipoFile = tipo;
    SetFiltro(FiltroDaTipoFile(tipo));
    SelettoreComune::Inizializza(lingua, logo, parola1, parola2, fileStorico);
}

// The old player is closed before it is released; a null player is accepted, as every use checks
// for one.
void TORVDLGOpenDialog::ImpostaLettore(std::unique_ptr<LettoreAudio> nuovo) {
    if (lettore) lettore->Chiudi();
    lettore = std::move(nuovo);
    statoLettore = StatoLettore::Fermo;
    CollegaLettore();
}

void TORVDLGOpenDialog::ImpostaTestiLingua() {
    const int lingua = LinguaDialogo();
    const bool audio = tipoFile == 11;
    Cornice()->SetCaption((audio ? TitoloAudio : TitoloImmagine).Testo(lingua));
    TestoEtichetta(label1, (audio ? Label1Audio : Label1Immagine).Testo(lingua));
    TestoEtichetta(label3, (audio ? Label3Audio : Label3Immagine).Testo(lingua));
    TestoEtichetta(label5, TestoLabel5.Testo(lingua));
    TestoEtichetta(label6, TestoLabel6.Testo(lingua));
    TestoEtichetta(labelDimensioni, CaptionDimensioni.Testo(lingua));
    TestoEtichetta(labelData, CaptionData.Testo(lingua));
    TestiComuni();
    btn1->SetCaption(TestoAnnulla.Testo(lingua));
    btn2->SetCaption(TestoApri.Testo(lingua));
}

// scelto is cleared before the modal loop, so only an Apri of this run fills it, and percorso is
// left unchanged unless the result is Ok. The starting folder is picked by CartellaIniziale from
// the given path, the last choice, the history and the working folder.
int TORVDLGOpenDialog::Esegui(QString& percorso) {
    ApriStorico();
    ImpostaTestiLingua();
    const bool audio = tipoFile == 11;
    pannelloImmagini->setVisible(!audio);
    pannelloAudio->setVisible(audio);
    for (QWidget* w : std::initializer_list<QWidget*>{mediaPlay, mediaPause, mediaStop}) w->hide();
    anteprima = QImage();
    motivoAnteprima.clear();
    immagineAnteprima->setToolTip(QString());
    immagineAnteprima->clear();
    dimensioni->clear();
    data->clear();
    Sfoglia(CartellaIniziale(percorso, UltimaScelta(), VociStorico(), QDir::currentPath()));
    RiempiListaDrive();
    scelto.clear();
    const int risultato = EseguiModale();
    if (risultato == RisultatoOk) percorso = scelto;
    ChiudiStorico(risultato == RisultatoOk);
    return risultato;
}

// An empty name gives an empty path, so Open is disabled until a file is chosen in the new folder.
void TORVDLGOpenDialog::CartellaCambiata() {
    nomeSelezionato->SetText(QString());
    AggiornaApri();
}

QString TORVDLGOpenDialog::PercorsoScelto() const {
    return PercorsoDelNome(nomeSelezionato->Text(), Cartella());
}

// Enabled only when the path names an existing regular file; a folder does not enable it.
void TORVDLGOpenDialog::AggiornaApri() {
    btn2->setEnabled(QFileInfo(PercorsoScelto()).isFile());
}

// A name that is a file shows it as a clicked row would; any other text clears the preview column
// and, for audio, stops the player.
void TORVDLGOpenDialog::NomeModificato() {
    AggiornaApri();
    const QString percorso = PercorsoScelto();
    if (QFileInfo(percorso).isFile()) {
        MostraFile(percorso);
        return;
    }
    // Not a file (yet): nothing of the one shown before stays.
    dimensioni->clear();
    data->clear();
    anteprima = QImage();
    motivoAnteprima.clear();
    immagineAnteprima->setToolTip(QString());
    immagineAnteprima->clear();
    if (tipoFile == 11) {
        for (QWidget* w : std::initializer_list<QWidget*>{mediaPlay, mediaPause, mediaStop}) w->hide();
        ChiudiLettore();
    }
}

// The row's name is joined to the folder shown, so the field always holds a full path.
void TORVDLGOpenDialog::ListaFilesClick() {
    const QListWidgetItem* voce = ListaFiles()->Lista()->currentItem();
    if (!voce) return;
    const QString percorso = UnisciPercorso(Cartella(), voce->text());
    nomeSelezionato->SetText(percorso);
    AggiornaApri();
    MostraFile(percorso);
}

// Image type 1 gets the preview, audio type 11 the player; any other type only the size and date.
void TORVDLGOpenDialog::MostraFile(const QString& percorso) {
    MostraInformazioni(percorso);
    if (tipoFile == 1)
        MostraAnteprima(percorso);
    else if (tipoFile == 11)
        PreparaLettore(percorso);
}

void TORVDLGOpenDialog::MostraInformazioni(const QString& percorso) {
    const QFileInfo info(percorso);
    if (!info.isFile()) {
        // Nothing is shown rather than the figures of the file clicked before.
        dimensioni->clear();
        data->clear();
        return;
    }
    dimensioni->setText(TestoDimensione(info.size()));
    data->setText(TestoData(info.lastModified()));
}

// The picture is painted on a grey ground, which stays where the read fails.
void TORVDLGOpenDialog::MostraAnteprima(const QString& percorso) {
    // Stretched to the whole preview: the proportions are not kept.
    anteprima = QImage(LarghezzaAnteprima, AltezzaAnteprima, QImage::Format_RGB32);
    anteprima.fill(FondoAnteprima);
    // A JPEG is decoded at the smallest scale that covers the preview, so a photo of many
    // megapixels is never decoded whole for it; what the bounded reader refuses stays grey.
    OpzioniLettura opzioni;
    opzioni.Copertura = QSize(LarghezzaAnteprima, AltezzaAnteprima);
    const ImmagineLetta letta = LeggiImmagine(percorso, opzioni);
    if (letta.Letta()) {
        QPainter p(&anteprima);
        p.setRenderHint(QPainter::SmoothPixmapTransform, true);
        p.drawImage(anteprima.rect(), letta.Immagine);
    }
    // Why it stays grey, under the pointer.
    motivoAnteprima = MotivoImmagine(letta, LinguaDialogo());
    immagineAnteprima->setToolTip(motivoAnteprima);
    immagineAnteprima->setPixmap(QPixmap::fromImage(anteprima));
}

// Opening the file checks it can be read before the player gets it; if it cannot, the buttons hide
// and any track playing stops. On success playback starts at once with Play lit.
void TORVDLGOpenDialog::PreparaLettore(const QString& percorso) {
    QFile file(percorso);
    if (!file.open(QIODevice::ReadOnly)) {
        for (QWidget* w : std::initializer_list<QWidget*>{mediaPlay, mediaPause, mediaStop}) w->hide();
        ChiudiLettore();
        return;
    }
    fileAudio = percorso;
    if (lettore) lettore->Suona(percorso);
    statoLettore = StatoLettore::InCorso;
    mediaPlay->SetSelezionatoTipo(1);
    for (QWidget* w : std::initializer_list<QWidget*>{mediaPlay, mediaPause, mediaStop}) w->show();
}

// Play is lit even when there is nothing to play. From a pause the track resumes; when stopped it
// starts over from the beginning.
void TORVDLGOpenDialog::MediaPlayClick() {
    mediaPlay->SetSelezionatoTipo(1);
    if (!lettore || fileAudio.isEmpty()) return;
    // The track may have ended without a word from the player.
    if (!lettore->InCorso()) statoLettore = StatoLettore::Fermo;
    if (statoLettore == StatoLettore::InPausa)
        lettore->Riprendi();
    else if (statoLettore == StatoLettore::Fermo)
        lettore->Suona(fileAudio);
    statoLettore = StatoLettore::InCorso;
}

void TORVDLGOpenDialog::MediaPauseClick() {
    mediaPlay->SetSelezionatoTipo(0);
    // Only a track playing can be paused; otherwise Play is just unlit.
    if (!lettore || statoLettore != StatoLettore::InCorso) return;
    lettore->Pausa();
    statoLettore = StatoLettore::InPausa;
}

void TORVDLGOpenDialog::MediaStopClick() {
    mediaPlay->SetSelezionatoTipo(0);
    if (!lettore || statoLettore == StatoLettore::Fermo) return;
    lettore->Ferma();
    statoLettore = StatoLettore::Fermo;
}

// Does nothing for an image picker or without a player.
void TORVDLGOpenDialog::ChiudiLettore() {
    if (tipoFile != 11 || !lettore) return;
    lettore->Chiudi();
    statoLettore = StatoLettore::Fermo;
}

// Checked again at the moment of opening, so a file deleted after the click does not close the
// window with Ok.
void TORVDLGOpenDialog::Apri() {
    // The file may have gone since it was clicked.
    AggiornaApri();
    if (!btn2->isEnabled()) return;
    // Taken now: while the window closes, the focus leaving the name field may make a row of the
    // file list current, which would put its file in the field.
    scelto = PercorsoScelto();
    ChiudiLettore();
    ChiudiCon(RisultatoOk);
}

// Catches the ways out that bypass the buttons, such as Escape or the frame's close, so no sound
// outlives the window.
void TORVDLGOpenDialog::done(int r) {
    ChiudiLettore();
    SelettoreComune::done(r);
}

// Enter goes through Apri, so it closes only when Open is enabled and never acts as a default
// button would.
void TORVDLGOpenDialog::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        e->accept();
        Apri();
        return;
    }
    SelettoreComune::keyPressEvent(e);
}

// Centred and given the fixed width of 1280 each time it shows, keeping its current height.
void TORVDLGOpenDialog::showEvent(QShowEvent* e) {
    CentraRidimensionaForm(this, Larghezza, height());
    SelettoreComune::showEvent(e);
}
