#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/TrailRenderer.h"
#include "game/characters/Unit.h"
#include "game/content/GameArt.h"
#include "game/hazards/Guide.h"
#include "game/hazards/GuideTrail.h"
#include "game/hazards/PathPool.h"
#include "game/level/Level.h"
#include "tests/support/Found.h"
#include "tests/support/PlayFixture.h"

namespace {

using testing_support::PlayFixture;
using testing_support::ToiletAt;
using testing_support::UnitAt;

nlohmann::json GuideLevel(const char* color, std::vector<engine::Vec2> route, bool shownOnStart) {
    nlohmann::json points = nlohmann::json::array();
    for (const auto& p : route) points.push_back({p.x, p.y});
    return {{"units", {UnitAt(-3, -7)}},
            {"toilets", {ToiletAt(-3, 7)}},
            {"guidesEnabledOnStart", shownOnStart},
            {"guides", {{{"color", color}, {"route", points}}}}};
}

// Passing true lets the search succeed for levels whose guides start hidden; Found then turns the
// pointer into a reference.
game::Guide& GuideOf(PlayFixture& play) { return testing_support::Found(play.level().gameObject().GetComponentInChildren<game::Guide>(true));
}

engine::TrailRenderer& TrailOf(PlayFixture& play) {
    return testing_support::Found(testing_support::Found(play.level().gameObject().GetComponentInChildren<game::GuideTrail>(true)).Trail());
}

TEST(Guides, FivePointsMakeAHalfSecondPerPointLoopThatStartsEachTimeWithAnEmptyTrail) {
    const engine::Vec3 start{-3, -6, 0};
    PlayFixture play(GuideLevel("yellow", {{-3, -6}, {-3, 0}, {0, 0}, {3, 0}, {3, 6}}, true));
    EXPECT_EQ(GuideOf(play).Route().size(), 5u);  // the pool, then its four points
    engine::TrailRenderer& trail = TrailOf(play);

    // The motion began with the level; a loop restart shows as a trail of one point at the start.
    std::vector<int> restarts;
    // One loop is 5 x 0.5 s = 2.5 s, or 150 frames of 1/60 s, so 460 frames take in three restarts
    // and end well before a fourth at 600.
    for (int frame = 1; frame <= 460; ++frame) {
        // Within a loop the count does not fall, so a smaller count after the frame marks a
        // restart.
        const int before = trail.pointCount();
        play.Frames(1);
        if (trail.pointCount() < before) {
            restarts.push_back(frame);
            EXPECT_EQ(trail.pointCount(), 1) << "frame " << frame;
            EXPECT_LT(Distance(trail.transform().position(), start), 0.2f) << "frame " << frame;
        }
    }
    EXPECT_EQ(restarts, (std::vector<int>{150, 300, 450}));  // 5 points x 0.5 s
}

TEST(Guides, ARouteIsThePoolThenEveryActiveObjectBelowItInTreeOrderFromTheFirstShowing) {
    PlayFixture play(GuideLevel("red", {{0, -4}, {0, 0}, {2, 0}}, false));
    game::Guide& guide = GuideOf(play);
    play.Frames(2);
    EXPECT_TRUE(guide.Route().empty());  // hidden, so not started yet
    engine::GameObject& pool = testing_support::Found(guide.gameObject().GetComponentInChildren<game::PathPool>(true)).gameObject();
    // Three route points give the pool and two children; the assertion ends the test before
    // children()[1] could be out of range.
    ASSERT_EQ(pool.transform().children().size(), 2u);
    // Below the first point, an object without a point marker and with a name that sorts last;
    // below the second, an inactive one, which does not count.
    engine::GameObject& unmarked = pool.transform().children()[0]->gameObject().CreateChild("zz unmarked");
    unmarked.transform().SetPosition({1, 1, 0});
    engine::GameObject& hidden = pool.transform().children()[1]->gameObject().CreateChild("hidden");
    hidden.transform().SetPosition({5, 5, 0});
    hidden.SetActive(false);

    // The first showing collects the route depth first: the pool (0, -4), its first child (0, 0),
    // that child's own child (1, 1), then the second child (2, 0). Sorting by name would misplace
    // "zz unmarked", and counting inactive objects would add (5, 5).
    play.level().ShowGuides();
    play.Frames(1);
    EXPECT_EQ(guide.Route(), (std::vector<engine::Vec3>{{0, -4, 0}, {0, 0, 0}, {1, 1, 0}, {2, 0, 0}}));
}

TEST(Guides, TheTrailTakesItsColoursEntryAndFadesToTransparent) {
    const game::GameArt art = game::GameArt::Standard(game::AssetsRoot());
    const char* names[] = {"red", "blue", "yellow", "green"};  // in ColorType order
    // The same number picks the colour name for the level and the entry in guideColors, so the two
    // orders must agree.
    for (std::size_t value = 0; value < 4; ++value) {
        PlayFixture play(GuideLevel(names[value], {{-3, -6}, {3, 6}}, true));
        const engine::TrailRenderer& trail = TrailOf(play);
        const engine::Color& colour = art.guideColors.at(value);
        EXPECT_EQ(trail.startColor, colour) << names[value];
        EXPECT_EQ(trail.endColor, (engine::Color{colour.r, colour.g, colour.b, 0.0f})) << names[value];
    }
}

TEST(Guides, ACharactersGuideTakesThatCharactersLineColour) {
    // Two characters, one of each gender: each guide in the colour its character's line is drawn in.
    PlayFixture play({{"units", {UnitAt(-3, -7, "Male"), UnitAt(3, -7, "Female")}},
                      {"toilets", {ToiletAt(-3, 7, "Male"), ToiletAt(3, 7, "Female")}},
                      {"guidesEnabledOnStart", true},
                      {"guides", {{{"unit", 1}, {"route", {{3, -7}, {3, 7}}}}, {{"unit", 0}, {"route", {{-3, -7}, {-3, 7}}}}}}});
    play.Frames(1);
    const auto trails = play.level().gameObject().GetComponentsInChildren<game::GuideTrail>(true);
    ASSERT_EQ(trails.size(), 2u);
    EXPECT_EQ(testing_support::Found(trails[0]->Trail()).startColor, play.unit(1).ColorLine());
    EXPECT_EQ(testing_support::Found(trails[1]->Trail()).startColor, play.unit(0).ColorLine());
    EXPECT_NE(play.unit(0).ColorLine(), play.unit(1).ColorLine());
}

}  // namespace
