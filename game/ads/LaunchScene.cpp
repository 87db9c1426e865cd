/*
 * Loads the game scene unless the world's active scene index says it is already there, in which
 * case it only logs.
 */
#include "game/ads/LaunchScene.h"

#include "engine/log/Log.h"
#include "engine/runtime/Runtime.h"

namespace game {

void LaunchScene::MoveOnToGameScene(engine::Runtime& runtime) {
    engine::World& world = runtime.world();
    if (world.activeSceneIndex() == kGameScene) {
        engine::Log::Info("The game scene is already loaded; it is not loaded again.");
        return;
    }
    world.LoadScene(kGameScene);
}

}  // namespace game
