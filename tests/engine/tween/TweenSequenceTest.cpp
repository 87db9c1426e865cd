#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/runtime/Runtime.h"
#include "engine/tween/TweenManager.h"
#include "tests/support/Frames.h"
#include "tests/support/ExpectNear.h"

namespace {

using testing_support::kFrame;
using testing_support::RunFrames;
using testing_support::ExpectNear;

// Right for a second, up for a second, each step recording its end: a small route to play back.
struct RightThenUp {
    engine::Runtime rt;
    engine::GameObject& go = rt.world().CreateObject("walker");
    std::vector<std::string> calls;
    engine::TweenHandle sequence = rt.tweens().Sequence();

    RightThenUp() {
        sequence.Append(Step({1, 0, 0}, "right")).Append(Step({1, 1, 0}, "up"));
        sequence.OnStepComplete([this] { calls.push_back("cycle"); }).OnComplete([this] { calls.push_back("done"); });
    }
    engine::TweenHandle Step(const engine::Vec3& to, const std::string& name) {
        return rt.tweens()
            .Move(go.transform(), to, 1)
            .SetEase(engine::Ease::Linear)
            .OnComplete([this, name] { calls.push_back(name); });
    }
    engine::Vec3 at() const { return go.transform().position(); }
};

TEST(TweenSequence, AppendIntervalAndJoinLayOutOneTimeline) {
    engine::Runtime rt;
    auto& go = rt.world().CreateObject("x");
    auto& t = go.transform();
    long long completedOn = 0;
    auto sequence = rt.tweens().Sequence();
    sequence.Append(rt.tweens().Move(t, {1, 0, 0}, 1).SetEase(engine::Ease::Linear))
        .AppendInterval(0.5f)
        .Append(rt.tweens().Move(t, {1, 1, 0}, 1).SetEase(engine::Ease::Linear))
        .Join(rt.tweens().Scale(t, {2, 2, 2}, 0.5f).SetEase(engine::Ease::Linear))
        .OnComplete([&] { completedOn = rt.time().frameCount; });
    EXPECT_FLOAT_EQ(sequence.Duration(), 2.5f);
    EXPECT_EQ(rt.tweens().ActiveCount(), 1u);  // the steps belong to the sequence now
    RunFrames(rt, 60);
    EXPECT_EQ(t.position(), engine::Vec3(1, 0, 0));
    RunFrames(rt, 15);
    t.SetPosition({3, 0, 0});  // during the interval: the next step starts from here
    RunFrames(rt, 14);
    EXPECT_EQ(t.position(), engine::Vec3(3, 0, 0));
    EXPECT_EQ(t.localScale(), engine::Vec3(1, 1, 1));
    RunFrames(rt, 16);  // 1.75 s
    ExpectNear(t.position(), {2.5f, 0.25f, 0});
    ExpectNear(t.localScale(), {1.5f, 1.5f, 1.5f});
    RunFrames(rt, 45);
    EXPECT_EQ(t.position(), engine::Vec3(1, 1, 0));
    EXPECT_EQ(t.localScale(), engine::Vec3(2, 2, 2));
    EXPECT_EQ(completedOn, 150);
}

TEST(TweenSequence, RestartLoopReplaysStepsFromTheValuesTheyBeganWith) {
    RightThenUp r;
    r.sequence.Join(r.rt.tweens().Scale(r.go.transform(), {2, 2, 2}, 1));  // with "up", in the second half
    r.sequence.SetLoops(2, engine::LoopType::Restart);
    RunFrames(r.rt, 120);
    EXPECT_EQ(r.calls, (std::vector<std::string>{"right", "up", "cycle"}));
    ExpectNear(r.at(), {0, 0, 0});  // back at the start of the route, not at its end
    RunFrames(r.rt, 30);
    ExpectNear(r.at(), {0.5f, 0, 0});
    EXPECT_EQ(r.go.transform().localScale(), engine::Vec3(1, 1, 1));  // rewound too, though not reached yet
    RunFrames(r.rt, 90);
    EXPECT_EQ(r.at(), engine::Vec3(1, 1, 0));
    EXPECT_EQ(r.calls, (std::vector<std::string>{"right", "up", "cycle", "right", "up", "cycle", "done"}));
    EXPECT_FALSE(r.sequence.IsActive());
}

TEST(TweenSequence, ALongFrameAcrossARestartPlaysTheStepsItPasses) {
    RightThenUp r;
    r.sequence.SetLoops(2, engine::LoopType::Restart);
    RunFrames(r.rt, 90);
    r.rt.Frame(1.75f);  // to 3.25 s: the end of the first cycle and the whole of "right" again
    EXPECT_EQ(r.calls, (std::vector<std::string>{"right", "up", "cycle", "right"}));
    ExpectNear(r.at(), {1, 0.25f, 0});
}

TEST(TweenSequence, YoyoPlaysTheRouteBackwards) {
    RightThenUp r;
    r.sequence.SetLoops(2, engine::LoopType::Yoyo);
    RunFrames(r.rt, 150);  // half a second into the way back
    ExpectNear(r.at(), {1, 0.5f, 0});
    // The frame that steps back over the turn: the step that holds the current time, "right",
    // must be set after "up" rewinds, or "up" would leave the walker on the corner.
    RunFrames(r.rt, 31);
    ExpectNear(r.at(), {59.0f / 60.0f, 0, 0});
    RunFrames(r.rt, 29);
    ExpectNear(r.at(), {0.5f, 0, 0});
    RunFrames(r.rt, 30);
    EXPECT_EQ(r.at(), engine::Vec3(0, 0, 0));
    // Steps report reaching their end only when played forwards.
    EXPECT_EQ(r.calls, (std::vector<std::string>{"right", "up", "cycle", "cycle", "done"}));
}

TEST(TweenSequence, NestedSequencesAndEndlessStepsPlayOnceThrough) {
    engine::Runtime rt;
    auto& t = rt.world().CreateObject("x").transform();
    int done = 0;
    auto inner = rt.tweens().Sequence();
    inner.Append(rt.tweens().Move(t, {1, 0, 0}, 1).SetEase(engine::Ease::Linear));
    auto outer = rt.tweens().Sequence();
    outer.Append(inner)
        .Append(rt.tweens().Move(t, {1, 1, 0}, 1).SetLoops(-1, engine::LoopType::Yoyo))
        .OnComplete([&] { ++done; });
    EXPECT_FLOAT_EQ(outer.Duration(), 2.0f);
    RunFrames(rt, 30);
    ExpectNear(t.position(), {0.5f, 0, 0});
    RunFrames(rt, 90);
    EXPECT_EQ(t.position(), engine::Vec3(1, 1, 0));
    EXPECT_EQ(done, 1);
}

TEST(TweenSequence, KillWithCompleteFinishesEveryStep) {
    RightThenUp r;
    RunFrames(r.rt, 30);
    r.sequence.Kill(true);
    EXPECT_EQ(r.at(), engine::Vec3(1, 1, 0));
    EXPECT_EQ(r.calls, (std::vector<std::string>{"right", "up", "done"}));
    EXPECT_EQ(r.rt.tweens().ActiveCount(), 0u);
}

TEST(TweenSequence, KillStopsTheLaterStepsToo) {
    RightThenUp r;
    engine::TweenHandle up = r.Step({5, 5, 5}, "never");
    r.sequence.AppendInterval(1).Append(up);  // accepted: the sequence has not started yet
    RunFrames(r.rt, 30);
    r.sequence.Kill();
    RunFrames(r.rt, 300);
    ExpectNear(r.at(), {0.5f, 0, 0});
    EXPECT_TRUE(r.calls.empty());
    EXPECT_FALSE(up.IsActive());
}

TEST(TweenSequence, AStepWhoseObjectIsDestroyedDropsOutAndTheRestPlayOn) {
    RightThenUp r;
    auto& other = r.rt.world().CreateObject("other");
    r.sequence.Join(r.rt.tweens().Move(other.transform(), {0, 0, 4}, 1).SetEase(engine::Ease::Linear));
    RunFrames(r.rt, 90);
    ExpectNear(other.transform().position(), {0, 0, 2});
    r.rt.world().Destroy(r.go);
    RunFrames(r.rt, 60);
    EXPECT_EQ(other.transform().position(), engine::Vec3(0, 0, 4));
    EXPECT_EQ(r.calls, (std::vector<std::string>{"right", "cycle", "done"}));
}

TEST(TweenSequence, RefusesStepsOnceStartedAndStepsThatCannotNest) {
    RightThenUp r;
    auto started = r.Step({9, 9, 9}, "started");
    auto& other = r.rt.world().CreateObject("other");
    auto own = r.rt.tweens().Move(other.transform(), {0, 0, 1}, 0.5f);
    r.rt.Frame(kFrame);
    r.sequence.Append(own).AppendInterval(5);  // the sequence has started
    r.rt.tweens().Sequence().Append(started).Append(r.sequence);  // both have started
    EXPECT_FLOAT_EQ(r.sequence.Duration(), 2.0f);
    EXPECT_EQ(r.rt.tweens().ActiveCount(), 4u);
    RunFrames(r.rt, 30);
    EXPECT_EQ(other.transform().position(), engine::Vec3(0, 0, 1));  // played on its own
    auto loop = r.rt.tweens().Sequence();
    loop.Append(loop);  // a sequence cannot contain itself
    EXPECT_EQ(loop.Duration(), 0.0f);
}

}  // namespace
