#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/characters/Unit.h"
#include "game/characters/UnitMovement.h"
#include "game/level/Level.h"
#include "tests/support/PlayFixture.h"

namespace {

using testing_support::PlayFixture;
using testing_support::ToiletAt;
using testing_support::UnitAt;

bool Journaled(PlayFixture& play, const std::string& entry) {
    return std::find(play.journal().begin(), play.journal().end(), entry) != play.journal().end();
}

// A press that lands on the interface belongs to the interface, whatever lies below it.
class PressOnInterface : public ::testing::Test {
protected:
    PressOnInterface() : play({{"units", {UnitAt(-3, -5)}}, {"toilets", {ToiletAt(-3, 5)}}}) {
        canvas = &play.runtime().world().CreateObject("Canvas").AddComponent<engine::Canvas>();
    }

    // A 200 x 200 element centred on a world point (canvas units are pixels on a 1080 x 1920 screen).
    engine::GameObject& ElementOver(engine::Vec2 world) {
        engine::GameObject& object = canvas->gameObject().CreateChild("Element");
        const engine::Vec3 at = play.scene().Camera()->WorldToScreenPoint({world.x, world.y, 0});
        object.AddComponent<engine::RectTransform>().PlaceAt({0, 0}, {200, 200}, {at.x - 100, at.y - 100});
        object.AddComponent<engine::Image>(engine::Color{1, 1, 1, 0.5f});
        return object;
    }

    PlayFixture play;
    engine::Canvas* canvas = nullptr;
};

TEST_F(PressOnInterface, AButtonOverACharacterTakesThePressAndNoLineStarts) {
    auto& button = ElementOver({-3, -5}).AddComponent<engine::Button>();
    int clicks = 0;
    button.onClick.Add(this, [&] { ++clicks; });
    play.Frames(1);
    play.Tap({-3, -5});
    EXPECT_EQ(clicks, 1);
    play.Drag({{-3, -5}, {-3, 5}});
    EXPECT_EQ(play.LineCount(), 0u);
    EXPECT_FALSE(play.unit(0).PathAlreadyExist());
}

TEST_F(PressOnInterface, APanelCoveringTheLevelLetsNoLineBeDrawnAndHidingItGivesThePressesBack) {
    engine::GameObject& panel = canvas->gameObject().CreateChild("Panel");
    panel.AddComponent<engine::RectTransform>().FillParent();
    panel.AddComponent<engine::Image>(engine::Color{0, 0, 0, 0.4f});
    play.Frames(1);
    play.Drag({{-3, -5}, {-3, 5}});
    EXPECT_EQ(play.LineCount(), 0u);
    panel.SetActive(false);
    play.Frames(1);
    play.Drag({{-3, -5}, {-3, 5}});
    EXPECT_TRUE(play.unit(0).PathAlreadyExist());
}

// The car runs over the second character while it stands; the first one already has its line.
TEST(PlayGuards, AfterALossNoLineStartsAndNobodySetsOff) {
    PlayFixture play({{"units", {UnitAt(-3, -5), UnitAt(3, 0)}},
                      {"toilets", {ToiletAt(-3, 5), ToiletAt(3, 6)}},
                      {"cars", {{{"at", {7, 0}}, {"to", {-1, 0}}, {"duration", 4}}}}});
    play.WatchEvents();
    play.Drag({{-3, -5}, {-3, 5}});
    ASSERT_TRUE(play.unit(0).PathAlreadyExist());
    play.Seconds(1.5);
    ASSERT_TRUE(play.level().OutcomeDecided());
    ASSERT_TRUE(Journaled(play, "WasCollision 1"));

    play.Drag({{3, 0}, {3, 6}});  // the hidden, lost character
    play.Frames(2);
    EXPECT_FALSE(play.unit(1).PathAlreadyExist());
    EXPECT_EQ(play.LineCount(), 1u);
    play.Seconds(2.5);
    EXPECT_FALSE(Journaled(play, "StartedMovement 0"));
    EXPECT_FALSE(Journaled(play, "ArrivedOnToilet 1"));
}

struct ScreenCase {
    const char* name;
    int width;
    int height;
};

class NarrowPhone : public ::testing::TestWithParam<ScreenCase> {};

// The design area: the 9 x 16 units a 9:16 screen shows around the view centre.
TEST_P(NarrowPhone, TheCameraShowsTheWholeDesignAreaAndNeverLessHeightThanTheView) {
    PlayFixture play({{"view", {{"center", {1, 2}}, {"height", 16}}}, {"units", {UnitAt(0, 0)}}, {"toilets", {ToiletAt(0, 5)}}});
    engine::Camera& camera = *play.scene().Camera();
    camera.SetScreenSize(GetParam().width, GetParam().height);
    for (const engine::Vec2 corner : {engine::Vec2{-4.5f, -8}, engine::Vec2{4.5f, 8}, engine::Vec2{-4.5f, 8}}) {
        const engine::Vec3 screen = camera.WorldToScreenPoint({1 + corner.x, 2 + corner.y, 0});
        EXPECT_GE(screen.x, -0.01f);
        EXPECT_LE(screen.x, GetParam().width + 0.01f);
        EXPECT_GE(screen.y, -0.01f);
        EXPECT_LE(screen.y, GetParam().height + 0.01f);
    }
    EXPECT_GE(camera.shownHeight(), 16.0f);
    // Only a screen narrower than 9:16 sees more height; the width just fits the design area then.
    const bool narrow = GetParam().width * 16 < GetParam().height * 9;
    if (narrow) {
        EXPECT_NEAR(camera.visibleWidth(), 9.0f, 1e-3f);
    } else {
        EXPECT_FLOAT_EQ(camera.shownHeight(), 16.0f);
    }
}

// The game screen's bars take bands off the top and bottom: the design area fits between them,
// centred there, and a press maps back to the same world point.
TEST(PlayGuards, TheDesignAreaFitsBetweenTheInterfaceBars) {
    PlayFixture play({{"units", {UnitAt(0, 0)}}, {"toilets", {ToiletAt(0, 5)}}});
    engine::Camera& camera = *play.scene().Camera();
    camera.SetScreenSize(1080, 2340);
    camera.insetTop = 0.1f;
    camera.insetBottom = 0.2f;
    const engine::Vec3 low = camera.WorldToScreenPoint({-4.5f, -8, 0});
    const engine::Vec3 high = camera.WorldToScreenPoint({4.5f, 8, 0});
    EXPECT_GE(low.y, 0.2f * 2340 - 0.01f);
    EXPECT_LE(high.y, 0.9f * 2340 + 0.01f);
    EXPECT_GE(low.x, -0.01f);
    EXPECT_LE(high.x, 1080.01f);
    EXPECT_NEAR((low.y + high.y) * 0.5f, 0.55f * 2340, 0.5f);
    const engine::Vec3 back = camera.ScreenToWorldPoint(camera.WorldToScreenPoint({1.5f, -3, 0}));
    EXPECT_NEAR(back.x, 1.5f, 1e-3f);
    EXPECT_NEAR(back.y, -3.0f, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(PlayGuards, NarrowPhone,
                         ::testing::Values(ScreenCase{"NineBySixteen", 1080, 1920}, ScreenCase{"NineByNineteenAndAHalf", 1080, 2340},
                                           ScreenCase{"NineByTwenty", 720, 1600}, ScreenCase{"ThreeByFour", 1440, 1920}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

}  // namespace
