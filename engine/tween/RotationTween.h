#pragma once

#include "engine/math/Quat.h"
#include "engine/tween/TransformTween.h"

namespace engine {

// Turns a transform the shorter way (slerp) from its rotation when the tween begins.
class RotationTween : public TransformTween {
public:
    RotationTween(Transform& target, bool world, const Quat& to, double seconds);

protected:
    void BeginOn(Transform& target) override;
    void ApplyTo(Transform& target, double u) override;

private:
    bool world_;
    Quat from_{};
    Quat to_;
};

}  // namespace engine
