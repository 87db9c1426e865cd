#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/runtime/Runtime.h"
#include "engine/tween/TweenManager.h"
#include "tests/support/Frames.h"

namespace {

using testing_support::kFrame;
using testing_support::RunFrames;

class Fader : public engine::Behaviour {
public:
    float opacity = 1;
};

// One object with a linear one-second move to x = 1 that records its callbacks.
struct Mover {
    // The order of the members matters: go and tween are initialised from rt, and the callbacks
    // write to calls. They also capture this, so a Mover must stay where it was built.
    engine::Runtime rt;
    engine::GameObject& go = rt.world().CreateObject("mover");
    std::vector<std::string> calls;
    engine::TweenHandle tween = rt.tweens()
                                    .Move(go.transform(), {1, 0, 0}, 1)
                                    .SetEase(engine::Ease::Linear)
                                    .OnStepComplete([this] { calls.push_back("step"); })
                                    .OnComplete([this] { calls.push_back("complete"); });
    float x() const { return go.transform().position().x; }
};

TEST(TweenLifetime, KillStopsWhereItIsWithoutCallbacks) {
    Mover m;
    // 30 of the 60 frames of a linear move bring x to 0.5, which is where the kill must leave it.
    RunFrames(m.rt, 30);
    m.tween.Kill();
    RunFrames(m.rt, 60);
    EXPECT_NEAR(m.x(), 0.5f, 1e-4f);
    EXPECT_TRUE(m.calls.empty());
    EXPECT_FALSE(m.tween.IsActive());
    EXPECT_EQ(m.rt.tweens().ActiveCount(), 0u);
    // A gone tween ignores everything, including a second kill that would complete it.
    m.tween.SetLoops(-1).SetDelay(1).OnComplete([&] { m.calls.push_back("late"); }).Kill(true);
    EXPECT_NEAR(m.x(), 0.5f, 1e-4f);
    EXPECT_TRUE(m.calls.empty());
    // A live tween would report about 0.5 s here; a gone one answers zero.
    EXPECT_EQ(m.tween.Elapsed(), 0.0f);
}

TEST(TweenLifetime, KillWithCompleteJumpsToTheEndAndFiresOnCompleteOnce) {
    Mover m;
    RunFrames(m.rt, 30);
    m.tween.Kill(true);
    EXPECT_EQ(m.go.transform().position(), engine::Vec3(1, 0, 0));  // at once, not at the next update
    // Only "complete" is recorded: jumping to the end does not report a finished step.
    EXPECT_EQ(m.calls, (std::vector<std::string>{"complete"}));
    RunFrames(m.rt, 60);
    EXPECT_EQ(m.calls.size(), 1u);
}

TEST(TweenLifetime, KillWithCompleteBeforeTheFirstUpdateStillReadsTheStart) {
    Mover m;
    // The three passes run 0 to 1, 1 to 0 and 0 to 1. No frame has run yet, so the kill must find
    // the starting position itself.
    m.tween.SetLoops(3, engine::LoopType::Yoyo);
    m.tween.Kill(true);
    EXPECT_EQ(m.go.transform().position(), engine::Vec3(1, 0, 0));  // odd yoyo count ends at the target
    EXPECT_EQ(m.calls, (std::vector<std::string>{"complete"}));
}

TEST(TweenLifetime, DestroyedTargetEndsItsTweensSilentlyAndLeavesOthersRunning) {
    Mover m;
    auto& other = m.rt.world().CreateObject("other");
    auto& fader = m.go.AddComponent<Fader>();
    int fades = 0;
    // The fader is passed as the target, which ties the tween to its object. The callback writes
    // into that component, so it must not run once the component is gone.
    auto fade = m.rt.tweens().Float(&fader, 1, 0, 1, [&](float v) {
        fader.opacity = v;
        ++fades;
    });
    auto stays = m.rt.tweens().Move(other.transform(), {0, 1, 0}, 1);
    RunFrames(m.rt, 10);
    m.rt.world().Destroy(m.go);
    const int fadesBefore = fades;
    RunFrames(m.rt, 60);
    EXPECT_FALSE(m.tween.IsActive());
    EXPECT_FALSE(fade.IsActive());
    EXPECT_TRUE(m.calls.empty());
    EXPECT_EQ(fades, fadesBefore + 1);  // the frame of the Destroy still ran; removal is at its end
    // 10 and 60 frames exceed the one second this move takes, so it has ended normally at its
    // exact target.
    EXPECT_EQ(other.transform().position(), engine::Vec3(0, 1, 0));
    EXPECT_FALSE(stays.IsActive());
    EXPECT_EQ(m.rt.tweens().ActiveCount(), 0u);
}

TEST(TweenLifetime, KillAllEndsOnlyThatObjectsTweensWithoutCompleting) {
    Mover m;
    auto& other = m.rt.world().CreateObject("other");
    auto scale = m.rt.tweens().Scale(m.go.transform(), {2, 2, 2}, 1);
    int fadeDone = 0;
    // Targets the object itself rather than its transform; KillAll must find this tween as well as
    // the move and the scale.
    m.rt.tweens().Float(&m.go, 0, 1, 1, [](float) {}).OnComplete([&] { ++fadeDone; });
    auto stays = m.rt.tweens().Move(other.transform(), {0, 1, 0}, 1);
    RunFrames(m.rt, 10);
    // The Mover's own move, the scale, the float and the other object's move.
    EXPECT_EQ(m.rt.tweens().ActiveCount(), 4u);
    m.rt.tweens().KillAll(m.go);
    EXPECT_EQ(m.rt.tweens().ActiveCount(), 1u);
    const float x = m.x();
    RunFrames(m.rt, 60);
    EXPECT_EQ(m.x(), x);
    EXPECT_FALSE(scale.IsActive());
    EXPECT_TRUE(m.calls.empty());
    EXPECT_EQ(fadeDone, 0);
    EXPECT_EQ(other.transform().position(), engine::Vec3(0, 1, 0));
}

// The rule for changes during Update: a tween created in a callback waits for the next Update;
// one killed in a callback is not advanced again, even when the walk has not reached it yet.
TEST(TweenLifetime, CallbacksMayCreateAndKillTweensDuringTheWalk) {
    engine::Runtime rt;
    auto& walker = rt.world().CreateObject("walker");
    auto& bystander = rt.world().CreateObject("bystander");
    auto& finisher = rt.world().CreateObject("finisher");
    // The handles are declared ahead because the trigger's callback captures them by reference and
    // two of them are filled in only after it is set up.
    engine::TweenHandle created;
    engine::TweenHandle later;
    engine::TweenHandle finishing;
    int finished = 0;
    // No target object, so nothing but its own end or a kill can stop the trigger.
    rt.tweens().Float(nullptr, 0, 1, 0.5f, [](float) {}).OnComplete([&] {
        created = rt.tweens().Move(walker.transform(), {1, 0, 0}, 1).SetEase(engine::Ease::Linear);
        later.Kill();
        finishing.Kill(true);
    });
    // Both made after the trigger, so the walk reaches them after its callback has run.
    later = rt.tweens().Move(bystander.transform(), {0, 1, 0}, 2);
    finishing = rt.tweens().Move(finisher.transform(), {5, 0, 0}, 2).OnComplete([&] { ++finished; });
    RunFrames(rt, 29);
    // The bystander has already moved for 29 frames, so its position is noted rather than assumed
    // to be zero.
    const engine::Vec3 bystanderBefore = bystander.transform().position();
    rt.Frame(kFrame);  // 0.5 s: the trigger completes
    EXPECT_EQ(walker.transform().position(), engine::Vec3(0, 0, 0));
    EXPECT_EQ(bystander.transform().position(), bystanderBefore);
    // Completed at once from within the callback, although its two seconds had barely begun.
    EXPECT_EQ(finisher.transform().position(), engine::Vec3(5, 0, 0));
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(created.IsActive());
    // Only the newly created move is left: the trigger has finished, one tween was killed and one
    // completed.
    EXPECT_EQ(rt.tweens().ActiveCount(), 1u);
    rt.Frame(kFrame);
    // One frame of a linear one-second move, which shows that the new tween did not also advance
    // in the frame that created it.
    EXPECT_NEAR(walker.transform().position().x, 1.0f / 60.0f, 1e-5f);
    EXPECT_EQ(finished, 1);
}

TEST(TweenLifetime, ACallbackMayKillOrCompleteItsOwnTween) {
    engine::Runtime rt;
    int steps = 0;
    int completes = 0;
    engine::TweenHandle endless = rt.tweens().Float(nullptr, 0, 1, 0.25f, [](float) {}).SetLoops(-1);
    // Attached after the handle exists, because the callback uses that handle to end its own
    // tween.
    endless.OnStepComplete([&] {
        // Each frame of 0.25 s finishes one loop, so this kill comes in the second frame. It
        // completes the tween from within its own step callback, and completion must not be
        // reported again afterwards.
        if (++steps == 2) endless.Kill(true);
    });
    endless.OnComplete([&] { ++completes; });
    // Without the kill, 20 frames would give 20 steps.
    for (int i = 0; i < 20; ++i) rt.Frame(0.25f);
    EXPECT_EQ(steps, 2);
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(endless.IsActive());
}

}  // namespace
