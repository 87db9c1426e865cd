/*
 * Applies one of two stored placements to the object's RectTransform. Awake must have looked that
 * up first; without it Place changes nothing.
 */
#include "game/ui/OverlayButton.h"

#include "engine/core/GameObject.h"

namespace game {

void OverlayButton::Awake() { _rectTransform = gameObject().GetComponent<engine::RectTransform>(); }

void OverlayButton::CheckPlatform() { SetMobileSize(); }

void OverlayButton::SetMobileSize() { Place(_mobilePosition, _mobileSize); }

void OverlayButton::SetDesktopSize() { Place(_desktopPosition, _desktopSize); }

void OverlayButton::Place(const engine::Vec3& position, int size) {
    if (!_rectTransform) return;
    // Only x and y matter here; the stored z is dropped.
    _rectTransform->SetAnchoredPosition({position.x, position.y});
    _rectTransform->sizeDelta = {static_cast<float>(size), static_cast<float>(size)};
}

}  // namespace game
