/*
 * Reads each channel's switch and slider, converts them to decibels and writes them to the mixer.
 */
#include "game/audio/LoaderSoundVolumeValue.h"

#include "engine/audio/AudioSystem.h"
#include "engine/runtime/Runtime.h"
#include "game/audio/MixerConstants.h"

namespace game {

void LoaderSoundVolumeValue::Apply(const char* parameter, const engine::Switch* toggle, const engine::Slider* slider) {
    // A missing switch counts as off and a missing slider as 0, both giving -80 dB. Switched on at
    // 0.75, a channel gets -20 dB.
    const bool on = toggle != nullptr && toggle->isOn();
    const float value = slider != nullptr ? slider->value() : 0.0f;
    runtime().audio().mixer().SetFloat(parameter, MixerConstants::Decibels(on, value));
}

void LoaderSoundVolumeValue::LoadValues() {
    Apply(MixerConstants::Music, _musicSwitcher.Get(), _musicSlider.Get());
    Apply(MixerConstants::Effects, _soundsSwitcher.Get(), _soundsSlider.Get());
    // The pause is lifted last, so sound resumes with both levels already set.
    runtime().audio().SetPaused(false);
}

}  // namespace game
