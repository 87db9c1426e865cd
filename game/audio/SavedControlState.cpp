#include "game/audio/SavedControlState.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/storage/Stores.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Switch.h"

namespace game {

void SavedControlState::Restore() {
    // Without a stored value the control keeps the state it was built with.
    if (!engine::Preferences().HasKey(_key)) return;
    const int stored = engine::Preferences().GetInt(_key, 0);
    if (auto* toggle = gameObject().GetComponent<engine::Switch>()) toggle->SetIsOnWithoutNotify(stored != 0);
    if (auto* slider = gameObject().GetComponent<engine::Slider>()) {
        // Clamping keeps an out-of-range number inside the slider's limits. A stored 250 is 0.25,
        // which on a slider from 0 to 2 gives 0.5.
        const float fraction = static_cast<float>(std::clamp(stored, 0, kSliderSteps)) / kSliderSteps;
        slider->SetValueWithoutNotify(slider->minValue + (slider->maxValue - slider->minValue) * fraction);
    }
}

void SavedControlState::OnEnable() {
    if (auto* toggle = gameObject().GetComponent<engine::Switch>()) Subscribe(toggle->onValueChanged, &SavedControlState::StoreSwitch);
    if (auto* slider = gameObject().GetComponent<engine::Slider>()) Subscribe(slider->onValueChanged, &SavedControlState::StoreSlider);
}

void SavedControlState::StoreSwitch(bool on) { engine::Preferences().SetInt(_key, on ? 1 : 0); }

void SavedControlState::StoreSlider(float /*value*/) {
    const auto* slider = gameObject().GetComponent<engine::Slider>();
    // The normalized value is stored, not the event's argument, so the number does not depend on
    // the slider's limits. Rounding keeps a product just under a whole step from dropping to the
    // step below.
    engine::Preferences().SetInt(_key, static_cast<int>(std::lround(slider->normalizedValue() * kSliderSteps)));
}

void SavedControlState::OnApplicationFocus(bool hasFocus) {
    if (!hasFocus) engine::Preferences().Flush();
}

void SavedControlState::OnDestroy() { engine::Preferences().Flush(); }

}  // namespace game
