#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A collider whose shape fits a box of `size`: a box, or an upright cylinder.
class SizedCollider : public Collider {
public:
    const Vec3& size() const { return size_; }  // in the object's local space
    void SetSize(const Vec3& value) {
        size_ = value;
        ShapeChanged();
    }
    // Half the box in world units: size scaled per axis by the object's lossy scale.
    Vec3 WorldHalfExtents() const { return ScaledHalfExtents(size_); }

protected:
    SizedCollider(Shape shape, const Vec3& sizeValue, const Vec3& centerValue)
        : Collider(shape, centerValue), size_(sizeValue) {}

private:
    Vec3 size_;
};

}  // namespace engine
