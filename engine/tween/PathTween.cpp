/*
 * Builds its curve when the tween begins, then places the target at the eased share of the curve's
 * length.
 */
#include "engine/tween/PathTween.h"

namespace engine {

PathTween::PathTween(Transform& target, bool world, std::vector<Vec3> waypoints, double seconds, PathType type,
                     int resolution)
    : TransformTween(target, seconds),
      world_(world),
      waypoints_(std::move(waypoints)),
      type_(type),
      resolution_(resolution) {
    // One extra point for the start, which Build puts before the waypoints.
    curve_.Reserve(waypoints_.size() + 1, resolution_);
}

void PathTween::BeginOn(Transform& target) {
    // The start is read in the same space that ApplyTo writes.
    curve_.Build(world_ ? target.position() : target.localPosition(), waypoints_, type_, resolution_);
}

void PathTween::ApplyTo(Transform& target, double u) {
    const Vec3 point = curve_.PointAtFraction(u);
    if (world_) {
        target.SetPosition(point);
    } else {
        target.SetLocalPosition(point);
    }
}

}  // namespace engine
