#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Graphic;
class RectTransform;

// An on/off control that flips on a click. The knob (a child of the switch) slides between the
// left end (off) and the right end (on) of the switch: its x anchors and pivot go from 0 to 1,
// knobInset units in from either end, in slideSeconds of unscaled time, so it moves while the
// game is paused. onGraphic, when given, is drawn only while the switch is on.
class Switch : public Selectable {
public:
    Event<bool> onValueChanged;
    Ref<RectTransform> knob;
    Ref<Graphic> onGraphic;
    float knobInset = 0.0f;
    float slideSeconds = 0.12f;

    bool isOn() const { return isOn_; }
    // Raises onValueChanged when the state changes.
    void SetIsOn(bool on);
    // Changes the state silently and puts the knob in place at once, for showing a saved setting.
    void SetIsOnWithoutNotify(bool on);

    void OnEnable() override;
    void Update() override;

protected:
    void OnPointerUp(const Vec2& screenPx, bool releasedOver) override;

private:
    void PlaceKnob();
    void ShowFill();

    bool isOn_ = false;
    float knobAt_ = 0.0f;  // 0 off .. 1 on
};

}  // namespace engine
