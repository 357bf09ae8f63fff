/*
 * Runs the benchmarks linked into the program, keeping log messages below a warning out of their
 * output; an unknown argument ends it with code 1.
 */
#include <benchmark/benchmark.h>

#include "engine/core/log.h"

int main(int argc, char** argv) {
    lantern::SetLogLevel(lantern::LogLevel::Warning);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
