#include "engine/tween/TweenHandle.h"

#include "engine/tween/Tween.h"
#include "engine/tween/TweenSequence.h"

namespace engine {

// Locking alone is not enough: a finished or killed tween stays in the manager's list until its
// walk ends, so IsActive is tested too. The returned pointer keeps the tween in memory for the
// length of the call.
std::shared_ptr<Tween> TweenHandle::Live() const {
    std::shared_ptr<Tween> tween = tween_.lock();
    return tween && tween->IsActive() ? tween : nullptr;
}

TweenHandle& TweenHandle::SetEase(Ease ease) {
    if (auto tween = Live()) tween->SetEase(ease);
    return *this;
}

TweenHandle& TweenHandle::SetLoops(int loops, LoopType type) {
    if (auto tween = Live()) tween->SetLoops(loops, type);
    return *this;
}

TweenHandle& TweenHandle::OnComplete(std::function<void()> call) {
    if (auto tween = Live()) tween->SetOnComplete(std::move(call));
    return *this;
}

TweenHandle& TweenHandle::OnStepComplete(std::function<void()> call) {
    if (auto tween = Live()) tween->SetOnStepComplete(std::move(call));
    return *this;
}

TweenHandle& TweenHandle::SetDelay(float seconds) {
    if (auto tween = Live()) tween->SetDelay(seconds);
    return *this;
}

TweenHandle& TweenHandle::IgnoreTimeScale() {
    if (auto tween = Live()) tween->SetIgnoresTimeScale(true);
    return *this;
}

TweenHandle& TweenHandle::Append(TweenHandle tween) {
    auto self = Live();
    auto step = tween.Live();
    // The sequence's bool result is dropped, so a refused step, such as one already nested, leaves
    // both tweens as they were and the chain goes on.
    if (self && step && self->AsSequence() != nullptr) self->AsSequence()->Append(step);
    return *this;
}

TweenHandle& TweenHandle::AppendInterval(float seconds) {
    auto self = Live();
    if (self && self->AsSequence() != nullptr) self->AsSequence()->AppendInterval(seconds);
    return *this;
}

TweenHandle& TweenHandle::Join(TweenHandle tween) {
    auto self = Live();
    auto step = tween.Live();
    if (self && step && self->AsSequence() != nullptr) self->AsSequence()->Join(step);
    return *this;
}

void TweenHandle::Kill(bool complete) {
    if (auto tween = Live()) tween->Kill(complete);
}

bool TweenHandle::IsActive() const { return Live() != nullptr; }

float TweenHandle::Elapsed() const {
    auto tween = Live();
    return tween ? static_cast<float>(tween->Elapsed()) : 0.0f;
}

float TweenHandle::Duration() const {
    auto tween = Live();
    return tween ? static_cast<float>(tween->Duration()) : 0.0f;
}

}  // namespace engine
