#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/LineRenderer.h"
#include "game/characters/Unit.h"
#include "game/level/BeyondBarrierDrawMode.h"
#include "game/level/GameStateHandler.h"
#include "game/level/Line.h"
#include "game/level/Path.h"
#include "tests/support/Found.h"
#include "tests/support/PlayFixture.h"

namespace {

using testing_support::PlayFixture;
using testing_support::ToiletAt;
using testing_support::UnitAt;

// A thin wall across x = 0 between a character on the left and a toilet on the right.
nlohmann::json WallLevel() {
    return {{"units", {UnitAt(-4, 0)}},
            {"toilets", {ToiletAt(4, 0)}},
            {"walls", {{{"at", {0, 0}}, {"size", {0.3, 6}}}}}};
}

bool SegmentShown(game::Line& line) {
    return testing_support::Found(line.gameObject().transform().GetChild(0)).gameObject().activeSelf();
}

TEST(DrawnLine, StopsBeforeAWallShowsTheSegmentAndResumesFromTheOldEnd) {
    PlayFixture play(WallLevel());
    play.Press({-4, 0});
    for (float x = -3.8f; x <= 2.0f; x += 0.1f) play.MoveTo({x, 0});
    game::Line* line = play.unit(0).LinePath();
    ASSERT_NE(line, nullptr);
    EXPECT_TRUE(line->IsBeyondBarrierDrawMode());
    EXPECT_TRUE(SegmentShown(*line));
    const engine::Vec3 end = line->TrailPoints().back();
    EXPECT_LT(end.x, -0.15f);  // the trail stopped on the open side
    const std::size_t pointsWhileCut = line->TrailPoints().size();
    const std::size_t movementWhileCut = line->MovementPoints().size();
    play.Frames(5);
    EXPECT_EQ(line->TrailPoints().size(), pointsWhileCut);  // nothing added while cut off
    EXPECT_EQ(line->MovementPoints().size(), movementWhileCut);
    for (const auto& p : line->MovementPoints()) EXPECT_LT(p.x, -0.15f);

    play.MoveTo({-1, 1});  // back on the open side: the straight way to the end is clear
    play.Frames(3);
    EXPECT_FALSE(line->IsBeyondBarrierDrawMode());
    EXPECT_FALSE(SegmentShown(*line));
    EXPECT_GT(line->TrailPoints().size(), pointsWhileCut);
    EXPECT_EQ(line->TrailPoints()[pointsWhileCut - 1], end);
}

TEST(DrawnLine, ATrailThatReachesAWallsFaceExactlyStopsThere) {
    // The wall's faces are at x = -0.5 and 0.5; the pointer lands on both and in between.
    PlayFixture play({{"units", {UnitAt(-4, 0)}}, {"toilets", {ToiletAt(4, 0)}}, {"walls", {{{"at", {0, 0}}, {"size", {1, 6}}}}}});
    play.Press({-4, 0});
    for (float x = -3.75f; x <= 1.5f; x += 0.25f) play.MoveTo({x, 0});
    game::Line& line = testing_support::Found(play.unit(0).LinePath());
    EXPECT_TRUE(line.IsBeyondBarrierDrawMode());
    for (const auto& p : line.TrailPoints()) EXPECT_LT(p.x, -0.5f);
}

TEST(DrawnLine, ReleaseWhileCutOffDestroysTheLineEvenOverAnAcceptingToilet) {
    PlayFixture play(WallLevel());
    play.Press({-4, 0});
    for (float x = -3.8f; x <= 4.0f; x += 0.1f) play.MoveTo({x, 0});
    ASSERT_TRUE(play.unit(0).IsBeyondBarrierDrawMode());
    play.Release({4, 0});
    play.Frames(1);
    EXPECT_FALSE(play.unit(0).PathAlreadyExist());
    EXPECT_EQ(play.LineCount(), 0u);
}

TEST(DrawnLine, PointerAtRestAddsTheSamePointEveryStep) {
    PlayFixture play({{"units", {UnitAt(-4, 0)}}, {"toilets", {ToiletAt(4, 0)}}});
    play.Press({-4, 0});
    play.MoveTo({-2, 0});
    play.Frames(2);
    game::Line* line = play.unit(0).LinePath();
    const std::size_t before = line->TrailPoints().size();
    play.Frames(30);  // half a second: 25 physics steps
    EXPECT_EQ(line->TrailPoints().size(), before + 25);
    EXPECT_EQ(line->TrailPoints().back(), (engine::Vec3{-2, 0, -0.05f}));
}

struct SpacingCase {
    const char* name;
    std::vector<engine::Vec3> hits;
    std::size_t expectedPoints;
};

class MovementPathSpacing : public ::testing::TestWithParam<SpacingCase> {};

TEST_P(MovementPathSpacing, TakesPointsMoreThanPointSevenFromTheReference) {
    game::Path path(-0.05f);
    for (const auto& hit : GetParam().hits) path.TryAddPointToMovementPath(hit);
    EXPECT_EQ(path.Points().size(), GetParam().expectedPoints);
    for (const auto& p : path.Points()) EXPECT_FLOAT_EQ(p.z, -0.05f);
}

INSTANTIATE_TEST_SUITE_P(
    DrawnLine, MovementPathSpacing,
    ::testing::Values(
        // Everything within 0.7 of the world origin: no point at all.
        SpacingCase{"NearOriginOnly", {{0.1f, 0, 0}, {0.5f, 0.3f, 0}, {0.69f, 0, 0}}, 0},
        SpacingCase{"ExactlyPointSevenIsNotTaken", {{0.7f, 0, 0}}, 0},
        // The first far hit is taken; afterwards the reference sits at depth -0.2, so on z = 0
        // a move of 0.67 in the plane is not enough and 0.68 is.
        SpacingCase{"PlaneSpacingIsAboutPoint671", {{5, 0, 0}, {5.67f, 0, 0}, {5.68f, 0, 0}}, 2},
        // Held still over a surface within 0.7 of -0.2 in depth: one point only.
        SpacingCase{"StillNearReferenceDepth", {{5, 5, 0}, {5, 5, 0}, {5, 5, 0}}, 1},
        // Held still over a surface far in depth: the same point again every step.
        SpacingCase{"StillFarInDepth", {{5, 5, 1}, {5, 5, 1}, {5, 5, 1}}, 3}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// A line dragged out past the field's right edge, up outside it and back in to the toilet:
// the edge stops it as a wall does, so the walk keeps inside.
TEST(FieldEdges, ALineDrawnSidewaysOffTheFieldStopsAtTheEdgeAndTheWalkStaysInside) {
    PlayFixture play({{"units", {UnitAt(3, -6)}}, {"toilets", {ToiletAt(3, 6)}}});
    play.WatchEvents();
    play.Press({3, -6});
    for (float x = 3.2f; x <= 6.5f; x += 0.2f) play.MoveTo({x, -6});
    game::Line& line = testing_support::Found(play.unit(0).LinePath());
    EXPECT_TRUE(line.IsBeyondBarrierDrawMode()) << "cut off at the edge";
    EXPECT_TRUE(SegmentShown(line));
    for (float y = -6.0f; y <= 6.0f; y += 0.2f) play.MoveTo({6.5f, y});
    for (float x = 6.5f; x >= 3.0f; x -= 0.2f) play.MoveTo({x, 6});
    EXPECT_FALSE(line.IsBeyondBarrierDrawMode()) << "back inside, the straight way to the trail's end is clear";
    for (const auto& p : line.TrailPoints()) EXPECT_LE(p.x, 4.5f);
    for (const auto& p : line.MovementPoints()) EXPECT_LE(p.x, 4.5f);
    play.Release({3, 6});
    float farthest = 0.0f;
    for (int frame = 0; frame < 150; ++frame) {
        play.Frames(1);
        farthest = std::max(farthest, play.unit(0).gameObject().transform().position().x);
    }
    EXPECT_GT(farthest, 4.0f) << "the walk went along the edge";
    EXPECT_LE(farthest, 4.5f) << "and never past it";
    EXPECT_NE(std::find(play.journal().begin(), play.journal().end(), "LevelComplete"), play.journal().end());
}

TEST(DrawnLine, TwoLinesKeepTheirColoursAndDestroyAllRemovesBoth) {
    PlayFixture play({{"units", {UnitAt(-3, -5, "Male"), UnitAt(3, -5, "Female")}}, {"toilets", {ToiletAt(-3, 5)}}});
    play.Drag({{-3, -5}, {-3, 5}});
    play.Press({3, -5});
    play.MoveTo({3, -3});
    auto* first = &testing_support::Found(testing_support::Found(play.unit(0).LinePath()).gameObject().GetComponent<engine::LineRenderer>());
    auto* second = &testing_support::Found(testing_support::Found(play.unit(1).LinePath()).gameObject().GetComponent<engine::LineRenderer>());
    EXPECT_EQ(first->color, play.unit(0).ColorLine());
    EXPECT_EQ(second->color, play.unit(1).ColorLine());
    EXPECT_NE(first->color, second->color);
    play.scene().GameStateHandler()->DestroyAllLines();
    play.Frames(1);
    EXPECT_EQ(play.LineCount(), 0u);
}

}  // namespace
