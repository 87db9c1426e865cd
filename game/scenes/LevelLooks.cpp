#include "game/scenes/LevelLooks.h"

#include "engine/log/Log.h"

namespace game {

namespace {
std::shared_ptr<const engine::AnimatorController> LoadController(const std::string& path) {
    std::string error;
    auto controller = engine::AnimatorController::LoadFile(path, &error);
    if (!controller) engine::Log::Error("Animator controller {0} not loaded: {1}", path, error);
    return controller;
}
}  // namespace

std::shared_ptr<const LevelLooks> LevelLooks::Load(GameArt art) {
    auto looks = std::make_shared<LevelLooks>();
    looks->art = std::move(art);
    for (const auto& path : looks->art.unitControllers) looks->unitControllers.push_back(LoadController(path));
    looks->enemyController = LoadController(looks->art.enemyController);
    return looks;
}

}  // namespace game
