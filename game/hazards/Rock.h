#pragma once

#include "game/hazards/ExplodingHazard.h"

namespace game {

// A standing stone: explodes whoever touches it; it does not block drawing.
class Rock : public ExplodingHazard {
public:
    using ExplodingHazard::ExplodingHazard;
    HitCause Cause() const override { return HitCause::Obstacle; }
};

}  // namespace game
