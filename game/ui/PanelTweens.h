#pragma once

#include "engine/math/Vec3.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class CanvasGroup;
class Runtime;
class Transform;
}  // namespace engine

namespace game {

// The tweens the windows share: a canvas group's fade, and the pop-in and shrink of a window
// that is shown and hidden by its scale. Fades run on game time, so they stand still in a
// pause; the windows shown by scale hold the game stopped while they are up, so their pop-in
// and shrink run on the frame clock.
class PanelTweens {
public:
    // From whatever opacity the group has now to `alpha`.
    static engine::TweenHandle Fade(engine::Runtime& runtime, engine::CanvasGroup& group, float alpha, float duration);
    // Makes the group interactable, then grows the window from its current scale to 1 + overshoot
    // over `duration` and settles it at 1 over 0.2 s.
    static engine::TweenHandle PopIn(engine::Runtime& runtime, engine::Transform& window, engine::CanvasGroup* group,
                                     const engine::Vec3& overshoot, float duration);
    // Makes the group not interactable and scales the window to nothing over `duration`.
    static engine::TweenHandle Shrink(engine::Runtime& runtime, engine::Transform& window, engine::CanvasGroup* group,
                                      float duration);

    static constexpr float kSettleSeconds = 0.2f;
};

}  // namespace game
