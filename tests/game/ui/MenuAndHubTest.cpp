#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/hazards/Guide.h"
#include "game/level/Level.h"
#include "game/ui/CloseButton.h"
#include "game/ui/OptionsPanel.h"
#include "game/ui/OverlayButton.h"
#include "game/ui/UIHandler.h"
#include "tests/game/ui/GameSceneFixture.h"
#include "tests/support/Found.h"

namespace {

using scene_test::GameSceneFixture;
using scene_test::SceneOptions;

struct SavedLevelCase {
    const char* name;
    int saved;
    const char* counter;
    const char* caption;
    const char* played;
    bool logged;  // the save is a damaged one
};

void PrintTo(const SavedLevelCase& c, std::ostream* out) { *out << c.name; }

class CaptionsOfTheSavedLevel : public ::testing::TestWithParam<SavedLevelCase> {};

// The counter and the caption name the level that play builds, always out of 300 whatever the
// number of templates (five here); a save outside the list plays, and names, the first level.
TEST_P(CaptionsOfTheSavedLevel, NameTheLevelPlayBuilds) {
    const SavedLevelCase& c = GetParam();
    GameSceneFixture game(SceneOptions().Save("Level", c.saved));
    EXPECT_EQ(game.TextOf("MainMenu/LevelCounter"), c.counter);
    EXPECT_EQ(game.TextOf("InGameOverlay/LevelCaption"), c.caption);
    game.Click("PlayButton");
    EXPECT_EQ(game.LiveLevelName(), c.played);
    EXPECT_EQ(game.TextOf("InGameOverlay/LevelCaption"), c.caption);
    EXPECT_EQ(game.log.texts(engine::LogLevel::Error).empty(), !c.logged);
}

INSTANTIATE_TEST_SUITE_P(MainMenu, CaptionsOfTheSavedLevel,
                         ::testing::Values(SavedLevelCase{"InTheList", 3, "LEVEL 4/300", "LEVEL 4", "L3", false},
                                           SavedLevelCase{"PastTheLast", 5, "LEVEL 1/300", "LEVEL 1", "L0", false},
                                           SavedLevelCase{"Beyond", 300, "LEVEL 1/300", "LEVEL 1", "L0", true},
                                           SavedLevelCase{"TopOfTheRange", std::numeric_limits<int>::max(), "LEVEL 1/300",
                                                          "LEVEL 1", "L0", true},
                                           SavedLevelCase{"BelowZero", -3, "LEVEL 1/300", "LEVEL 1", "L0", true}),
                         [](const auto& c) { return std::string(c.param.name); });

TEST(MainMenu, PlayFadesTheMenuOutAndBackShowsItFadingInFromNothing) {
    GameSceneFixture game;
    auto& group = *game.Object("MainMenu").GetComponent<engine::CanvasGroup>();
    game.Click("PlayButton");
    game.Seconds(0.3);
    EXPECT_FLOAT_EQ(group.alpha, 0.0f);  // the fade ran on while the menu was inactive
    // The loss is only the route to a button that leads back to the menu. The 2.5 s leave time for
    // the level to fail and for the panel to open after its own delay.
    game.Lose();
    game.Seconds(2.5);
    game.Click("LoseLevelPanel/BackwardButton");
    EXPECT_TRUE(game.Active("MainMenu"));
    // Sampled partway through the fade. The wide bounds show that alpha is between its ends
    // without depending on the easing; after 0.3 s in total it must have arrived.
    game.Seconds(0.1);
    EXPECT_GT(group.alpha, 0.2f);
    EXPECT_LT(group.alpha, 0.8f);
    game.Seconds(0.2);
    EXPECT_FLOAT_EQ(group.alpha, 1.0f);
}

// Back closes the lose panel itself: nothing else would, and it would stand over the next level.
TEST(Hub, BackFromTheLosePanelPutsItAwayBeforeTheNextLevel) {
    GameSceneFixture game;
    game.Click("PlayButton");
    game.Lose();
    game.Seconds(2.5);
    ASSERT_TRUE(game.Active("LoseLevelPanel"));
    game.Click("LoseLevelPanel/BackwardButton");
    game.Frames(1);
    EXPECT_FALSE(game.Active("LoseLevelPanel"));
    EXPECT_EQ(game.level(), nullptr);
    game.Seconds(0.3);
    game.Click("PlayButton");
    EXPECT_EQ(game.LiveLevelName(), "L0");
    EXPECT_FALSE(game.Active("LoseLevelPanel"));
}

TEST(MainMenu, ThePlayButtonPulsesForever) {
    GameSceneFixture game;
    engine::Transform& play = game.Object("PlayButton").transform();
    // Both start values lie outside the expected range, so the first sampled frame replaces them.
    float largest = 0.0f;
    float smallest = 9.0f;
    for (int i = 0; i < 150; ++i) {
        game.Frames(1);
        largest = std::max(largest, play.localScale().x);
        smallest = std::min(smallest, play.localScale().x);
    }
    EXPECT_GT(largest, 1.07f);
    EXPECT_LT(smallest, 1.01f);
}

TEST(OptionsPanel, PopsInFromItsScaleAndShrinksAwayOnTheCross) {
    GameSceneFixture game;
    game.Click("PlayButton");
    engine::Transform& panel = game.Object("OptionsPanel").transform();
    auto& group = *game.Object("OptionsPanel").GetComponent<engine::CanvasGroup>();
    // The closed panel stays active at scale 0, so interactable, not the active state, tells open
    // from closed.
    EXPECT_EQ(panel.localScale().x, 0.0f);
    EXPECT_FALSE(group.interactable);
    game.Click("OptionsButton");
    EXPECT_TRUE(group.interactable);
    game.Seconds(0.3);
    // Near the peak of the overshoot: the scale passes 1, reaches about 1.1 and settles on 1 by
    // 0.55 s.
    EXPECT_NEAR(panel.localScale().x, 1.1f, 0.02f);
    game.Seconds(0.25);
    EXPECT_FLOAT_EQ(panel.localScale().x, 1.0f);
    // Opening again (the open panel covers the options button) restarts the pop-in from where
    // the panel is.
    game.Object("OptionsPanel").GetComponent<game::OptionsPanel>()->ShowPanel();
    // The restart begins at scale 1, so the panel is already in the overshoot after 0.15 s. The
    // next 0.4 s complete the same 0.55 s as the first opening.
    game.Seconds(0.15);
    EXPECT_GT(panel.localScale().x, 1.0f);
    game.Seconds(0.4);
    game.Click("CrossButton");
    EXPECT_FALSE(group.interactable);
    game.Seconds(0.35);
    EXPECT_FLOAT_EQ(panel.localScale().x, 0.0f);
    EXPECT_TRUE(game.Active("OptionsPanel"));
}

TEST(Hub, SkippingTheLastLevelStoresMinusOneBeforeTheAdvertAndLandsOnTheFirst) {
    // Index 4 is the last level here, so there is no next one to skip to. The stored value goes
    // from 4 to -1, one below the first index, and the advance then arrives at 0.
    GameSceneFixture game(SceneOptions().Save("Level", 4));
    game.Click("PlayButton");
    game.Click("InGameOverlay/SkipLevelButton");
    EXPECT_EQ(game.saved, (std::vector<int>{-1, 0}));
    EXPECT_EQ(game.LiveLevelName(), "L0");
}

TEST(Hub, SkippingAnotherLevelStoresOnlyTheAdvance) {
    // From index 1 the skip goes straight to 2 with no -1 in between. The caption is one above the
    // index, hence LEVEL 3 for L2.
    GameSceneFixture game(SceneOptions().Save("Level", 1));
    game.Click("PlayButton");
    game.Lose();
    game.Seconds(2.5);
    ASSERT_TRUE(game.Active("LoseLevelPanel"));
    game.Click("LoseLevelPanel/SkipLevelButton");
    EXPECT_EQ(game.saved, (std::vector<int>{2}));
    EXPECT_EQ(game.LiveLevelName(), "L2");
    EXPECT_FALSE(game.Active("LoseLevelPanel"));
    EXPECT_EQ(game.TextOf("InGameOverlay/LevelCaption"), "LEVEL 3");
}

TEST(Hub, HelpShowsTheLevelsGuidesAtOnceAndAgainOnAnotherPress) {
    GameSceneFixture game;
    game.Click("PlayButton");
    const auto guides = [&] { return game.level()->gameObject().GetComponentsInChildren<game::Guide>().size(); };
    EXPECT_EQ(guides(), 0u);
    game.Click("HelpButton");
    EXPECT_EQ(guides(), 1u);
    // Another press must leave one guide in the level, not stack a second on the first.
    game.Click("HelpButton");
    EXPECT_EQ(guides(), 1u);
}

TEST(Hub, ResetLinesRebuildsTheLevelWithoutItsLines) {
    GameSceneFixture game;
    game.Click("PlayButton");
    game.Drag({{-2, -5}, {-2, 5}});
    // Kept for comparing addresses only. The rebuild replaces this level, so the pointer must not
    // be dereferenced after the click.
    game::Level* before = game.level();
    game.Click("ResetLinesButton");
    game.Frames(1);
    EXPECT_NE(game.level(), before);
    EXPECT_EQ(game.LiveLevelName(), "L0");
}

TEST(SmallControls, ACloseButtonDeactivatesItsWindowAndAClosedOneStaysClosed) {
    GameSceneFixture game;
    game.Click("LeaderboardButton");
    ASSERT_TRUE(game.Active("LeaderboardView"));
    game.Click("LeaderboardView/CloseButton");
    EXPECT_FALSE(game.Active("LeaderboardView"));
    testing_support::Found(game.Object("LeaderboardView/CloseButton").GetComponent<engine::Button>(), "close button").onClick.Raise();
    EXPECT_FALSE(game.Active("LeaderboardView"));
}

TEST(SmallControls, AnOverlayButtonAlwaysTakesThePhonePlacement) {
    GameSceneFixture game;
    engine::GameObject& object = game.Object("HelpButton");
    // The desktop and mobile values differ in x, y and size, so the assertions show which set was
    // applied. The single mobile size becomes both width and height.
    auto& placement = object.AddComponent<game::OverlayButton>();
    placement._desktopPosition = {-300, 40, 0};
    placement._desktopSize = 90;
    placement._mobilePosition = {-200, 60, 0};
    placement._mobileSize = 170;
    placement.CheckPlatform();
    const auto& rect = *object.GetComponent<engine::RectTransform>();
    EXPECT_EQ(rect.anchoredPosition().x, -200.0f);
    EXPECT_EQ(rect.anchoredPosition().y, 60.0f);
    EXPECT_EQ(rect.sizeDelta.x, 170.0f);
    EXPECT_EQ(rect.sizeDelta.y, 170.0f);
}

}  // namespace
