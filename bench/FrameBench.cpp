#include <benchmark/benchmark.h>

#include <string>

#include "bench/BusyWalk.h"
#include "bench/ScalingLevel.h"
#include "platform/sdl/OffscreenRenderer.h"

namespace {

// One iteration is one frame of the walk. Between walks the level is played again from a fresh
// copy with the clock stopped, so building the level and drawing its lines never count.
void MeasureWalk(benchmark::State& state, bench::BusyWalk& walk) {
    double walks = 0;
    for (auto _ : state) {
        if (!walk.Walking()) {
            state.PauseTiming();
            walk.Restart();
            ++walks;
            const auto chasing = static_cast<std::size_t>(walk.Chasing());
            if (!walk.Walking() || chasing != walk.EnemyCount()) {
                state.SkipWithError(("the walk did not start with every enemy chasing: " + std::to_string(chasing) +
                                     " of " + std::to_string(walk.EnemyCount()))
                                        .c_str());
                break;
            }
            state.ResumeTiming();
        }
        walk.Frame();
        if (walk.Lost()) {
            state.SkipWithError("the busy level was lost during the walk");
            break;
        }
    }
    state.counters["walks"] = walks;
}

// Frame callbacks, physics steps and contacts, tweens: everything but drawing.
void BM_BusyLevelFrame(benchmark::State& state) {
    bench::BusyWalk walk(bench::BusyWalk::LevelPath("busy.json"));
    MeasureWalk(state, walk);
}
BENCHMARK(BM_BusyLevelFrame)->Unit(benchmark::kMicrosecond);

// The same frames drawn at the phone's reference resolution by SDL's software renderer.
void BM_BusyLevelFrameDrawn(benchmark::State& state) {
    platform::OffscreenRenderer offscreen(1080, 1920);
    bench::BusyWalk walk(bench::BusyWalk::LevelPath("busy.json"), &offscreen.device());
    MeasureWalk(state, walk);
}
BENCHMARK(BM_BusyLevelFrameDrawn)->Unit(benchmark::kMicrosecond);

// The cost of a frame against the number of characters, each with an enemy that chases it, a
// car and a bee (bench::ScalingLevel): it should grow in a straight line.
void BM_ScalingFrame(benchmark::State& state) {
    bench::BusyWalk walk(bench::ScalingLevel(static_cast<int>(state.range(0))));
    MeasureWalk(state, walk);
    state.counters["per_character_us"] =
        benchmark::Counter(static_cast<double>(state.range(0)), benchmark::Counter::kIsIterationInvariantRate |
                                                                     benchmark::Counter::kInvert);
}
BENCHMARK(BM_ScalingFrame)->Arg(1)->Arg(4)->Arg(16)->Arg(64)->Unit(benchmark::kMicrosecond);

}  // namespace
