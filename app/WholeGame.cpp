#include "app/WholeGame.h"

#include <algorithm>
#include <memory>

#include "app/GameWindow.h"
#include "app/UsageError.h"
#include "engine/audio/AudioSystem.h"
#include "engine/log/Log.h"
#include "engine/net/Network.h"
#include "engine/net/ScriptedReachability.h"
#include "engine/render/Renderer.h"
#include "engine/storage/Stores.h"
#include "game/scenes/GameBoot.h"
#include "platform/desktop/DesktopNetwork.h"
#include "platform/sdl/SdlMixerBackend.h"
#include "platform/sdl/SdlOutsidePictures.h"

namespace app {

namespace {

// The window's fixed clock: GameWindow::kFixedFrameSeconds.
constexpr int kScriptFramesPerSecond = 60;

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

WholeGame::WholeGame(GameWindow& window, const Start& start)
    : input_(runtime_, ScriptOf(start), kScriptFramesPerSecond, LoggingHooks(reachability_),
             &window.window()) {
    runtime_.SetInputSource(&input_);
    runtime_.renderer().SetDevice(&window.device());
    // Adverts' pictures are rasterised on a worker: a costly one never holds up a frame.
    runtime_.renderer().SetOutsidePictures(std::make_unique<platform::SdlOutsidePictures>(runtime_.mainThread()));
    runtime_.audio().SetBackend(std::make_unique<platform::SdlMixerBackend>());
    game::DataError error;
    outside_ = Boot(start, error);
    if (!outside_) throw UsageError(error.ToString());
    runtime_.world().LoadSceneNow(0);
}

WholeGame::~WholeGame() = default;

std::optional<game::GameOutside> WholeGame::Boot(const Start& start, game::DataError& error) {
    if (!start.script) {
        const game::GameConfig& config = start.config;
        platform::DesktopNetwork::Install(runtime_.network(), runtime_.mainThread(), config.limits, start.offline,
                                          config.version);
        return game::GameBoot::Live(runtime_, config, start.scene, error);
    }
    // A script plays on stores of its own, as a session does: it never changes a player's data.
    const SessionScript::World& world = start.script->world;
    engine::UseStoresInMemory(world.save, world.prefs);
    auto reachability = std::make_unique<engine::ScriptedReachability>(world.outside.network && !start.offline);
    reachability_ = reachability.get();
    runtime_.network().SetReachability(std::move(reachability));
    return game::GameBoot::Scripted(runtime_, start.config, world.outside, start.scene, error);
}

bool WholeGame::QuitAsked() const {
    const auto& keys = input_.keysPressed();
    return runtime_.quitRequested() || std::ranges::find(keys, engine::Key::Escape) != keys.end();
}

}  // namespace app
