#pragma once

#include <memory>
#include <vector>

#include "engine/core/Ref.h"

namespace game {

class Enemy;
class Unit;

// The level's character and enemy lists are shared list objects: the level fills them and the
// play controller reads the very same lists.
using UnitList = std::vector<engine::Ref<Unit>>;
using EnemyList = std::vector<engine::Ref<Enemy>>;
using SharedUnitList = std::shared_ptr<UnitList>;
using SharedEnemyList = std::shared_ptr<EnemyList>;

}  // namespace game
