#include <benchmark/benchmark.h>

#include <thread>

#include "app/solve/Solver.h"
#include "bench/BusyWalk.h"
#include "game/content/LevelFile.h"

namespace {

// A whole search, from level to chosen solution, on `threads` cores. The rate counter is the
// search speed: seconds of game played per second of wall time.
void BM_Solve(benchmark::State& state) {
    game::DataError error;
    const auto level = game::LevelFile::Load(bench::BusyWalk::LevelPath("solve.json"), error);
    if (!level) {
        state.SkipWithError(error.ToString().c_str());
        return;
    }
    const auto threads = static_cast<unsigned>(state.range(0));
    double played = 0.0;
    long long attempts = 0;
    for (auto _ : state) {
        const app::Solver::Result result = app::Solver::Solve(*level, {30.0, threads});
        if (!result.found) {
            state.SkipWithError("no solution found");
            break;
        }
        played += result.simulatedSeconds;
        attempts += result.attempts;
    }
    state.counters["played_s_per_s"] = benchmark::Counter(played, benchmark::Counter::kIsRate);
    state.counters["attempts"] = benchmark::Counter(static_cast<double>(attempts), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_Solve)->Arg(1)->Arg(static_cast<long>(std::max(1u, std::thread::hardware_concurrency())))
    ->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
