#include "game/characters/Unit.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/runtime/Runtime.h"
#include "engine/log/Log.h"
#include "game/characters/ToiletEditor.h"
#include "game/characters/UnitCollisionHandler.h"
#include "game/characters/UnitMovement.h"
#include "game/level/Line.h"

namespace game {

Unit::Unit(Parts parts)
    : _unitMovement(parts.unitMovement),
      _unitCollisionHandler(parts.unitCollisionHandler),
      _confettiSound(parts.confettiSound),
      _renderer(parts.renderer),
      _confetti(parts.confetti) {}

bool Unit::PathAlreadyExist() const { return static_cast<bool>(_linePath); }

bool Unit::IsBeyondBarrierDrawMode() const { return _linePath && _linePath->IsBeyondBarrierDrawMode(); }

void Unit::SetLine(Line* linePath) { _linePath = linePath; }

void Unit::ResetLine() {
    if (_linePath) runtime().world().Destroy(_linePath->gameObject());
    // Cleared at once, so PathAlreadyExist no longer reports the line whose object was just
    // destroyed.
    _linePath.Reset();
}

void Unit::SetGender(game::Gender gender, const engine::Color& colorLine) {
    _gender = NameOf(gender);
    _colorLine = colorLine;
}

void Unit::InitMovementPath(ToiletEditor* targetpoint) {
    // Stored even when null; OnPathComplete would then count the arrival as a cabin.
    _currentToilet = targetpoint;
    if (targetpoint == nullptr) {
        engine::Log::Error("NullReferenceException: targetpoint");
        return;
    }
    if (_unitMovement) _unitMovement->InitPath(_linePath.Get(), *targetpoint);
}

void Unit::StartMove() {
    if (_unitMovement) _unitMovement->StartMove();
    StartedMovement.Raise();
}

// StoppedMovement is raised even when nothing was moving and can come more than once per walk, so
// its listeners must bear repeats.
void Unit::StopMove() {
    if (_unitMovement) _unitMovement->StopMove();
    StoppedMovement.Raise();
}

void Unit::OnPathComplete() {
    // Stopping first lets StoppedMovement reach its listeners before the arrival event.
    StopMove();
    if (_currentToilet && _currentToilet->ActualTypeToilet() == Toilet) {
        ArrivedOnToilet.Raise();
    } else {
        ArrivedOnCabine.Raise();
    }
    if (_confetti) _confetti->Play();
    if (_confettiSound) _confettiSound->Play();
}

// The picture is hidden before WasCollision goes out, and StoppedMovement follows last. This can
// run twice for one contact, as the handler raises WasCollised both when it touches and when it is
// touched.
void Unit::OnCollised() {
    if (_renderer) _renderer->SetEnabled(false);
    WasCollision.Raise();
    StopMove();
}

void Unit::OnEnable() {
    if (_unitCollisionHandler) Subscribe(_unitCollisionHandler->WasCollised, &Unit::OnCollised);
    if (_unitMovement) Subscribe(_unitMovement->IsStopped, &Unit::StopMove);
}

}  // namespace game
