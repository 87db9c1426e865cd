#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "engine/runtime/Runtime.h"
#include "engine/time/Routine.h"
#include "tests/support/Frames.h"

namespace {

// An empty behaviour, needed only as the owner of calls and routines.
class Host : public engine::Behaviour {};

// The coroutine keeps references, not copies, so the log and the runtime must exist for as long as
// it can still resume.
engine::Routine Steps(std::vector<std::string>& log, const engine::Runtime& rt) {
    log.push_back("begin");
    co_await engine::WaitForSeconds{0.4f};
    // Logs hundredths of a second, rounded: 0.4 * 100 + 0.5 is about 40.5 and is cut to 40, so
    // small float errors do not matter.
    log.push_back("after 0.4 at " + std::to_string(static_cast<int>(rt.time().time * 100 + 0.5)));
    co_await engine::NextFrame{};
    log.push_back("next frame");
}

using testing_support::RunFrames;

TEST(Scheduler, DelayedCallRunsOnceWhenGameTimeReachesIt) {
    engine::Runtime rt;
    auto& host = rt.world().CreateObject("host").AddComponent<Host>();
    int calls = 0;
    rt.scheduler().Invoke(host, 0.4f, [&] { ++calls; });
    // 23 frames make about 0.383 s, just short of the delay.
    RunFrames(rt, 23);
    EXPECT_EQ(calls, 0);
    RunFrames(rt, 1);  // 24 frames of 1/60 s = 0.4 s
    EXPECT_EQ(calls, 1);
    RunFrames(rt, 60);
    EXPECT_EQ(calls, 1);
}

TEST(Scheduler, TimeScaleZeroFreezesDelaysAndRoutinesUntilResumed) {
    engine::Runtime rt;
    auto& host = rt.world().CreateObject("host").AddComponent<Host>();
    std::vector<std::string> log;
    int calls = 0;
    rt.scheduler().Invoke(host, 0.2f, [&] { ++calls; });
    rt.scheduler().StartRoutine(host, Steps(log, rt));
    // StartRoutine runs the body up to its first wait at once, before any frame.
    EXPECT_EQ(log, (std::vector<std::string>{"begin"}));
    rt.time().timeScale = 0.0f;
    RunFrames(rt, 600);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(log.size(), 1u);
    rt.time().timeScale = 1.0f;
    // The 600 frozen frames count for nothing, so the full 0.4 s is still to come: 24 frames.
    RunFrames(rt, 24);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(log, (std::vector<std::string>{"begin", "after 0.4 at 40"}));
    RunFrames(rt, 1);
    EXPECT_EQ(log.back(), "next frame");
    EXPECT_EQ(rt.scheduler().PendingCount(), 0u);
}

TEST(Scheduler, OwnerDestroyedDropsItsCallsAndRoutines) {
    engine::Runtime rt;
    auto& object = rt.world().CreateObject("host");
    auto& host = object.AddComponent<Host>();
    std::vector<std::string> log;
    int calls = 0;
    rt.scheduler().Invoke(host, 0.1f, [&] { ++calls; });
    rt.scheduler().StartRoutine(host, Steps(log, rt));
    // Comes before any frame, so the log keeps only the "begin" written by StartRoutine.
    rt.world().Destroy(object);
    RunFrames(rt, 60);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(log.size(), 1u);
    EXPECT_EQ(rt.scheduler().PendingCount(), 0u);
}

TEST(Scheduler, WorkerCompletionsRunOnTheMainThreadNextFrame) {
    engine::Runtime rt;
    std::vector<int> seen;
    std::thread worker([&] { rt.mainThread().Post([&] { seen.push_back(7); }); });
    // Once joined, the worker has certainly posted; an empty list then proves that Post does not
    // run the function itself.
    worker.join();
    EXPECT_TRUE(seen.empty());
    // A frame of zero length is enough, as posted work does not depend on game time.
    rt.Frame(0.0f);
    EXPECT_EQ(seen, (std::vector<int>{7}));
}

TEST(FixedSteps, FollowScaledTimeAndStopAtTheCap) {
    engine::Runtime rt;
    RunFrames(rt, 60);  // 1 s at 60 fps
    EXPECT_NEAR(rt.time().fixedTime, 1.0, 1e-6);
    rt.time().timeScale = 0.0f;
    RunFrames(rt, 60);
    EXPECT_NEAR(rt.time().fixedTime, 1.0, 1e-6);
    rt.time().timeScale = 1.0f;
    // Below, the two clocks are compared with each other, so game time must not run ahead of the
    // steps that were carried out.
    rt.Frame(1.0f);  // a one-second hitch: at most 8 steps, the rest dropped
    EXPECT_NEAR(rt.time().fixedTime, rt.time().time, 1e-6);
}

}  // namespace
