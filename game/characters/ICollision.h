#pragma once

#include "engine/math/Vec3.h"
#include "game/characters/HitCause.h"

namespace game {

// What a character can run into. A character's contact detector looks for it on the touched
// collider's own object and passes the character's world position.
class ICollision {
public:
    virtual ~ICollision() = default;
    virtual void OnCollisionAction(const engine::Vec3& collisionObjectPosition) = 0;
    // What a character that touches this has run into.
    virtual HitCause Cause() const = 0;
};

}  // namespace game
