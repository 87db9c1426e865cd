#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/runtime/Runtime.h"
#include "engine/tween/TweenManager.h"
#include "tests/support/Frames.h"

namespace {

using testing_support::kFrame;
using testing_support::RunFrames;

TEST(TweenTiming, MovesFromWhereTheObjectIsAtItsFirstUpdateAndLandsExactly) {
    engine::Runtime rt;
    auto& go = rt.world().CreateObject("x");
    int completed = 0;
    auto tween = rt.tweens().Move(go.transform(), {1, 0, 0}, 1).SetEase(engine::Ease::Linear).OnComplete([&] {
        ++completed;
    });
    // Had the tween read its start at creation, x would run from 0 and be 0.5 at half time.
    // Running from -1 to 1 it is 0.
    go.transform().SetPosition({-1, 0, 0});  // after creation, before the first update
    RunFrames(rt, 30);
    EXPECT_NEAR(go.transform().position().x, 0.0f, 1e-4f);
    EXPECT_NEAR(tween.Elapsed(), 0.5f, 1e-4f);
    EXPECT_FLOAT_EQ(tween.Duration(), 1.0f);
    // Stops one frame short of the end, at frame 59, to show that the tween neither finishes nor
    // reports early.
    RunFrames(rt, 29);
    EXPECT_TRUE(tween.IsActive());
    EXPECT_EQ(completed, 0);
    RunFrames(rt, 1);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(go.transform().position(), engine::Vec3(1, 0, 0));
    EXPECT_EQ(completed, 1);
    // Extra frames after the end would expose a callback that fires again.
    RunFrames(rt, 10);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(rt.tweens().ActiveCount(), 0u);
}

// Starts a two-second move in its first Update, as a game behaviour does.
class Walker : public engine::Behaviour {
public:
    // Zero also means "not started yet" in Update. That works because the first frame is counted
    // as 1.
    long long startedOn = 0;
    long long arrivedOn = 0;
    void Update() override {
        if (startedOn != 0) return;
        startedOn = runtime().time().frameCount;
        runtime().tweens().Move(transform(), {2, 0, 0}, 2).SetEase(engine::Ease::Linear).OnComplete([this] {
            arrivedOn = runtime().time().frameCount;
        });
    }
};

// The frame's delta passed before the behaviour made the tween, so none of it counts: the walk
// takes 2 s of game time from the frame it started in.
TEST(TweenTiming, ATweenMadeDuringAFrameTakesNoneOfThatFramesDelta) {
    engine::Runtime rt;
    auto& walker = rt.world().CreateObject("walker").AddComponent<Walker>();
    RunFrames(rt, 1);
    // The tween exists by now but has not moved the walker, as it took nothing from the frame that
    // made it.
    EXPECT_EQ(walker.transform().position(), engine::Vec3(0, 0, 0));
    // Ten frames more than the walk needs, so a late arrival is still recorded and shows up as a
    // wrong difference.
    RunFrames(rt, 130);
    EXPECT_EQ(walker.arrivedOn - walker.startedOn, 120);
}

// The expected frame count is seconds times fps, for example 0.5 s at 144 fps is 72 frames.
struct FrameCase {
    float seconds;
    int fps;
    long long frames;
};

class TweenFrames : public ::testing::TestWithParam<FrameCase> {};

// Float frame deltas do not sum to the exact duration (1/50 s sums to just under 1 s); the tween
// must still end on the frame that reaches it, never one later or earlier.
TEST_P(TweenFrames, CompletesOnTheFrameThatReachesItsDuration) {
    engine::Runtime rt;
    long long completedOn = 0;
    // No object is involved and the value is ignored: only the frame of completion matters here.
    rt.tweens().Float(nullptr, 0, 1, GetParam().seconds, [](float) {}).OnComplete([&] {
        completedOn = rt.time().frameCount;
    });
    // The five spare frames let a late completion be recorded and reported with its frame number.
    RunFrames(rt, static_cast<int>(GetParam().frames) + 5, 1.0f / static_cast<float>(GetParam().fps));
    EXPECT_EQ(completedOn, GetParam().frames);
}

INSTANTIATE_TEST_SUITE_P(Tween, TweenFrames,
                         ::testing::Values(FrameCase{2, 60, 120}, FrameCase{1, 50, 50}, FrameCase{3, 25, 75},
                                           FrameCase{0.5f, 144, 72}));

struct EaseCase {
    std::string name;
    // When false the tween keeps its default ease and the next field is not used, so the Linear in
    // the "DefaultIsOutQuad" row has no effect.
    bool setEase;
    engine::Ease ease;
    std::vector<float> quarters;  // at 0.25, 0.5, 0.75
};

void PrintTo(const EaseCase& c, std::ostream* out) { *out << c.name; }

class TweenEase : public ::testing::TestWithParam<EaseCase> {};

TEST_P(TweenEase, ShapesProgressAndEndsExactlyOnTheTarget) {
    engine::Runtime rt;
    // No row expects -1, so a setter that is never called cannot pass.
    float value = -1;
    auto tween = rt.tweens().Float(nullptr, 0, 1, 1, [&](float v) { value = v; });
    if (GetParam().setEase) tween.SetEase(GetParam().ease);
    std::vector<float> seen;
    for (int i = 0; i < 3; ++i) {
        // A quarter is exact in binary, so four of these frames add up to exactly one second.
        rt.Frame(0.25f);
        seen.push_back(value);
    }
    for (std::size_t i = 0; i < 3; ++i) EXPECT_NEAR(seen[i], GetParam().quarters[i], 1e-5f) << "at quarter " << i + 1;
    rt.Frame(0.25f);
    EXPECT_EQ(value, 1.0f);
}

// OutQuad is 1 - (1 - t)^2, so a quarter of the way in it gives 1 - 0.5625 = 0.4375. The default
// row expects the same numbers. OutBack goes past 1 and comes back, yet the test still requires
// exactly 1 on the last frame.
INSTANTIATE_TEST_SUITE_P(
    Tween, TweenEase,
    ::testing::Values(EaseCase{"DefaultIsOutQuad", false, engine::Ease::Linear, {0.4375f, 0.75f, 0.9375f}},
                      EaseCase{"Linear", true, engine::Ease::Linear, {0.25f, 0.5f, 0.75f}},
                      EaseCase{"InQuad", true, engine::Ease::InQuad, {0.0625f, 0.25f, 0.5625f}},
                      EaseCase{"OutQuad", true, engine::Ease::OutQuad, {0.4375f, 0.75f, 0.9375f}},
                      EaseCase{"InOutQuad", true, engine::Ease::InOutQuad, {0.125f, 0.5f, 0.875f}},
                      EaseCase{"OutBackOvershoots", true, engine::Ease::OutBack, {0.8174097f, 1.0876975f, 1.0641366f}},
                      EaseCase{"InOutSine", true, engine::Ease::InOutSine, {0.1464466f, 0.5f, 0.8535534f}}),
    [](const auto& testCase) { return testCase.param.name; });

struct LoopCase {
    std::string name;
    int loops;
    engine::LoopType type;
    std::vector<float> values;  // one per frame of 0.25 s while the tween runs
    // Expected calls of OnStepComplete, one for each cycle that ends, the last one included.
    int steps;
    int completes;
    bool activeAfter;
};

void PrintTo(const LoopCase& c, std::ostream* out) { *out << c.name; }

class TweenLoops : public ::testing::TestWithParam<LoopCase> {};

TEST_P(TweenLoops, PlaysCyclesAndReportsTheirEnds) {
    engine::Runtime rt;
    float value = -1;
    int steps = 0;
    int completes = 0;
    auto tween = rt.tweens()
                     .Float(nullptr, 0, 1, 1, [&](float v) { value = v; })
                     .SetEase(engine::Ease::Linear)
                     .SetLoops(GetParam().loops, GetParam().type)
                     .OnStepComplete([&] { ++steps; })
                     .OnComplete([&] { ++completes; });
    std::vector<float> values;
    // The limit of 14 frames is there for the endless row. The finite rows end by themselves after
    // 8 or 12 frames.
    for (int frame = 0; frame < 14 && tween.IsActive(); ++frame) {
        rt.Frame(0.25f);
        values.push_back(value);
    }
    // Exact comparison of floats works because quarter steps under a linear ease carry no
    // rounding.
    EXPECT_EQ(values, GetParam().values);
    EXPECT_EQ(steps, GetParam().steps);
    EXPECT_EQ(completes, GetParam().completes);
    EXPECT_EQ(tween.IsActive(), GetParam().activeAfter);
}

// A frame that lands on the end of a Restart cycle already shows the start of the next one, so the
// fourth value is 0, and 1 appears only when the last cycle ends. A Yoyo turn is the same value
// from both sides, so it shows 1 there. The endless row runs 3.5 s: three cycle ends, no
// completion and a tween that is still active.
INSTANTIATE_TEST_SUITE_P(
    Tween, TweenLoops,
    ::testing::Values(
        LoopCase{"RestartTwice", 2, engine::LoopType::Restart, {.25f, .5f, .75f, 0, .25f, .5f, .75f, 1}, 2, 1, false},
        LoopCase{"YoyoTwiceEndsAtTheStart", 2, engine::LoopType::Yoyo, {.25f, .5f, .75f, 1, .75f, .5f, .25f, 0}, 2, 1,
                 false},
        LoopCase{"YoyoThrice",
                 3,
                 engine::LoopType::Yoyo,
                 {.25f, .5f, .75f, 1, .75f, .5f, .25f, 0, .25f, .5f, .75f, 1},
                 3,
                 1,
                 false},
        LoopCase{"EndlessNeverCompletes",
                 -1,
                 engine::LoopType::Restart,
                 {.25f, .5f, .75f, 0, .25f, .5f, .75f, 0, .25f, .5f, .75f, 0, .25f, .5f},
                 3,
                 0,
                 true}),
    [](const auto& testCase) { return testCase.param.name; });

TEST(TweenTiming, LoopsCutBelowThoseAlreadyPlayedCompleteAtOnce) {
    engine::Runtime rt;
    float value = -1;
    int completes = 0;
    auto tween = rt.tweens()
                     .Float(nullptr, 0, 1, 1, [&](float v) { value = v; })
                     .SetEase(engine::Ease::Linear)
                     .SetLoops(-1, engine::LoopType::Yoyo)
                     .OnComplete([&] { ++completes; });
    RunFrames(rt, 14, 0.25f);  // 3.5 s: half-way back in the fourth cycle
    // Three cycles are already over, more than the new limit allows. The next frame must finish
    // the tween at the end of a second Yoyo cycle, which is 0. Simply playing on would give 0.25.
    tween.SetLoops(2, engine::LoopType::Yoyo);
    rt.Frame(0.25f);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(value, 0.0f);
    EXPECT_FALSE(tween.IsActive());
}

TEST(TweenTiming, DelayWaitsThenReadsTheStartValue) {
    engine::Runtime rt;
    auto& go = rt.world().CreateObject("x");
    long long completedOn = 0;
    auto tween = rt.tweens()
                     .Move(go.transform(), {1, 0, 0}, 1)
                     .SetEase(engine::Ease::Linear)
                     .SetDelay(0.5f)
                     .OnComplete([&] { completedOn = rt.time().frameCount; });
    // Two runs of 15 frames make up the 0.5 s delay, with the outside move halfway through it.
    RunFrames(rt, 15);
    go.transform().SetPosition({3, 0, 0});  // moved by someone else during the delay
    RunFrames(rt, 15);
    EXPECT_EQ(go.transform().position(), engine::Vec3(3, 0, 0));
    EXPECT_NEAR(tween.Elapsed(), 0.0f, 1e-6f);
    EXPECT_FLOAT_EQ(tween.Duration(), 1.0f);  // the delay is not part of it
    RunFrames(rt, 30);
    // Halfway from 3, the position found when the delay ended, to 1.
    EXPECT_NEAR(go.transform().position().x, 2.0f, 1e-4f);
    // Completion is due on frame 90, 30 of delay and 60 of movement. Five of these frames are
    // spare.
    RunFrames(rt, 35);
    EXPECT_EQ(completedOn, 90);
    EXPECT_EQ(go.transform().position(), engine::Vec3(1, 0, 0));
}

TEST(TweenTiming, TimeScaleZeroFreezesTweensUntilResumed) {
    engine::Runtime rt;
    auto& go = rt.world().CreateObject("x");
    long long completedOn = 0;
    rt.tweens().Move(go.transform(), {1, 0, 0}, 1).SetEase(engine::Ease::Linear).OnComplete([&] {
        completedOn = rt.time().frameCount;
    });
    RunFrames(rt, 30);
    const engine::Vec3 halfway = go.transform().position();
    rt.time().timeScale = 0;
    // These frames still raise the frame count, which is why the final sum includes them, but they
    // add no tween time.
    RunFrames(rt, 300);
    EXPECT_EQ(go.transform().position(), halfway);
    rt.time().timeScale = 0.5f;
    RunFrames(rt, 30);  // half speed: another quarter of the way
    EXPECT_NEAR(go.transform().position().x, 0.75f, 1e-4f);
    rt.time().timeScale = 1;
    // Tween time adds up to 0.5 + 0 + 0.25 + 0.25 = 1 s, so the last of these frames completes it.
    RunFrames(rt, 15);
    EXPECT_EQ(completedOn, 30 + 300 + 30 + 15);
}

// The windows that pause the game still pop in: a tween on the frame clock plays through a pause
// at full speed, from the frame it was made in, while game-time tweens stand still.
TEST(TweenTiming, ATweenThatIgnoresTheTimeScalePlaysOnThroughAPause) {
    engine::Runtime rt;
    auto& window = rt.world().CreateObject("window");
    auto& walker = rt.world().CreateObject("walker");
    rt.tweens().Move(walker.transform(), {1, 0, 0}, 1).SetEase(engine::Ease::Linear);
    RunFrames(rt, 30);
    rt.time().timeScale = 0;
    long long completedOn = 0;
    rt.tweens().Move(window.transform(), {1, 0, 0}, 1).SetEase(engine::Ease::Linear).IgnoreTimeScale().OnComplete([&] {
        completedOn = rt.time().frameCount;
    });
    RunFrames(rt, 30);
    EXPECT_NEAR(window.transform().position().x, 0.5f, 1e-4f);
    EXPECT_NEAR(walker.transform().position().x, 0.5f, 1e-4f);
    RunFrames(rt, 30);
    EXPECT_EQ(completedOn, 90);
    EXPECT_NEAR(walker.transform().position().x, 0.5f, 1e-4f);
}

}  // namespace
