/*
 * Stops and resumes play through the time scale, and silences sound through the global audio
 * pause. Sound returns by way of LoadValues, whose loader reapplies the levels and lifts that
 * pause.
 */
#include "game/audio/Gamestopper.h"

#include "engine/audio/AudioSystem.h"
#include "engine/runtime/Runtime.h"

namespace game {

void Gamestopper::Start() { LoadValues(); }

void Gamestopper::LoadValues() {
    if (_loaderSoundVolumeValue) _loaderSoundVolumeValue->LoadValues();
}

void Gamestopper::Stop() {
    runtime().time().timeScale = 0.0f;
    _isPaused = true;
}

void Gamestopper::Play() {
    runtime().time().timeScale = 1.0f;
    _isPaused = false;
}

void Gamestopper::SwitchOffAllSounds() { runtime().audio().SetPaused(true); }

void Gamestopper::OnApplicationFocus(bool hasFocus) {
    if (_switchingSoundIsBlocking) return;
    if (hasFocus) {
        LoadValues();
    } else {
        SwitchOffAllSounds();
    }
    // Losing focus does not set _isPaused, so regaining it restarts time, unless Stop was called,
    // in which case the scale stays 0.
    if (!_isPaused) runtime().time().timeScale = hasFocus ? 1.0f : 0.0f;
}

}  // namespace game
