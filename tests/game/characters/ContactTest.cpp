#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "game/characters/Cloud.h"
#include "game/characters/Unit.h"
#include "game/characters/UnitCollisionHandler.h"
#include "game/characters/UnitMovement.h"
#include "game/hazards/Bang.h"
#include "game/level/HitMarks.h"
#include "game/level/Level.h"
#include "tests/support/Found.h"
#include "tests/support/PlayFixture.h"

namespace {

using testing_support::PlayFixture;
using testing_support::ToiletAt;
using testing_support::UnitAt;
using testing_support::Count;

// The true argument lets the search find a cloud whose object is inactive, so a hidden cloud gives
// false instead of a failed lookup.
bool CloudShown(game::Unit& unit) {
    return testing_support::Found(unit.gameObject().GetComponentInChildren<game::Cloud>(true)).gameObject().activeSelf();
}

bool Visible(game::Unit& unit) {
    return testing_support::Found(unit.gameObject().GetComponent<engine::SpriteRenderer>()).enabled();
}

TEST(Contact, TwoCharactersMeetingShowBothCloudsAndLoseOnce) {
    // Crossing lines: each walks to the toilet on the other side.
    PlayFixture play({{"units", {UnitAt(-3, -5), UnitAt(3, -5)}}, {"toilets", {ToiletAt(-3, 5), ToiletAt(3, 5)}}});
    play.WatchEvents();
    int collisedFirst = 0;
    int collisedSecond = 0;
    play.unit(0).gameObject().GetComponent<game::UnitCollisionHandler>()->WasCollised.Add(&collisedFirst, [&] { ++collisedFirst; });
    play.unit(1).gameObject().GetComponent<game::UnitCollisionHandler>()->WasCollised.Add(&collisedSecond, [&] { ++collisedSecond; });
    play.Drag({{-3, -5}, {3, 5}});
    play.Drag({{3, -5}, {-3, 5}});
    play.Seconds(2.5);
    // One meeting gives 2 here because it is reported twice to each of the two characters.
    EXPECT_EQ(collisedFirst, 2);
    EXPECT_EQ(collisedSecond, 2);
    EXPECT_TRUE(CloudShown(play.unit(0)));
    EXPECT_TRUE(CloudShown(play.unit(1)));
    EXPECT_FALSE(Visible(play.unit(0)));
    EXPECT_EQ(Count(play.journal(), "LevelFail"), 1);
    EXPECT_EQ(Count(play.journal(), "LevelComplete"), 0);
    EXPECT_EQ(Count(play.journal(), "IsReached 0"), 0);
    // They stopped where they met, around the middle.
    EXPECT_LT(std::fabs(play.unit(0).transform().position().y), 1.5f);
}

TEST(Contact, ACarCrossingAStandingCharacterLosesBeforeAnyWalk) {
    PlayFixture play({{"units", {UnitAt(0, 0)}},
                      {"toilets", {ToiletAt(0, 6)}},
                      {"cars", {{{"at", {-6, 0}}, {"to", {6, 0}}, {"duration", 2}}}}});
    play.WatchEvents();
    // The car covers 12 units in 2 seconds, so at an even pace it is at the character's x of 0
    // after 1 second, well inside this wait.
    play.Seconds(1.5);
    const auto& j = play.journal();
    EXPECT_EQ(Count(j, "WasCollision 0"), 1);
    EXPECT_EQ(Count(j, "StoppedMovement 0"), 2);  // its own stop, and the level stopping everyone
    EXPECT_EQ(Count(j, "StartedMovement 0"), 0);
    EXPECT_EQ(Count(j, "LevelFail"), 1);
    EXPECT_FALSE(Visible(play.unit(0)));
    EXPECT_FALSE(CloudShown(play.unit(0)));  // a hazard shows no fight cloud
    EXPECT_EQ(play.runtime().world().FindObjectsOfType<game::Bang>().size(), 1u);
}

TEST(Contact, WalkingThroughAToiletRaisesNothing) {
    PlayFixture play({{"units", {UnitAt(0, -6)}}, {"toilets", {ToiletAt(0, -2, "Male"), ToiletAt(0, 6)}}});
    play.WatchEvents();
    // The straight line from y -6 to 6 passes over the first toilet at y -2, and the level must
    // still complete at the second one.
    play.Drag({{0, -6}, {0, 6}});
    play.Seconds(2.2);
    EXPECT_EQ(Count(play.journal(), "WasCollision 0"), 0);
    EXPECT_EQ(Count(play.journal(), "LevelComplete"), 1);
}

TEST(Outcome, IsReportedOnceWhateverComesAfter) {
    PlayFixture play({{"units", {UnitAt(-3, -5), UnitAt(3, -5)}}, {"toilets", {ToiletAt(-3, 5), ToiletAt(3, 5)}}});
    play.WatchEvents();
    play.Drag({{-3, -5}, {-3, 5}});
    play.Drag({{3, -5}, {3, 5}});
    play.Seconds(2.2);
    ASSERT_EQ(Count(play.journal(), "LevelComplete"), 1);
    // A contact after the win stops everyone again but is no second outcome.
    auto* detector = play.unit(0).gameObject().GetComponent<game::UnitCollisionHandler>();
    // Each direct call raises WasCollision once, which gives the 2 counted below, while the
    // outcome stays the one already reported.
    detector->OnCollisionAction({0, 0, 0});
    detector->OnCollisionAction({0, 0, 0});
    play.Frames(2);
    EXPECT_EQ(Count(play.journal(), "LevelFail"), 0);
    EXPECT_EQ(Count(play.journal(), "LevelComplete"), 1);
    EXPECT_EQ(Count(play.journal(), "WasCollision 0"), 2);
}

TEST(Outcome, ArrivalAtACabinAndAtAToilet) {
    PlayFixture play({{"units", {UnitAt(-3, -5), UnitAt(3, -5, "Female")}},
                      {"toilets", {ToiletAt(-3, 5, "Male", "Cabine"), ToiletAt(3, 5, "Female", "Toilet")}}});
    play.WatchEvents();
    play.Drag({{-3, -5}, {-3, 5}});
    play.Drag({{3, -5}, {3, 5}});
    play.Seconds(2.2);
    const auto& j = play.journal();
    // The toilet's type picks the event: unit 0 ends at a Cabine and raises that arrival and not
    // the other, unit 1 ends at a Toilet.
    EXPECT_EQ(Count(j, "ArrivedOnCabine 0"), 1);
    EXPECT_EQ(Count(j, "ArrivedOnToilet 0"), 0);
    EXPECT_EQ(Count(j, "ArrivedOnToilet 1"), 1);
    EXPECT_EQ(Count(j, "StoppedMovement 0"), 2);  // own walk's end, then the final arrival
}

}  // namespace

namespace {

TEST(Contact, CharactersPiledOnOneSpotLoseOnceAtACostLinearInTheirContacts) {
    constexpr int kPile = 16;
    std::vector<nlohmann::json> units;
    // All 16 start on the same point, so every pair is in contact without a line being drawn.
    for (int i = 0; i < kPile; ++i) units.push_back(UnitAt(0, 0));
    PlayFixture play({{"units", units}, {"toilets", {ToiletAt(0, 6)}}});
    play.WatchEvents();
    play.Frames(2);
    const auto& j = play.journal();
    EXPECT_EQ(Count(j, "LevelFail"), 1);
    long stops = 0;
    for (int i = 0; i < kPile; ++i) stops += Count(j, "StoppedMovement " + std::to_string(i));
    // Each character stops once for each report of each of its meetings (a meeting is reported
    // to both, twice), and once more when the level stops everyone; no more than that.
    EXPECT_EQ(stops, static_cast<long>(2 * kPile * (kPile - 1) + kPile));
}

struct MarkCase {
    const char* name;
    nlohmann::json level;
    std::vector<std::vector<engine::Vec2>> drags;
    game::HitCause cause;
    std::vector<engine::Vec2> marked;  // roughly, where the rings stand
};

void PrintTo(const MarkCase& c, std::ostream* out) { *out << c.name; }

class HitMarking : public ::testing::TestWithParam<MarkCase> {};

// The contact that loses is named and marked where it happened, in the frame of the loss: a ring
// round each party that stands on its own, one ring where a rock was touched.
TEST_P(HitMarking, TheLosingContactIsNamedAndItsPartiesRinged) {
    const MarkCase& c = GetParam();
    PlayFixture play(c.level);
    play.WatchEvents();
    for (const auto& drag : c.drags) play.Drag(drag);
    while (Count(play.journal(), "LevelFail") == 0 && play.runtime().time().time < 10) play.Frames(1);
    ASSERT_EQ(play.level().LossCause(), c.cause);
    const auto* marks = play.level().gameObject().GetComponent<game::HitMarks>();
    ASSERT_NE(marks, nullptr);
    const auto rings = marks->Shown();
    ASSERT_EQ(rings.size(), c.marked.size());
    for (std::size_t i = 0; i < rings.size(); ++i) {
        const engine::Vec3 at = rings[i]->transform().position();
        EXPECT_NEAR(at.x, c.marked[i].x, 0.8f) << i;
        EXPECT_NEAR(at.y, c.marked[i].y, 0.8f) << i;
        EXPECT_TRUE(rings[i]->enabled());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Contact, HitMarking,
    ::testing::Values(MarkCase{"TwoWalkers",
                               {{"units", {UnitAt(-3, -5), UnitAt(3, -5)}}, {"toilets", {ToiletAt(-3, 5), ToiletAt(3, 5)}}},
                               {{{-3, -5}, {3, 5}}, {{3, -5}, {-3, 5}}},
                               game::HitCause::Walker,
                               {{0.3f, -0.5f}, {-0.3f, -0.5f}}},
                      MarkCase{"ARock",
                               {{"units", {UnitAt(0, -5)}}, {"toilets", {ToiletAt(0, 5)}},
                                {"rocks", {{{"at", {0, 0}}, {"size", {3, 1}}}}}},
                               {{{0, -5}, {0, 5}}},
                               game::HitCause::Obstacle,
                               {{0.0f, -0.9f}}},
                      MarkCase{"ACar",
                               {{"units", {UnitAt(0, 0)}}, {"toilets", {ToiletAt(0, 6)}},
                                {"cars", {{{"at", {-6, 0}}, {"to", {6, 0}}, {"duration", 2}}}}},
                               {},
                               game::HitCause::Car,
                               {{0.0f, 0.0f}, {-1.2f, 0.0f}}}),
    [](const auto& c) { return std::string(c.param.name); });

}  // namespace
