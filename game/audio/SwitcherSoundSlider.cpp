/*
 * Forwards a slider's value, converted to decibels, to the mixer parameter named by
 * _audioMixerName. It listens only between OnEnable and OnDisable, so moving the slider while this
 * is disabled leaves the mixer untouched.
 */
#include "game/audio/SwitcherSoundSlider.h"

#include "engine/audio/AudioSystem.h"
#include "engine/runtime/Runtime.h"
#include "game/audio/MixerConstants.h"

namespace game {

void SwitcherSoundSlider::OnEnable() {
    if (_switchManager) _switchManager->onValueChanged.Add(this, &SwitcherSoundSlider::SwitchSounds);
}

void SwitcherSoundSlider::OnDisable() {
    if (_switchManager) _switchManager->onValueChanged.Remove(this, &SwitcherSoundSlider::SwitchSounds);
}

void SwitcherSoundSlider::SwitchSounds(float value) {
    runtime().audio().mixer().SetFloat(_audioMixerName, MixerConstants::Decibels(value));
}

}  // namespace game
