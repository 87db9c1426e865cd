#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Vec3.h"
#include "engine/tween/TweenHandle.h"

namespace game {

class Line;
class ToiletEditor;

// Turns a character's accepted line into its walk: the line's movement points, then the
// toilet's position, walked in exactly two seconds whatever the length.
class UnitMovement : public engine::Behaviour {
public:
    static constexpr float kWalkDuration = 2.0f;

    engine::Event<> IsReached;
    engine::Event<> IsStopped;

    void InitPath(Line* linePath, const ToiletEditor& toiletEditor);
    void StartMove();
    void StopMove();
    void PathComplete();

    const std::vector<engine::Vec3>& Points() const { return _pointsLIst; }
    bool IsWalking() const { return _movementAnimation.IsActive(); }

private:
    std::vector<engine::Vec3> _pointsLIst;
    engine::TweenHandle _movementAnimation;
    engine::Ref<Line> _linePath;
};

}  // namespace game
