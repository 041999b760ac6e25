#include <benchmark/benchmark.h>

#include "common/X87ControlWord.h"

int main(int argc, char** argv) {
    vantorel::SetX87ControlWord();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
