/*
 * Thins pointer positions into a movement path, measuring each from the last one accepted, or from
 * the origin before the first.
 */
#include "game/level/Path.h"

namespace game {

void Path::TryAddPointToMovementPath(const engine::Vec3& newPoint) {
    const float distance = engine::Distance(newPoint, _previousFramePointForMove);
    // Written as a negation so that a NaN distance is rejected too.
    if (!(distance > _minDistanceBetweenPointForMove)) return;
    _pointsForMovement.push_back({newPoint.x, newPoint.y, _positionLineZ});
    _previousFramePointForMove = {newPoint.x, newPoint.y, kReferenceZ};
}

}  // namespace game
