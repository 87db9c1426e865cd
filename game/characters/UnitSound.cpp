#include "game/characters/UnitSound.h"

#include "game/characters/Unit.h"

namespace game {

UnitSound::UnitSound(Unit& unit, engine::AudioSource& walkAudio) : _unit(unit), _walkAudio(walkAudio) {}

void UnitSound::OnEnable() {
    if (!_unit) return;
    Subscribe(_unit->StartedMovement, &UnitSound::SwitchOnWalkSound);
    Subscribe(_unit->StoppedMovement, &UnitSound::SwitchOffWalkSound);
}

void UnitSound::SwitchOnWalkSound() {
    if (_walkAudio) _walkAudio->Play();
}

// May run several times for one walk, since Unit raises StoppedMovement on every StopMove,
// including those after arrival or contact.
void UnitSound::SwitchOffWalkSound() {
    if (_walkAudio) _walkAudio->Stop();
}

}  // namespace game
