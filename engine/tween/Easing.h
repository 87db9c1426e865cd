#pragma once

#include "engine/tween/TweenTypes.h"

namespace engine {

// The eased value of a normalised time t in [0, 1]. Exactly 0 at 0 and exactly 1 at 1, so that a
// tween lands on its end value; OutBack overshoots 1 in between.
double ApplyEase(Ease ease, double t);

}  // namespace engine
