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
    enum class Shape { Box, Sphere };

    Vec3 center;  // in the object's local space
    bool isTrigger = false;
    // False for a backdrop that nothing reacts to (the ground under a whole level): queries still
    // see it, but it is never part of a trigger contact, so the physics step never tests it.
    bool makesContacts = true;

    void SetCenter(const Vec3& value) { center = value; }
    void SetTrigger(bool value) { isTrigger = value; }
    Shape shape() const { return shape_; }
    Vec3 WorldCenter() const;

    void OnEnable() override;
    void OnDisable() override;

protected:
    Collider(Shape shape, const Vec3& centerValue) : center(centerValue), shape_(shape) {}

private:
    Shape shape_;
};

}  // namespace engine
