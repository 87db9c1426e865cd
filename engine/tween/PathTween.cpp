#include "engine/tween/PathTween.h"

#include "engine/core/GameObject.h"

namespace engine {

PathTween::PathTween(Transform& target, bool world, std::vector<Vec3> waypoints, double seconds, PathType type,
                     int resolution)
    : Tween(seconds, &target.gameObject()),
      target_(target),
      world_(world),
      waypoints_(std::move(waypoints)),
      type_(type),
      resolution_(resolution) {
    curve_.Reserve(waypoints_.size() + 1, resolution_);
}

void PathTween::Begin() {
    curve_.Build(world_ ? target_.position() : target_.localPosition(), waypoints_, type_, resolution_);
}

void PathTween::Apply(double u) {
    const Vec3 point = curve_.PointAtFraction(u);
    if (world_) {
        target_.SetPosition(point);
    } else {
        target_.SetLocalPosition(point);
    }
}

}  // namespace engine
