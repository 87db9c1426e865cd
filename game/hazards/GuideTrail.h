#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/render/TrailRenderer.h"

namespace game {

// The moving hint trail: fades from its colour to transparent along its length.
class GuideTrail : public engine::Behaviour {
public:
    void SetColor(const engine::Color& color);
    void Restart();
    engine::TrailRenderer* Trail() const { return _trailRenderer.Get(); }

    void Awake() override;

private:
    engine::Ref<engine::TrailRenderer> _trailRenderer;
    engine::Color _endColor;
};

}  // namespace game
