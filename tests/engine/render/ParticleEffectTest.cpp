#include <gtest/gtest.h>

#include <vector>

#include "engine/render/ParticleEffect.h"
#include "tests/engine/render/OffscreenScene.h"
#include "tests/support/Frames.h"

namespace {

using engine::ParticleEffect;
using engine::Vec3;
using testing_support::kFrame;

ParticleEffect::Settings Fountain() {
    ParticleEffect::Settings s{.count = 25,
                               .speedMin = 4,
                               .speedMax = 6,
                               .lifetime = 1.0f,
                               .gravity = {0, -10, 0},
                               .sizeMin = 0.2f,
                               .sizeMax = 0.4f,
                               .palette = {{1, 1, 0, 1}},
                               .spreadDegrees = 30};
    s.fadeOut = false;
    return s;
}

using testing_support::RunFrames;

TEST(RenderParticles, FlyOutFallAndDieAfterTheirLifetime) {
    engine::Runtime runtime;
    engine::GameObject& object = runtime.world().CreateObject("Burst");
    object.transform().SetPosition({2, 1, 0});
    ParticleEffect& effect = object.AddComponent<ParticleEffect>(Fountain());
    EXPECT_FALSE(effect.IsAlive());
    effect.Play();
    EXPECT_EQ(effect.aliveCount(), 25);
    RunFrames(runtime, 15);
    // After 0.25 s the slowest, most tilted particle has risen about 4 * cos(15°) * 0.25 = 0.97
    // and lost about 0.33 to gravity, so it is near 1.64. The fastest still climbs at no more than
    // 6 - 2.5 = 3.5, under the limit of 4.
    for (const auto& p : effect.particles()) {
        EXPECT_GT(p.position.y, 1.5f);                         // thrown upwards (within 15 degrees of up)
        EXPECT_LT(std::fabs(p.position.x - 2.0f), p.position.y - 1.0f);  // inside the cone
        EXPECT_LT(p.velocity.y, 6.0f * 1.0f - 10.0f * 0.2f);   // gravity has pulled for a quarter second
    }
    // 15 + 44 = 59 frames, one short of the one-second lifetime; two more make 61, one past it.
    // Rounding in the summed steps could tip frame 60 either way.
    RunFrames(runtime, 44);
    EXPECT_EQ(effect.aliveCount(), 25);
    RunFrames(runtime, 2);
    EXPECT_FALSE(effect.IsAlive());
    EXPECT_EQ(effect.aliveCount(), 0);
}

TEST(RenderParticles, SameEffectLooksTheSameInEveryRun) {
    auto simulate = [](int plays) {
        engine::Runtime runtime;
        ParticleEffect& effect = runtime.world().CreateObject("Burst").AddComponent<ParticleEffect>();
        for (int i = 0; i < plays; ++i) effect.Play();
        RunFrames(runtime, 20);
        std::vector<float> state;
        for (const auto& p : effect.particles()) state.insert(state.end(), {p.position.x, p.position.y, p.angle, p.color.r});
        return state;
    };
    const std::vector<float> once = simulate(1);
    EXPECT_EQ(simulate(1), once);
    const std::vector<float> twice = simulate(2);
    // Fatal on a mismatch, because the iterators below would otherwise run past the end of a
    // shorter vector.
    ASSERT_EQ(twice.size(), once.size() * 2);
    EXPECT_TRUE(std::equal(once.begin(), once.end(), twice.begin()));
    // A second Play must not repeat the first burst. Empty states would fail here too, since two
    // empty ranges compare equal.
    EXPECT_FALSE(std::equal(once.begin(), once.end(), twice.begin() + static_cast<std::ptrdiff_t>(once.size())));
}

TEST(RenderParticles, TimeScaleZeroFreezesThem) {
    engine::Runtime runtime;
    ParticleEffect& effect = runtime.world().CreateObject("Burst").AddComponent<ParticleEffect>(Fountain());
    effect.Play();
    RunFrames(runtime, 10);
    const Vec3 before = effect.particles().front().position;
    runtime.time().timeScale = 0;
    // Five seconds of frames, five times the lifetime, must neither age nor move a particle.
    RunFrames(runtime, 300);
    EXPECT_EQ(effect.aliveCount(), 25);
    EXPECT_EQ(effect.particles().front().position, before);
    runtime.time().timeScale = 1;
    RunFrames(runtime, 60);
    EXPECT_FALSE(effect.IsAlive());
}

TEST(RenderParticles, OneShotDestroysItsObjectWhenDone) {
    engine::Runtime runtime;
    engine::GameObject& object = runtime.world().CreateObject("Explosion");
    ParticleEffect::Settings burst;
    burst.count = 36;
    burst.lifetime = 0.6f;  // each 0.42 to 0.78 s
    burst.lifetimeJitter = 0.3f;
    ParticleEffect& effect = object.AddComponent<ParticleEffect>(burst);
    effect.destroyWhenDone = true;
    // Once the object is destroyed, `object` and `effect` dangle, so only this Ref may be asked
    // afterwards.
    engine::Ref<engine::GameObject> ref(object);
    RunFrames(runtime, 5);
    EXPECT_TRUE(ref);  // not played yet: nothing to wait for
    effect.Play();
    RunFrames(runtime, 30);
    EXPECT_TRUE(ref);
    RunFrames(runtime, 30);
    EXPECT_FALSE(ref);
}

using RenderParticlesDrawn = render_test::OffscreenScene;

TEST_F(RenderParticlesDrawn, ShowAsColouredQuadsUntilTheyDie) {
    auto litPixels = [this] {
        int lit = 0;
        for (int y = 0; y < target.height(); ++y) {
            for (int x = 0; x < target.width(); ++x) lit += target.Pixel(x, y).r > 0.5f ? 1 : 0;
        }
        return lit;
    };
    ParticleEffect& effect = Object("Burst").AddComponent<ParticleEffect>(Fountain());
    Frames(1);
    EXPECT_EQ(litPixels(), 0);
    effect.Play();
    Frames(10);
    const int lit = litPixels();
    EXPECT_GT(lit, 100);  // 25 quads of 4 to 8 pixels square, some overlapping
    EXPECT_TRUE(render_test::SameColor(At(0, 0), kBackground));  // they have left the origin
    Frames(60);
    EXPECT_EQ(litPixels(), 0);
}

}  // namespace
