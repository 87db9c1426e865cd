#pragma once

#include <functional>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/tween/TweenTypes.h"

namespace engine {

class TweenSequence;

// The clock of one tween: delay, cycles, ease and callbacks around a normalised Apply(u), which
// each kind of tween implements. A tween is first reached either by the manager's first update
// or by its sequence; that is when Begin reads the start value. Times are kept in double so that
// a long run of float frame deltas does not slip a frame.
class Tween {
public:
    // Frame deltas are floats summed into a double; 50 frames of 1/50 s sum to just under 1 s.
    // Times within this slack of a cycle end count as reaching it, so no frame slips.
    static constexpr double kTimeSlack = 1e-6;

    // boundTo null: unbound, the tween lives until it ends or is killed.
    Tween(double cycleSeconds, Object* boundTo);
    virtual ~Tween() = default;
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    void SetEase(Ease ease) { ease_ = ease; }
    void SetLoops(int loops, LoopType type);
    void SetDelay(double seconds);
    void SetOnComplete(std::function<void()> call) { onComplete_ = std::move(call); }
    void SetOnStepComplete(std::function<void()> call) { onStepComplete_ = std::move(call); }
    // Advanced by the frame clock instead of game time, so a time scale of 0 does not stop it.
    // Only a tween outside sequences reads it: a step plays on its sequence's clock.
    void SetIgnoresTimeScale(bool ignores) { ignoresTimeScale_ = ignores; }
    bool ignoresTimeScale() const { return ignoresTimeScale_; }

    // Moves the tween to `time` seconds after it was first reached, its delay included. Each
    // cycle end crossed forwards fires OnStepComplete, the last one OnComplete; moving backwards
    // (a sequence rewinding) fires nothing, and a time before the delay shows the start value.
    // OnStepComplete runs with the value at the cycle's end; a restart jumps back after it.
    void Seek(double time);
    void Advance(double deltaSeconds) { Seek(time_ + deltaSeconds); }
    // complete: jump to the end value and fire OnComplete (not OnStepComplete).
    void Kill(bool complete);
    // Dead without callbacks, and so are the steps of a sequence.
    void MarkKilled();
    virtual void KillIfBoundTo(const Object& object);

    // Not killed, its bound object alive, and not yet completed (inside a sequence: while the
    // sequence is active).
    bool IsActive() const;
    bool BindingAlive() const { return !bound_ || link_.Get() != nullptr; }
    bool killed() const { return killed_; }
    bool begun() const { return begun_; }
    Tween* parent() const { return parent_; }
    void SetParent(Tween* parent) { parent_ = parent; }
    // Under a sequence that has started: its layout is fixed, so timing changes are refused.
    bool InStartedSequence() const;

    // Played seconds after the delay, and the length of all cycles (infinite when endless; an
    // endless step of a sequence plays one cycle).
    double Elapsed() const;
    double Duration() const;
    // The time this tween takes as a step of a sequence: its delay and all its cycles.
    double Span() const;

    virtual TweenSequence* AsSequence() { return nullptr; }

protected:
    // Reads the start value; called once, when the tween is first reached.
    virtual void Begin() {}
    // Sets the value for eased progress u (0 start, 1 end; outside when an ease overshoots).
    virtual void Apply(double u) = 0;
    virtual double CycleDuration() const { return cycleSeconds_; }
    virtual void OnKilled() {}
    bool Alive() const { return !killed_ && BindingAlive(); }
    static double Seconds(double value);

private:
    bool Endless() const;
    long long CycleCount() const;  // -1 when endless
    long long CycleCount(double cycle) const;  // for a cycle of this length
    long long CyclesDone(double played) const;
    long long CyclesDone(double played, double cycle, long long count) const;
    bool Forward(long long cycle) const { return loopType_ == LoopType::Restart || cycle % 2 == 0; }
    void ApplyCycleEnd(long long cycle) { Apply(Forward(cycle) ? 1.0 : 0.0); }
    void ApplyCycleStart(long long cycle) { Apply(Forward(cycle) ? 0.0 : 1.0); }
    void ApplyPlayed(double played, long long cycle);
    bool CrossCycleEnds(long long from, long long to);
    void JumpToEnd();
    static void Fire(std::function<void()>& slot);

    double cycleSeconds_;
    double delay_ = 0.0;
    double time_ = 0.0;
    int loops_ = 1;
    LoopType loopType_ = LoopType::Restart;
    Ease ease_ = Ease::OutQuad;
    std::function<void()> onComplete_;
    std::function<void()> onStepComplete_;
    Ref<Object> link_;
    bool bound_ = false;
    bool begun_ = false;
    bool completed_ = false;
    bool killed_ = false;
    bool ignoresTimeScale_ = false;
    Tween* parent_ = nullptr;
};

}  // namespace engine
