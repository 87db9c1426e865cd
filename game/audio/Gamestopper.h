#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/audio/LoaderSoundVolumeValue.h"

namespace game {

// Pauses the game and its sound: on request (windows that stop play) and whenever the
// application loses focus. While a window holds the game stopped, focus changes leave the time
// scale alone; while switching is blocked, they do nothing at all.
class Gamestopper : public engine::Behaviour {
public:
    engine::Ref<game::LoaderSoundVolumeValue> _loaderSoundVolumeValue;

    game::LoaderSoundVolumeValue* LoaderSoundVolumeValue() const { return _loaderSoundVolumeValue.Get(); }

    void Stop();
    void Play();
    void SwitchOffAllSounds();
    void BlockSwitchingSound() { _switchingSoundIsBlocking = true; }
    void UnBlockSwitchingSound() { _switchingSoundIsBlocking = false; }
    bool IsPaused() const { return _isPaused; }

    void Start() override;
    void OnApplicationFocus(bool hasFocus) override;

private:
    void LoadValues();

    bool _isPaused = false;
    bool _switchingSoundIsBlocking = false;
};

}  // namespace game
