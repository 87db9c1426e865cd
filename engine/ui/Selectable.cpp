/*
 * Tracks whether a control is pressed and usable and turns that into a tint for its graphic.
 * PointerRouter calls BeginPress and EndPress, which update pressed_ before the overridable
 * handlers run. OnEnable makes the control the state source of its target graphic, which asks for
 * StateTint when painted, and OnDisable takes it back.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine {

bool Selectable::IsInteractable() const {
    if (!interactable || !isActiveAndEnabled()) return false;
    for (const GameObject* object = &gameObject(); object != nullptr; object = object->parent()) {
        for (const CanvasGroup* group : object->GetComponents<CanvasGroup>()) {
            // A single enabled group that is not interactable blocks the control; an inner group
            // cannot lift an outer one's block.
            if (group->isActiveAndEnabled() && !group->interactable) return false;
        }
        if (object->GetComponent<Canvas>() != nullptr) break;
    }
    return true;
}

Graphic* Selectable::Target() const {
    if (Graphic* chosen = targetGraphic.Get()) return chosen;
    return gameObject().GetComponent<Graphic>();
}

// Interactable can change through any group above, so the tint is worked out whenever the graphic
// is painted rather than kept up to date every frame.
Color Selectable::StateTint() const {
    // Tested first, so a control blocked while held shows disabledTint.
    if (!IsInteractable()) return disabledTint;
    return pressed_ ? pressedTint : Color::White();
}

void Selectable::OnEnable() {
    if (Graphic* target = Target()) target->SetStateSource(this);
}

void Selectable::OnDisable() {
    pressed_ = false;
    Graphic* target = Target();
    // Another Selectable may have claimed the graphic since; its claim is left in place.
    if (target != nullptr && target->stateSource() == this) target->SetStateSource(nullptr);
}

void Selectable::BeginPress(const Vec2& screenPx) {
    pressed_ = true;
    OnPointerDown(screenPx);
}

void Selectable::EndPress(const Vec2& screenPx, bool releasedOver) {
    pressed_ = false;
    OnPointerUp(screenPx, releasedOver);
}

}  // namespace engine
