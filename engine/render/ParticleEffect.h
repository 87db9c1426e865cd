#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"
#include "engine/math/Vec3.h"
#include "engine/render/Drawable.h"

namespace engine {

// A burst of coloured quads flying out from the object's position with velocity, gravity, drag
// and a lifetime. Particles live in world space: once emitted they no longer follow the object.
// They move on game time in every run, drawn or not; a time scale of 0 freezes them.
// Bursts are deterministic: each effect draws from its own generator, seeded from the settings,
// so the same effect played at the same moments looks the same in every run.
class ParticleEffect : public Behaviour, public Drawable {
public:
    struct Settings {
        int count = 40;
        float speedMin = 3.0f;
        float speedMax = 6.0f;
        float lifetime = 1.0f;  // seconds
        Vec3 gravity{0, -9.8f, 0};
        float sizeMin = 0.15f;  // width of a quad, world units
        float sizeMax = 0.3f;
        std::vector<Color> palette{Color::White()};  // each particle takes one at random
        float spreadDegrees = 360.0f;                // the cone of directions, centred on direction
        float directionDegrees = 90.0f;              // about z from +x: 90 is up
        float lifetimeJitter = 0.0f;                 // each lifetime varies by up to this fraction
        float drag = 0.0f;                           // share of speed lost per second
        float spinDegreesPerSecond = 0.0f;           // the most a quad turns, either way
        float aspect = 1.0f;                         // height over width of each quad
        bool fadeOut = true;                         // alpha falls to 0 over the lifetime
        bool shrink = false;                         // size falls to 0 over the lifetime
        int sortingOrder = 0;
        std::uint32_t seed = 1;
    };

    struct Particle {
        Vec3 position;
        Vec3 velocity;
        Color color;
        float size = 0;
        float age = 0;
        float lifetime = 1;
        float angle = 0;  // degrees
        float spin = 0;   // degrees per second
    };

    ParticleEffect();  // the default settings
    explicit ParticleEffect(Settings s);

    const Settings& settings() const { return settings_; }
    // Applies to bursts played from now on.
    void SetSettings(const Settings& s);

    // Emits one burst at the object's current position; earlier particles carry on.
    void Play();
    void Clear() { particles_.clear(); }
    bool IsAlive() const { return !particles_.empty(); }
    int aliveCount() const { return static_cast<int>(particles_.size()); }
    const std::vector<Particle>& particles() const { return particles_; }

    // Destroy the object once a burst has played out (for one-shot effects).
    bool destroyWhenDone = false;

    void OnEnable() override;
    void OnDisable() override;

    int drawOrder() const override { return settings_.sortingOrder; }
    float drawDepth() const override;
    void Advance(float gameDeltaSeconds) override;
    void Draw(DrawContext& context) const override;

private:
    float NextUnit();  // uniform in [0, 1)
    float NextRange(float low, float high) { return low + (high - low) * NextUnit(); }
    Particle Emit(const Vec3& origin);

    Settings settings_;
    std::uint64_t rng_;
    std::vector<Particle> particles_;
    bool played_ = false;
};

}  // namespace engine
