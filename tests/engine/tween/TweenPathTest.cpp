#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/runtime/Runtime.h"
#include "engine/tween/PathCurve.h"
#include "engine/tween/TweenManager.h"
#include "tests/support/Frames.h"

namespace {

using testing_support::kFrame;

bool Finite(const engine::Vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// Plays a path on a fresh object starting at `start` and records the position after every frame.
struct PathRun {
    engine::Runtime rt;
    engine::GameObject& go = rt.world().CreateObject("walker");
    std::vector<engine::Vec3> positions;
    long long completedOn = 0;

    PathRun(const engine::Vec3& start, std::vector<engine::Vec3> waypoints, engine::PathType type, int frames,
            int resolution = 10) {
        go.transform().SetPosition(start);
        rt.tweens()
            .Path(go.transform(), std::move(waypoints), 2, type, resolution)
            .SetEase(engine::Ease::Linear)
            .OnComplete([this] { completedOn = rt.time().frameCount; });
        for (int i = 0; i < frames; ++i) {
            rt.Frame(kFrame);
            positions.push_back(go.transform().position());
        }
    }
    std::vector<float> Steps() const {
        std::vector<float> steps;
        for (std::size_t i = 1; i < positions.size(); ++i) steps.push_back(Distance(positions[i - 1], positions[i]));
        return steps;
    }
};

TEST(TweenPath, LinearPathWalksAtConstantSpeedAndEndsOnThe120thFrame) {
    // 3 + 4 + 5 = 12 units in 2 s from where the walker stands.
    PathRun run({1, 1, 0}, {{4, 1, 0}, {4, 5, 0}, {1, 1, 0}}, engine::PathType::Linear, 125);
    EXPECT_EQ(run.completedOn, 120);
    EXPECT_EQ(run.positions[119], engine::Vec3(1, 1, 0));
    EXPECT_NEAR(Distance(run.positions[29], {4, 1, 0}), 0.0f, 1e-4f);  // a quarter of 2 s, a quarter of 12
    EXPECT_NEAR(Distance(run.positions[59], {4, 4, 0}), 0.0f, 1e-4f);
    const auto steps = run.Steps();
    // The corners fall on frames 30 and 70, so no frame cuts one short.
    for (std::size_t i = 0; i < 119; ++i) EXPECT_NEAR(steps[i], 12.0f / 120.0f, 1e-4f) << "frame " << i + 2;
}

TEST(TweenPath, CatmullRomPassesThroughEveryWaypointAtNearConstantSpeed) {
    // Short and long segments and a sharp turn: a curve timed by its parameter would crawl on the
    // short ones and race on the long one.
    const std::vector<engine::Vec3> waypoints{{1, 0, 0}, {1.5f, 1, 0}, {6, 1, 2}, {6, -3, 2}};
    PathRun run({0, 0, 0}, waypoints, engine::PathType::CatmullRom, 120, 20);
    EXPECT_EQ(run.completedOn, 120);
    EXPECT_EQ(run.positions.back(), waypoints.back());
    const auto steps = run.Steps();
    const auto [shortest, longest] = std::minmax_element(steps.begin(), steps.end());
    EXPECT_LT(*longest / *shortest, 1.1f);
    for (const engine::Vec3& waypoint : waypoints) {
        float nearest = 1e9f;
        for (const engine::Vec3& p : run.positions) nearest = std::min(nearest, Distance(p, waypoint));
        EXPECT_LT(nearest, 0.6f * *longest) << waypoint.x << "," << waypoint.y << "," << waypoint.z;
    }
    // The curve itself holds every waypoint at the length the table gives it.
    engine::PathCurve curve;
    curve.Build({0, 0, 0}, waypoints, engine::PathType::CatmullRom, 20);
    for (std::size_t i = 0; i < curve.points().size(); ++i) {
        const engine::Vec3 at = curve.PointAtFraction(curve.LengthTo(i) / curve.Length());
        EXPECT_LT(Distance(at, curve.points()[i]), 1e-4f) << "waypoint " << i;
    }
}

class TweenPathKinds : public ::testing::TestWithParam<engine::PathType> {};

TEST_P(TweenPathKinds, RepeatedPointsNeitherStallNorProduceNaN) {
    PathRun run({0, 0, 0}, {{0, 0, 0}, {1, 0, 0}, {1, 0, 0}, {1, 0, 0}, {2, 1, 0}, {2, 1, 0}}, GetParam(), 120);
    for (const engine::Vec3& p : run.positions) ASSERT_TRUE(Finite(p));
    EXPECT_EQ(run.positions.back(), engine::Vec3(2, 1, 0));
    EXPECT_EQ(run.completedOn, 120);
    for (float step : run.Steps()) EXPECT_GT(step, 0.0f);  // no frames spent standing on a repeat
}

TEST_P(TweenPathKinds, NoWaypointsStaysPutForTheDurationAndCompletes) {
    PathRun run({3, 2, 1}, {}, GetParam(), 121);
    for (const engine::Vec3& p : run.positions) EXPECT_EQ(p, engine::Vec3(3, 2, 1));
    EXPECT_EQ(run.completedOn, 120);
}

INSTANTIATE_TEST_SUITE_P(Tween, TweenPathKinds,
                         ::testing::Values(engine::PathType::Linear, engine::PathType::CatmullRom));

TEST(TweenPath, LocalPathFollowsWaypointsInTheParentsSpace) {
    engine::Runtime rt;
    auto& parent = rt.world().CreateObject("parent");
    auto& child = parent.CreateChild("child");
    parent.transform().SetPosition({10, 0, 0});
    parent.transform().SetLocalEulerAngles({0, 0, 90});
    rt.tweens().LocalPath(child.transform(), {{1, 0, 0}, {1, 1, 0}}, 1, engine::PathType::Linear);
    for (int i = 0; i < 30; ++i) rt.Frame(kFrame);
    parent.transform().SetPosition({20, 0, 0});  // the path moves with its parent
    for (int i = 0; i < 30; ++i) rt.Frame(kFrame);
    EXPECT_EQ(child.transform().localPosition(), engine::Vec3(1, 1, 0));
    EXPECT_NEAR(child.transform().position().x, 19.0f, 1e-4f);
    EXPECT_NEAR(child.transform().position().y, 1.0f, 1e-4f);
}

}  // namespace
