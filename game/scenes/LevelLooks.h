#pragma once

#include <memory>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "game/content/GameArt.h"

namespace game {

// The art every level is built with, its animator controllers read. One is shared by all the
// levels of an index, so each controller file is read once however many levels there are.
struct LevelLooks {
    GameArt art;
    // As art.unitSkins; an entry is null when its file could not be read (logged).
    std::vector<std::shared_ptr<const engine::AnimatorController>> unitControllers;
    std::shared_ptr<const engine::AnimatorController> enemyController;

    static std::shared_ptr<const LevelLooks> Load(GameArt art);
};

}  // namespace game
