#pragma once

#include "engine/math/Vec3.h"

namespace engine {

class Collider;

struct RaycastHit {
    Vec3 point;
    Vec3 normal;  // unit length, pointing out of the surface that was hit
    float distance = 0;
    Collider* collider = nullptr;
};

}  // namespace engine
