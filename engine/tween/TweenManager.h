#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/math/Vec3.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenHandle.h"
#include "engine/tween/TweenTypes.h"

namespace engine {

class Tween;

// Creates and runs every tween. The runtime calls Update once a frame with the frame's scaled
// and unscaled deltas, so a time scale of 0 freezes tweens, all but those told to ignore it
// (TweenHandle::IgnoreTimeScale), which follow the frame clock. A tween on a transform is bound to its game
// object, a Float tween to the object given: when that object is destroyed the tween dies
// silently (no callbacks) at its next update; a transform tween holds its object weakly and
// touches nothing once it is gone.
//
// A tween plays from the game time it was created at: one made during a frame (in a behaviour's
// Update, say) reads its start value in that frame's tween update but takes none of the frame's
// delta, which passed before it existed, so a 2 s walk started in frame N ends in frame N + 120.
//
// Changes during Update: a tween created in a callback is not advanced until the next Update
// (it reads its start value then); a tween killed in a callback is not advanced again, even if
// the walk has not reached it yet; finished and killed tweens are removed after the walk.
class TweenManager {
public:
    // Creation times are read from the runtime's clock. Without one, a tween counts as created
    // at the last Update.
    explicit TweenManager(const Time* clock = nullptr);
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
    void Update(float deltaSeconds) { Update(deltaSeconds, deltaSeconds); }
    void Update(float deltaSeconds, float unscaledDeltaSeconds);

private:
    // A moment on both clocks: game time and the frame clock.
    struct Moment {
        double game = 0.0;
        double frame = 0.0;
    };
    struct Entry {
        std::shared_ptr<Tween> tween;
        Moment createdAt;
        bool fresh = true;  // not yet advanced
    };

    TweenHandle Add(std::shared_ptr<Tween> tween);
    Moment Now() const { return clock_ != nullptr ? Moment{clock_->time, clock_->unscaledTime} : lastUpdate_; }

    const Time* clock_;
    Moment lastUpdate_;
    std::vector<Entry> entries_;
    bool updating_ = false;
};

}  // namespace engine
