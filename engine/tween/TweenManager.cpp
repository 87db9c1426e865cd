#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Quat.h"
#include "engine/tween/FloatTween.h"
#include "engine/tween/PathTween.h"
#include "engine/tween/RotationTween.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenSequence.h"
#include "engine/tween/VectorTween.h"

namespace engine {

namespace {
// A busy level runs about thirty tweens; room for more means no growth during play.
constexpr std::size_t kExpectedTweens = 64;
}  // namespace

TweenManager::TweenManager(const Time* clock) : clock_(clock) { entries_.reserve(kExpectedTweens); }

TweenManager::~TweenManager() = default;

TweenHandle TweenManager::Add(std::shared_ptr<Tween> tween) {
    TweenHandle handle{std::weak_ptr<Tween>(tween)};
    entries_.push_back(Entry{std::move(tween), Now()});
    return handle;
}

TweenHandle TweenManager::Move(Transform& target, const Vec3& to, float duration) {
    return Add(std::make_shared<VectorTween>(target, VectorTween::Channel::Position, to, duration));
}

TweenHandle TweenManager::LocalMove(Transform& target, const Vec3& to, float duration) {
    return Add(std::make_shared<VectorTween>(target, VectorTween::Channel::LocalPosition, to, duration));
}

TweenHandle TweenManager::Scale(Transform& target, const Vec3& to, float duration) {
    return Add(std::make_shared<VectorTween>(target, VectorTween::Channel::LocalScale, to, duration));
}

TweenHandle TweenManager::Rotate(Transform& target, const Vec3& eulerDegrees, float duration) {
    return Add(std::make_shared<RotationTween>(target, true, Quat::Euler(eulerDegrees), duration));
}

TweenHandle TweenManager::LocalRotate(Transform& target, const Vec3& eulerDegrees, float duration) {
    return Add(std::make_shared<RotationTween>(target, false, Quat::Euler(eulerDegrees), duration));
}

TweenHandle TweenManager::Float(Object* boundTo, float from, float to, float duration,
                                std::function<void(float)> setter) {
    return Add(std::make_shared<FloatTween>(boundTo, from, to, duration, std::move(setter)));
}

TweenHandle TweenManager::Path(Transform& target, std::vector<Vec3> waypoints, float duration, PathType type,
                               int resolution) {
    return Add(std::make_shared<PathTween>(target, true, std::move(waypoints), duration, type, resolution));
}

TweenHandle TweenManager::LocalPath(Transform& target, std::vector<Vec3> waypoints, float duration, PathType type,
                                    int resolution) {
    return Add(std::make_shared<PathTween>(target, false, std::move(waypoints), duration, type, resolution));
}

TweenHandle TweenManager::Sequence() { return Add(std::make_shared<TweenSequence>()); }

void TweenManager::KillAll(const Object& boundTo) {
    for (const Entry& entry : entries_) entry.tween->KillIfBoundTo(boundTo);
}

std::size_t TweenManager::ActiveCount() const {
    return static_cast<std::size_t>(std::count_if(entries_.begin(), entries_.end(), [](const Entry& entry) {
        return entry.tween->parent() == nullptr && entry.tween->IsActive();
    }));
}

namespace {
double Delta(float seconds) { return std::isfinite(seconds) ? std::max(static_cast<double>(seconds), 0.0) : 0.0; }
}  // namespace

void TweenManager::Update(float deltaSeconds, float unscaledDeltaSeconds) {
    if (updating_) return;  // called from a tween's callback: the walk in progress covers this frame
    updating_ = true;
    const double gameDelta = Delta(deltaSeconds);
    const double frameDelta = Delta(unscaledDeltaSeconds);
    const Moment now = clock_ != nullptr ? Now() : Moment{lastUpdate_.game + gameDelta, lastUpdate_.frame + frameDelta};
    // Tweens created during the walk land past `count` and wait for the next Update. Entries are
    // only removed after the walk, so indices and the tweens they hold stay valid throughout;
    // a callback may grow the list, so no reference into it is held across Advance.
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Tween& tween = *entries_[i].tween;
        if (tween.parent() != nullptr || !tween.IsActive()) {
            if (!tween.BindingAlive()) tween.MarkKilled();
            continue;
        }
        const bool frameClock = tween.ignoresTimeScale();
        const double delta = frameClock ? frameDelta : gameDelta;
        double step = delta;
        if (entries_[i].fresh) {
            entries_[i].fresh = false;
            const Moment& created = entries_[i].createdAt;
            step = std::clamp(frameClock ? now.frame - created.frame : now.game - created.game, 0.0, delta);
        }
        tween.Advance(step);
    }
    lastUpdate_ = now;
    updating_ = false;
    // Steps now owned by a sequence leave the list as well as finished and killed tweens.
    std::erase_if(entries_, [](const Entry& entry) {
        return entry.tween->parent() != nullptr || !entry.tween->IsActive();
    });
}

}  // namespace engine
