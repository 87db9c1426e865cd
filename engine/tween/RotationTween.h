#pragma once

#include "engine/core/Transform.h"
#include "engine/math/Quat.h"
#include "engine/tween/Tween.h"

namespace engine {

// Turns a transform the shorter way (slerp) from its rotation when the tween begins.
class RotationTween : public Tween {
public:
    RotationTween(Transform& target, bool world, const Quat& to, double seconds);

protected:
    void Begin() override;
    void Apply(double u) override;

private:
    Transform& target_;
    bool world_;
    Quat from_{};
    Quat to_;
};

}  // namespace engine
