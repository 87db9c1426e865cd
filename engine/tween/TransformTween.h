#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"

namespace engine {

// A tween that drives a transform. It holds its target's object weakly: once the object is
// gone the tween touches nothing and ends quietly (it is bound to that object).
class TransformTween : public Tween {
public:
    TransformTween(Transform& target, double seconds);

protected:
    virtual void BeginOn(Transform& target) = 0;
    virtual void ApplyTo(Transform& target, double u) = 0;

private:
    void Begin() final;
    void Apply(double u) final;

    Ref<GameObject> target_;
};

}  // namespace engine
