#pragma once

#include <functional>
#include <memory>

#include "engine/tween/TweenTypes.h"

namespace engine {

class Tween;

// A weak handle to a tween or sequence owned by the TweenManager; copies refer to the same
// tween. Every call on a handle whose tween is gone (finished, killed, or its bound object
// destroyed) does nothing; so does every call on a default-constructed handle.
class TweenHandle {
public:
    TweenHandle() = default;
    explicit TweenHandle(std::weak_ptr<Tween> tween) : tween_(std::move(tween)) {}

    TweenHandle& SetEase(Ease ease);
    // loops = total number of cycles, -1 (any negative) endless, 0 counts as 1. Timing calls
    // (loops, delay) on a step of a sequence that has started do nothing.
    TweenHandle& SetLoops(int loops, LoopType type = LoopType::Restart);
    TweenHandle& OnComplete(std::function<void()> call);      // once, when the last loop ends (never for endless)
    TweenHandle& OnStepComplete(std::function<void()> call);  // at the end of every loop cycle
    TweenHandle& SetDelay(float seconds);
    // Plays on the frame clock: for the windows that pause the game and must still move while
    // it is paused. On a step of a sequence it does nothing (the step follows its sequence).
    TweenHandle& IgnoreTimeScale();

    // Sequences only, and only before the sequence starts. The tween added must not have started
    // nor be in a sequence already; from then on the sequence plays it, and the manager no longer
    // counts it on its own.
    TweenHandle& Append(TweenHandle tween);
    TweenHandle& AppendInterval(float seconds);
    TweenHandle& Join(TweenHandle tween);  // runs with the previously appended one

    // complete=true jumps to the end (an endless tween: the end of its current cycle) and fires
    // OnComplete. Killing a sequence kills its steps.
    void Kill(bool complete = false);
    bool IsActive() const;
    // Seconds played after the delay, and the length of all loops without the delay (infinite
    // for endless). 0 when the tween is gone.
    float Elapsed() const;
    float Duration() const;

private:
    std::shared_ptr<Tween> Live() const;

    std::weak_ptr<Tween> tween_;
};

}  // namespace engine
