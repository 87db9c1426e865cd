#include "game/scenes/GameScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/runtime/Runtime.h"
#include "game/scenes/LevelTemplate.h"
#include "game/scenes/LineTemplate.h"
#include "game/level/GameStateHandler.h"
#include "game/level/Level.h"
#include "game/level/MouseInput.h"
#include "game/level/SpawnerLines.h"

namespace game {

namespace {
constexpr float kCameraDistance = 10.0f;
}

GameScene GameScene::Build(engine::Runtime& runtime) {
    GameScene scene;
    scene.runtime_ = &runtime;
    engine::World& world = runtime.world();
    auto& cameraObject = world.CreateObject("Main Camera");
    cameraObject.transform().SetPosition({0, 0, -kCameraDistance});
    scene.camera_ = cameraObject.AddComponent<engine::Camera>();
    scene.mouseInput_ = world.CreateObject("MouseInput").AddComponent<game::MouseInput>();
    scene.spawnerLines_ = world.CreateObject("SpawnerLines").AddComponent<game::SpawnerLines>(LineTemplate());
    scene.gameStateHandler_ = world.CreateObject("GameStateHandler")
                                  .AddComponent<game::GameStateHandler>(*scene.mouseInput_, *scene.spawnerLines_, *scene.camera_);
    scene.holder_ = world.CreateObject("LevelHolder");
    return scene;
}

Level* GameScene::Spawn(const LevelTemplate& level) { return SpawnPrefab(level.Prefab(), level.Data()); }

// The level's own LevelView frames the camera as the copy comes to life.
Level* GameScene::SpawnPrefab(const engine::Prefab& prefab, const LevelData& /*data*/) {
    DestroyLevel();
    engine::GameObject& copy = runtime_->world().Instantiate(prefab, holder_.Get());
    level_ = copy.GetComponent<Level>();
    if (level_) {
        gameStateHandler_->SetUnitsList(level_->Units());
        gameStateHandler_->SetEnemiesList(level_->Enemies());
        gameStateHandler_->SetLevel(level_.Get());
    }
    return level_.Get();
}

void GameScene::DestroyLevel() {
    if (gameStateHandler_) gameStateHandler_->DestroyAllLines();
    if (level_) {
        // Destruction waits for the end of a frame; switched off now, the old copy's characters
        // and hazards cannot touch a new copy standing on the same spots meanwhile.
        level_->gameObject().SetActive(false);
        runtime_->world().Destroy(level_->gameObject());
    }
    level_.Reset();
}

}  // namespace game
