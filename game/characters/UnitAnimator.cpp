#include "game/characters/UnitAnimator.h"

#include "game/characters/AnimatorConstants.h"
#include "game/characters/Unit.h"

namespace game {

UnitAnimator::UnitAnimator(Unit& unit, engine::Animator& animator) : _unit(unit), _animator(animator) {}

void UnitAnimator::OnEnable() {
    if (!_unit) return;
    Subscribe(_unit->StartedMovement, &UnitAnimator::Run);
    Subscribe(_unit->ArrivedOnToilet, &UnitAnimator::SitOnToilet);
    Subscribe(_unit->ArrivedOnCabine, &UnitAnimator::OnArrivedOnCabine);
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
