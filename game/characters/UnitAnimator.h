#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

class Unit;

// Follows a character's events with its animator's bools. None is ever set back: the state
// machine decides where the arrival bools lead.
class UnitAnimator : public engine::Behaviour {
public:
    UnitAnimator(Unit& unit, engine::Animator& animator);

    void OnEnable() override;

private:
    void Run();
    void SitOnToilet();
    void OnArrivedOnCabine();

    engine::Ref<Unit> _unit;
    engine::Ref<engine::Animator> _animator;
};

}  // namespace game
