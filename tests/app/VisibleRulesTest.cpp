#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>
#include <vector>
#include <string>

#include "app/SheetCommand.h"
#include "engine/core/GameObject.h"
#include "engine/render/LineRenderer.h"
#include "game/hazards/SightRing.h"
#include "game/level/Level.h"
#include "platform/sdl/OffscreenRenderer.h"
#include "tests/support/Fixtures.h"
#include "tests/support/PlayFixture.h"

namespace {

using testing_support::kFixtureLevels;

// The first frame drawn into a 270x480 cell: 30 pixels a world unit, the view's centre at (135, 240)
// (pixel rows counted from the bottom, as world y).
class FirstFrame : public ::testing::Test {
protected:
    void SetUp() override {
        picture_.device().BeginFrame({0, 0, 0, 1});
        std::string name;
        const auto fault = app::SheetCommand::DrawLevel(picture_.device(), {0, 0, 270, 480},
                                                        kFixtureLevels + "sight-and-road.json", name);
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

// The first frame of a level at a screen of its own shape: the field (9 x 16 around the view's
// centre) shows whole, and whatever the screen shows beyond it is plainly out of bounds.
class FieldAtScreenShape : public ::testing::TestWithParam<std::pair<int, int>> {
protected:
    void SetUp() override {
        const auto [width, height] = GetParam();
        picture_ = std::make_unique<platform::OffscreenRenderer>(width, height);
        picture_->device().BeginFrame({0, 0, 0, 1});
        std::string name;
        const auto fault = app::SheetCommand::DrawLevel(picture_->device(), {0, 0, static_cast<float>(width), static_cast<float>(height)},
                                                        kFixtureLevels + "field-and-roads.json", name);
        ASSERT_FALSE(fault) << fault->ToString();
        picture_->device().EndFrame();
        unitsPerPixel_ = std::max(16.0f / static_cast<float>(height), 9.0f / static_cast<float>(width));
    }
    bool OnScreen(float x, float y) const {
        return std::abs(x) / unitsPerPixel_ < static_cast<float>(picture_->width()) / 2 - 1 &&
               std::abs(y) / unitsPerPixel_ < static_cast<float>(picture_->height()) / 2 - 1;
    }
    engine::Color At(float x, float y) const {
        return picture_->Pixel(static_cast<int>(static_cast<float>(picture_->width()) / 2 + x / unitsPerPixel_),
                               static_cast<int>(static_cast<float>(picture_->height()) / 2 + y / unitsPerPixel_));
    }
    // The darkest pixel within two pixels of a world point (the border is thin).
    float Darkest(float x, float y) const {
        float least = 3.0f;
        for (int dy = -2; dy <= 2; ++dy) {
            for (int dx = -2; dx <= 2; ++dx) {
                const engine::Color c = picture_->Pixel(static_cast<int>(static_cast<float>(picture_->width()) / 2 + x / unitsPerPixel_) + dx,
                                                        static_cast<int>(static_cast<float>(picture_->height()) / 2 + y / unitsPerPixel_) + dy);
                least = std::min(least, c.r + c.g + c.b);
            }
        }
        return least;
    }
    static float Brightness(const engine::Color& c) { return c.r + c.g + c.b; }
    std::unique_ptr<platform::OffscreenRenderer> picture_;
    float unitsPerPixel_ = 1.0f;
};

TEST_P(FieldAtScreenShape, ShowsTheFieldWholeWithABorderAndOutOfBoundsBeyond) {
    const float ground = Brightness(At(2.0f, 5.0f));
    // Just inside each edge: the field's ground. Just outside, where the screen shows it: out of
    // bounds, plainly darker. On the edge itself: the border, darker still.
    const std::vector<std::pair<float, float>> inside{{4.2f, 0.5f}, {-4.2f, 0.5f}, {0.5f, 7.7f}, {0.5f, -7.7f}};
    const std::vector<std::pair<float, float>> outside{{4.8f, 0.5f}, {-4.8f, 0.5f}, {0.5f, 8.3f}, {0.5f, -8.3f}};
    const std::vector<std::pair<float, float>> edge{{4.5f, 0.5f}, {-4.5f, 0.5f}, {0.5f, 8.0f}, {0.5f, -8.0f}};
    int outsideSeen = 0;
    for (std::size_t side = 0; side < 4; ++side) {
        const auto [ix, iy] = inside[side];
        EXPECT_NEAR(Brightness(At(ix, iy)), ground, 0.1f) << ix << ", " << iy;
        const auto [ox, oy] = outside[side];
        if (OnScreen(ox, oy)) {
            ++outsideSeen;
            EXPECT_LT(Brightness(At(ox, oy)), ground - 0.6f) << ox << ", " << oy;
            const auto [ex, ey] = edge[side];
            EXPECT_LT(Darkest(ex, ey), Brightness(At(ox, oy)) - 0.2f) << ex << ", " << ey;
        }
    }
    const auto [width, height] = GetParam();
    if (width * 16 != height * 9) {
        EXPECT_EQ(outsideSeen, 2) << "a screen not shaped 9:16 shows beyond two edges";
    }
}

TEST_P(FieldAtScreenShape, EveryRoadRunsToTheFieldsEdges) {
    // One car drives in from off the field, the other only across its middle (x -1 to 1 at y 2):
    // both roads run the field's whole width.
    for (const float y : {-3.0f, 2.0f}) {
        for (const float x : {-4.3f, 0.0f, 4.3f}) {
            EXPECT_LT(Brightness(At(x, y)), Brightness(At(x, y - 1.0f)) - 0.3f) << x << ", " << y;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(VisibleRules, FieldAtScreenShape,
                         ::testing::Values(std::pair{270, 480}, std::pair{360, 480}, std::pair{220, 480}, std::pair{480, 270}),
                         [](const auto& shape) { return std::to_string(shape.param.first) + "x" + std::to_string(shape.param.second); });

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
