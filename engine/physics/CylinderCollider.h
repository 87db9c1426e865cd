#pragma once

#include "engine/physics/SizedCollider.h"

namespace engine {

// An upright elliptic cylinder (its axis along z) that fits a box of `size`: an oval on the x-y
// plane, size.x wide and size.y high, extruded size.z deep.
class CylinderCollider : public SizedCollider {
public:
    explicit CylinderCollider(Vec3 sizeValue = {1, 1, 1}, Vec3 centerValue = {})
        : SizedCollider(Shape::Cylinder, sizeValue, centerValue) {}
};

}  // namespace engine
