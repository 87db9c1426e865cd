#include "app/WholeGame.h"

#include <algorithm>
#include <memory>

#include "app/UsageError.h"
#include "engine/audio/AudioSystem.h"
#include "engine/log/Log.h"
#include "engine/net/Network.h"
#include "engine/net/ScriptedReachability.h"
#include "engine/render/Renderer.h"
#include "engine/storage/Stores.h"
#include "game/scenes/GameBoot.h"

namespace app {

namespace {

// The window's fixed clock (GameWindow::kFixedFrameSeconds, and the browser's).
constexpr int kScriptFramesPerSecond = 60;

// Takes the pointer by reference because it is still null when the input is built; the hook looks
// at it on each call and so sees what Boot stored there. Without a script it stays null and the
// hook does nothing.
ScriptedPlayer::Hooks LoggingHooks(engine::ScriptedReachability*& reachability) {
    return {[](const std::string& name) { engine::Log::Info("Script: no active object named {0} to click", name); },
            [&reachability](bool reachable) {
                if (reachability != nullptr) reachability->Set(reachable);
            }};
}

std::optional<PointerScript> ScriptOf(const WholeGame::Start& start) {
    if (!start.script) return std::nullopt;
    return PointerScript(start.script->actions);
}

}  // namespace

WholeGame::WholeGame(BackEnds backEnds, const Start& start)
    : input_(runtime_, ScriptOf(start), kScriptFramesPerSecond, LoggingHooks(reachability_), &backEnds.input) {
    runtime_.SetInputSource(&input_);
    runtime_.renderer().SetDevice(&backEnds.device);
    runtime_.renderer().SetOutsidePictures(backEnds.outsidePictures(runtime_.mainThread()));
    runtime_.audio().SetBackend(std::move(backEnds.audio));
    game::DataError error;
    outside_ = Boot(start, backEnds.installNetwork, error);
    if (!outside_) throw UsageError(error.ToString());
    runtime_.world().LoadSceneNow(0);
}

WholeGame::~WholeGame() = default;

std::optional<game::GameOutside> WholeGame::Boot(const Start& start, const BackEnds::NetworkInstaller& installNetwork,
                                                 game::DataError& error) {
    if (!start.script) {
        installNetwork(runtime_.network(), runtime_.mainThread(), start.config, start.offline);
        return game::GameBoot::Live(runtime_, start.config, start.scene, error, start.gameScene);
    }
    // A script plays on stores of its own, as a session does: it never changes a player's data.
    const SessionScript::World& world = start.script->world;
    engine::UseStoresInMemory(world.save, world.prefs);
    auto reachability = std::make_unique<engine::ScriptedReachability>(world.outside.network && !start.offline);
    reachability_ = reachability.get();
    runtime_.network().SetReachability(std::move(reachability));
    return game::GameBoot::Scripted(runtime_, start.config, world.outside, start.scene, error, start.gameScene);
}

bool WholeGame::QuitAsked() const {
    const auto& keys = input_.keysPressed();
    return runtime_.quitRequested() || std::ranges::find(keys, engine::Key::Escape) != keys.end();
}

}  // namespace app
