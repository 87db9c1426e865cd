#include "app/sim/Simulation.h"

#include <optional>
#include <utility>

#include "app/sim/LevelTracer.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/log/LogCapture.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Runtime.h"
#include "game/characters/Unit.h"
#include "game/content/GameArt.h"
#include "game/scenes/GameScene.h"
#include "game/scenes/LevelTemplate.h"
#include "game/hazards/Enemy.h"
#include "game/level/Level.h"
#include "platform/headless/ScriptedInput.h"

namespace app {

namespace {

// Goes through Line rather than Event, which would put the time and frame ahead of the event name;
// the JSON type keeps the keys in the order they are set here.
void WriteSummary(TraceWriter& trace, const LevelTracer& tracer) {
    const nlohmann::ordered_json level = tracer.Summary();
    nlohmann::ordered_json summary;
    summary["event"] = "summary";
    summary["outcome"] = level["outcome"];
    summary["t"] = TraceWriter::Rounded(trace.time());
    summary["frame"] = trace.frame();
    summary["units"] = level["units"];
    summary["enemies"] = level["enemies"];
    trace.Line(summary);
}

// The level with the tracer on its root ahead of the Level, so the tracer hears events first.
engine::Prefab Traced(const engine::Prefab& level, TraceWriter& trace) {
    // The builder holds both arguments by reference, so they must still be alive when the prefab
    // is spawned.
    return engine::Prefab(level.name(), [&level, &trace](engine::GameObject& root) {
        root.AddComponent<LevelTracer>(trace);
        level.Build(root);
    });
}

}  // namespace

Simulation::Result Simulation::Run(const game::LevelData& level, PointerScript script, const Settings& settings,
                                   TraceWriter& trace) {
    const game::LevelTemplate levelTemplate(level, game::GameArt::Standard(game::AssetsRoot()));
    return Run(levelTemplate, std::move(script), settings, trace);
}

Simulation::Result Simulation::Run(const game::LevelTemplate& levelTemplate, PointerScript script, const Settings& settings,
                                   TraceWriter& trace) {
    script.SetFramesPerSecond(settings.framesPerSecond);
    std::optional<engine::LogCapture> capture;
    if (settings.traceLog) {
        capture.emplace();
        capture->onLine = [&trace](const engine::LogLine& line) { trace.Log(line); };
    }

    engine::Runtime runtime;
    platform::ScriptedInput input;
    runtime.SetInputSource(&input);
    game::GameScene scene = game::GameScene::Build(runtime);
    scene.Camera()->SetScreenSize(kScreenWidth, kScreenHeight);
    const engine::Prefab traced = Traced(levelTemplate.Prefab(), trace);

    game::Level* live = scene.SpawnPrefab(traced, levelTemplate.Data());
    LevelTracer* tracer = live->gameObject().GetComponent<LevelTracer>();

    const double dt = 1.0 / settings.framesPerSecond;
    Result result;
    engine::Vec3 pointer;
    for (long long frame = 0;; ++frame) {
        const double time = static_cast<double>(frame) * dt;
        trace.SetClock(frame, time);
        const PointerScript::Frame step = script.Next(frame, time);
        engine::PlatformFrame platformFrame;
        platformFrame.focusChanges = step.focusChanges;
        if (step.position) pointer = scene.Camera()->WorldToScreenPoint({step.position->x, step.position->y, 0});
        platformFrame.pointer.position = pointer;
        if (step.down) platformFrame.pointer.Press(pointer);
        if (step.up) platformFrame.pointer.Release(pointer);
        input.Queue(platformFrame);
        runtime.Frame(frame == 0 ? 0.0f : static_cast<float>(dt));
        tracer->Poll();
        if (settings.stopAtOutcome && tracer->outcome() != LevelTracer::Outcome::Undecided) break;
        const double end = settings.seconds.value_or(
            tracer->outcome() == LevelTracer::Outcome::Undecided ? kLongestRun : std::min(kLongestRun, tracer->outcomeTime() + kAfterOutcome));
        if (time + 1e-9 >= end) break;
    }
    WriteSummary(trace, *tracer);
    trace.Close();
    result.outcome = LevelTracer::OutcomeName(tracer->outcome());
    result.time = trace.time();
    return result;
}

}  // namespace app
