#pragma once

#include "game/hazards/ExplodingHazard.h"

namespace game {

// The flying bee model: explodes whoever it meets and flies on.
class BeeEnemy : public ExplodingHazard {
public:
    using ExplodingHazard::ExplodingHazard;
    HitCause Cause() const override { return HitCause::Bee; }
};

}  // namespace game
