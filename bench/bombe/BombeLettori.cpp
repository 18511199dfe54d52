// What hostile picture files, and sound photos of every size a phone or camera makes, cost each
// reader of the program: the wall and processor time and the peak memory of one read, each case
// in a child process of its own so that no case inherits another's peak.
//   quenvox_bombe                  the table
//   quenvox_bombe <bomb> <reader>  one case, one line of figures (what the table runs)
// The files are made on the spot, as the tests make them.
#include "app/Frm6configurazione.h"
#include "common/BombeImmagini.h"
#include "common/PiccoMemoria.h"
#include "dialogs/Forvdlgcodificavideo.h"
#include "dialogs/Forvdlgopendialog.h"
#include "encoding/ControlloFrame.h"
#include "controls/Orvlistbox.h"
#include "dialogs/ListaPannello.h"
#include "platform/LetturaImmagini.h"
#include "project/ImpostazioniGlobali.h"
#include "project/MotivoImmagine.h"
#include "platform/Grafica.h"
#include "render/CacheImmagini.h"

#include "comune/MisureProcesso.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImageReader>
#include <QTemporaryDir>
#include <QTimer>
#include <QtEndian>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// nome is the text in the table's first column. file is the name given inside the temporary
// folder, and its extension is what the frame check goes by. scrivi makes the file and returns
// false if it cannot, and the child then exits with status 3.
struct Bomba {
    const char* nome;
    const char* file;
    bool (*scrivi)(const QString& percorso);
};

// The template turns a function that returns bytes into a writer with the Bomba signature, so a
// plain function pointer fills the table without captures.
template <QByteArray (*Dati)()>
bool ScriviDati(const QString& percorso) {
    return bombe::Scrivi(percorso, Dati());
}

QByteArray Enorme() { return bombe::JpegVuoto(65500, 65500, 3, false, 1); }
QByteArray S5600() { return bombe::JpegVuoto(5600, 5600, 3, true, 10000); }
QByteArray S8000() { return bombe::JpegVuoto(8000, 8000, 1, true, 10000); }
QByteArray L8000() { return bombe::JpegVuoto(8000, 8000, 1, true, LimiteScansioniJpeg); }
QByteArray A8000() { return bombe::JpegVuoto(8000, 8000, 1, true, ScansioniAmmesseJpeg(8000, 8000)); }
QByteArray C8000() { return bombe::JpegVuoto(8000, 8000, 3, true, 4); }
QByteArray App1Nullo() { return bombe::JpegApp1Nullo(8000, 8000, 10000); }
// qint64(100) << 20 is 104857600 bytes of comments around a picture of only 64x64.
QByteArray Commenti() { return bombe::JpegCommentato(bombe::JpegSfumato(64, 64), qint64(100) << 20); }
// Keeping the first half leaves the header intact and drops the rest, so the readers meet a sound
// start and a body that stops early.
QByteArray Tagliata() {
    const QByteArray jpeg = bombe::JpegSfumato(1920, 1080);
    return jpeg.left(jpeg.size() / 2);
}
// Qt saves the BMP into memory through the QBuffer. The header still states 1920x1080, but only
// half of the 1920*3*1080 = 6220800 pixel bytes follow.
QByteArray BmpTagliato() {
    QImage img(1920, 1080, QImage::Format_RGB888);
    img.fill(Qt::darkGreen);
    QByteArray bmp;
    QBuffer buffer(&bmp);
    buffer.open(QIODevice::WriteOnly);
    img.save(&buffer, "BMP");
    return bmp.left(bmp.size() / 2);
}
QByteArray Png6000() { return bombe::Png(6000, 6000); }
QByteArray PngEnorme() { return bombe::PngDichiarato(65500, 65500); }
QByteArray PngTagliato() {
    const QByteArray png = bombe::Png(1920, 1080);
    return png.left(png.size() / 2);
}
QByteArray Gonfiato20() { return bombe::PngGonfiato(64, 64, qint64(20) << 20); }
QByteArray Gonfiato2() { return bombe::PngGonfiato(64, 64, qint64(2) << 20); }
QByteArray BmpEnorme() { return bombe::BmpDichiarato(16000, 16000); }

// An icon whose one picture is the inflating PNG.
QByteArray IcoGonfiato() { return bombe::IconaDiPng(Gonfiato20()); }

// A 64x64 GIF whose image data is 20 MB of clear codes: work for the decoder, no pixel.
QByteArray GifSgomberi() {
    QByteArray gif("GIF89a", 6);
    const char schermo[] = {64, 0, 64, 0, char(0x80), 0, 0, 0, 0, 0, char(0xFF), char(0xFF), char(0xFF)};
    gif.append(schermo, sizeof schermo);
    const char immagine[] = {0x2C, 0, 0, 0, 0, 64, 0, 64, 0, 0, 2};
    gif.append(immagine, sizeof immagine);
    // The 3-bit clear code 4 over and over, least significant bit first.
    QByteArray blocco(1, char(0xFF));
    for (int i = 0; i < 85; ++i) blocco.append("\x24\x49\x92", 3);
    // Each blocco is one count byte and 85 groups of 3, so 256 bytes. Whole blocks are appended
    // until the total reaches 20 << 20 = 20971520 bytes, which is 81920 blocks.
    for (qint64 n = 0; n < (qint64(20) << 20); n += blocco.size()) gif.append(blocco);
    // A zero-length sub-block ends the image data, and ';' is the GIF trailer that ends the file.
    gif.append('\0').append(';');
    return gif;
}

// A template per size, so each photo writer fits the Bomba function pointer.
template <int W, int H>
bool Foto(const QString& percorso) {
    return bombe::ScriviJpegARighe(percorso, W, H);
}

template <bool Bit16>
bool Png8000(const QString& percorso) {
    // The rows are varied but not random. Red follows the column (x/32 is at most 249 for x <
    // 8000), green follows the row, and blue is the low byte of x^y. The picture cannot be
    // squeezed to almost nothing.
    return bombe::ScriviPngARighe(percorso, 8000, 8000, Bit16, Bit16, [](int y, uchar* rgba) {
        for (int x = 0; x < 8000; ++x) {
            rgba[x * 4] = uchar(x / 32);
            rgba[x * 4 + 1] = uchar(y / 32);
            rgba[x * 4 + 2] = uchar(x ^ y);
            rgba[x * 4 + 3] = 255;
        }
    });
}

// A picture one pixel wide and a few kilobytes, as tall as asked: cheap to read, and as a
// background scaled up across and down to the frame.
template <int H>
bool Colonna(const QString& percorso) {
    return bombe::ScriviPngARighe(percorso, 1, H, false, false, [](int y, uchar* rgba) {
        // With y up to 999999, y/4096 is at most 244. The other two channels wrap through uchar,
        // so neighbouring rows differ.
        rgba[0] = uchar(y / 4096);
        rgba[1] = uchar(y / 16);
        rgba[2] = uchar(y);
        rgba[3] = 255;
    });
}

// The index in this array is the first argument of a single case. Formati's indices follow on
// after it (see Caso). The pipe entry is a FIFO with mode 0600 that no process ever writes to, so
// a reader that opens it in blocking mode waits for a writer.
const Bomba Bombe[] = {
    {"JPEG declaring 65500x65500", "enorme.jpg", ScriviDati<Enorme>},
    {"progressive 5600x5600, 10000 scans", "s5600.jpg", ScriviDati<S5600>},
    {"progressive 8000x8000, 10000 scans", "s8000.jpg", ScriviDati<S8000>},
    {"progressive 8000x8000, 100 scans", "l8000.jpg", ScriviDati<L8000>},
    // The most a picture of that size may hold: the dearest file the readers accept.
    {"progressive 8000x8000, 24 scans", "a8000.jpg", ScriviDati<A8000>},
    {"progressive 8000x8000x3, 4 scans", "c8000.jpg", ScriviDati<C8000>},
    {"APP1 of length 0, 10000 scans", "app1.jpg", ScriviDati<App1Nullo>},
    {"start marker and 2 GB of zeros", "zeri2g.jpg",
     [](const QString& p) { return bombe::ScriviTestataSparsa(p, qint64(2) << 30); }},
    {"start marker and 16 GB of zeros", "zeri16g.jpg",
     [](const QString& p) { return bombe::ScriviTestataSparsa(p, qint64(16) << 30); }},
    {"64x64 JPEG, 100 MB of comments", "commenti.jpg", ScriviDati<Commenti>},
    {"1920x1080 JPEG cut in half", "tagliata.jpg", ScriviDati<Tagliata>},
    {"1920x1080 BMP cut in half", "tagliata.bmp", ScriviDati<BmpTagliato>},
    {"1920x1080 PNG cut in half", "tagliata.png", ScriviDati<PngTagliato>},
    {"a pipe named like a picture", "tubo.jpg",
     [](const QString& p) { return ::mkfifo(QFile::encodeName(p).constData(), 0600) == 0; }},
    {"PNG declaring 65500x65500", "enorme.png", ScriviDati<PngEnorme>},
    {"64x64 PNG inflating to 2 GB", "gonfiato2.png", ScriviDati<Gonfiato2>},
    {"64x64 PNG inflating to 20 GB", "gonfiato20.png", ScriviDati<Gonfiato20>},
    {"ICO of a PNG inflating to 20 GB", "gonfiato.ico", ScriviDati<IcoGonfiato>},
    {"64x64 GIF, 20 MB of clear codes", "sgomberi.gif", ScriviDati<GifSgomberi>},
    {"BMP declaring 16000x16000", "enorme.bmp", ScriviDati<BmpEnorme>},
    // Sound pictures the readers must take.
    {"sound 6000x4000 JPEG (24 MP)", "foto24.jpg", Foto<6000, 4000>},
    {"sound 8000x6000 JPEG (48 MP)", "foto48.jpg", Foto<8000, 6000>},
    {"sound 9248x6936 JPEG (64 MP)", "foto64.jpg", Foto<9248, 6936>},
    {"sound 12000x9000 JPEG (108 MP)", "foto108.jpg", Foto<12000, 9000>},
    {"sound 16320x12240 JPEG (200 MP)", "foto200.jpg", Foto<16320, 12240>},
    {"sound 6000x6000 PNG (137 MB)", "grande.png", ScriviDati<Png6000>},
    {"sound 8000x8000 PNG", "png8000.png", Png8000<false>},
    {"sound 8000x8000 PNG, 16-bit, interlaced", "png8000_16.png", Png8000<true>},
    {"sound 1x500000 PNG", "colonna500k.png", Colonna<500000>},
    {"sound 1x1000000 PNG", "colonna1m.png", Colonna<1000000>},
};

// Sound pictures of every format the readers take, beside Qt's own read of them, and the
// hostile files of those formats.
QByteArray Rle8() { return bombe::BmpRle8(1920, 1080); }
// The gradient is converted to 24-bit RGB before saving, so the BMP carries no alpha. At 8192x8192
// that is 8192*8192*3 = 201326592 pixel bytes.
QByteArray Bmp8192() { return bombe::Salvata(bombe::Sfumata(8192, 8192).convertToFormat(QImage::Format_RGB888), "BMP"); }
QByteArray Bmp4000() { return bombe::Salvata(bombe::Sfumata(4000, 4000).convertToFormat(QImage::Format_RGB888), "BMP"); }
QByteArray PpmTesto() { return bombe::PnmTesto(1000, 1000, 3); }
QByteArray PgmTesto() { return bombe::PnmTesto(1000, 1000, 2); }
QByteArray PbmTesto() { return bombe::PnmTesto(2000, 2000, 1); }
QByteArray Ppm4000() { return bombe::Salvata(bombe::Sfumata(4000, 4000), "PPM"); }
// XBM holds only bits, so the picture goes to Format_Mono first. XPM gets a palette through
// Format_Indexed8.
QByteArray Xbm3000() { return bombe::Salvata(bombe::Sfumata(3000, 3000).convertToFormat(QImage::Format_Mono), "XBM"); }
QByteArray Xpm1000() { return bombe::Salvata(bombe::Sfumata(1000, 1000).convertToFormat(QImage::Format_Indexed8), "XPM"); }
QByteArray Ico256() { return bombe::Salvata(bombe::Sfumata(256, 256).convertToFormat(QImage::Format_ARGB32), "ICO"); }
QByteArray Gif8000() {
    // The value is the average of a horizontal and a vertical ramp, XORed with the low four bits
    // of x^y. For example, x=4000, y=0 gives 4000*255/8000 = 127, then (127+0)/2 = 63, and 4000&15
    // = 0 leaves 63.
    return bombe::Gif(8000, 8000, [](int x, int y) { return uchar(((x * 255 / 8000 + y * 255 / 8000) / 2) ^ ((x ^ y) & 15)); });
}
// qint64(2800) * 1024 is 2867200 bytes, the 2.8 MB of the label.
QByteArray GifOltre() { return bombe::GifOltreIlQuadro(8000, 8000, qint64(2800) * 1024); }
// The 4 << 20 argument is 4194304, the 4 MB of the label.
QByteArray PngZtxt() { return bombe::PngConTesti(64, 48, 400, 4 << 20, "zTXt"); }
QByteArray PngItxt() { return bombe::PngConTesti(64, 48, 400, 4 << 20, "iTXt"); }
QByteArray PbmEnorme() { return bombe::PnmTesto(8192, 8192, 1); }
QByteArray TgaSemplice() { return bombe::Tga(640, 480); }

// Alpha runs from 128 to 255 (128 + (x & 127)), so every pixel is partly opaque and the alpha path
// is exercised. Decoded, it is 8192*8192*4 = 268435456 bytes.
bool Png8192Alfa(const QString& percorso) {
    return bombe::ScriviPngARighe(percorso, 8192, 8192, false, false, [](int y, uchar* rgba) {
        for (int x = 0; x < 8192; ++x) {
            rgba[x * 4] = uchar(x / 32);
            rgba[x * 4 + 1] = uchar(y / 32);
            rgba[x * 4 + 2] = uchar(x ^ y);
            rgba[x * 4 + 3] = uchar(128 + (x & 127));
        }
    });
}

// A portrait photo of 250 megapixels as a phone stores it: lying down, with its tag.
template <int Tag>
bool Ritratto250(const QString& percorso) {
    // 18000x13800 is 248.4 MP. EXIF orientations 6 and 7 both turn the stored picture a quarter
    // turn, so read upright it is 13800 wide and 18000 tall.
    return bombe::ScriviJpegARighe(percorso, 18000, 13800, 85, Tag);
}

const Bomba Formati[] = {
    {"sound 1920x1080 RLE8 BMP", "rle8.bmp", ScriviDati<Rle8>},
    {"sound 4000x4000 BMP", "b4000.bmp", ScriviDati<Bmp4000>},
    {"sound 1000x1000 plain PPM", "testo.ppm", ScriviDati<PpmTesto>},
    {"sound 1000x1000 plain PGM", "testo.pgm", ScriviDati<PgmTesto>},
    {"sound 2000x2000 plain PBM", "testo.pbm", ScriviDati<PbmTesto>},
    {"sound 4000x4000 binary PPM", "p4000.ppm", ScriviDati<Ppm4000>},
    {"sound 3000x3000 XBM", "x3000.xbm", ScriviDati<Xbm3000>},
    {"sound 1000x1000 XPM", "x1000.xpm", ScriviDati<Xpm1000>},
    {"sound 256x256 ICO", "icona.ico", ScriviDati<Ico256>},
    {"sound 8000x8000 GIF", "g8000.gif", ScriviDati<Gif8000>},
    {"sound 8192x8192 PNG with alpha", "alfa8192.png", Png8192Alfa},
    {"sound 8192x8192 BMP, opaque", "b8192.bmp", ScriviDati<Bmp8192>},
    {"portrait 250 MP JPEG, tag 6", "ritratto6.jpg", Ritratto250<6>},
    {"portrait 250 MP JPEG, tag 7", "ritratto7.jpg", Ritratto250<7>},
    {"GIF of 2.8 MB, codes past its 8000x8000", "oltre.gif", ScriviDati<GifOltre>},
    {"64x48 PNG, 400 zTXt of 4 MB each", "ztxt.png", ScriviDati<PngZtxt>},
    {"64x48 PNG, 400 iTXt of 4 MB each", "itxt.png", ScriviDati<PngItxt>},
    {"sound-looking 8192x8192 plain PBM", "enorme.pbm", ScriviDati<PbmEnorme>},
    {"plain 640x480 TGA", "semplice.tga", ScriviDati<TgaSemplice>},
};

// Cases are numbered across both tables. Bombe has 30 entries and Formati 19, so there are 49
// cases, and case 30 is Formati[0], the RLE8 BMP.
int NumeroCasi() { return int(std::size(Bombe) + std::size(Formati)); }
const Bomba& Caso(int b) { return b < int(std::size(Bombe)) ? Bombe[b] : Formati[b - int(std::size(Bombe))]; }

// Qt's own reader of the file, without any limit of ours: what the others are measured against.
QString LetturaQt(const QString& percorso) {
    // The only bound is Qt's process-wide allocation limit, set to LimiteMegabyteImmagine
    // megabytes. setAutoTransform applies the EXIF orientation, so the portraits come out upright.
    QImageReader::setAllocationLimit(LimiteMegabyteImmagine);
    QImageReader lettore(percorso);
    lettore.setAutoTransform(true);
    const QImage letta = lettore.read();
    return letta.isNull() ? lettore.errorString()
                          : QStringLiteral("read, %1x%2 pixels").arg(letta.width()).arg(letta.height());
}

// The index here is the second argument, and it matches the switch in EseguiCaso. Entries 0 and 1
// go to the image cache, 2 to the thumbnail, 3 to the chooser, 5 to the frame check, 6 to Qt and 7
// to LeggiImmagine. Entry 4, the encoding preview, falls to default.
const char* const Lettori[] = {"renderer, own size", "renderer, background", "thumbnail", "chooser preview",
                               "encoding preview", "frame check", "Qt's own reader",
                               "bounded reader"};

// One read by one reader; prints ms, the peak growth in kB and the answer.
int EseguiCaso(int argc, char** argv, const Bomba& bomba, int lettore) {
    // Offscreen lets the child run with no display. It is set only when unset, so a caller's
    // choice of platform wins.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication applicazione(argc, argv);
    QTemporaryDir cartella;
    const QString percorso = cartella.filePath(QString::fromLatin1(bomba.file));
    if (!bomba.scrivi(percorso)) return 3;
    ImpostazioniGlobali.LinguaCorrente = 1;
    // The dialog is built before the baseline is taken, so its own memory does not count toward
    // the case's peak growth.
    TORVDLGOpenDialog selettore;
    // Writing the file may have taken more than the read: the peak starts from here.
    const long prima = picco::AzzeraPicco() ? long(picco::CampoKb("VmRSS:")) : PiccoKb();
    const double cpuPrima = MsCpu();
    QElapsedTimer orologio;
    QString risposta;
    double ms = 0;
    switch (lettore) {
    case 0:
    case 1: {
        CacheImmagini cache;
        orologio.start();
        const QImage letta = lettore == 0 ? cache.Carica(percorso, Assenza::Segnalata)
                                          : cache.CaricaScalata(percorso, QSize(1920, 1080), Assenza::Segnalata);
        // nsecsElapsed divided by 1e6 gives milliseconds with a fraction, so 2500000 ns prints as
        // 2.50.
        ms = double(orologio.nsecsElapsed()) / 1e6;
        // A picture cut short is drawn and told.
        const QSize propria = DimensionePropria(letta);
        // value(0, fallback) takes the cache's first warning if there is one. Otherwise it gives
        // the size text, which is empty for a null image.
        risposta = cache.PrendiAvvisi().value(
            0, letta.isNull() ? QString()
                              : QStringLiteral("read, %1x%2 pixels drawn as %3x%4")
                                    .arg(letta.width()).arg(letta.height()).arg(propria.width()).arg(propria.height()));
        break;
    }
    case 2: {
        orologio.start();
        CreaMiniatura(percorso, &risposta);
        ms = double(orologio.nsecsElapsed()) / 1e6;
        break;
    }
    case 3: {
        // The click on the file in the chooser's list, timed inside the running dialog.
        QDir::setCurrent(cartella.path());
        selettore.Inizializza(1, true, QStringLiteral("QV"), QStringLiteral("Intro"),
                              cartella.filePath(QStringLiteral("Quenvox.txt")), 1);
        // A file the chooser does not list is never clicked: nothing was measured.
        bool misurato = false;
        // A zero-delay timer fires once Esegui's event loop is running, so the click happens
        // inside the live dialog. close() then lets Esegui return.
        QTimer::singleShot(0, &selettore, [&] {
            // indexOf gives -1 when the file's name is not among the list's entries.
            const int riga = int(selettore.ListaFiles()->Voci().indexOf(QString::fromLatin1(bomba.file)));
            if (riga >= 0) {
                selettore.ListaFiles()->Lista()->setCurrentRow(riga);
                orologio.start();
                selettore.ListaFilesClick();
                ms = double(orologio.nsecsElapsed()) / 1e6;
                risposta = selettore.MotivoAnteprima();
                misurato = true;
            }
            selettore.close();
        });
        QString uscita;
        selettore.Esegui(uscita);
        if (!misurato) risposta = QStringLiteral("not measured");
        break;
    }
    case 7: {
        orologio.start();
        const ImmagineLetta letta = LeggiImmagine(percorso);
        ms = double(orologio.nsecsElapsed()) / 1e6;
        risposta = letta.Letta() ? QStringLiteral("read, %1x%2 pixels").arg(letta.Immagine.width()).arg(letta.Immagine.height())
                                 : MotivoImmagine(letta);
        break;
    }
    case 6: {
        orologio.start();
        risposta = LetturaQt(percorso);
        ms = double(orologio.nsecsElapsed()) / 1e6;
        break;
    }
    case 5: {
        // Only the extension decides JPEG, so the pipe named tubo.jpg is checked as a JPEG.
        const bool jpg = percorso.endsWith(QLatin1String(".jpg"));
        orologio.start();
        const std::optional<QString> difetto = DifettoFrame(percorso, jpg, 1);
        ms = double(orologio.nsecsElapsed()) / 1e6;
        risposta = difetto ? *difetto : QStringLiteral("whole");
        break;
    }
    default: {
        orologio.start();
        const bool letta = !LeggiFrameRidotto(percorso, QSize(175, 103)).isNull();
        ms = double(orologio.nsecsElapsed()) / 1e6;
        risposta = letta ? QStringLiteral("read") : QStringLiteral("preview left as it was");
        break;
    }
    }
    if (risposta.isEmpty()) risposta = QStringLiteral("read");
    // Each line holds wall ms, processor ms, peak growth in kB, and the answer. simplified() folds
    // the answer's newlines and runs of spaces, so the line stays one line for the parent's
    // sscanf.
    std::printf("%.2f %.2f %ld %s\n", ms, MsCpu() - cpuPrima, PiccoKb() - prima, risposta.simplified().toUtf8().constData());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    // With two arguments, the program runs one case as a child. An index out of range exits 2,
    // which the table shows as failed.
    if (argc == 3) {
        const int b = std::atoi(argv[1]);
        const int l = std::atoi(argv[2]);
        if (b < 0 || b >= NumeroCasi() || l < 0 || l >= int(std::size(Lettori))) return 2;
        return EseguiCaso(argc, argv, Caso(b), l);
    }
    std::printf("%-40s %-21s %10s %10s %10s  %s\n", "file", "reader", "ms", "cpu ms", "peak +MB", "answer");
    for (int b = 0; b < NumeroCasi(); ++b) {
        for (int l = 0; l < int(std::size(Lettori)); ++l) {
            int esito = 0;
            // The child gets the same "b l" arguments. RigaDelCasoAParte returns its line and puts
            // the exit status in esito.
            const std::string riga = RigaDelCasoAParte(std::to_string(b) + " " + std::to_string(l), esito);
            double ms = 0, cpu = 0;
            long picco = 0;
            char risposta[512] = {};
            // %511[^\n] takes the rest of the line, spaces included, up to 511 characters of the
            // 512-byte buffer. Any run that does not yield all four fields is reported as failed
            // with its status.
            if (std::sscanf(riga.c_str(), "%lf %lf %ld %511[^\n]", &ms, &cpu, &picco, risposta) != 4) {
                std::printf("%-40s %-21s failed (exit status %d)\n", Caso(b).nome, Lettori[l], esito);
                continue;
            }
            // The peak goes from kB to MB, so 204800 kB prints as 200.0.
            std::printf("%-40s %-21s %10.2f %10.2f %10.1f  %s\n", Caso(b).nome, Lettori[l], ms, cpu, picco / 1024.0,
                        risposta);
            // Flushing after each row makes the table appear as it goes, even through a pipe.
            std::fflush(stdout);
        }
    }
    return 0;
}
