/*
 * Spawns explosion copies for the hazards; each copy starts its sound and burst, then destroys
 * itself after a delay.
 */
#include "game/hazards/Bang.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/runtime/Runtime.h"

namespace game {

void Bang::Explode(engine::Runtime& runtime, const engine::Prefab& bangTemplate, const engine::Vec3& at) {
    if (!bangTemplate) {
        engine::Log::Error("A hazard without an explosion template was touched at ({0}, {1})", at.x, at.y);
        return;
    }
    runtime.world().Instantiate(bangTemplate, at);
}

void Bang::Start() {
    if (_bangSound) _bangSound->Play();
    if (_effect) _effect->Play();
    // Destroys the whole object, not just this behaviour, once _lifeTime has passed (1.0 by
    // default).
    runtime().scheduler().Invoke(*this, _lifeTime, [this] { runtime().world().Destroy(gameObject()); });
}

}  // namespace game
