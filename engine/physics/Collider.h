#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Transform.h"
#include "engine/math/Vec3.h"

namespace engine {

class PhysicsWorld;
struct ColliderBody;

// A shape on a game object for queries and trigger contacts. It takes part while it is enabled
// on an object active in the hierarchy, and follows the object's world position, rotation and
// scale. Changes made during a frame, to the transform or through the setters, are seen by the
// next query or physics step. The physics world hears of each change as it is made (the collider
// watches its transform), so it refreshes only the colliders that changed.
class Collider : public Behaviour, private TransformWatcher {
public:
    enum class Shape { Box, Sphere, Cylinder };

    const Vec3& center() const { return center_; }  // in the object's local space
    bool isTrigger() const { return isTrigger_; }
    // False: seen by queries (rays, overlaps) only, never in a trigger contact; an area for the
    // pointer, say, that must not make what it surrounds touch more.
    bool makesContacts() const { return makesContacts_; }
    void SetCenter(const Vec3& value);
    void SetTrigger(bool value);
    void SetMakesContacts(bool value);
    Shape shape() const { return shape_; }
    Vec3 WorldCenter() const;

    void OnEnable() override;
    void OnDisable() override;

protected:
    Collider(Shape shape, const Vec3& centerValue) : center_(centerValue), shape_(shape) {}
    // Half of `size` in world units, scaled per axis by the object's lossy scale.
    Vec3 ScaledHalfExtents(const Vec3& size) const;
    // The shape's size changed: the world places it again at the next query or step.
    void ShapeChanged() { WorldChanged(); }

private:
    friend class PhysicsWorld;
    void WorldChanged() override;

    Vec3 center_;
    bool isTrigger_ = false;
    bool makesContacts_ = true;
    Shape shape_;
    // Set while the collider takes part (PhysicsWorld::Add and Remove).
    PhysicsWorld* world_ = nullptr;
    ColliderBody* body_ = nullptr;
};

}  // namespace engine
