// The settings and folders every benchmark program shares (the Google Benchmark one and the
// photo-logo table).
#include "BenchComune.h"

#include "platform/CartelleUtente.h"
#include "project/PresetIntro.h"
#include "project/TabellaImmagini.h"
#include "render/Casuale.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

namespace {
QTemporaryDir* cartellaTemporanea = nullptr;
}

// Deleting the QTemporaryDir removes the folder and everything written under it. Resetting the
// pointer lets a later PreparaCartelleBench make a fresh one.
void LiberaCartelleBench() {
    delete cartellaTemporanea;
    cartellaTemporanea = nullptr;
}

void PreparaCartelleBench() {
    // The folders are set up once per process. Later calls only reseed, so each benchmark starts
    // from the same random sequence.
    if (!cartellaTemporanea) {
        cartellaTemporanea = new QTemporaryDir();
        const QString base = cartellaTemporanea->path();
        ImpostaCartelleUtente(base + QStringLiteral("/dati"), base + QStringLiteral("/documenti"),
                              QCoreApplication::applicationDirPath());
        // mkpath also makes any missing parents, so the frames folder exists before a render
        // writes into it.
        QDir().mkpath(PercorsoOutput + QStringLiteral("/Video/Frames"));
    }
    FissaSemeCasuale(12345);
}

ImpostazioniProgetto ImpostazioniBench(bool pesanti, int intro) {
    PreparaCartelleBench();
    ImpostazioniProgetto imp;
    for (int s = 0; s < NumeroSlotPredefiniti; ++s)
        imp.TabellaImmagini[static_cast<size_t>(s)] = PercorsoPredefinitoImmagine(s, CartellaProgramma);
    imp.IntroLista = intro;
    // The logo is the fifth slot of the image table, just filled in by the loop above.
    imp.Logo = imp.TabellaImmagini[4];
    if (pesanti) ApplicaLookPesante(imp);
    return imp;
}

void ApplicaLookPesante(ImpostazioniProgetto& imp) {
    imp.FontGlowCheck = true;
    imp.FontGlowSize = 30;
    imp.FontShadowCheck = true;
    imp.FontShadowSize = 30;
    imp.SfondoCheckSfondoColorato = false;
    imp.SfondoCheckSfondoFlares = true;
    imp.Enfatizzare = true;
}

ImpostazioniProgetto ImpostazioniIntroBench(int intro, bool pesanti) {
    ImpostazioniProgetto imp = ImpostazioniBench(false, intro);
    ImpostaPredefinitiIntro(imp);
    if (pesanti) ApplicaLookPesante(imp);
    // The logo is read only after the preset and the look have been applied to the table.
    const QString logo = imp.TabellaImmagini[4];
    imp.Intro2LogoDaUtilizzare = imp.Intro3LogoDaUtilizzare = logo;
    imp.Intro4LogoDaUtilizzare = imp.Intro5LogoDaUtilizzare = logo;
    imp.UsaJpg = true;
    imp.ProgettoRisoluzione = 2;
    return imp;
}

QString CartellaPngBench() {
    return qEnvironmentVariable("QUENVOX_BENCH_PNG");
}

