#include "engine/anim/Animator.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Runtime.h"

namespace engine {

Animator::Animator(SpriteRenderer* target) : target_(target), ownRenderer_(target == nullptr) {}

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    const std::string previous = currentState();
    controller_ = std::move(controller);
    controllerValues_.clear();
    settled_ = false;
    if (controller_) {
        for (const AnimatorParameter& parameter : controller_->boolParameters) {
            auto set = values_.find(parameter.name);
            controllerValues_.push_back(set != values_.end() ? set->second : parameter.defaultValue);
        }
    }
    shownFrame_ = -1;
    if (!controller_ || controller_->states.empty()) {
        state_ = -1;
        return;
    }
    const int same = controller_->FindState(previous);
    if (same >= 0) {
        state_ = same;  // carries on at its time, in the new clip's frames
        ShowFrame();
    } else {
        Enter(controller_->entryState);
    }
}

void Animator::SetBool(const std::string& name, bool value) {
    settled_ = false;
    if (controller_) {
        const int index = controller_->FindParameterIndex(name);
        if (index < 0) return;
        controllerValues_[static_cast<std::size_t>(index)] = value;
    }
    values_[name] = value;
}

bool Animator::GetBool(const std::string& name) const {
    if (!controller_) {
        auto set = values_.find(name);
        return set != values_.end() && set->second;
    }
    const AnimatorParameter* parameter = controller_->FindParameter(name);
    if (parameter == nullptr) return false;
    auto set = values_.find(name);
    return set != values_.end() ? set->second : parameter->defaultValue;
}

const std::string& Animator::currentState() const {
    static const std::string kNone;
    return state_ >= 0 ? controller_->states[static_cast<std::size_t>(state_)].name : kNone;
}

void Animator::Awake() { ShowFrame(); }

void Animator::Update() {
    if (state_ < 0) return;
    if (!settled_) {
        if (const AnimatorTransition* taken = FirstTransitionTaken()) {
            Enter(taken->to);
            return;
        }
        settled_ = true;
    }
    stateTime_ += runtime().time().deltaTime;
    ShowFrame();
}

bool Animator::Holds(const AnimatorTransition& transition) const {
    return std::all_of(transition.conditions.begin(), transition.conditions.end(), [this](const AnimatorCondition& c) {
        const auto index = static_cast<std::size_t>(c.parameterIndex);
        const bool value = c.parameterIndex >= 0 && index < controllerValues_.size() ? controllerValues_[index] != 0
                                                                                     : GetBool(c.parameter);
        return value == c.value;
    });
}

const AnimatorTransition* Animator::FirstTransitionTaken() const {
    for (const AnimatorTransition& transition : controller_->transitions) {
        // Without the test on the target state, an any-state transition whose conditions stay true
        // would restart its state on every update and freeze it on the first frame.
        const bool fromHere = transition.from == state_ ||
                              (transition.from == AnimatorTransition::kAnyState && transition.to != state_);
        if (fromHere && Holds(transition)) return &transition;
    }
    return nullptr;
}

void Animator::Enter(int state) {
    state_ = state;
    settled_ = false;
    stateTime_ = 0.0;
    shownFrame_ = -1;
    ShowFrame();
}

void Animator::ShowFrame() {
    if (state_ < 0) return;
    const AnimationClip& clip = controller_->states[static_cast<std::size_t>(state_)].clip;
    const int frame = clip.FrameAt(stateTime_);
    if (frame < 0 || frame == shownFrame_) return;
    SpriteRenderer* target = Target();
    // shownFrame_ stays as it was, so the next update tries this frame again once a renderer
    // exists.
    if (target == nullptr) return;
    target->SetSprite(clip.frames[static_cast<std::size_t>(frame)]);
    shownFrame_ = frame;
}

// Looked up on use rather than once, so that a renderer added after the animator is found.
SpriteRenderer* Animator::Target() {
    if (SpriteRenderer* target = target_.Get()) return target;
    if (!ownRenderer_) return nullptr;
    target_ = gameObject().GetComponent<SpriteRenderer>();
    return target_.Get();
}

}  // namespace engine
