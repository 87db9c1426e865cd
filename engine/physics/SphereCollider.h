#pragma once

#include "engine/physics/Collider.h"

namespace engine {

class SphereCollider : public Collider {
public:
    explicit SphereCollider(float radiusValue = 0.5f, Vec3 centerValue = {})
        : Collider(Shape::Sphere, centerValue), radius_(radiusValue) {}

    float radius() const { return radius_; }  // in the object's local space
    void SetRadius(float value) {
        radius_ = value;
        ShapeChanged();
    }
    // The radius in world units: a sphere stays round, so it grows with the largest scale axis.
    float WorldRadius() const;

private:
    float radius_;
};

}  // namespace engine
