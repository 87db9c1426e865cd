#pragma once

#include <vector>

#include "app/solve/RoutePlanner.h"
#include "game/content/LevelData.h"

namespace app {

// A cheap stand-in for the game's walk, used to drop hopeless combinations before the real game
// plays them: every character walks its route in the same 2 s at its own constant speed.
class WalkModel {
public:
    // Whether two characters walking these routes keep apart all the way.
    static bool Apart(const RoutePlanner::Route& a, const RoutePlanner::Route& b);
    // Whether every gate walked through has had its lever touched by someone earlier.
    static bool GatesOpenInTime(const game::LevelData& level, const std::vector<const RoutePlanner::Route*>& routes);
    // Where a walker of these points stands at each step, the start and the end included.
    static Polyline::Points Walk(const Polyline::Points& points);

private:
    static constexpr double kWalkSeconds = 2.0;
    static constexpr int kSteps = 50;

    // A route's walk as kept with it, or worked out when it was made without one.
    static engine::Vec2 At(const RoutePlanner::Route& route, int step);
};

}  // namespace app
