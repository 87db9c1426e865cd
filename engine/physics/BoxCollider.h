#pragma once

#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider : public Collider {
public:
    explicit BoxCollider(Vec3 sizeValue = {1, 1, 1}, Vec3 centerValue = {})
        : Collider(Shape::Box, centerValue), size_(sizeValue) {}

    const Vec3& size() const { return size_; }  // full edge lengths, in the object's local space
    void SetSize(const Vec3& value) {
        size_ = value;
        ShapeChanged();
    }
    // Half the edge lengths in world units: size scaled per axis by the object's lossy scale.
    Vec3 WorldHalfExtents() const { return ScaledHalfExtents(size_); }

private:
    Vec3 size_;
};

}  // namespace engine
