#include "game/audio/SwitcherSoundSlider.h"

#include "engine/audio/AudioSystem.h"
#include "engine/runtime/Runtime.h"
#include "game/audio/MixerConstants.h"

namespace game {

void SwitcherSoundSlider::OnEnable() {
    if (_switchManager) Subscribe(_switchManager->onValueChanged, &SwitcherSoundSlider::SwitchSounds);
}

void SwitcherSoundSlider::SwitchSounds(float value) {
    runtime().audio().mixer().SetFloat(_audioMixerName, MixerConstants::Decibels(value));
}

}  // namespace game
