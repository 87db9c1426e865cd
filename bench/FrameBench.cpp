#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "bench/BusyWalk.h"
#include "bench/ScalingLevel.h"
#include "platform/sdl/OffscreenRenderer.h"

// Under `valgrind --tool=callgrind --collect-atstart=no` only the measured frames are counted,
// and their number is printed at the end, so that a frame's instructions (the total over the
// frames) compare between builds whatever the load.
#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#define LOOLINES_COUNT_INSTRUCTIONS() CALLGRIND_TOGGLE_COLLECT
#else
#define LOOLINES_COUNT_INSTRUCTIONS()
#define RUNNING_ON_VALGRIND 0
#endif

namespace {

struct CountedFrames {
    long long frames = 0;
    ~CountedFrames() {
        if (RUNNING_ON_VALGRIND) std::fprintf(stderr, "frames counted by callgrind: %lld\n", frames);
    }
} counted;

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
        LOOLINES_COUNT_INSTRUCTIONS();
        walk.Frame();
        LOOLINES_COUNT_INSTRUCTIONS();
        ++counted.frames;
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
