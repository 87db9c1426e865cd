#pragma once

#include <vector>

#include "app/solve/RoutePlanner.h"
#include "game/content/LevelData.h"

namespace app {

// A cheap stand-in for the game's walk, used to drop hopeless combinations before the real game
// plays them: every character walks its route in the same 2 s at its own constant speed.
class WalkModel {
public:
    // Whether the characters keep apart all the way and every gate walked through has had its
    // lever touched by someone earlier.
    static bool Plausible(const game::LevelData& level, const std::vector<const RoutePlanner::Route*>& routes);
};

}  // namespace app
