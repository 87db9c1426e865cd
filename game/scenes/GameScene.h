#pragma once

#include "engine/core/Ref.h"
#include "engine/render/Camera.h"

namespace engine {
class GameObject;
class Runtime;
}  // namespace engine

namespace engine {
class Prefab;
}

namespace game {

struct LevelData;
class GameStateHandler;
class Level;
class LevelTemplate;
class MouseInput;
class SpawnerLines;

// The play scene: a camera, the pointer reader, the line spawner, the play controller and a
// holder for the live level, wired together.
class GameScene {
public:
    static GameScene Build(engine::Runtime& runtime);

    // Replaces the live level (if any) with a fresh copy of the template and hands its lists to
    // the play controller; the camera frames the level's view.
    Level* Spawn(const LevelTemplate& level);
    // The same for a prefab made from a level's template (wrapped with extra parts, say).
    Level* SpawnPrefab(const engine::Prefab& prefab, const LevelData& data);
    void DestroyLevel();

    engine::Camera* Camera() const { return camera_.Get(); }
    game::MouseInput* MouseInput() const { return mouseInput_.Get(); }
    game::SpawnerLines* SpawnerLines() const { return spawnerLines_.Get(); }
    game::GameStateHandler* GameStateHandler() const { return gameStateHandler_.Get(); }
    Level* LiveLevel() const { return level_.Get(); }

private:
    engine::Runtime* runtime_ = nullptr;
    engine::Ref<engine::Camera> camera_;
    engine::Ref<game::MouseInput> mouseInput_;
    engine::Ref<game::SpawnerLines> spawnerLines_;
    engine::Ref<game::GameStateHandler> gameStateHandler_;
    engine::Ref<engine::GameObject> holder_;
    engine::Ref<Level> level_;
};

}  // namespace game
