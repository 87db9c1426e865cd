/*
 * Calls UseGameDataFolder before any benchmark runs, and exits with 1 on arguments the benchmark
 * library does not recognise.
 */
#include <benchmark/benchmark.h>

#include "game/content/GameDataFolder.h"

int main(int argc, char** argv) {
    game::UseGameDataFolder();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
