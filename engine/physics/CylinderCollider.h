#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// An upright elliptic cylinder (its axis along z) that fits a box of `size`: an oval on the x-y
// plane, size.x wide and size.y high, extruded size.z deep.
class CylinderCollider : public Collider {
public:
    explicit CylinderCollider(Vec3 sizeValue = {1, 1, 1}, Vec3 centerValue = {})
        : Collider(Shape::Cylinder, centerValue), size(sizeValue) {}

    Vec3 size;  // the box it fits, in the object's local space

    // Half the box in world units: size scaled per axis by the object's lossy scale.
    Vec3 WorldHalfExtents() const { return ScaledHalfExtents(size); }
};

}  // namespace engine
