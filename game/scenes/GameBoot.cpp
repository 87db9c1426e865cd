#include "game/scenes/GameBoot.h"

#include <memory>

#include "engine/log/Log.h"
#include "engine/runtime/Runtime.h"
#include "game/ads/LaunchScene.h"
#include "game/content/GameArt.h"
#include "game/scenes/GameScreen.h"
#include "game/scenes/ScriptedOutside.h"
#include "game/scenes/StartupScene.h"

namespace game {

std::optional<GameOutside> GameBoot::Live(engine::Runtime& runtime, const GameConfig& config,
                                          const GameSceneSettings& scene, DataError& error,
                                          const GameSceneReadAhead& readAhead) {
    GameOutside outside = GameOutside::Create(runtime, config, GameOutside::DefaultActiveFile());
    if (!Register(runtime, config, outside, scene, error, readAhead)) return std::nullopt;
    return outside;
}

std::optional<GameOutside> GameBoot::Scripted(engine::Runtime& runtime, GameConfig config, const ScriptedWorld& world,
                                              const GameSceneSettings& scene, DataError& error,
                                              const GameSceneReadAhead& readAhead) {
    GameOutside outside = ScriptedOutside::Install(runtime, config, world, scene.assets);
    if (!Register(runtime, config, outside, scene, error, readAhead)) return std::nullopt;
    return outside;
}

bool GameBoot::Register(engine::Runtime& runtime, const GameConfig& config, const GameOutside& outside,
                        const GameSceneSettings& scene, DataError& error, const GameSceneReadAhead& readAhead) {
    auto startup = StartupScene::Load(scene.assets, error);
    if (!startup) return false;
    auto startupScene = std::make_shared<StartupScene>(std::move(*startup));
    std::shared_ptr<const GameSceneBuilder> gameScene;
    if (readAhead.valid()) {
        const GameSceneLoad& load = readAhead.get();
        gameScene = load.builder;
        if (!gameScene) error = load.error;
    } else {
        gameScene = GameSceneBuilder::Load(scene, error);
    }
    if (!gameScene) return false;
    GameScreen::Shape(runtime);
    runtime.world().RegisterScene(LaunchScene::kStartupScene, "Startup",
                                  [startupScene, config, outside](engine::Runtime& live) {
                                      startupScene->Build(live, config, outside);
                                  });
    runtime.world().RegisterScene(LaunchScene::kGameScene, "Game", [gameScene](engine::Runtime& live) {
        if (const auto fault = gameScene->Build(live)) {
            engine::Log::Error("the game scene cannot be built: {0}", fault->ToString());
        }
    });
    return true;
}

}  // namespace game
