#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Switch.h"

namespace game {

// One channel's on/off switch: off sets the channel to silence and hides its slider; on sets it
// from the slider and shows the slider again.
class SwitcherSound : public engine::Behaviour {
public:
    std::string _audioMixerName;
    engine::Ref<engine::Switch> _switchManager;
    engine::Ref<engine::Slider> _sliderManager;

    void OnEnable() override;

private:
    void OnSwitched(bool on);
    void OnDisableSwitchManager();
    void OnEnableSwitchManager();
    void ShowSlider(bool shown);
};

}  // namespace game
