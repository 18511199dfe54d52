// What reading a sound picture costs, format by format: the processor time of the program's own
// read path (LeggiImmagine, without a deadline) and of Qt's own reader of the same file, per
// megapixel, beside the figure the program takes for that format and the verdict it gives at
// the header. Then what the allowance before a header costs, for files that never say a size.
//   quenvox_letture          the tables
//   quenvox_letture <n>      n reads of each file, the fastest kept (3 when not given)
//   quenvox_letture <n> XPM  only the formats whose name holds that text
//   quenvox_letture <n> -    only the files that never say a size
// The files are made on the spot, the slowest sound ones of each kind: noise for the compressed
// formats, three-digit values for the plain ones, every colour its own for XPM.
#include "common/BombeImmagini.h"
#include "platform/LetturaImmagini.h"

#include <QGuiApplication>
#include <QImageReader>
#include <QImageWriter>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <limits>
#include <map>
#include <vector>

namespace {

// Pixels no encoder can squeeze: the dearest photo a decoder meets.
QImage Rumore(int w, int h) {
    QImage img(w, h, QImage::Format_RGB32);
    // The loop is a xorshift32 step (shifts 13, 17, 5) from a fixed seed, so every run makes the
    // same noise.
    quint32 s = 0x9E3779B9u;
    for (int y = 0; y < h; ++y) {
        auto* riga = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < w; ++x) {
            s ^= s << 13;
            s ^= s >> 17;
            s ^= s << 5;
            // The low 24 bits become RGB, and alpha is forced opaque.
            riga[x] = 0xFF000000u | (s & 0xFFFFFFu);
        }
    }
    return img;
}

QByteArray ConQt(const QImage& immagine, const char* formato, int qualita = -1, bool progressiva = false) {
    QByteArray dati;
    QBuffer buffer(&dati);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter scrittore(&buffer, formato);
    // A quality of -1 leaves the writer's default, and progressive scan matters only to the JPEG
    // writer.
    if (qualita >= 0) scrittore.setQuality(qualita);
    scrittore.setProgressiveScanWrite(progressiva);
    scrittore.write(immagine);
    return dati;
}

// formato groups rows in the summary and is what the filter matches. costo picks the program's
// budget for the format. dati makes the file's bytes for a size, and misure lists the sizes tried.
struct Caso {
    const char* formato;
    const char* come;
    CostoFormato costo;
    std::function<QByteArray(int w, int h)> dati;
    std::vector<QSize> misure;
};

// Hd is 2.0736 MP and Uhd is 8.2944 MP.
const QSize Hd(1920, 1080), Uhd(3840, 2160);

std::vector<Caso> Casi() {
    return {
        {"JPEG", "baseline, noise, q95", CostoFormato::Jpeg, [](int w, int h) { return ConQt(Rumore(w, h), "JPEG", 95); },
         {Hd, Uhd}},
        {"JPEG", "progressive, noise, q95", CostoFormato::Jpeg,
         [](int w, int h) { return ConQt(Rumore(w, h), "JPEG", 95, true); }, {Hd, Uhd}},
        {"PNG", "8-bit RGB, noise", CostoFormato::Png, [](int w, int h) { return bombe::Salvata(Rumore(w, h), "PNG"); },
         {Hd, Uhd}},
        {"PNG", "8-bit RGBA, noise", CostoFormato::Png,
         [](int w, int h) {
             QImage img = Rumore(w, h).convertToFormat(QImage::Format_ARGB32);
             for (int y = 0; y < h; ++y) {
                 auto* riga = reinterpret_cast<QRgb*>(img.scanLine(y));
                 // Alpha varies from pixel to pixel, so the PNG must keep its alpha channel. For
                 // example, x=1, y=2 gives 33.
                 for (int x = 0; x < w; ++x) riga[x] = (riga[x] & 0xFFFFFFu) | quint32((x * 31 + y) & 0xFF) << 24;
             }
             return bombe::Salvata(img, "PNG");
         },
         {Hd, Uhd}},
        {"PNG", "16-bit RGBA, interlaced, noise", CostoFormato::Png,
         [](int w, int h) {
             // The temporary folder disappears when the lambda returns, after readAll has copied
             // the file.
             QTemporaryDir cartella;
             const QString p = cartella.filePath(QStringLiteral("p.png"));
             const QImage rumore = Rumore(w, h);
             bombe::ScriviPngARighe(p, w, h, true, true, [&](int y, uchar* rgba) {
                 const auto* riga = reinterpret_cast<const QRgb*>(rumore.constScanLine(y));
                 for (int x = 0; x < w; ++x) {
                     rgba[x * 4] = uchar(qRed(riga[x]));
                     rgba[x * 4 + 1] = uchar(qGreen(riga[x]));
                     rgba[x * 4 + 2] = uchar(qBlue(riga[x]));
                     // Alpha cycles through 192 to 255 along each row.
                     rgba[x * 4 + 3] = uchar(255 - (x & 63));
                 }
             });
             QFile f(p);
             f.open(QIODevice::ReadOnly);
             return f.readAll();
         },
         {Hd, Uhd}},
        {"GIF", "8-bit, noise", CostoFormato::Gif,
         [](int w, int h) {
             const QImage rumore = Rumore(w, h);
             // The GIF's palette index is the noise's low byte, its blue.
             return bombe::Gif(w, h, [&](int x, int y) { return uchar(rumore.pixel(x, y) & 0xFF); });
         },
         {Hd, Uhd}},
        {"BMP", "24-bit", CostoFormato::Bmp,
         [](int w, int h) { return bombe::Salvata(Rumore(w, h).convertToFormat(QImage::Format_RGB888), "BMP"); },
         {Hd, Uhd}},
        {"BMP", "8-bit RLE", CostoFormato::Bmp, [](int w, int h) { return bombe::BmpRle8(w, h); }, {Hd, Uhd}},
        {"PNM binary", "PPM (P6)", CostoFormato::PnmBinario, [](int w, int h) { return bombe::Salvata(Rumore(w, h), "PPM"); },
         {Hd, Uhd}},
        {"PNM binary", "PGM (P5)", CostoFormato::PnmBinario,
         [](int w, int h) { return bombe::Salvata(Rumore(w, h).convertToFormat(QImage::Format_Grayscale8), "PGM"); },
         {Hd, Uhd}},
        {"plain PBM", "spaced bits", CostoFormato::Pbm, [](int w, int h) { return bombe::PnmTesto(w, h, 1); },
         {Hd, Uhd, QSize(8192, 8192)}},
        {"plain PGM", "1 to 3 digits", CostoFormato::Pgm, [](int w, int h) { return bombe::PnmTesto(w, h, 2); },
         {Hd, Uhd}},
        {"plain PGM", "3 digits", CostoFormato::Pgm, [](int w, int h) { return bombe::PnmTestoTreCifre(w, h, 2); }, {Hd, Uhd}},
        {"plain PPM", "1 to 3 digits", CostoFormato::Ppm, [](int w, int h) { return bombe::PnmTesto(w, h, 3); },
         {Hd, Uhd}},
        {"plain PPM", "3 digits", CostoFormato::Ppm, [](int w, int h) { return bombe::PnmTestoTreCifre(w, h, 3); }, {Hd, Uhd}},
        {"XBM", "noise", CostoFormato::Xbm,
         [](int w, int h) { return bombe::Salvata(Rumore(w, h).convertToFormat(QImage::Format_Mono), "XBM"); },
         {Hd, Uhd}},
        {"XPM", "2 colours", CostoFormato::Xpm, [](int w, int h) { return bombe::XpmColori(w, h, 2); }, {Hd, Uhd}},
        {"XPM", "256 colours", CostoFormato::XpmColori256, [](int w, int h) { return bombe::XpmColori(w, h, 256); }, {Hd, Uhd}},
        {"XPM", "4096 colours", CostoFormato::XpmColori4096, [](int w, int h) { return bombe::XpmColori(w, h, 4096); }, {Hd, Uhd}},
        {"XPM", "65536 colours", CostoFormato::XpmColori65536, [](int w, int h) { return bombe::XpmColori(w, h, 65536); }, {Hd, Uhd}},
        {"XPM", "a million colours", CostoFormato::XpmColoriMilione, [](int w, int h) { return bombe::XpmColori(w, h, 1 << 20); }, {Hd}},
    };
}

// The fastest of n runs, in processor ms of this thread.
double Minimo(int n, const std::function<void()>& lavoro) {
    // Starting at the largest double makes the first run always replace it.
    double meglio = std::numeric_limits<double>::max();
    for (int i = 0; i < n; ++i) {
        const qint64 inizio = TempoProcessoreNs();
        lavoro();
        meglio = std::min(meglio, double(TempoProcessoreNs() - inizio) / 1e6);
    }
    return meglio;
}

// Any other rejection value prints as "refused".
const char* Nome(RifiutoImmagine r) {
    switch (r) {
    case RifiutoImmagine::Nessuno: return "read";
    case RifiutoImmagine::TroppoLenta: return "too slow";
    case RifiutoImmagine::TroppiByte: return "too many bytes";
    case RifiutoImmagine::TroppoGrande: return "too large";
    case RifiutoImmagine::Illeggibile: return "unreadable";
    default: return "refused";
    }
}

void TabellaFormati(const QTemporaryDir& cartella, int giri, const char* filtro) {
    std::printf("Sound pictures: processor ms of one read, the fastest of %d\n\n", giri);
    std::printf("| format | picture | size | MB | ours ms | ours ms/MP | Qt ms | Qt ms/MP | figure ms/MP | cost ms | cap ms "
                "| with its budget |\n");
    std::printf("|---|---|---|---|---|---|---|---|---|---|---|---|\n");
    // The slowest of each kind: an XPM's kind is its count of colours.
    const auto tipo = [](const Caso& c) {
        // The key is the format, except for XPM, where the description is added. So the key is
        // "PNG", but "XPM, 256 colours".
        return std::string(c.formato) + (std::strcmp(c.formato, "XPM") == 0 ? std::string(", ") + c.come : std::string());
    };
    // For each kind this holds the slowest ms/MP measured and the program's figure for it.
    // operator[] starts a new kind at zero.
    std::map<std::string, std::pair<double, int>> peggiore;
    for (const Caso& c : Casi()) {
        // The filter is a case-sensitive substring of formato. "XPM" keeps all five XPM rows,
        // while "PNM" keeps only "PNM binary".
        if (filtro && !std::strstr(c.formato, filtro)) continue;
        for (const QSize m : c.misure) {
            const QString percorso = cartella.filePath(QStringLiteral("caso"));
            const QByteArray dati = c.dati(m.width(), m.height());
            if (!bombe::Scrivi(percorso, dati)) continue;
            // For example, 3840*2160/1e6 = 8.2944 megapixels.
            const double mp = double(m.width()) * m.height() / 1e6;
            OpzioniLettura senzaLimite;
            senzaLimite.MillisecondiMassimi = 0;
            ImmagineLetta nostra;
            const double noi = Minimo(giri, [&] { nostra = LeggiImmagine(percorso, senzaLimite); });
            QImage qt;
            const double loro = Minimo(giri, [&] { qt = QImageReader(percorso).read(); });
            // One more read with the default options gives the verdict and milliseconds for the
            // last column.
            const ImmagineLetta conBudget = LeggiImmagine(percorso);
            const BudgetFormato budget = BudgetImmagine(c.costo);
            // A file the program cannot read even without a deadline shows that instead of the
            // budget's verdict.
            const char* esito = !nostra.Letta() ? "NOT READ without a deadline" : Nome(conBudget.Rifiuto);
            std::printf("| %s | %s | %dx%d | %.1f | %.0f | %.1f | %s | %s | %d | %d | %s | %s, %d ms |\n", c.formato, c.come,
                        m.width(), m.height(), double(dati.size()) / 1e6, noi, noi / mp,
                        qt.isNull() ? "-" : QByteArray::number(loro, 'f', 0).constData(),
                        qt.isNull() ? "-" : QByteArray::number(loro / mp, 'f', 1).constData(), budget.perMegapixel,
                        CostoImmagine(m.width(), m.height(), c.costo),
                        budget.massimo > 0 ? QByteArray::number(budget.massimo).constData() : "-", esito,
                        conBudget.Millisecondi);
            std::fflush(stdout);
            auto& [p, figura] = peggiore[tipo(c)];
            p = std::max(p, noi / mp);
            figura = budget.perMegapixel;
        }
    }
    std::printf("\n| format | slowest ours ms/MP | figure in the program |\n|---|---|---|\n");
    for (const auto& [formato, misura] : peggiore) {
        const auto [p, figura] = misura;
        // A kind is flagged when its slowest measure exceeds the program's figure, for example
        // 12.3 against 10.
        std::printf("| %s | %.1f | %d%s |\n", formato.c_str(), p, figura, p > figura ? " (BELOW the measure)" : "");
    }
}

// Files that never say a size within the allowance before a header: what finding that out costs.
void TabellaMargine(const QTemporaryDir& cartella, int giri) {
    std::printf("\nBefore the header (allowance %lld MB, floor %d ms): processor ms of one read\n\n",
                MargineByteImmagine >> 20, MillisecondiMinimiImmagine);
    std::printf("| file | ours ms | answer |\n|---|---|---|\n");
    const QByteArray xpmTesta = "/* XPM */\nstatic char *x[] = {\n";
    const QByteArray xpmValori = "\"2 1 1 1\",\n\". c #FF0000\",\"..\"};\n";
    const struct {
        const char* nome;
        std::function<bool(const QString&)> scrivi;
    } casi[] = {
        {"JPEG start and 100 MB of zeros", [](const QString& p) { return bombe::ScriviTestataSparsa(p, qint64(100) << 20); }},
        {"JPEG start and 100 MB of 0xFF", [](const QString& p) {
             QByteArray d("\xFF\xD8", 2);
             d.append(QByteArray(100 << 20, char(0xFF)));
             return bombe::Scrivi(p, d);
         }},
        {"64x64 JPEG, 48 MB + 64 KB of comments",
         [](const QString& p) {
             // Comments just past the allowance, so the header comes only after the margin is used
             // up.
             return bombe::Scrivi(p, bombe::JpegCommentato(bombe::JpegSfumato(64, 64), MargineByteImmagine + 65536));
         }},
        {"64x64 JPEG, 48 MB + 64 KB of EXIF",
         [](const QString& p) {
             QByteArray jpeg = bombe::JpegSfumato(64, 64);
             QByteArray app1;
             // The body is 6 + 65527 = 65533 bytes. With the 2-byte length field that counts
             // itself, each segment's length comes to 65535, the most a JPEG segment can state.
             const QByteArray corpo = QByteArray("Exif\0\0", 6) + QByteArray(65527, 'e');
             while (app1.size() < MargineByteImmagine + 65536) bombe::dettaglio::Segmento(app1, 0xE1, corpo);
             // The segments go at offset 2, right after the start-of-image marker, ahead of the
             // picture's own segments.
             jpeg.insert(2, app1);
             return bombe::Scrivi(p, jpeg);
         }},
        {"XPM, 64 MB of blanks before its values",
         [&](const QString& p) { return bombe::Scrivi(p, xpmTesta + QByteArray(64 << 20, ' ') + xpmValori); }},
        {"plain PGM, 64 MB of blanks in its header",
         [](const QString& p) { return bombe::Scrivi(p, "P2\n" + QByteArray(64 << 20, ' ') + "2 1\n255\n0 0\n"); }},
    };
    for (const auto& c : casi) {
        const QString percorso = cartella.filePath(QStringLiteral("margine"));
        if (!c.scrivi(percorso)) continue;
        ImmagineLetta letta;
        const double ms = Minimo(giri, [&] { letta = LeggiImmagine(percorso); });
        std::printf("| %s | %.1f | %s |\n", c.nome, ms, Nome(letta.Rifiuto));
        std::fflush(stdout);
        // Each file is removed after its row, so the large ones do not pile up in the temporary
        // folder.
        QFile::remove(percorso);
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication applicazione(argc, argv);
    // atoi gives 0 for text that is not a number, and max raises that to 1 run.
    const int giri = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
    // The same allocation limit applies to Qt's reads in the formats table.
    QImageReader::setAllocationLimit(LimiteMegabyteImmagine);
    QTemporaryDir cartella;
    if (!cartella.isValid()) return 1;
    const char* filtro = argc > 2 ? argv[2] : nullptr;
    // A filter of "-" runs only the allowance table, any other filter runs only the formats table,
    // and no filter runs both.
    if (!filtro || std::strcmp(filtro, "-") != 0) TabellaFormati(cartella, giri, filtro);
    if (!filtro || std::strcmp(filtro, "-") == 0) TabellaMargine(cartella, giri);
    return 0;
}
