#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Vec3.h"

namespace engine {

// A shape on a game object for queries and trigger contacts. It takes part while it is enabled
// on an object active in the hierarchy, and follows the object's world position, rotation and
// scale. Changes made during a frame, to the transform or to these fields directly, are seen by
// the next query or physics step.
class Collider : public Behaviour {
public:
    enum class Shape { Box, Sphere, Cylinder };

    Vec3 center;  // in the object's local space
    bool isTrigger = false;
    // False: seen by queries (rays, overlaps) only, never in a trigger contact; an area for the
    // pointer, say, that must not make what it surrounds touch more.
    bool makesContacts = true;

    void SetCenter(const Vec3& value) { center = value; }
    void SetTrigger(bool value) { isTrigger = value; }
    void SetMakesContacts(bool value) { makesContacts = value; }
    Shape shape() const { return shape_; }
    Vec3 WorldCenter() const;

    void OnEnable() override;
    void OnDisable() override;

protected:
    Collider(Shape shape, const Vec3& centerValue) : center(centerValue), shape_(shape) {}
    // Half of `size` in world units, scaled per axis by the object's lossy scale.
    Vec3 ScaledHalfExtents(const Vec3& size) const;

private:
    Shape shape_;
};

}  // namespace engine
