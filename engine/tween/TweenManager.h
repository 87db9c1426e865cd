#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/math/Vec3.h"
#include "engine/tween/TweenHandle.h"
#include "engine/tween/TweenTypes.h"

namespace engine {

class Tween;

// Creates and runs every tween. The runtime calls Update once a frame with the frame's scaled
// delta, so a time scale of 0 freezes tweens. A tween on a transform is bound to its game
// object, a Float tween to the object given: when that object is destroyed the tween dies
// silently (no callbacks) at its next update.
//
// Changes during Update: a tween created in a callback is not advanced until the next Update
// (it reads its start value then); a tween killed in a callback is not advanced again, even if
// the walk has not reached it yet; finished and killed tweens are removed after the walk.
class TweenManager {
public:
    TweenManager();
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    TweenHandle Move(Transform& target, const Vec3& to, float duration);  // world position
    TweenHandle LocalMove(Transform& target, const Vec3& to, float duration);
    // To Quat::Euler(eulerDegrees), the shorter way (slerp).
    TweenHandle Rotate(Transform& target, const Vec3& eulerDegrees, float duration);  // world
    TweenHandle LocalRotate(Transform& target, const Vec3& eulerDegrees, float duration);
    TweenHandle Scale(Transform& target, const Vec3& to, float duration);  // local scale
    // boundTo may be null (unbound).
    TweenHandle Float(Object* boundTo, float from, float to, float duration, std::function<void(float)> setter);
    // From the position the target has when the tween begins through every waypoint, at a speed
    // that is constant along the curve for Ease::Linear. `resolution` samples per segment measure
    // the length. Catmull-Rom paths are centripetal.
    TweenHandle Path(Transform& target, std::vector<Vec3> waypoints, float duration, PathType type,
                     int resolution = 10);  // world position
    TweenHandle LocalPath(Transform& target, std::vector<Vec3> waypoints, float duration, PathType type,
                          int resolution = 10);
    // Empty; fill it with TweenHandle::Append, Join and AppendInterval before it starts. Its
    // ease defaults to Linear.
    TweenHandle Sequence();

    // Kills, without completing, every tween bound to the object, inside sequences too.
    void KillAll(const Object& boundTo);
    // Active tweens outside sequences; a sequence counts as one.
    std::size_t ActiveCount() const;
    void Update(float deltaSeconds);

private:
    TweenHandle Add(std::shared_ptr<Tween> tween);

    std::vector<std::shared_ptr<Tween>> tweens_;
    bool updating_ = false;
};

}  // namespace engine
