#include "game/ui/PanelTweens.h"

#include "engine/core/Transform.h"
#include "engine/runtime/Runtime.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"

namespace game {

engine::TweenHandle PanelTweens::Fade(engine::Runtime& runtime, engine::CanvasGroup& group, float alpha, float duration) {
    // The setter asks this Ref on each step instead of keeping the bare reference, so a group that
    // is gone by then is skipped.
    engine::Ref<engine::CanvasGroup> target(group);
    return runtime.tweens().Float(&group, group.alpha, alpha, duration, [target](float value) {
        if (engine::CanvasGroup* live = target.Get()) live->alpha = value;
    });
}

engine::TweenHandle PanelTweens::PopIn(engine::Runtime& runtime, engine::Transform& window, engine::CanvasGroup* group,
                                       const engine::Vec3& overshoot, float duration) {
    engine::TweenHandle sequence = runtime.tweens().Sequence();
    if (group != nullptr) group->interactable = true;
    const engine::Vec3 one{1.0f, 1.0f, 1.0f};
    sequence.Append(runtime.tweens().Scale(window, one + overshoot, duration));
    sequence.Append(runtime.tweens().Scale(window, one, kSettleSeconds));
    return sequence.IgnoreTimeScale();
}

engine::TweenHandle PanelTweens::Shrink(engine::Runtime& runtime, engine::Transform& window, engine::CanvasGroup* group,
                                        float duration) {
    if (group != nullptr) group->interactable = false;
    return runtime.tweens().Scale(window, {0.0f, 0.0f, 0.0f}, duration).IgnoreTimeScale();
}

}  // namespace game
