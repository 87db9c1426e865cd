#include "engine/tween/TweenSequence.h"

#include <algorithm>

namespace engine {

namespace {
// Shown to a step the timeline has rewound to before its start: any time before its delay.
constexpr double kBeforeStart = -1.0;
}  // namespace

TweenSequence::TweenSequence() : Tween(0.0, nullptr) { SetEase(Ease::Linear); }

bool TweenSequence::Append(const std::shared_ptr<Tween>& tween) { return Add(tween, Placement::AfterAll); }

bool TweenSequence::Join(const std::shared_ptr<Tween>& tween) { return Add(tween, Placement::WithPrevious); }

bool TweenSequence::AppendInterval(double seconds) {
    if (begun() || InStartedSequence()) return false;
    steps_.push_back(Step{nullptr, Placement::AfterAll, Seconds(seconds)});
    return true;
}

bool TweenSequence::Add(const std::shared_ptr<Tween>& tween, Placement placement) {
    if (!tween || begun() || InStartedSequence() || !CanNest(*tween)) return false;
    steps_.push_back(Step{tween, placement});
    tween->SetParent(this);
    return true;
}

bool TweenSequence::CanNest(const Tween& tween) const {
    if (tween.parent() != nullptr || tween.begun() || tween.killed()) return false;
    for (const Tween* outer = this; outer != nullptr; outer = outer->parent()) {
        if (outer == &tween) return false;
    }
    return true;
}

template <class OnPlaced>
double TweenSequence::Arrange(OnPlaced&& onPlaced) const {
    double end = 0.0;
    double previousStart = 0.0;
    for (std::size_t i = 0; i < steps_.size(); ++i) {
        const Step& step = steps_[i];
        const double span = step.tween ? step.tween->Span() : step.intervalSeconds;
        const double start = step.placement == Placement::WithPrevious ? previousStart : end;
        onPlaced(i, start, span);
        previousStart = start;
        end = std::max(end, start + span);
    }
    return end;
}

double TweenSequence::CycleDuration() const {
    return begun() ? length_ : Arrange([](std::size_t, double, double) {});
}

void TweenSequence::Begin() {
    length_ = Arrange([this](std::size_t i, double start, double span) {
        steps_[i].start = start;
        steps_[i].span = span;
    });
    position_ = 0.0;
}

// Forwards, steps are visited in timeline order and backwards in reverse, so that where two
// steps drive the same property the one nearer the current time is set last.
void TweenSequence::Apply(double u) {
    const double at = std::clamp(u, 0.0, 1.0) * length_;
    const bool forward = at >= position_;
    position_ = at;
    const std::size_t count = steps_.size();
    for (std::size_t n = 0; n < count; ++n) {
        Step& step = steps_[forward ? n : count - 1 - n];
        if (step.tween) Visit(step, at);
        if (!Alive()) return;  // a step's callback killed the sequence
    }
}

void TweenSequence::Visit(Step& step, double at) {
    Tween& tween = *step.tween;
    if (tween.killed()) return;
    if (!tween.BindingAlive()) {  // its object is gone: the step drops out silently
        tween.MarkKilled();
        return;
    }
    if (at + kTimeSlack < step.start) {
        if (tween.begun()) tween.Seek(kBeforeStart);
        return;
    }
    tween.Seek(std::min(at - step.start, step.span));
}

void TweenSequence::OnKilled() {
    for (Step& step : steps_) {
        if (step.tween) step.tween->MarkKilled();
    }
}

void TweenSequence::KillIfBoundTo(const Object& object) {
    Tween::KillIfBoundTo(object);
    for (Step& step : steps_) {
        if (step.tween) step.tween->KillIfBoundTo(object);
    }
}

}  // namespace engine
