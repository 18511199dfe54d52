// The benchmark program: Google Benchmark over a GUI application (fonts need one).
// QUENVOX_BENCH_PNG=<folder> also writes the rendered frames there as PNG.
#include "BenchComune.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication applicazione(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    StampaTabellaAnteprima();
    StampaTabellaFaseFrame();
    benchmark::Shutdown();
    LiberaCartelleBench();
    return 0;
}
