#include <gtest/gtest.h>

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
