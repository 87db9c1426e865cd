#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "app/SheetCommand.h"
#include "engine/core/GameObject.h"
#include "engine/render/LineRenderer.h"
#include "game/hazards/SightRing.h"
#include "game/level/Level.h"
#include "platform/sdl/OffscreenRenderer.h"
#include "tests/support/PlayFixture.h"

namespace {

const std::string kLevels = std::string(LOOLINES_SOURCE_DIR) + "/tests/fixtures/levels/";

// The first frame drawn into a 270x480 cell: 30 pixels a world unit, the view's centre at (135, 240)
// (pixel rows counted from the bottom, as world y).
class FirstFrame : public ::testing::Test {
protected:
    void SetUp() override {
        picture_.device().BeginFrame({0, 0, 0, 1});
        std::string name;
        const auto fault = app::SheetCommand::DrawLevel(picture_.device(), {0, 0, 270, 480}, kLevels + "sight-and-road.json", name);
        ASSERT_FALSE(fault) << fault->ToString();
        picture_.device().EndFrame();
    }
    engine::Color At(float x, float y) { return picture_.Pixel(static_cast<int>(135 + 30 * x), static_cast<int>(240 + 30 * y)); }
    // The reddest pixel within two pixels of a world point (the ring is thin).
    float Redness(float x, float y) {
        float most = -1.0f;
        for (int dy = -2; dy <= 2; ++dy) {
            for (int dx = -2; dx <= 2; ++dx) {
                const engine::Color c = picture_.Pixel(static_cast<int>(135 + 30 * x) + dx, static_cast<int>(240 + 30 * y) + dy);
                most = std::max(most, c.r - c.g);
            }
        }
        return most;
    }
    platform::OffscreenRenderer picture_{270, 480};
};

TEST_F(FirstFrame, ShowsTheEnemysRingAndTheCarsRoadBeforeTheCarArrives) {
    const engine::Color ground = At(2.5f, -6.0f);
    const float groundRedness = ground.r - ground.g;
    // The enemy at (1, 3) sees 2 units far: its ring passes through these points, not inside it.
    for (const auto& [x, y] : {std::pair{3.0f, 3.0f}, std::pair{-1.0f, 3.0f}, std::pair{1.0f, 5.0f}, std::pair{1.0f, 1.0f}}) {
        EXPECT_GT(Redness(x, y), groundRedness + 0.08f) << x << ", " << y;
    }
    EXPECT_LT(Redness(2.0f, 2.0f), groundRedness + 0.04f);
    // The car starts off screen at the left; its road is already drawn across at y = -3.
    for (const float x : {-4.0f, 0.0f, 4.0f}) {
        const engine::Color road = At(x, -3.0f);
        EXPECT_LT(road.r + road.g + road.b, ground.r + ground.g + ground.b - 0.3f) << x;
        EXPECT_NEAR(road.r, road.b, 0.1f) << x;  // grey, not a car's red
    }
    const engine::Color besideRoad = At(0.0f, -4.2f);
    EXPECT_NEAR(besideRoad.g, ground.g, 0.05f);
}

TEST(SightRing, IsShownWhileTheEnemyWaitsAndHiddenOnceItChases) {
    testing_support::PlayFixture play({{"units", {testing_support::UnitAt(0, -6)}},
                                      {"toilets", {testing_support::ToiletAt(0, 6)}},
                                      {"enemies", {{{"at", {2.2, 0}}, {"radius", 2}, {"speed", 1}}}}});
    auto* ring = play.level().gameObject().GetComponentInChildren<game::SightRing>();
    ASSERT_NE(ring, nullptr);
    auto* line = ring->gameObject().GetComponentInChildren<engine::LineRenderer>();
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->positionCount(), game::SightRing::kSegments + 1);
    play.Frames(5);
    EXPECT_TRUE(line->enabled());
    play.Drag({{0, -6}, {0, 6}});
    play.Seconds(0.3);
    EXPECT_TRUE(line->enabled()) << "walking, but not yet seen";
    play.Seconds(1.0);
    EXPECT_FALSE(line->enabled()) << "the walk passes 2.2 from the enemy, inside its ring";
}

}  // namespace
