#include <benchmark/benchmark.h>

#include <optional>
#include <stdexcept>
#include <string>

#include "app/GameLaunch.h"
#include "app/session/SessionCommand.h"
#include "app/session/SessionRunner.h"
#include "app/session/SessionScript.h"
#include "bench/BusyWalk.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "game/characters/Unit.h"
#include "game/characters/UnitMovement.h"
#include "game/level/Level.h"

namespace {

std::string SessionScriptPath(const std::string& name) { return std::string(LOOLINES_BENCH_SESSIONS) + "/" + name; }

app::SessionScript LoadScript(const std::string& name) {
    game::DataError error;
    auto script = app::SessionScript::Load(SessionScriptPath(name), error);
    if (!script) throw std::runtime_error(error.ToString());
    return *script;
}

// The whole game headless as `loolines session` runs it, trace and all (into no file).
struct GameRun {
    explicit GameRun(const std::string& name, bool drawing = true)
        : script(LoadScript(name)),
          config(app::GameLaunch::Config(std::nullopt)),
          scene(app::GameLaunch::SceneSettings(config, script.world.levels)) {
        settings.drawing = drawing;
        settings.seconds = app::SessionRunner::kLongestRun;
    }
    app::SessionRunner::Boot Boot() { return app::SessionCommand::GameFromStart(config, scene, fault); }

    app::SessionScript script;
    game::GameConfig config;
    game::GameSceneSettings scene;
    app::SessionRunner::Settings settings;
    std::optional<game::DataError> fault;
};

// Launch, menu, three won levels (each with the won panel, the new-skin award and Next): 20.5 s
// of game time. The counter gives simulated seconds per real second.
void BM_SessionThreeLevels(benchmark::State& state) {
    engine::Log::SetStandardErrorEnabled(false);
    GameRun run("three-levels.json");
    run.settings.seconds = 20.5;
    int won = 0;
    for (auto _ : state) {
        app::TraceWriter trace(nullptr);
        trace.KeepLines();
        if (!app::SessionRunner::Run(run.script, run.settings, run.Boot(), trace)) {
            state.SkipWithError(("the game did not start: " + (run.fault ? run.fault->ToString() : std::string("?"))).c_str());
            break;
        }
        won = 0;
        for (const auto& line : trace.keptLines()) won += line.value("event", std::string()) == "LevelComplete" ? 1 : 0;
        if (won != 3) {
            state.SkipWithError(("the session won " + std::to_string(won) + " levels, not 3").c_str());
            break;
        }
    }
    state.counters["faster_than_real_time"] = benchmark::Counter(run.settings.seconds, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_SessionThreeLevels)->Unit(benchmark::kMillisecond);

game::Level* LiveLevel(engine::Runtime& runtime) {
    const auto levels = runtime.world().FindObjectsOfType<game::Level>();
    return levels.empty() ? nullptr : levels.front();
}

bool Walking(const game::Level* level) {
    if (level == nullptr || level->OutcomeDecided()) return false;
    for (const auto& unit : *level->Units()) {
        const game::UnitMovement* movement = unit ? unit->UnitMovement() : nullptr;
        if (movement == nullptr || !movement->IsWalking()) return false;
    }
    return true;
}

// One frame of the busy level's walk inside the whole game (menus, overlay, hidden panels,
// services, advert views), without drawing: to set beside BM_BusyLevelFrame, the same frame with
// the level alone. The session gets there (launch, Play, the solution drawn); the measured frames
// are the runtime's own, without the session's trace.
void BM_BusyLevelFrameInGame(benchmark::State& state) {
    engine::Log::SetStandardErrorEnabled(false);
    GameRun run("busy-in-game.json", false);
    app::TraceWriter trace(nullptr);
    std::unique_ptr<app::SessionRunner> game;
    engine::Ref<game::Level> level;
    double walks = 0;
    for (auto _ : state) {
        if (!Walking(level.Get())) {
            state.PauseTiming();
            level.Reset();
            game.reset();
            game = std::make_unique<app::SessionRunner>(run.script, run.settings, run.Boot(), trace);
            for (int frame = 0; frame < 60 * 120 && !Walking(level.Get()); ++frame) {
                game->Frame();
                level = LiveLevel(game->runtime());
            }
            if (!Walking(level.Get())) {
                state.SkipWithError("the busy level never started walking in the game");
                break;
            }
            ++walks;
            state.ResumeTiming();
        }
        game->runtime().Frame(1.0f / 60.0f);
    }
    state.counters["walks"] = walks;
}
BENCHMARK(BM_BusyLevelFrameInGame)->Unit(benchmark::kMicrosecond);

}  // namespace
