/*
 * Colours the trail and clears it on request, skipping both when the object has no trail renderer.
 */
#include "game/hazards/GuideTrail.h"

#include "engine/core/GameObject.h"

namespace game {

void GuideTrail::Awake() { _trailRenderer = gameObject().GetComponent<engine::TrailRenderer>(); }

void GuideTrail::SetColor(const engine::Color& color) {
    // Same colour with zero alpha, so only the opacity changes toward the tail.
    _endColor = {color.r, color.g, color.b, 0.0f};
    if (!_trailRenderer) return;
    _trailRenderer->startColor = color;
    _trailRenderer->endColor = _endColor;
}

void GuideTrail::Restart() {
    if (_trailRenderer) _trailRenderer->Clear();
}

}  // namespace game
