#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {

class SpriteRenderer;

// Plays an animator controller on a sprite renderer: follows the transitions as the bool
// parameters change and shows the current state's frame, on game time.
//
// Parameter names the current controller does not declare are ignored (GetBool reads false);
// before any controller is set, values are kept and apply to the controller set later.
class Animator : public Behaviour {
public:
    // A null target means the SpriteRenderer on the animator's own object.
    explicit Animator(SpriteRenderer* target = nullptr);

    // Parameter values carry over to the new controller; a state of the same name carries on
    // where it was, otherwise the animator starts over in the entry state.
    void SetController(std::shared_ptr<const AnimatorController> controller);
    const std::shared_ptr<const AnimatorController>& controller() const { return controller_; }

    void SetBool(const std::string& name, bool value);
    bool GetBool(const std::string& name) const;

    // Empty without a controller.
    const std::string& currentState() const;
    // Game time spent in the current state.
    double stateTime() const { return stateTime_; }

    void Awake() override;
    // Takes at most one transition; a state entered now shows its first frame this update.
    void Update() override;

private:
    bool Holds(const AnimatorTransition& transition) const;
    const AnimatorTransition* FirstTransitionTaken() const;
    void Enter(int state);
    void ShowFrame();
    SpriteRenderer* Target();

    std::shared_ptr<const AnimatorController> controller_;
    std::map<std::string, bool> values_;  // only what was set; the rest reads the defaults
    // Every parameter of the controller by its index, set or default: transitions are tested
    // every frame, and a lookup by name each time cost more than the rest of the update.
    std::vector<char> controllerValues_;
    int state_ = -1;
    // No transition held at the last test, and neither the state nor a parameter changed since:
    // the test would find none again (the controller does not change under the animator).
    bool settled_ = false;
    double stateTime_ = 0.0;
    int shownFrame_ = -1;  // -1: the target does not show the current frame yet
    Ref<SpriteRenderer> target_;
    bool ownRenderer_;
};

}  // namespace engine
