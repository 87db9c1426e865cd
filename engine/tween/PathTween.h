#pragma once

#include <vector>

#include "engine/tween/PathCurve.h"
#include "engine/tween/TransformTween.h"

namespace engine {

// Moves a transform along a path that starts where the transform is when the tween begins and
// runs through the waypoints. Eased progress is a share of the path length, so Ease::Linear
// walks at constant speed; overshooting eases stop at the ends.
class PathTween : public TransformTween {
public:
    PathTween(Transform& target, bool world, std::vector<Vec3> waypoints, double seconds, PathType type,
              int resolution);

    const PathCurve& curve() const { return curve_; }

protected:
    void BeginOn(Transform& target) override;
    void ApplyTo(Transform& target, double u) override;

private:
    bool world_;
    std::vector<Vec3> waypoints_;
    PathType type_;
    int resolution_;
    PathCurve curve_;
};

}  // namespace engine
