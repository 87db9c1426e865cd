#include "app/sim/Simulation.h"

#include <memory>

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
#include "game/content/GameScene.h"
#include "game/content/LevelTemplate.h"
#include "game/hazards/Enemy.h"
#include "game/level/Level.h"
#include "platform/headless/ScriptedInput.h"

namespace app {

namespace {

const char* OutcomeName(LevelTracer::Outcome outcome) {
    switch (outcome) {
        case LevelTracer::Outcome::Complete: return "complete";
        case LevelTracer::Outcome::Fail: return "fail";
        case LevelTracer::Outcome::Undecided: return "undecided";
    }
    return "undecided";
}

nlohmann::ordered_json Where(const engine::Vec3& at) {
    return {TraceWriter::Rounded(at.x, 3), TraceWriter::Rounded(at.y, 3)};
}

void WriteSummary(TraceWriter& trace, const LevelTracer& tracer) {
    nlohmann::ordered_json units = nlohmann::ordered_json::array();
    for (const auto& unit : tracer.Units()) {
        if (!unit) continue;
        auto* picture = unit->gameObject().GetComponent<engine::SpriteRenderer>();
        units.push_back({{"at", Where(unit->transform().position())},
                         {"hasLine", unit->PathAlreadyExist()},
                         {"visible", picture != nullptr && picture->enabled()}});
    }
    nlohmann::ordered_json enemies = nlohmann::ordered_json::array();
    for (const auto& enemy : tracer.Enemies()) {
        if (enemy) enemies.push_back({{"at", Where(enemy->transform().position())}});
    }
    nlohmann::ordered_json summary;
    summary["event"] = "summary";
    summary["outcome"] = OutcomeName(tracer.outcome());
    summary["t"] = TraceWriter::Rounded(trace.time());
    summary["frame"] = trace.frame();
    summary["units"] = units;
    summary["enemies"] = enemies;
    trace.Line(summary);
}

// The level with the tracer on its root ahead of the Level, so the tracer hears events first.
engine::Prefab Traced(const engine::Prefab& level, TraceWriter& trace) {
    return engine::Prefab(level.name(), [&level, &trace](engine::GameObject& root) {
        root.AddComponent<LevelTracer>(trace);
        level.Build(root);
    });
}

}  // namespace

Simulation::Result Simulation::Run(const game::LevelData& level, PointerScript script, const Settings& settings,
                                   TraceWriter& trace) {
    script.SetFramesPerSecond(settings.framesPerSecond);
    engine::LogCapture capture;
    capture.onLine = [&trace](const engine::LogLine& line) {
        trace.Event("log", {{"level", line.level == engine::LogLevel::Error ? "error" : "info"}, {"text", line.text}});
    };

    engine::Runtime runtime;
    platform::ScriptedInput input;
    runtime.SetInputSource(&input);
    game::GameScene scene = game::GameScene::Build(runtime);
    scene.Camera()->SetScreenSize(kScreenWidth, kScreenHeight);
    auto levelTemplate = std::make_unique<game::LevelTemplate>(level, game::GameArt::Standard(game::AssetsRoot()));
    const engine::Prefab traced = Traced(levelTemplate->Prefab(), trace);

    game::Level* live = scene.SpawnPrefab(traced, level);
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
        const double end = settings.seconds.value_or(
            tracer->outcome() == LevelTracer::Outcome::Undecided ? kLongestRun : std::min(kLongestRun, tracer->outcomeTime() + kAfterOutcome));
        if (time + 1e-9 >= end) break;
    }
    WriteSummary(trace, *tracer);
    result.outcome = OutcomeName(tracer->outcome());
    result.time = trace.time();
    return result;
}

}  // namespace app
