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

void Selectable::ShowState() {
    Graphic* target = Target();
    if (target == nullptr) return;
    if (!IsInteractable()) {
        target->SetStateTint(disabledTint);
    } else {
        target->SetStateTint(pressed_ ? pressedTint : Color::White());
    }
}

// Interactable can change through any group above, so the look is brought up to date each frame.
void Selectable::Update() { ShowState(); }

void Selectable::OnDisable() {
    pressed_ = false;
    if (Graphic* target = Target()) target->SetStateTint(Color::White());
}

void Selectable::BeginPress(const Vec2& screenPx) {
    pressed_ = true;
    ShowState();
    OnPointerDown(screenPx);
}

void Selectable::EndPress(const Vec2& screenPx, bool releasedOver) {
    pressed_ = false;
    ShowState();
    OnPointerUp(screenPx, releasedOver);
}

}  // namespace engine
