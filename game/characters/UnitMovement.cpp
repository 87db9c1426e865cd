/*
 * Builds a list of points from a line and a toilet and moves the transform along it with a tween.
 * InitPath must come before StartMove, which hands over the list as it stands.
 */
#include "game/characters/UnitMovement.h"

#include "engine/core/GameObject.h"
#include "engine/runtime/Runtime.h"
#include "engine/tween/TweenManager.h"
#include "game/characters/ToiletEditor.h"
#include "game/level/Line.h"

namespace game {

void UnitMovement::InitPath(Line* linePath, const ToiletEditor& toiletEditor) {
    _linePath = linePath;
    // Filled once per character and level: a character never gets a second accepted line.
    if (linePath != nullptr) {
        const auto& points = linePath->MovementPoints();
        _pointsLIst.insert(_pointsLIst.end(), points.begin(), points.end());
    }
    // Added last so the walk ends at the toilet itself; without a line it is the only point.
    _pointsLIst.push_back(toiletEditor.transform().position());
}

// The time is fixed, so speed follows length: a path of 4 units goes at 2 a second, one of 10 at
// 5.
void UnitMovement::StartMove() {
    _movementAnimation = runtime()
                             .tweens()
                             .Path(transform(), _pointsLIst, kWalkDuration, engine::PathType::Linear, 10)
                             .SetEase(engine::Ease::Linear)
                             .OnComplete([this] { PathComplete(); });
}

void UnitMovement::StopMove() { _movementAnimation.Kill(); }

void UnitMovement::PathComplete() {
    // IsReached goes first, so its listeners have run before those of IsStopped.
    IsReached.Raise();
    IsStopped.Raise();
}

}  // namespace game
