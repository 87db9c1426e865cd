#pragma once

#include "game/hazards/ExplodingHazard.h"

namespace game {

// A standing wall: explodes whoever touches it, and (on the barrier layer) blocks drawing.
class Wall : public ExplodingHazard {
public:
    using ExplodingHazard::ExplodingHazard;
    HitCause Cause() const override { return HitCause::Obstacle; }
};

}  // namespace game
