#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vec3.h"
#include "engine/ui/RectTransform.h"

namespace game {

// The endless pulse of a button: from its scale to scale + _offset and back, _duration each way,
// started once when the object starts and never stopped.
class PlayButtonAnimation : public engine::Behaviour {
public:
    engine::Vec3 _offset{0.08f, 0.08f, 0.0f};
    float _duration = 0.6f;

    void Start() override;

private:
    engine::Ref<engine::RectTransform> _rectTransform;
};

}  // namespace game
