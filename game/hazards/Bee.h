#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/tween/TweenHandle.h"

namespace game {

// Flies its model back and forth between where it is and a placed far point, endlessly.
class Bee : public engine::Behaviour {
public:
    Bee(engine::GameObject& endPoint, engine::GameObject& model, float duration)
        : _endPoint(endPoint), _model(model), _duration(duration) {}

    void LoopMove();

    void Start() override { LoopMove(); }

private:
    engine::Ref<engine::GameObject> _endPoint;
    engine::Ref<engine::GameObject> _model;
    float _duration;
    engine::TweenHandle _flight;
};

}  // namespace game
