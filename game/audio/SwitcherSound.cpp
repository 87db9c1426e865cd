#include "game/audio/SwitcherSound.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/runtime/Runtime.h"
#include "game/audio/MixerConstants.h"

namespace game {

// Enabling only hides the slider of a switch that is off; it never shows a hidden one.
void SwitcherSound::OnEnable() {
    if (_switchManager && !_switchManager->isOn()) ShowSlider(false);
    if (_switchManager) Subscribe(_switchManager->onValueChanged, &SwitcherSound::OnSwitched);
}

void SwitcherSound::OnSwitched(bool on) {
    if (on) {
        OnEnableSwitchManager();
    } else {
        OnDisableSwitchManager();
    }
}

void SwitcherSound::OnDisableSwitchManager() {
    runtime().audio().mixer().SetFloat(_audioMixerName, MixerConstants::kOffDecibels);
    ShowSlider(false);
}

void SwitcherSound::OnEnableSwitchManager() {
    // The level comes from the slider's present value, so 0.5 gives -40 dB; with no slider, 0
    // gives -80 dB, the same as off.
    const float value = _sliderManager ? _sliderManager->value() : 0.0f;
    runtime().audio().mixer().SetFloat(_audioMixerName, MixerConstants::Decibels(value));
    ShowSlider(true);
}

void SwitcherSound::ShowSlider(bool shown) {
    if (_sliderManager) _sliderManager->gameObject().SetActive(shown);
}

}  // namespace game
