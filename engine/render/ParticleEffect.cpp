/*
 * Simulates bursts of short-lived particles and draws them as rotated, untextured quads. Play adds
 * a burst at the object's current position, Advance moves the particles and drops expired ones,
 * and Draw only reads them. Positions are in world space, so moving the object later does not
 * carry particles along. Gravity, drag, shrinking, fading and aspect are read from the current
 * settings, so SetSettings also affects particles in flight.
 */
#include "engine/render/ParticleEffect.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/DrawContext.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/Runtime.h"

namespace engine {

namespace {

constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;

// SplitMix64: tiny, and the same numbers on every platform, unlike the standard distributions.
std::uint64_t NextRandom(std::uint64_t& state) {
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

}  // namespace

ParticleEffect::ParticleEffect() : ParticleEffect(Settings{}) {}

// The seed is read from settings_ because s has been moved from, so settings_ must be declared
// before rng_.
ParticleEffect::ParticleEffect(Settings s) : settings_(std::move(s)), rng_(settings_.seed) {}

void ParticleEffect::SetSettings(const Settings& s) {
    // Only a changed seed restarts the sequence; otherwise later bursts continue it.
    if (s.seed != settings_.seed) rng_ = s.seed;
    settings_ = s;
}

float ParticleEffect::NextUnit() {
    // The top 24 bits fit a float exactly, so the result is at least 0 and below 1.
    return static_cast<float>(NextRandom(rng_) >> 40) / static_cast<float>(1ull << 24);
}

ParticleEffect::Particle ParticleEffect::Emit(const Vec3& origin) {
    const Settings& s = settings_;
    Particle p;
    p.position = origin;
    // Direction 90 with spread 60 gives headings from 60 up to 120 degrees. The random calls share
    // one sequence, so reordering them changes what a given seed produces.
    const float heading = (s.directionDegrees + (NextUnit() - 0.5f) * s.spreadDegrees) * kDegToRad;
    const float speed = NextRange(s.speedMin, s.speedMax);
    p.velocity = {std::cos(heading) * speed, std::sin(heading) * speed, 0};
    p.size = NextRange(s.sizeMin, s.sizeMax);
    // The floor keeps Draw from dividing by a zero lifetime when the jitter is large.
    p.lifetime = std::max(0.01f, s.lifetime * (1.0f + (NextUnit() * 2.0f - 1.0f) * s.lifetimeJitter));
    p.angle = NextUnit() * 360.0f;
    p.spin = (NextUnit() * 2.0f - 1.0f) * s.spinDegreesPerSecond;
    const std::size_t pick = static_cast<std::size_t>(NextUnit() * static_cast<float>(s.palette.size()));
    p.color = s.palette.empty() ? Color::White() : s.palette[std::min(pick, s.palette.size() - 1)];
    return p;
}

void ParticleEffect::Play() {
    const Vec3 origin = transform().position();
    for (int i = 0; i < settings_.count; ++i) particles_.push_back(Emit(origin));
    played_ = true;
}

void ParticleEffect::OnEnable() { runtime().renderer().Add(*this); }

void ParticleEffect::OnDisable() { runtime().renderer().Remove(*this); }

float ParticleEffect::drawDepth() const { return transform().position().z; }

void ParticleEffect::Advance(float dt) {
    if (dt > 0.0f) {
        // For non-negative drag the factor stays above 0 and at most 1, so a long frame cannot
        // reverse the motion: drag 2 over 0.5 s halves the velocity.
        const float keep = 1.0f / (1.0f + settings_.drag * dt);
        for (Particle& p : particles_) {
            p.age += dt;
            p.velocity = (p.velocity + settings_.gravity * dt) * keep;
            p.position += p.velocity * dt;
            p.angle += p.spin * dt;
        }
        std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
    }
    // Checking played_ keeps an effect that has not been started from being destroyed for having
    // no particles.
    if (destroyWhenDone && played_ && particles_.empty()) gameObject().world().Destroy(gameObject());
}

void ParticleEffect::Draw(DrawContext& context) const {
    for (const Particle& p : particles_) {
        // At half its lifetime a shrinking, fading particle has half its size and half its alpha.
        const float life = std::clamp(p.age / p.lifetime, 0.0f, 1.0f);
        const float size = settings_.shrink ? p.size * (1.0f - life) : p.size;
        Color color = p.color;
        if (settings_.fadeOut) color.a *= 1.0f - life;
        if (size <= 0.0f || color.a <= 0.0f) continue;
        const float radians = p.angle * kDegToRad;
        const Vec3 across = Vec3{std::cos(radians), std::sin(radians), 0} * (size * 0.5f);
        const Vec3 up = Vec3{-std::sin(radians), std::cos(radians), 0} * (size * settings_.aspect * 0.5f);
        const Vec3& c = p.position;
        context.SubmitQuad(kNoTexture, std::array<Vec3, 4>{c - across - up, c + across - up, c + across + up, c - across + up},
                           color);
    }
}

}  // namespace engine
