#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/math/Vec3.h"
#include "engine/render/ParticleEffect.h"

namespace game {

// An explosion where a character met a hazard: plays its sound and burst when it starts and
// removes itself after its lifetime.
class Bang final : public engine::Behaviour {
public:
    Bang(engine::AudioSource* bangSound, engine::ParticleEffect* effect, float lifeTime = 1.0f)
        : _lifeTime(lifeTime), _bangSound(bangSound), _effect(effect) {}

    // Every hazard explodes the same way: a copy of its template at the character's position.
    static void Explode(engine::Runtime& runtime, const engine::Prefab& bangTemplate, const engine::Vec3& at);

    float LifeTime() const { return _lifeTime; }

    void Start() override;

private:
    float _lifeTime;
    engine::Ref<engine::AudioSource> _bangSound;
    engine::Ref<engine::ParticleEffect> _effect;
};

}  // namespace game
