#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Slider.h"

namespace game {

// One channel's volume slider: every change of its value sets the channel's level.
class SwitcherSoundSlider : public engine::Behaviour {
public:
    std::string _audioMixerName;
    engine::Ref<engine::Slider> _switchManager;

    void SwitchSounds(float value);

    void OnEnable() override;
};

}  // namespace game
