/*
 * Starts an endless linear scale tween, measured from the scale the object has at its start.
 */
#include "game/ui/PlayButtonAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/runtime/Runtime.h"
#include "engine/tween/TweenManager.h"

namespace game {

void PlayButtonAnimation::Start() {
    _rectTransform = gameObject().GetComponent<engine::RectTransform>();
    const engine::Vec3 from = transform().localScale();
    // Yoyo plays every second loop backwards, so with the defaults one full pulse lasts 1.2 s.
    runtime()
        .tweens()
        .Scale(transform(), from + _offset, _duration)
        .SetLoops(-1, engine::LoopType::Yoyo)
        .SetEase(engine::Ease::Linear);
}

}  // namespace game
