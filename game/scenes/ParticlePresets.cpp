#include "game/scenes/ParticlePresets.h"

namespace game {

namespace {

engine::Color Rgb(int r, int g, int b) { return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f,
                                                 static_cast<float>(b) / 255.0f, 1.0f}; }

}  // namespace

engine::ParticleEffect::Settings ParticlePresets::Confetti() {
    engine::ParticleEffect::Settings s;
    s.count = 60;
    s.speedMin = 6.0f;
    s.speedMax = 11.0f;
    s.lifetime = 2.0f;
    s.gravity = {0, -9.0f, 0};
    s.sizeMin = 0.18f;
    s.sizeMax = 0.32f;
    s.palette = {Rgb(239, 71, 111), Rgb(255, 209, 102), Rgb(6, 214, 160), Rgb(17, 138, 178), Rgb(155, 93, 229)};
    s.spreadDegrees = 70.0f;
    s.lifetimeJitter = 0.25f;
    s.drag = 1.2f;
    s.spinDegreesPerSecond = 540.0f;
    s.aspect = 0.55f;
    return s;
}

engine::ParticleEffect::Settings ParticlePresets::Explosion() {
    engine::ParticleEffect::Settings s;
    s.count = 36;
    s.speedMin = 3.0f;
    s.speedMax = 8.0f;
    s.lifetime = 0.6f;
    s.gravity = {};
    s.sizeMin = 0.2f;
    s.sizeMax = 0.45f;
    s.palette = {Rgb(255, 214, 10), Rgb(255, 149, 0), Rgb(255, 69, 0), Rgb(120, 120, 120)};
    s.spreadDegrees = 360.0f;
    s.lifetimeJitter = 0.3f;
    s.drag = 3.0f;
    s.spinDegreesPerSecond = 180.0f;
    s.shrink = true;
    return s;
}

}  // namespace game
