#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "app/session/ScriptedPlayer.h"
#include "app/session/SessionScript.h"
#include "engine/audio/AudioBackend.h"
#include "engine/render/OutsidePictures.h"
#include "engine/runtime/Runtime.h"
#include "game/content/GameConfig.h"
#include "game/scenes/GameOutside.h"
#include "game/scenes/GameSceneBuilder.h"

namespace engine {
class InputSource;
class MainThreadQueue;
class Network;
class RenderDevice;
class ScriptedReachability;
}  // namespace engine

namespace app {

// The whole game in a window, from the start-up scene, for `loolines play` and the browser: real
// sound and picture, and either the platform's live back ends and the player's own data, or,
// with a session script, the script's world and player on stores of the script's own.
class WholeGame {
public:
    // What the game is played through: the window's input and picture, its sound, its way of
    // rasterising outside pictures, and the
    // platform's way of installing the live network back ends (the desktop's or the browser's),
    // which a script's world replaces.
    struct BackEnds {
        using NetworkInstaller =
            std::function<void(engine::Network&, engine::MainThreadQueue&, const game::GameConfig&, bool offline)>;
        using PicturesMaker = std::function<std::unique_ptr<engine::OutsidePictures>(engine::MainThreadQueue&)>;
        engine::InputSource& input;
        engine::RenderDevice& device;
        std::unique_ptr<engine::AudioBackend> audio;
        // Where adverts' pictures are rasterised: off the frame, a worker or between frames.
        PicturesMaker outsidePictures;
        NetworkInstaller installNetwork;
    };

    struct Start {
        game::GameConfig config;
        game::GameSceneSettings scene;
        bool offline = false;
        std::optional<SessionScript> script;
        game::GameSceneReadAhead gameScene;  // when valid, the game scene's files as read ahead
    };

    // Throws UsageError when the game's content cannot be used.
    WholeGame(BackEnds backEnds, const Start& start);
    ~WholeGame();
    WholeGame(const WholeGame&) = delete;
    WholeGame& operator=(const WholeGame&) = delete;

    engine::Runtime& runtime() { return runtime_; }
    void Frame(float seconds) { runtime_.Frame(seconds); }
    bool QuitAsked() const;

private:
    std::optional<game::GameOutside> Boot(const Start& start, const BackEnds::NetworkInstaller& installNetwork,
                                          game::DataError& error);

    // Before the runtime, so the services outlive the objects that use them.
    std::optional<game::GameOutside> outside_;
    engine::Runtime runtime_;
    engine::ScriptedReachability* reachability_ = nullptr;
    ScriptedPlayer input_;
};

}  // namespace app
