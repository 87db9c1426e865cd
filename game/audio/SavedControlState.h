#pragma once

#include <string>

#include "engine/core/Behaviour.h"

namespace game {

// Keeps the state of the switch or slider on its own object in the preference store under a key
// of its own, so that sound settings survive a restart: a switch as 0 or 1, a slider's value in
// thousandths. Changes are flushed when the application loses focus and when the object goes.
class SavedControlState : public engine::Behaviour {
public:
    static constexpr int kSliderSteps = 1000;

    explicit SavedControlState(std::string key) : _key(std::move(key)) {}

    // Puts the stored state, when there is one, into the control without raising its change
    // event. Called as the window is built, so that even a control that starts inactive (a
    // slider hidden by its switch) shows the stored state from the first frame.
    void Restore();
    const std::string& Key() const { return _key; }

    void OnEnable() override;
    void OnApplicationFocus(bool hasFocus) override;
    void OnDestroy() override;

private:
    void StoreSwitch(bool on);
    void StoreSlider(float value);

    std::string _key;
};

}  // namespace game
