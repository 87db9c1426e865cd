#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "game/characters/Unit.h"
#include "game/level/Level.h"
#include "game/level/LevelHandler.h"
#include "game/ui/UIHandler.h"
#include "tests/game/ui/GameSceneFixture.h"

namespace {

using scene_test::GameSceneFixture;
using scene_test::SceneOptions;

TEST(LevelProgression, AFirstStartPlaysTheFirstTemplateAndShowsLevelOne) {
    GameSceneFixture game;
    EXPECT_EQ(game.LiveLevelName(), "none");  // nothing is built before play
    EXPECT_EQ(game.TextOf("MainMenu/LevelCounter"), "LEVEL 1/300");
    EXPECT_EQ(game.TextOf("InGameOverlay/LevelCaption"), "LEVEL 1");
    game.Click("PlayButton");
    EXPECT_EQ(game.LiveLevelName(), "L0");
    EXPECT_FALSE(game.Active("MainMenu"));
    EXPECT_TRUE(game.saved.empty());
}

struct AdvanceCase {
    const char* name;
    int savedAtStart;
    std::vector<int> writesOnNext;  // "Level" writes made by one Next (play's own writes excluded)
    const char* captionAfterNext;
    const char* menuCounterAfterNext;
    const char* liveAfterNext;
    bool finalPanel;  // offered over the level after Next
    std::vector<int> writesOnSecondNext;
    const char* liveAfterSecondNext;
};

class LevelAdvance : public ::testing::TestWithParam<AdvanceCase> {};

// Next is granted through the lose panel's skip here only where it is needed; the won panel's
// Next button is the ordinary way.
TEST_P(LevelAdvance, NextStoresTheNextIndexWrapsAfterTheLastAndBuildsThatTemplate) {
    const AdvanceCase& c = GetParam();
    GameSceneFixture game(SceneOptions().Save("Level", c.savedAtStart));
    game.Click("PlayButton");
    game.saved.clear();
    game.WinToPanel();
    ASSERT_TRUE(game.Active("CompleteLevelPanel"));
    game.Click("CompleteLevelPanel/NextButton");
    EXPECT_EQ(game.saved, c.writesOnNext);
    EXPECT_EQ(game.TextOf("InGameOverlay/LevelCaption"), c.captionAfterNext);
    EXPECT_EQ(game.TextOf("MainMenu/LevelCounter"), c.menuCounterAfterNext);
    EXPECT_EQ(game.LiveLevelName(), c.liveAfterNext);
    EXPECT_FALSE(game.Active("CompleteLevelPanel"));
    game.Seconds(0.6);
    const bool finalShown = game.Object("FinalGameUI").transform().localScale().x > 0.5f;
    EXPECT_EQ(finalShown, c.finalPanel);
    if (finalShown) {
        game.Click("FinalGameUI/CloseButton");
        game.Seconds(0.4);  // shrunk away
    }

    game.saved.clear();
    game.WinToPanel();
    game.Click("CompleteLevelPanel/NextButton");
    EXPECT_EQ(game.saved, c.writesOnSecondNext);
    EXPECT_EQ(game.LiveLevelName(), c.liveAfterSecondNext);
}

INSTANTIATE_TEST_SUITE_P(
    LevelProgression, LevelAdvance,
    ::testing::Values(
        AdvanceCase{"Middle", 1, {2}, "LEVEL 3", "LEVEL 3/300", "L2", false, {3}, "L3"},
        // After the last level the final panel steps the saved index past it (5), Next leaves it
        // there and the spawn wraps it to 0; both counters name the first level, which is played.
        AdvanceCase{"LastWrapsToFirst", 4, {5, 5, 0}, "LEVEL 1", "LEVEL 1/300", "L0", true, {1}, "L1"},
        // A stored index past the count plays the first level, and the handler's own copy follows
        // the correction: Next goes on to the second level.
        AdvanceCase{"PastTheCount", 6, {1}, "LEVEL 2", "LEVEL 2/300", "L1", false, {2}, "L2"}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(LevelProgression, RestartBuildsAFreshCopyAndClosesBothPanels) {
    GameSceneFixture game(SceneOptions().Save("Level", 2));
    game.Click("PlayButton");
    game::Level* first = game.level();
    game.Lose();
    game.Seconds(2.5);
    ASSERT_TRUE(game.Active("LoseLevelPanel"));
    game.Click("LoseLevelPanel/RestartFailedButton");
    game.Frames(1);
    EXPECT_NE(game.level(), first);
    EXPECT_EQ(game.LiveLevelName(), "L2");
    EXPECT_FALSE(game.Active("LoseLevelPanel"));
    EXPECT_FALSE(game.Active("CompleteLevelPanel"));
    for (const auto& unit : *game.level()->Units()) EXPECT_FALSE(unit->PathAlreadyExist());
    EXPECT_TRUE(game.saved.empty());
}

TEST(LevelProgression, BackDestroysTheLevelAndShowsTheMenuThenPlayBuildsItAgain) {
    GameSceneFixture game;
    game.Click("PlayButton");
    game.WinToPanel();
    game.Click("CompleteLevelPanel/BackwardButton");
    game.Frames(1);
    EXPECT_EQ(game.level(), nullptr);
    EXPECT_TRUE(game.Active("MainMenu"));
    EXPECT_FALSE(game.Active("CompleteLevelPanel"));
    game.Seconds(0.3);
    game.Click("PlayButton");
    EXPECT_EQ(game.LiveLevelName(), "L0");  // a win alone does not advance
}

TEST(LevelProgression, PressingPlayTwiceQuicklyBuildsTheLevelOnce) {
    GameSceneFixture game;
    auto& play = *game.Object("PlayButton").GetComponent<engine::Button>();
    play.onClick.Raise();
    play.onClick.Raise();  // the first press hid the menu and took its handler away
    game.Frames(1);
    EXPECT_EQ(game.runtime().world().FindObjectsOfType<game::Level>().size(), 1u);
    EXPECT_EQ(game.LiveLevelName(), "L0");
}

}  // namespace
