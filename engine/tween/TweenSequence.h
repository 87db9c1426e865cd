#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/tween/Tween.h"

namespace engine {

// Tweens and pauses laid out on one timeline. Each step starts at the end of everything before
// it (Append, AppendInterval) or together with the step before it (Join). The layout is fixed
// when the sequence starts; steps can be added only until then. A step begins (reads its start
// value) when the timeline first reaches it; a rewind (restart loop, yoyo) replays the steps
// from the values they began with. An endless step plays one cycle.
class TweenSequence : public Tween {
public:
    TweenSequence();

    // False, and nothing changes, when the sequence has started or the tween cannot be nested:
    // it is already in a sequence, has started, or contains this sequence.
    bool Append(const std::shared_ptr<Tween>& tween);
    bool Join(const std::shared_ptr<Tween>& tween);
    bool AppendInterval(double seconds);

    void KillIfBoundTo(const Object& object) override;
    TweenSequence* AsSequence() override { return this; }

protected:
    void Begin() override;
    void Apply(double u) override;
    double CycleDuration() const override;
    void OnKilled() override;

private:
    enum class Placement { AfterAll, WithPrevious };
    struct Step {
        std::shared_ptr<Tween> tween;  // null: an interval
        Placement placement = Placement::AfterAll;
        double intervalSeconds = 0.0;
        double start = 0.0;
        double span = 0.0;
    };

    bool Add(const std::shared_ptr<Tween>& tween, Placement placement);
    bool CanNest(const Tween& tween) const;
    // Walks the steps in order with their start and span; returns the timeline's length.
    template <class OnPlaced>
    double Arrange(OnPlaced&& onPlaced) const;
    void Visit(Step& step, double at);

    std::vector<Step> steps_;
    double length_ = 0.0;
    double position_ = 0.0;
};

}  // namespace engine
