#pragma once

#include "engine/render/ParticleEffect.h"

namespace game {

// The game's particle bursts.
class ParticlePresets {
public:
    // Paper strips thrown up in bright colours, tumbling down: a character's arrival.
    static engine::ParticleEffect::Settings Confetti();
    // A quick ring of hot sparks that slow down, shrink and fade: a character hit.
    static engine::ParticleEffect::Settings Explosion();
};

}  // namespace game
