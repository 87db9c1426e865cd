#include <gtest/gtest.h>

#include "engine/render/TrailRenderer.h"
#include "tests/engine/render/OffscreenScene.h"
#include "tests/support/Frames.h"

namespace {

using engine::Color;
using engine::TrailRenderer;
using engine::Vec3;
using render_test::SameColor;

using RenderTrail = render_test::OffscreenScene;
using testing_support::kFrame;

// Moves the object along +x at `speed` units per second for `frames` frames, one frame each.
void Sweep(engine::Runtime& runtime, engine::GameObject& object, float speed, int frames) {
    for (int i = 0; i < frames; ++i) {
        object.transform().SetPosition(object.transform().position() + Vec3{speed * kFrame, 0, 0});
        runtime.Frame(kFrame);
    }
}

TEST_F(RenderTrail, FadesFromStartToEndColourAlongItsAge) {
    engine::GameObject& mover = Object("Mover", {-4, 0, 0});
    TrailRenderer& trail = mover.AddComponent<TrailRenderer>();
    trail.time = 1.0f;
    trail.width = 0.6f;
    trail.startColor = {1, 0, 0, 1};
    trail.endColor = {1, 0, 0, 0};
    Sweep(runtime, mover, 7.0f, 60);  // one second: from x = -4 to x = 3

    const float head = At(2.8f, 0).r;
    const float middle = At(-0.5f, 0).r;  // half a second old
    const float tail = At(-3.6f, 0).r;
    EXPECT_GT(head, 0.9f);
    EXPECT_NEAR(middle, 0.5f, 0.1f);
    EXPECT_LT(tail, 0.15f);
    EXPECT_GT(head, middle);
    EXPECT_GT(middle, tail);
    EXPECT_TRUE(SameColor(At(0, 0.6f), kBackground));
    EXPECT_TRUE(SameColor(At(3.6f, 0), kBackground));  // nothing ahead of the object
}

TEST_F(RenderTrail, TaperedEndIsNarrowerThanTheHead) {
    engine::GameObject& mover = Object("Mover", {-4, 0, 0});
    TrailRenderer& trail = mover.AddComponent<TrailRenderer>();
    trail.width = 1.0f;
    trail.endWidth = 0.0f;
    trail.startColor = Color{0, 1, 0, 1};
    trail.endColor = Color{0, 1, 0, 1};
    Sweep(runtime, mover, 7.0f, 60);
    EXPECT_TRUE(SameColor(At(2.5f, 0.4f), {0, 1, 0, 1}));
    EXPECT_TRUE(SameColor(At(-3.0f, 0.4f), kBackground));
    EXPECT_TRUE(SameColor(At(-3.0f, 0), {0, 1, 0, 1}));
}

TEST_F(RenderTrail, PointsExpireAfterTheirTime) {
    engine::GameObject& mover = Object("Mover", {-4, 0, 0});
    TrailRenderer& trail = mover.AddComponent<TrailRenderer>();
    trail.time = 0.5f;
    trail.startColor = {1, 1, 1, 1};
    trail.endColor = {1, 1, 1, 1};
    Sweep(runtime, mover, 4.0f, 30);
    EXPECT_GT(trail.pointCount(), 20);
    EXPECT_TRUE(SameColor(At(-2.5f, 0), {1, 1, 1, 1}));
    Frames(31);  // standing still past the points' lifetime
    EXPECT_EQ(trail.pointCount(), 1);  // only where it stands
    EXPECT_TRUE(SameColor(At(-2.5f, 0), kBackground));
    trail.Clear();
    EXPECT_EQ(trail.pointCount(), 0);
}

// Trails move on game time without any device: headless runs age them too, and a time scale of
// 0 freezes them.
TEST(RenderTrailHeadless, AgesOnGameTime) {
    engine::Runtime runtime;
    engine::GameObject& mover = runtime.world().CreateObject("Mover");
    TrailRenderer& trail = mover.AddComponent<TrailRenderer>();
    trail.time = 0.5f;
    trail.minVertexDistance = 0.05f;
    Sweep(runtime, mover, 1.2f, 30);  // 0.02 a frame: a point every third frame
    EXPECT_EQ(trail.pointCount(), 10);

    runtime.time().timeScale = 0.0f;
    for (int i = 0; i < 120; ++i) runtime.Frame(kFrame);
    EXPECT_EQ(trail.pointCount(), 10);

    runtime.time().timeScale = 1.0f;
    for (int i = 0; i < 31; ++i) runtime.Frame(kFrame);
    EXPECT_EQ(trail.pointCount(), 1);

    trail.emitting = false;
    for (int i = 0; i < 31; ++i) runtime.Frame(kFrame);
    EXPECT_EQ(trail.pointCount(), 0);
}

}  // namespace
