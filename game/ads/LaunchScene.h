#pragma once

namespace engine {
class Runtime;
}

namespace game {

// The move from the start-up scene to the game scene. Several parts of the launch can ask for
// it (the ad service, the update checks and their dialogs); it happens once: a request made
// while the game scene is already the active one is logged and ignored, so the game the player
// has started is never rebuilt under them.
class LaunchScene {
public:
    static constexpr int kStartupScene = 0;
    static constexpr int kGameScene = 1;

    static void MoveOnToGameScene(engine::Runtime& runtime);
};

}  // namespace game
