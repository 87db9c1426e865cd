/*
 * Sends the bee's model on an endless linear tween, or logs an error when the model or far end is
 * missing.
 */
#include "game/hazards/Bee.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/tween/TweenManager.h"

namespace game {

void Bee::LoopMove() {
    if (!_endPoint || !_model) {
        engine::Log::Error("Bee '{0}' has no model or far end to fly to", gameObject().name());
        return;
    }
    // Read once here, so moving the end point later does not change the flight.
    const engine::Vec3 farEnd = _endPoint->transform().position();
    _flight = runtime()
                  .tweens()
                  .Move(_model->transform(), farEnd, _duration)
                  .SetLoops(-1, engine::LoopType::Yoyo)
                  .SetEase(engine::Ease::Linear);
}

}  // namespace game
