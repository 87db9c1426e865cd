#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/audio/LoaderSoundVolumeValue.h"

namespace game {

// Pauses the game and its sound: on request (windows that stop play) and whenever the
// application loses focus. While a window holds the game stopped, focus changes leave the time
// scale alone; while switching is blocked, they do nothing at all.
//
// Holds are kept per holder: the game stays stopped while any window holds it, so closing one
// window never lets the level run on under another that is still open.
class Gamestopper : public engine::Behaviour {
public:
    engine::Ref<game::LoaderSoundVolumeValue> _loaderSoundVolumeValue;

    game::LoaderSoundVolumeValue* LoaderSoundVolumeValue() const { return _loaderSoundVolumeValue.Get(); }

    // A hold of the Gamestopper's own, for controls bound to it.
    void Stop() { Hold(this); }
    void Play() { Release(this); }
    // Holding twice is one hold; releasing what is not held does nothing.
    void Hold(const void* holder);
    void Release(const void* holder);
    void SwitchOffAllSounds();
    void BlockSwitchingSound() { _switchingSoundIsBlocking = true; }
    void UnBlockSwitchingSound() { _switchingSoundIsBlocking = false; }
    bool IsPaused() const { return _isPaused; }

    void Start() override;
    void OnApplicationFocus(bool hasFocus) override;

private:
    void LoadValues();

    std::vector<const void*> _holders;
    bool _isPaused = false;  // some window holds the game
    bool _switchingSoundIsBlocking = false;
    bool _stoppedByFocus = false;  // the last focus change handled was a loss
};

}  // namespace game
