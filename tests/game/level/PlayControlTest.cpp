/*
 * Drives presses, drags and releases through PlayFixture and checks which lines survive, when the
 * walks begin and which area of a character answers a press. Each test builds a level from JSON,
 * moves the pointer, then reads the result from the units, the line count or the journal, which
 * needs WatchEvents to be called before the events of interest. Walking starts only when the last
 * character gets its accepted line, so some tests leave a second character without one to keep the
 * first standing.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "game/characters/Unit.h"
#include "game/characters/UnitMovement.h"
#include "game/hazards/Enemy.h"
#include "game/hazards/EnemyMovement.h"
#include "game/level/Level.h"
#include "game/level/Line.h"
#include "tests/support/Found.h"
#include "tests/support/PlayFixture.h"

namespace {

using testing_support::PlayFixture;
using testing_support::ToiletAt;
using testing_support::UnitAt;

// One drag from a character of unitGender, released on a toilet of toiletGender or short of it;
// accepted says whether the line must survive.
struct ReleaseCase {
    const char* name;
    const char* unitGender;
    const char* toiletGender;
    bool releaseOnToilet;
    bool accepted;
};

class ReleaseOn : public ::testing::TestWithParam<ReleaseCase> {};

TEST_P(ReleaseOn, AcceptsOnlyAToiletForTheCharactersGender) {
    const auto& c = GetParam();
    // The second character never gets a line, which holds back the walk and leaves the first line
    // to be examined at rest.
    PlayFixture play({{"units", {UnitAt(-3, -5, c.unitGender), UnitAt(3, -5)}}, {"toilets", {ToiletAt(-3, 5, c.toiletGender)}}});
    // The miss ends at y = 2, three units below the toilet's centre at y = 5.
    const engine::Vec2 end = c.releaseOnToilet ? engine::Vec2{-3, 5} : engine::Vec2{-3, 2};
    play.Drag({{-3, -5}, end});
    play.Frames(1);
    EXPECT_EQ(play.unit(0).PathAlreadyExist(), c.accepted);
    EXPECT_EQ(play.LineCount(), c.accepted ? 1u : 0u);
    EXPECT_FALSE(play.unit(0).UnitMovement()->IsWalking());  // the other character has no line yet
}

INSTANTIATE_TEST_SUITE_P(PlayControl, ReleaseOn,
                         ::testing::Values(ReleaseCase{"FemaleOnUniversal", "Female", "Universal", true, true},
                                           ReleaseCase{"FemaleOnMale", "Female", "Male", true, false},
                                           ReleaseCase{"FemaleOnFemale", "Female", "Female", true, true},
                                           ReleaseCase{"MaleOnFemale", "Male", "Female", true, false},
                                           ReleaseCase{"OnNothing", "Male", "Universal", false, false}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(PlayControl, TapOnACharacterMakesAndDropsALineInOneFrame) {
    PlayFixture play({{"units", {UnitAt(0, -5)}}, {"toilets", {ToiletAt(0, 5)}}});
    // The release falls on the character itself, where no toilet accepts it, so the line made by
    // the press is dropped again.
    play.Tap({0, -5});
    EXPECT_FALSE(play.unit(0).PathAlreadyExist());
    EXPECT_EQ(play.LineCount(), 0u);
}

TEST(PlayControl, PressOnACharacterWithALineKeepsItsLine) {
    PlayFixture play({{"units", {UnitAt(-3, -5), UnitAt(3, -5)}}, {"toilets", {ToiletAt(0, 5)}}});
    play.Drag({{-3, -5}, {0, 5}});
    game::Line* first = play.unit(0).LinePath();
    ASSERT_NE(first, nullptr);
    play.Drag({{-3, -5}, {-3, 0}});  // pressing the same character again starts nothing
    play.Frames(1);
    // The same pointer together with a count of one shows that the line was neither replaced nor
    // joined by another.
    EXPECT_EQ(play.unit(0).LinePath(), first);
    EXPECT_EQ(play.LineCount(), 1u);
}

TEST(PlayControl, LastAcceptedLineStartsEveryWalkThenEveryEnemyInThatRelease) {
    PlayFixture play({{"units", {UnitAt(-3, -5), UnitAt(3, -5)}},
                      {"toilets", {ToiletAt(-3, 5), ToiletAt(3, 5)}},
                      {"enemies", {{{"at", {7, 0}}, {"radius", 0.5}}}}});
    // Watching begins before the first drag, so the empty journal after it proves that one
    // accepted line out of two starts nobody.
    play.WatchEvents();
    play.Drag({{-3, -5}, {-3, 5}});
    EXPECT_TRUE(play.journal().empty());
    play.Drag({{3, -5}, {3, 5}});
    EXPECT_EQ(play.journal(), (std::vector<std::string>{"StartedMovement 0", "StartedMovement 1"}));
    EXPECT_TRUE(play.unit(0).UnitMovement()->IsWalking());
    EXPECT_TRUE(testing_support::Found(play.level().Enemies()->at(0)->Movement()).enabled());
}

TEST(PlayControl, ShortAndLongWalksBothTakeTwoSecondsAndArriveInOneFrame) {
    // The long way is about 13.4 units and the short one 1.5, so equal times mean that each walk's
    // speed follows from the length of its line.
    PlayFixture play({{"units", {UnitAt(-4, -6), UnitAt(4, 4)}}, {"toilets", {ToiletAt(-4, 6), ToiletAt(4, 5.5)}}});
    play.WatchEvents();
    play.Drag({{-4, -6}, {-7, 0}, {-4, 6}});  // long
    play.Drag({{4, 4}, {4, 5.5}});            // short
    int frames = 0;
    // The two StartedMovement entries are already there after the last release, so the third entry
    // is the first arrival. The limit of 200 frames ends the loop if nobody arrives.
    while (play.journal().size() < 3 && frames < 200) {
        play.Frames(1);
        ++frames;
    }
    // Started in the release frame; both reach on the 120th frame after it, 2.0 s of game time.
    EXPECT_EQ(frames, 120);
    const auto& j = play.journal();
    // The loop stopped in the frame of the first arrival, so finding all five events here means
    // they fell in that same frame, and a count of 1 rules out repeats.
    for (const char* event : {"IsReached 0", "IsReached 1", "ArrivedOnToilet 0", "ArrivedOnToilet 1", "LevelComplete"}) {
        EXPECT_EQ(std::count(j.begin(), j.end(), event), 1) << event;
    }
    EXPECT_NEAR(play.unit(0).transform().position().y, 6.0f, 1e-4f);
    EXPECT_NEAR(play.unit(1).transform().position().y, 5.5f, 1e-4f);
}

}  // namespace

namespace {

TEST(PlayControl, APressAnywhereOnTheDrawnFigurePicksTheCharacter) {
    const struct {
        const char* name;
        engine::Vec2 press;
        bool picks;
    } cases[] = {
        {"OnItsMiddle", {0, -5}, true},
        {"OnItsHead", {0, -4.4f}, true},  // beyond the 0.4 body circle, within the 1.1 x 1.4 figure
        {"OnItsSide", {0.5f, -5.2f}, true},
        {"BesideIt", {0.7f, -5}, false},
    };
    // The side press is about 0.54 from the centre, outside the 0.4 body circle but within the
    // figure's half width of 0.55; the press at 0.7 is past both. The pointer stays down, so no
    // toilet has a say in the result.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PlayFixture play({{"units", {UnitAt(0, -5)}}, {"toilets", {ToiletAt(0, 5)}}});
        play.Press(c.press);
        play.MoveTo({c.press.x, 0});
        EXPECT_EQ(play.unit(0).PathAlreadyExist(), c.picks);
    }
}

TEST(PlayControl, ThePressAreaMakesNoContactAndHidesNoToilet) {
    // Figures 0.9 apart overlap; bodies of radius 0.4 do not touch.
    PlayFixture near({{"units", {UnitAt(-0.45f, -5), UnitAt(0.45f, -5)}}, {"toilets", {ToiletAt(0, 5)}}});
    // Two half widths make 1.1, more than the gap of 0.9, while two body radii make only 0.8. A
    // contact between the figures would therefore show up in the journal.
    near.WatchEvents();
    near.Frames(4);
    EXPECT_TRUE(near.journal().empty());

    // A toilet just above the character: a release where the figure overlaps the toilet ends there.
    PlayFixture play({{"units", {UnitAt(3, -5), UnitAt(0, -5.2f)}}, {"toilets", {ToiletAt(0, -4.0f), ToiletAt(3, 5)}}});
    // The release point is about 0.67 from the centre of unit 1, so it is on the figure but off
    // the body circle.
    play.Drag({{3, -5}, {3, -4.6f}, {0.3f, -4.6f}});
    EXPECT_TRUE(play.unit(0).PathAlreadyExist());  // accepted by the toilet through the figure of unit 1
}

}  // namespace
