#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

// The fight cloud over a character that met another one; its sound plays on first showing.
class Cloud : public engine::Behaviour {
public:
    explicit Cloud(engine::AudioSource* fightSound = nullptr) : _fightSound(fightSound) {}

    void OnEnable() override;

private:
    engine::Ref<engine::AudioSource> _fightSound;
    bool _shownBefore = false;
};

}  // namespace game
