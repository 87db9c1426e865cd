#include "game/audio/Gamestopper.h"

#include <algorithm>

#include "engine/audio/AudioSystem.h"
#include "engine/runtime/Runtime.h"

namespace game {

void Gamestopper::Start() { LoadValues(); }

void Gamestopper::LoadValues() {
    if (_loaderSoundVolumeValue) _loaderSoundVolumeValue->LoadValues();
}

void Gamestopper::Hold(const void* holder) {
    if (std::find(_holders.begin(), _holders.end(), holder) == _holders.end()) _holders.push_back(holder);
    runtime().time().timeScale = 0.0f;
    _isPaused = true;
}

// The last hold gone, the game runs again unless the application is out of focus meanwhile.
void Gamestopper::Release(const void* holder) {
    const auto held = std::find(_holders.begin(), _holders.end(), holder);
    if (held == _holders.end()) return;
    _holders.erase(held);
    if (!_holders.empty()) return;
    _isPaused = false;
    runtime().time().timeScale = _stoppedByFocus ? 0.0f : 1.0f;
}

void Gamestopper::SwitchOffAllSounds() { runtime().audio().SetPaused(true); }

void Gamestopper::OnApplicationFocus(bool hasFocus) {
    if (_switchingSoundIsBlocking) return;
    _stoppedByFocus = !hasFocus;
    if (hasFocus) {
        LoadValues();
    } else {
        SwitchOffAllSounds();
    }
    if (!_isPaused) runtime().time().timeScale = hasFocus ? 1.0f : 0.0f;
}

}  // namespace game
