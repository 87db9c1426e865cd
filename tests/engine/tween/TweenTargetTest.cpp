#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/math/Quat.h"
#include "engine/runtime/Runtime.h"
#include "engine/tween/TweenManager.h"
#include "tests/support/Frames.h"
#include "tests/support/ExpectNear.h"

namespace {

using testing_support::kFrame;
using testing_support::RunFrames;

// A child under a parent that is moved, turned a quarter about z and scaled, so that world and
// local values differ.
struct Rig {
    // Must stay the first member: members are initialised in declaration order, and the two
    // references below are obtained through it.
    engine::Runtime rt;
    engine::GameObject& parent = rt.world().CreateObject("parent");
    engine::GameObject& child = parent.CreateChild("child");
    Rig() {
        // With this parent a local point (x, y, 0) lies at world (10 - 2y, 2x, 0), so local (1, 0,
        // 0) is world (10, 2, 0).
        parent.transform().SetPosition({10, 0, 0});
        parent.transform().SetLocalEulerAngles({0, 0, 90});
        parent.transform().SetLocalScale({2, 2, 2});
    }
};

struct TargetCase {
    // Becomes the suffix of the test's name, so it must be unique and hold only letters and
    // digits.
    std::string name;
    std::function<engine::TweenHandle(engine::TweenManager&, engine::Transform&)> start;
    std::function<void(const engine::Transform&)> halfway;
    std::function<void(const engine::Transform&)> end;
};

// GoogleTest finds this by overload and prints the name on a failure, where it would otherwise
// dump the struct's bytes.
void PrintTo(const TargetCase& c, std::ostream* out) { *out << c.name; }

using testing_support::ExpectNear;

void ExpectTurned(const engine::Quat& actual, const engine::Vec3& eulerDegrees) {
    EXPECT_LT(engine::AngleBetween(actual, engine::Quat::Euler(eulerDegrees)), 0.01f);
}

class TweenTargets : public ::testing::TestWithParam<TargetCase> {};

TEST_P(TweenTargets, DriveTheirOwnPropertyInTheirOwnSpace) {
    Rig rig;
    // The halfway numbers are midpoints, which only a linear ease reaches after 30 of 60 frames.
    GetParam().start(rig.rt.tweens(), rig.child.transform()).SetEase(engine::Ease::Linear);
    RunFrames(rig.rt, 30);
    GetParam().halfway(rig.child.transform());
    RunFrames(rig.rt, 30);
    GetParam().end(rig.child.transform());
    EXPECT_EQ(rig.rt.tweens().ActiveCount(), 0u);
}

using Tweens = engine::TweenManager;
using Target = engine::Transform;

INSTANTIATE_TEST_SUITE_P(
    Tween, TweenTargets,
    ::testing::Values(
        TargetCase{"MoveIsInWorldSpace",
                   [](Tweens& tweens, Target& target) { return tweens.Move(target, {12, 4, 0}, 1); },
                   [](const Target& target) { ExpectNear(target.position(), {11, 2, 0}); },
                   [](const Target& target) { ExpectNear(target.position(), {12, 4, 0}); }},
        TargetCase{"LocalMoveIsInParentSpace",
                   [](Tweens& tweens, Target& target) { return tweens.LocalMove(target, {2, 0, 0}, 1); },
                   [](const Target& target) { ExpectNear(target.position(), {10, 2, 0}); },
                   [](const Target& target) { EXPECT_EQ(target.localPosition(), engine::Vec3(2, 0, 0)); }},
        TargetCase{"ScaleIsLocal", [](Tweens& tweens, Target& target) { return tweens.Scale(target, {3, 1, 2}, 1); },
                   [](const Target& target) { ExpectNear(target.localScale(), {2, 1, 1.5f}); },
                   [](const Target& target) { EXPECT_EQ(target.localScale(), engine::Vec3(3, 1, 2)); }},
        TargetCase{"RotateIsInWorldSpace",
                   [](Tweens& tweens, Target& target) { return tweens.Rotate(target, {0, 0, 180}, 1); },
                   [](const Target& target) { ExpectTurned(target.rotation(), {0, 0, 135}); },
                   [](const Target& target) { ExpectTurned(target.rotation(), {0, 0, 180}); }},
        TargetCase{"LocalRotateIsInParentSpace",
                   [](Tweens& tweens, Target& target) { return tweens.LocalRotate(target, {0, 0, 60}, 1); },
                   [](const Target& target) { ExpectTurned(target.localRotation(), {0, 0, 30}); },
                   [](const Target& target) {
                       // Exact, because the last frame must set the target itself and not a blend
                       // close to it. The world-space rows allow a tolerance, as their values pass
                       // through the parent's turn and scale.
                       EXPECT_EQ(target.localRotation(), engine::Quat::Euler({0, 0, 60}));
                   }}),
    [](const auto& testCase) { return testCase.param.name; });

TEST(TweenTargets, RotateTakesTheShorterWayAcrossZero) {
    engine::Runtime rt;
    auto& go = rt.world().CreateObject("x");
    go.transform().SetLocalEulerAngles({0, 0, 340});
    rt.tweens().Rotate(go.transform(), {0, 0, 20}, 1).SetEase(engine::Ease::Linear);
    // Checked on every frame because both ways round end in the same orientation. The turn starts
    // 20 degrees before identity and ends 20 past it, so the short way stays within 20.
    for (int frame = 1; frame <= 60; ++frame) {
        rt.Frame(kFrame);
        // 40 degrees the short way, never through 180.
        EXPECT_LT(engine::AngleBetween(go.transform().rotation(), engine::Quat::Identity()), 20.01f) << frame;
    }
    ExpectTurned(go.transform().rotation(), {0, 0, 20});
}

}  // namespace
