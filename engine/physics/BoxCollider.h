#pragma once

#include "engine/physics/SizedCollider.h"

namespace engine {

// `size` is the box's full edge lengths.
class BoxCollider : public SizedCollider {
public:
    explicit BoxCollider(Vec3 sizeValue = {1, 1, 1}, Vec3 centerValue = {})
        : SizedCollider(Shape::Box, sizeValue, centerValue) {}
};

}  // namespace engine
