#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <vector>

#include "tests/support/LoolinesBinary.h"
#include "tests/support/SimTrace.h"

namespace {

using testing_support::LoolinesBinary;

using testing_support::Events;
using testing_support::kFixtures;
using testing_support::Lines;

int FrameOf(const nlohmann::json& event) { return event["frame"].get<int>(); }

class HazardSim : public LoolinesBinary {
protected:
    // Runs the level with the script, requiring the outcome through --expect, and returns the trace.
    std::vector<nlohmann::json> Play(const std::string& level, const std::string& input,
                                     const std::string& outcome) const {
        const auto run = Run("sim '" + kFixtures + "levels/" + level + "' --input '" + kFixtures + "input/" + input +
                             "' --expect " + outcome);
        EXPECT_EQ(run.status, 0) << level << " with " << input << ": " << run.err;
        return Lines(run.out);
    }
};

struct LossCase {
    const char* name;
    const char* level;
    const char* input;
    int unit;  // the character that is hit
    const char* cause;
};

class HazardLoss : public HazardSim, public ::testing::WithParamInterface<LossCase> {};

// Whatever the hazard, the explosion is where the character stood when it was hit, in the frame
// of the hit, and it decides the level.
TEST_P(HazardLoss, TheHitCharacterExplodesWhereItStoodAndTheLevelIsLost) {
    const auto& c = GetParam();
    const auto lines = Play(c.level, c.input, "fail");
    ASSERT_FALSE(lines.empty());
    const auto explosions = Events(lines, "Explosion");
    const auto hits = Events(lines, "WasCollision");
    const auto fails = Events(lines, "LevelFail");
    const auto started = Events(lines, "StartedMovement");
    ASSERT_FALSE(explosions.empty());
    ASSERT_FALSE(hits.empty());
    ASSERT_EQ(fails.size(), 1u);
    EXPECT_EQ(fails[0]["cause"], c.cause);
    ASSERT_FALSE(started.empty());
    EXPECT_EQ(hits[0]["unit"], c.unit);
    EXPECT_EQ(FrameOf(explosions[0]), FrameOf(hits[0]));
    EXPECT_EQ(FrameOf(fails[0]), FrameOf(hits[0]));
    EXPECT_GT(FrameOf(hits[0]), FrameOf(started[0]));  // on the way, not before it
    const auto& summary = lines.back();
    EXPECT_EQ(summary["outcome"], "fail");
    EXPECT_EQ(explosions[0]["at"], summary["units"][c.unit]["at"]);
    EXPECT_FALSE(summary["units"][c.unit]["visible"].get<bool>());
    // Every hazard in these levels stands across the character's way near y = 0.
    EXPECT_NEAR(explosions[0]["at"][1].get<double>(), 0.0, 1.2);
    EXPECT_TRUE(Events(lines, "IsReached").empty());
}

INSTANTIATE_TEST_SUITE_P(Sim, HazardLoss,
                         ::testing::Values(LossCase{"Car", "hazard-car.json", "hazard-straight.json", 0, "car"},
                                           LossCase{"Bee", "hazard-bee.json", "hazard-straight.json", 0, "bee"},
                                           LossCase{"Rock", "hazard-rock.json", "hazard-straight.json", 0, "obstacle"},
                                           LossCase{"FastEnemy", "hazard-enemy-fast.json", "hazard-straight.json", 0, "enemy"},
                                           LossCase{"ClosedGate", "hazard-gate.json", "hazard-gate-closed.json", 1, "gate"}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(HazardSim, AnEnemyDetectsTheCharacterOnlyOnceItWalksPastAndOnlyTheFastOneCatchesIt) {
    for (const auto& [level, outcome] :
         {std::pair{"hazard-enemy-fast.json", "fail"}, std::pair{"hazard-enemy-slow.json", "complete"}}) {
        SCOPED_TRACE(level);
        const auto lines = Play(level, "hazard-straight.json", outcome);
        ASSERT_FALSE(lines.empty());
        const auto detected = Events(lines, "Detected");
        ASSERT_EQ(detected.size(), 1u);
        EXPECT_EQ(detected[0]["enemy"], 0);
        EXPECT_EQ(detected[0]["unit"], 0);
        // It stands 3 units beside the way, the radius: the character walks into it.
        EXPECT_GT(FrameOf(detected[0]), FrameOf(Events(lines, "StartedMovement").at(0)));
        const auto& enemyAt = lines.back()["enemies"][0]["at"];
        EXPECT_LT(enemyAt[0].get<double>(), 2.5);  // it ran
    }
    const auto slow = Play("hazard-enemy-slow.json", "hazard-straight.json", "complete");
    EXPECT_TRUE(Events(slow, "Explosion").empty());
    EXPECT_EQ(Events(slow, "LevelComplete").size(), 1u);
}

TEST_F(HazardSim, AnEarlyLeverOpensTheGateBeforeTheOtherCharacterGetsThere) {
    const auto lines = Play("hazard-gate.json", "hazard-gate-lever.json", "complete");
    ASSERT_FALSE(lines.empty());
    const auto opened = Events(lines, "GateOpened");
    const auto started = Events(lines, "StartedMovement");
    ASSERT_EQ(opened.size(), 1u);
    ASSERT_EQ(started.size(), 2u);
    EXPECT_EQ(opened[0]["gate"], 0);
    // Character 1 walks 12 units in 2 s and meets the gate's line after about 0.9 s.
    const double walkStart = started[1]["t"].get<double>();
    EXPECT_LT(opened[0]["t"].get<double>() - walkStart, 0.8);
    EXPECT_TRUE(Events(lines, "Explosion").empty());
    EXPECT_TRUE(Events(lines, "WasCollision").empty());
    EXPECT_EQ(Events(lines, "IsReached").size(), 2u);
    EXPECT_LT(FrameOf(opened[0]), FrameOf(Events(lines, "IsReached").at(0)));

    // The same level, with the lever walked around: the gate stays shut.
    const auto around = Play("hazard-gate.json", "hazard-gate-closed.json", "fail");
    EXPECT_TRUE(Events(around, "GateOpened").empty());
}

}  // namespace
