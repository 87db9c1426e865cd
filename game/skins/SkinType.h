#pragma once

#include "engine/core/Behaviour.h"
#include "game/characters/Gender.h"

namespace game {

// The identity of the skin a panel stands for: whose skin it is and its index in the one index
// space both genders share.
class SkinType : public engine::Behaviour {
public:
    SkinType(game::Gender gender, int skinIndex) : _gender(gender), _skinIndex(skinIndex) {}

    game::Gender Gender() const { return _gender; }
    int Index() const { return _skinIndex; }

private:
    game::Gender _gender;
    int _skinIndex;
};

}  // namespace game
