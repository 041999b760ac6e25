// The main of the benchmarks that compose pages: the page's fonts need Qt's
// painting, which runs without any display.
#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include <cstdlib>

#include "common/X87ControlWord.h"

int main(int argc, char** argv) {
    vantorel::SetX87ControlWord();
    if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
