#pragma once

#include <optional>

#include "app/session/ScriptedPlayer.h"
#include "app/session/SessionScript.h"
#include "engine/runtime/Runtime.h"
#include "game/content/GameConfig.h"
#include "game/scenes/GameOutside.h"
#include "game/scenes/GameSceneBuilder.h"

namespace engine {
class ScriptedReachability;
}

namespace app {

class GameWindow;

// The whole game in the window, from the start-up scene, for `loolines play`: real sound and
// picture, and either the desktop's back ends and the player's own data, or, with a session
// script, the script's world and player on stores of the script's own.
class WholeGame {
public:
    struct Start {
        game::GameConfig config;
        game::GameSceneSettings scene;
        bool offline = false;
        std::optional<SessionScript> script;
    };

    // Throws UsageError when the game's content cannot be used.
    WholeGame(GameWindow& window, const Start& start);
    ~WholeGame();
    WholeGame(const WholeGame&) = delete;
    WholeGame& operator=(const WholeGame&) = delete;

    engine::Runtime& runtime() { return runtime_; }
    void Frame(float seconds) { runtime_.Frame(seconds); }
    bool QuitAsked() const;

private:
    std::optional<game::GameOutside> Boot(const Start& start, game::DataError& error);

    // Before the runtime, so the services outlive the objects that use them.
    std::optional<game::GameOutside> outside_;
    engine::Runtime runtime_;
    engine::ScriptedReachability* reachability_ = nullptr;
    ScriptedPlayer input_;
};

}  // namespace app
