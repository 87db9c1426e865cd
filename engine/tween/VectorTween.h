#pragma once

#include "engine/math/Vec3.h"
#include "engine/tween/TransformTween.h"

namespace engine {

// Moves or scales a transform from the value it has when the tween begins to a target value.
class VectorTween : public TransformTween {
public:
    enum class Channel { Position, LocalPosition, LocalScale };

    VectorTween(Transform& target, Channel channel, const Vec3& to, double seconds);

protected:
    void BeginOn(Transform& target) override;
    void ApplyTo(Transform& target, double u) override;

private:
    Channel channel_;
    Vec3 from_{};
    Vec3 to_;
};

}  // namespace engine
