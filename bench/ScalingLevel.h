#pragma once

#include "game/content/LevelData.h"

namespace bench {

// N characters, each in a column of its own with its toilet, an enemy that chases it, a car and
// a bee, eight columns to a row. The solution walks every character straight up, so all of them
// walk and every enemy chases while the benchmark measures; nobody meets anybody. Made in code:
// 64 characters is more than a level file may hold.
game::LevelData ScalingLevel(int count);

}  // namespace bench
