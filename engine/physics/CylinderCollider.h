#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// An upright elliptic cylinder (its axis along z) that fits a box of `size`: an oval on the x-y
// plane, size.x wide and size.y high, extruded size.z deep.
class CylinderCollider : public Collider {
public:
    explicit CylinderCollider(Vec3 sizeValue = {1, 1, 1}, Vec3 centerValue = {})
        : Collider(Shape::Cylinder, centerValue), size_(sizeValue) {}

    const Vec3& size() const { return size_; }  // the box it fits, in the object's local space
    void SetSize(const Vec3& value) {
        size_ = value;
        ShapeChanged();
    }
    // Half the box in world units: size scaled per axis by the object's lossy scale.
    Vec3 WorldHalfExtents() const { return ScaledHalfExtents(size_); }

private:
    Vec3 size_;
};

}  // namespace engine
