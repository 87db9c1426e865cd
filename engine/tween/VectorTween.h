#pragma once

#include "engine/core/Transform.h"
#include "engine/math/Vec3.h"
#include "engine/tween/Tween.h"

namespace engine {

// Moves or scales a transform from the value it has when the tween begins to a target value.
class VectorTween : public Tween {
public:
    enum class Channel { Position, LocalPosition, LocalScale };

    VectorTween(Transform& target, Channel channel, const Vec3& to, double seconds);

protected:
    void Begin() override;
    void Apply(double u) override;

private:
    Transform& target_;
    Channel channel_;
    Vec3 from_{};
    Vec3 to_;
};

}  // namespace engine
