/*
 * Keeps an on/off state and slides a knob towards it. A click arrives in OnPointerUp and flips the
 * state through SetIsOn, which raises the event at once; Update then moves knobAt_ over the
 * following frames and PlaceKnob writes it into the knob's layout.
 */
#include "engine/ui/Switch.h"

#include <algorithm>

#include "engine/runtime/Runtime.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Switch::SetIsOn(bool on) {
    if (on == isOn_) return;
    isOn_ = on;
    ShowFill();
    onValueChanged.Raise(isOn_);
}

void Switch::SetIsOnWithoutNotify(bool on) {
    isOn_ = on;
    knobAt_ = on ? 1.0f : 0.0f;
    ShowFill();
    PlaceKnob();
}

void Switch::ShowFill() {
    if (Graphic* fill = onGraphic.Get(); fill != nullptr && fill->enabled() != isOn_) fill->SetEnabled(isOn_);
}

void Switch::OnEnable() {
    Selectable::OnEnable();
    SetIsOnWithoutNotify(isOn_);
}

void Switch::Update() {
    const float target = isOn_ ? 1.0f : 0.0f;
    const float step = slideSeconds > 0.0f ? runtime().time().unscaledDeltaTime / slideSeconds : 1.0f;
    // Stops at the target: 0.9 with a step of 0.2 gives 1, not 1.1.
    knobAt_ = knobAt_ < target ? std::min(target, knobAt_ + step) : std::max(target, knobAt_ - step);
    ShowFill();  // the parts may have been given after OnEnable
    PlaceKnob();
}

void Switch::OnPointerUp(const Vec2& /*screenPx*/, bool releasedOver) {
    if (releasedOver) SetIsOn(!isOn_);
}

void Switch::PlaceKnob() {
    RectTransform* moved = knob.Get();
    if (moved == nullptr) return;
    moved->anchorMin.x = knobAt_;
    moved->anchorMax.x = knobAt_;
    moved->pivot.x = knobAt_;
    // An inset of 4 gives +4 at the left end, 0 halfway and -4 at the right end, so it points
    // inwards at both.
    moved->SetAnchoredPosition({knobInset * (1.0f - 2.0f * knobAt_), moved->anchoredPosition().y});
}

}  // namespace engine
