#include "engine/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"

namespace engine {

float SphereCollider::WorldRadius() const {
    const Vec3 scale = transform().lossyScale();
    return std::fabs(radius_) * std::max({std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)});
}

}  // namespace engine
