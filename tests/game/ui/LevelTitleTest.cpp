#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "tests/game/ui/GameSceneFixture.h"
#include "tests/support/Found.h"

namespace {

using scene_test::GameSceneFixture;
using scene_test::SceneOptions;

constexpr const char* kTip = "Green fences only stop your lines.";

// Where the top of the level's design area lands on the screen, in pixels.
float DesignTopPx(engine::Runtime& runtime) {
    const engine::Camera& camera = testing_support::Found(engine::Camera::Main(runtime), "main camera");
    const engine::Vec3 centre = camera.transform().position();
    return camera.WorldToScreenPoint({centre.x, centre.y + camera.visibleHeight * 0.5f, 0.0f}).y;
}

TEST(LevelTitle, NamesTheLiveLevelAndShowsATipOnlyForALevelThatHasOne) {
    GameSceneFixture game(SceneOptions().Tip(1, kTip));
    EXPECT_FALSE(game.Active("InGameOverlay/LevelName"));

    game.Click("PlayButton");
    game.Frames(2);
    EXPECT_TRUE(game.Active("InGameOverlay/LevelName"));
    EXPECT_EQ(game.TextOf("InGameOverlay/LevelName"), "L0");
    EXPECT_FALSE(game.Active("InGameOverlay/LevelTip"));
    const float plainTop = DesignTopPx(game.runtime());

    game.Click("InGameOverlay/SkipLevelButton");
    game.Frames(2);
    EXPECT_EQ(game.TextOf("InGameOverlay/LevelName"), "L1");
    ASSERT_TRUE(game.Active("InGameOverlay/LevelTip"));
    EXPECT_EQ(game.TextOf("InGameOverlay/LevelTip"), kTip);
    // The level makes room for the tip: its design area starts below the tip, lower than before.
    const float tipBottom = game.Object("InGameOverlay/LevelTip").GetComponent<engine::RectTransform>()->screenRect().y;
    EXPECT_LE(DesignTopPx(game.runtime()), tipBottom);
    EXPECT_LT(DesignTopPx(game.runtime()), plainTop);

    game.Lose();
    game.Seconds(2.5);
    game.Click("LoseLevelPanel/BackwardButton");
    game.Frames(2);
    EXPECT_FALSE(game.Active("InGameOverlay/LevelName"));
    EXPECT_FALSE(game.Active("InGameOverlay/LevelTip"));
}

}  // namespace
