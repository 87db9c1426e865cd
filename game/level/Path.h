#pragma once

#include <vector>

#include "engine/math/Vec3.h"

namespace game {

// The sparse movement path sampled beside a drawn trail: a point only when the pointer is more
// than 0.7 from the last one taken. This, not the trail, is what the character walks.
class Path {
public:
    explicit Path(float positionLineZ) : _positionLineZ(positionLineZ) {}

    void TryAddPointToMovementPath(const engine::Vec3& newPoint);
    const std::vector<engine::Vec3>& Points() const { return _pointsForMovement; }

private:
    // The reference keeps depth -0.2, so on ground at z = 0 the spacing works out at about
    // 0.671 in the plane.
    static constexpr float kReferenceZ = -0.2f;

    engine::Vec3 _previousFramePointForMove{0, 0, 0};
    std::vector<engine::Vec3> _pointsForMovement;
    float _minDistanceBetweenPointForMove = 0.7f;
    float _positionLineZ;
};

}  // namespace game
