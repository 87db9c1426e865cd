#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"

namespace engine {

class RectTransform;

// A value in [minValue, maxValue] along the slider's own rectangle, left to right. Pressing
// the track moves the value under the pointer; pressing the handle keeps the handle where it
// was grabbed and drags it from there. fillRect (a child) is stretched from the left edge to
// the value, handleRect (a child) is centred on it: the slider sets their x anchors.
class Slider : public Selectable {
public:
    float minValue = 0.0f;
    float maxValue = 1.0f;
    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    Event<float> onValueChanged;

    float value() const { return value_; }
    float normalizedValue() const;
    // Clamped to the range; raises onValueChanged when the value changes.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);

    void OnEnable() override;
    void Update() override;

protected:
    void OnPointerDown(const Vec2& screenPx) override;
    void OnPointerDrag(const Vec2& screenPx) override;

private:
    float ValueAtScreenX(float screenX) const;
    float Clamped(float value) const;
    void ShowValue();

    float value_ = 0.0f;
    float grabOffsetPx_ = 0.0f;  // from the handle's centre to where it was pressed
};

}  // namespace engine
