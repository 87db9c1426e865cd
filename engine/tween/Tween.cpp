#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/tween/Easing.h"

namespace engine {

// Negative, NaN and infinite lengths count as zero rather than poison the clock.
double Tween::Seconds(double value) { return std::isfinite(value) && value > 0.0 ? value : 0.0; }

Tween::Tween(double cycleSeconds, Object* boundTo)
    : cycleSeconds_(Seconds(cycleSeconds)), link_(boundTo), bound_(boundTo != nullptr) {}

void Tween::SetLoops(int loops, LoopType type) {
    if (InStartedSequence()) return;
    loops_ = loops < 0 ? -1 : std::max(loops, 1);
    loopType_ = type;
}

void Tween::SetDelay(double seconds) {
    if (InStartedSequence()) return;
    delay_ = Seconds(seconds);
}

bool Tween::InStartedSequence() const {
    for (const Tween* p = parent_; p != nullptr; p = p->parent_) {
        if (p->begun_) return true;
    }
    return false;
}

bool Tween::IsActive() const {
    if (killed_ || !BindingAlive()) return false;
    return parent_ != nullptr ? parent_->IsActive() : !completed_;
}

bool Tween::Endless() const { return CycleCount() < 0; }

// A zero-length cycle cannot loop: it plays once and completes when first reached. A sequence
// needs an end for every step, so an endless step plays one cycle there.
long long Tween::CycleCount() const { return CycleCount(CycleDuration()); }

long long Tween::CycleCount(double cycle) const {
    if (cycle < kTimeSlack) return 1;
    if (loops_ < 0) return parent_ != nullptr ? 1 : -1;
    return loops_;
}

long long Tween::CyclesDone(double played) const {
    const double cycle = CycleDuration();
    return CyclesDone(played, cycle, CycleCount(cycle));
}

// `count` is CycleCount(cycle). Played time is never much below zero; truncating a quotient that
// is not negative is its floor.
long long Tween::CyclesDone(double played, double cycle, long long count) const {
    if (cycle < kTimeSlack) return 1;
    const double cycles = (played + kTimeSlack) / cycle;
    const auto done = static_cast<long long>(cycles >= 0.0 ? cycles : std::floor(cycles));
    return count < 0 ? done : std::min(done, count);
}

double Tween::Duration() const {
    if (Endless()) return std::numeric_limits<double>::infinity();
    return CycleDuration() * static_cast<double>(CycleCount());
}

double Tween::Elapsed() const {
    if (!begun_) return 0.0;
    return std::clamp(time_ - delay_, 0.0, Duration());
}

double Tween::Span() const { return delay_ + Duration(); }

void Tween::Seek(double time) {
    if (killed_ || (begun_ && time == time_)) return;
    const bool wasPlaying = begun_ && time_ + kTimeSlack >= delay_;
    const double previous = time_;
    time_ = time;
    if (time + kTimeSlack < delay_) {
        if (wasPlaying) {  // rewound by its sequence to before it began: show the start, once
            completed_ = false;
            ApplyCycleStart(0);
        }
        return;
    }
    if (!begun_) {
        begun_ = true;
        Begin();
    }
    const double played = time - delay_;
    const double cycle = CycleDuration();
    const long long count = CycleCount(cycle);
    long long before = wasPlaying ? CyclesDone(previous - delay_, cycle, count) : 0;
    // Loops cut below the cycles already played: the tween completes at once, on the value its
    // last cycle ends with.
    if (!completed_ && count >= 0) before = std::min(before, count - 1);
    const long long reached = CyclesDone(played, cycle, count);
    if (reached > before) {
        if (!CrossCycleEnds(before, reached)) return;
    } else if (reached < before) {
        completed_ = false;
    }
    if (!completed_) ApplyPlayed(played, reached);
}

// Returns whether the tween is still running afterwards (not completed, killed or unbound by a
// callback).
bool Tween::CrossCycleEnds(long long from, long long to) {
    for (long long cycle = from; cycle < to; ++cycle) {
        ApplyCycleEnd(cycle);
        const bool last = !Endless() && cycle + 1 == CycleCount();
        if (last) completed_ = true;
        Fire(onStepComplete_);
        if (last) {
            if (Alive()) Fire(onComplete_);
            return false;
        }
        if (!Alive()) return false;
        if (loopType_ == LoopType::Restart) ApplyCycleStart(cycle + 1);
    }
    return true;
}

void Tween::ApplyPlayed(double played, long long cycle) {
    const double cycleSeconds = CycleDuration();
    const double progress = std::clamp((played - static_cast<double>(cycle) * cycleSeconds) / cycleSeconds, 0.0, 1.0);
    Apply(ApplyEase(ease_, Forward(cycle) ? progress : 1.0 - progress));
}

void Tween::JumpToEnd() {
    if (!begun_) {
        begun_ = true;
        Begin();
        if (!Alive()) return;
    }
    const long long last = Endless() ? CyclesDone(std::max(time_ - delay_, 0.0)) : CycleCount() - 1;
    ApplyCycleEnd(last);
    if (!Endless()) time_ = delay_ + Duration();
    completed_ = true;
}

void Tween::Kill(bool complete) {
    if (killed_) return;
    if (complete) JumpToEnd();
    if (killed_) return;  // a step's callback killed this sequence during the jump
    MarkKilled();
    if (complete) Fire(onComplete_);
}

void Tween::MarkKilled() {
    killed_ = true;
    OnKilled();
}

void Tween::KillIfBoundTo(const Object& object) {
    if (bound_ && link_.Get() == &object) MarkKilled();
}

// The callback runs from a local so that it may replace itself (or set other callbacks on its
// tween) without destroying the function that is running.
void Tween::Fire(std::function<void()>& slot) {
    if (!slot) return;
    std::function<void()> call = std::move(slot);
    slot = nullptr;
    call();
    if (!slot) slot = std::move(call);
}

}  // namespace engine
