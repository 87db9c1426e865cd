/*
 * Works out a box's world half extents; the absolute values keep them non-negative under a
 * mirrored scale.
 */
#include "engine/physics/BoxCollider.h"

#include <cmath>

#include "engine/core/Transform.h"

namespace engine {

Vec3 BoxCollider::WorldHalfExtents() const {
    const Vec3 scaled = Vec3::Scale(size, transform().lossyScale());
    return {std::fabs(scaled.x) * 0.5f, std::fabs(scaled.y) * 0.5f, std::fabs(scaled.z) * 0.5f};
}

}  // namespace engine
