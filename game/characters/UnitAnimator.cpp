/*
 * Translates three events of a character into animator bools while the component is enabled. Run
 * is not cleared on arrival, so after a walk both Run and an arrival bool are true, and the state
 * machine has to cope with that pair.
 */
#include "game/characters/UnitAnimator.h"

#include "game/characters/AnimatorConstants.h"
#include "game/characters/Unit.h"

namespace game {

UnitAnimator::UnitAnimator(Unit& unit, engine::Animator& animator) : _unit(unit), _animator(animator) {}

void UnitAnimator::OnEnable() {
    if (!_unit) return;
    _unit->StartedMovement.Add(this, &UnitAnimator::Run);
    _unit->ArrivedOnToilet.Add(this, &UnitAnimator::SitOnToilet);
    _unit->ArrivedOnCabine.Add(this, &UnitAnimator::OnArrivedOnCabine);
}

// Removes the same three pairs that OnEnable added; one left behind would let a disabled component
// go on driving the animator.
void UnitAnimator::OnDisable() {
    if (!_unit) return;
    _unit->StartedMovement.Remove(this, &UnitAnimator::Run);
    _unit->ArrivedOnToilet.Remove(this, &UnitAnimator::SitOnToilet);
    _unit->ArrivedOnCabine.Remove(this, &UnitAnimator::OnArrivedOnCabine);
}

void UnitAnimator::Run() {
    if (_animator) _animator->SetBool(AnimatorConstants::Run, true);
}

void UnitAnimator::SitOnToilet() {
    if (_animator) _animator->SetBool(AnimatorConstants::SitOnToilet, true);
}

void UnitAnimator::OnArrivedOnCabine() {
    if (_animator) _animator->SetBool(AnimatorConstants::ArrivedOnCabine, true);
}

}  // namespace game
