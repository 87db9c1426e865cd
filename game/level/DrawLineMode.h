#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Ray.h"
#include "engine/physics/Layers.h"
#include "engine/physics/RaycastHit.h"

namespace game {

// One way of handling a drawing step of a line. Every point a mode produces lies in the line
// plane z = -0.05, just in front of the ground.
class DrawLineMode : public engine::Behaviour {
public:
    static constexpr float kPointerRayLength = 100.0f;

    float PositionLineZ() const { return _positionLineZ; }
    virtual void Draw(const engine::Ray& ray, engine::RaycastHit& hit) = 0;

protected:
    // The pointer's first hit along the ray, over every layer but the ignore-ray one.
    bool CastPointer(const engine::Ray& ray, engine::RaycastHit& hit) const;
    // Whether a barrier in `barriers` lies on the straight way between the pointer's point and
    // the trail, or under the pointer's point itself. A line test that starts inside a collider,
    // or on its face, does not report it: the test runs both ways, and a point within (or on) a
    // barrier is blocked as such, or a trail that reached a barrier's face exactly could step on
    // through it (the field's edges lie on whole coordinates).
    bool WayBlocked(const engine::Vec3& pointer, const engine::Vec3& trail, engine::LayerMask barriers) const;

    float _positionLineZ = -0.05f;
};

}  // namespace game
