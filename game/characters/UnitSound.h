#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

class Unit;

// The walk sound plays while the character walks and falls silent on every stop.
class UnitSound : public engine::Behaviour {
public:
    UnitSound(Unit& unit, engine::AudioSource& walkAudio);

    void OnEnable() override;

private:
    void SwitchOnWalkSound();
    void SwitchOffWalkSound();

    engine::Ref<Unit> _unit;
    engine::Ref<engine::AudioSource> _walkAudio;
};

}  // namespace game
