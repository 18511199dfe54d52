// What a camera photo costs as the logo of every intro: the read, the first preview, one frame
// of a run and the peak memory, each case in a process of its own so that no case inherits
// another's peak.
//   quenvox_logo                          the table (24, 48, 108 and 250 MP photos)
//   quenvox_logo <intro>                  that intro's rows only
//   quenvox_logo <photo> <intro> [kind]   one case, one line of figures (what the table runs); kind
//                                         is intros 1 and 10's motion (the rows "1 k8", "10 k8":
//                                         kind 8, which shrinks the logo's layer towards nothing)
// The photos are written once, row by row, into a temporary folder, as the tests write theirs.
// QUENVOX_BENCH_PNG=<folder> also writes every 30th frame of a run there, for a look.
#include "BenchComune.h"
#include "common/BombeImmagini.h"

#include "comune/MisureProcesso.h"

#include "project/ImpostazioniGlobali.h"
#include "render/Intro.h"

#include <QDir>
#include <QFileInfo>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

struct Foto {
    const char* nome;
    int w, h;
};

const Foto Fotografie[] = {
    {"24 MP (6000x4000)", 6000, 4000},
    {"48 MP (8000x6000)", 8000, 6000},
    {"108 MP (12000x9000)", 12000, 9000},
    {"250 MP (19360x12912)", 19360, 12912},
};

double Ms(const QElapsedTimer& t) { return double(t.nsecsElapsed()) / 1e6; }

// The photo as the logo of the intro: its own logo for intros 2 to 5, a "#LOGO" first line for
// the text intros (1, 6 to 10).
ImpostazioniProgetto ConLogo(int intro, const QString& foto, int moto) {
    ImpostazioniProgetto imp = ImpostazioniIntroBench(intro, false);
    imp.Intro2LogoDaUtilizzare = imp.Intro3LogoDaUtilizzare = foto;
    imp.Intro4LogoDaUtilizzare = imp.Intro5LogoDaUtilizzare = foto;
    imp.Logo = foto;
    imp.Testo1 = QStringLiteral("#LOGO");
    // Intro 1 in its zoom, which enlarges what its layers show.
    if (intro == 1) imp.Intro1Lista = 9;
    if (moto > 0) imp.Intro1Lista = moto;
    return imp;
}

// One case: prints read ms, preview ms, the run's frame 0 ms (which makes a run's layers), frame
// ms and the drawing's peak in kB (the read at the picture's own size not included).
int EseguiCaso(const QString& foto, int intro, int moto) {
    PreparaCartelleBench();
    HostBench host;
    ImpostazioniProgetto imp = ConLogo(intro, foto, moto);
    ContestoRendering c(host);
    c.Impostazioni = &imp;
    ImpostazioniGlobali.TotaleFrame = 200;
    const long prima = PiccoKb();
    QElapsedTimer orologio;
    orologio.start();
    host.Anima = false;
    c.FrameCorrente = 0;
    DisegnaFrame(c);
    const double anteprima = Ms(orologio);
    // A run: its frame 0 (which cuts intro 4's tiles), then a frame from its middle.
    host.Anima = true;
    orologio.restart();
    DisegnaFrame(c);
    const double inizio = Ms(orologio);
    c.FrameCorrente = 60;
    orologio.restart();
    DisegnaFrame(c);
    double frame = Ms(orologio);
    // Kind 8 at frame 60 draws the logo at its own size; at frame 20 shrunk, from its reduced copy.
    if (moto == 8) {
        c.FrameCorrente = 20;
        orologio.restart();
        DisegnaFrame(c);
        frame = std::max(frame, Ms(orologio));
    }
    const long picco = PiccoKb() - prima;
    // The read at the picture's own size last, so that its peak is not the drawing's.
    CacheImmagini cache;
    orologio.restart();
    const QImage letta = cache.Carica(foto, Assenza::Segnalata);
    const double lettura = Ms(orologio);
    if (letta.isNull()) return 4;
    // For a look across time: the run's frames 0 to 180, drawn in order.
    const QString cartella = CartellaPngBench();
    for (int t = 0; !cartella.isEmpty() && t <= 180; ++t) {
        c.FrameCorrente = static_cast<float>(t);
        DisegnaFrame(c);
        // Every 30th; of kind 8 its zoom (every 10th, and 3, 19, 21), and the frames about 3N/4.
        if (t % 30 == 0 || (moto == 8 && t <= 50 && (t % 10 == 0 || t == 3 || t == 19 || t == 21)) || (moto == 8 && t >= 149 && t <= 151))
            c.CanvasFrame.save(QStringLiteral("%1/logo_%2_intro%3%4_%5.png")
                                   .arg(cartella, QFileInfo(foto).baseName())
                                   .arg(intro)
                                   .arg(moto > 0 ? QStringLiteral("k%1").arg(moto) : QString())
                                   .arg(t, 3, 10, QLatin1Char('0')));
    }
    std::printf("%.1f %.1f %.1f %.1f %ld\n", lettura, anteprima, inizio, frame, picco);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication applicazione(argc, argv);
    if (argc == 3 || argc == 4)
        return EseguiCaso(QString::fromLocal8Bit(argv[1]), std::atoi(argv[2]), argc == 4 ? std::atoi(argv[3]) : 0);
    const int sola = argc == 2 ? std::atoi(argv[1]) : 0;
    QTemporaryDir cartella;
    std::printf("%-22s %-6s %10s %12s %12s %10s %14s\n", "logo", "intro", "read ms", "preview ms", "run 0 ms", "frame ms",
                "draw peak +MB");
    for (const Foto& f : Fotografie) {
        const QString foto = cartella.filePath(QStringLiteral("foto_%1x%2.jpg").arg(f.w).arg(f.h));
        if (!bombe::ScriviJpegARighe(foto, f.w, f.h)) {
            std::printf("%-22s cannot be written\n", f.nome);
            continue;
        }
        // Intros 1 and 10 also in kind 8.
        const std::pair<int, int> casi[] = {{1, 0}, {1, 8}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 0}, {7, 0}, {8, 0}, {9, 0}, {10, 0}, {10, 8}};
        for (const auto& [intro, moto] : casi) {
            if (sola != 0 && intro != sola) continue;
            int esito = 0;
            const std::string argomenti = QStringLiteral("\"%1\" %2 %3").arg(foto).arg(intro).arg(moto).toStdString();
            const std::string nome = moto > 0 ? std::to_string(intro) + " k" + std::to_string(moto) : std::to_string(intro);
            const std::string riga = RigaDelCasoAParte(argomenti, esito);
            double lettura = 0, anteprima = 0, inizio = 0, frame = 0;
            long picco = 0;
            if (std::sscanf(riga.c_str(), "%lf %lf %lf %lf %ld", &lettura, &anteprima, &inizio, &frame, &picco) != 5) {
                std::printf("%-22s %-6s failed (exit status %d)\n", f.nome, nome.c_str(), esito);
                continue;
            }
            std::printf("%-22s %-6s %10.1f %12.1f %12.1f %10.1f %14.1f\n", f.nome, nome.c_str(), lettura, anteprima, inizio, frame,
                        picco / 1024.0);
            std::fflush(stdout);
        }
        QFile::remove(foto);
    }
    return 0;
}
