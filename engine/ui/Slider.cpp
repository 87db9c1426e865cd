/*
 * Holds a value within a range and mirrors it in the x anchors of the fill and handle. A press or
 * drag goes through ValueAtScreenX to SetValue, which clamps, stores, calls ShowValue and raises
 * the event last, so listeners find everything up to date. Update only refreshes the anchors and
 * leaves value_ as it is.
 */
#include "engine/ui/Slider.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

float Slider::Clamped(float value) const {
    // std::clamp needs its lower bound first, and minValue may be the larger of the two.
    return std::clamp(value, std::min(minValue, maxValue), std::max(minValue, maxValue));
}

float Slider::normalizedValue() const {
    // An empty range gives 0 instead of dividing by zero. A reversed one works: from 10 to 0,
    // value 7.5 is -2.5 / -10 = 0.25.
    return maxValue == minValue ? 0.0f : std::clamp((value_ - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::SetValue(float value) {
    const float clamped = Clamped(value);
    if (clamped == value_) return;
    value_ = clamped;
    ShowValue();
    onValueChanged.Raise(value_);
}

void Slider::SetValueWithoutNotify(float value) {
    value_ = Clamped(value);
    ShowValue();
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    SetValueWithoutNotify(value_);
}

void Slider::Update() {
    ShowValue();  // the range may have been changed directly
}

float Slider::ValueAtScreenX(float screenX) const {
    const RectTransform* track = gameObject().GetComponent<RectTransform>();
    if (track == nullptr) return value_;
    const Rect area = track->screenRect();
    // A track from 100 to 300 px pressed at 150 gives t = 0.25, which is 2 in a range of 0 to 8.
    const float t = area.width > 0.0f ? std::clamp((screenX - area.x) / area.width, 0.0f, 1.0f) : 0.0f;
    return minValue + (maxValue - minValue) * t;
}

void Slider::OnPointerDown(const Vec2& screenPx) {
    grabOffsetPx_ = 0.0f;
    if (const RectTransform* handle = handleRect.Get()) {
        const Rect grabbed = handle->screenRect();
        // A handle centred at 200 and grabbed at 206 stores 6, so the value is read at 200 and
        // does not jump.
        if (grabbed.Contains(screenPx)) grabOffsetPx_ = screenPx.x - grabbed.center().x;
    }
    SetValue(ValueAtScreenX(screenPx.x - grabOffsetPx_));
}

void Slider::OnPointerDrag(const Vec2& screenPx) { SetValue(ValueAtScreenX(screenPx.x - grabOffsetPx_)); }

void Slider::ShowValue() {
    const float t = normalizedValue();
    if (RectTransform* fill = fillRect.Get()) {
        fill->anchorMin.x = 0.0f;
        fill->anchorMax.x = t;
    }
    if (RectTransform* handle = handleRect.Get()) {
        handle->anchorMin.x = t;
        handle->anchorMax.x = t;
    }
}

}  // namespace engine
