#pragma once

#include "app/solve/Polyline.h"

namespace app {

// Makes drawing a line take longer without changing the walk: the line first goes back and forth
// across its character, closer to the start than the walk's path samples its points (0.67), so
// only the trail shows it. Drawn first, it moves the release moment later by about `seconds`.
class WaitScribble {
public:
    static constexpr float kReach = 0.45f;

    static Polyline::Points Added(const Polyline::Points& line, double seconds, double drawSpeed);
};

}  // namespace app
