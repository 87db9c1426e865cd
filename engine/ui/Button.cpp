/*
 * Turns a pointer release over the button into two events, the shared one before its own.
 */
#include "engine/ui/Button.h"

namespace engine {

Event<Button&>& Button::AnyClicked() {
    static Event<Button&> clicked;
    return clicked;
}

void Button::OnPointerUp(const Vec2& /*screenPx*/, bool releasedOver) {
    if (!releasedOver) return;
    AnyClicked().Raise(*this);
    onClick.Raise();
}

}  // namespace engine
