#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/storage/Stores.h"
#include "engine/ui/CanvasGroup.h"
#include "game/level/Level.h"
#include "game/ui/CompleteLevelPanel.h"
#include "game/ui/FinalGameUI.h"
#include "game/ui/LoseLevelPanel.h"
#include "game/ui/UIHandler.h"
#include "tests/engine/storage/TempDataFolder.h"
#include "tests/game/ui/GameSceneFixture.h"

namespace {

using scene_test::GameSceneFixture;
using scene_test::SceneOptions;

// The named object must carry a T, because the component pointer is dereferenced without a check.
template <class T>
T& Behaviour(GameSceneFixture& game, const std::string& name) {
    return *game.Object(name).GetComponent<T>();
}

// One row of the advert test. The length of storedAfterEachShowing sets how many showings are
// made, so both lists need the same length. The interstitial numbers are running totals: in
// EveryThird the stored counts 1, 2, 0, 1 go with totals 0, 0, 1, 1, because the third showing
// reaches 3, asks and resets.
struct CountCase {
    const char* name;
    long long frequency;
    int storedBefore;
    std::vector<int> storedAfterEachShowing;
    std::vector<int> interstitialsAfterEachShowing;
};

class InterstitialCount : public ::testing::TestWithParam<CountCase> {};

// Each panel keeps its own count; a showing that brings it to the frequency asks for an advert
// and starts again from 0.
TEST_P(InterstitialCount, EveryShowingCountsAndTheOneThatReachesTheFrequencyAsksForAnAdvert) {
    const CountCase& c = GetParam();
    // Both panels must follow the same rule, so each row runs once per key, in a fresh scene so
    // that the request total starts from 0.
    for (const std::string key : {"number", "numberlose"}) {
        SCOPED_TRACE(key);
        GameSceneFixture game(SceneOptions().Frequency(c.frequency).Pref(key, c.storedBefore));
        engine::GameObject& won = game.Object("CompleteLevelPanel");
        auto& lost = Behaviour<game::LoseLevelPanel>(game, "LoseLevelPanel");
        std::vector<int> stored;
        std::vector<int> interstitials;
        for (std::size_t i = 0; i < c.storedAfterEachShowing.size(); ++i) {
            // The win panel counts when its object becomes active, the lose panel when it is
            // opened. Each is hidden again so that the next pass is a new showing.
            if (key == "number") {
                won.SetActive(true);
                won.SetActive(false);
            } else {
                lost.Open();
                lost.Close();
            }
            // No row expects -99, so a key that was never written shows up as a mismatch.
            stored.push_back(engine::Preferences().GetInt(key, -99));
            interstitials.push_back(game.InterstitialRequests());
        }
        EXPECT_EQ(stored, c.storedAfterEachShowing);
        EXPECT_EQ(interstitials, c.interstitialsAfterEachShowing);
    }
}

// A frequency of 0 or below asks on every showing, since a count of 1 already reaches it. In the
// last row the stored 7 becomes 8, past the frequency of 2, so the next showing asks and resets; a
// test for equality would never fire there.
INSTANTIATE_TEST_SUITE_P(ResultPanels, InterstitialCount,
                         ::testing::Values(CountCase{"EveryOne", 1, 0, {0, 0}, {1, 2}},
                                           CountCase{"EveryThird", 3, 0, {1, 2, 0, 1}, {0, 0, 1, 1}},
                                           CountCase{"UnsetFrequency", 0, 0, {0, 0}, {1, 2}},
                                           CountCase{"NegativeFrequency", -2, 0, {0}, {1}},
                                           CountCase{"CountAboveALoweredFrequency", 2, 7, {0, 1}, {1, 1}}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

// Two wins and one loss make three showings, which equals the frequency, yet no advert is asked
// for because neither count reaches 3 by itself.
TEST(ResultPanels, WinsAndLossesCountSeparately) {
    GameSceneFixture game(SceneOptions().Frequency(3));
    engine::GameObject& won = game.Object("CompleteLevelPanel");
    for (int i = 0; i < 2; ++i) {
        won.SetActive(true);
        won.SetActive(false);
    }
    Behaviour<game::LoseLevelPanel>(game, "LoseLevelPanel").Open();
    EXPECT_EQ(engine::Preferences().GetInt("number", 0), 2);
    EXPECT_EQ(engine::Preferences().GetInt("numberlose", 0), 1);
    EXPECT_EQ(game.InterstitialRequests(), 0);
}

// Every count written is flushed at once: a fresh store read from the same file sees it.
TEST(ResultPanels, EveryStoredCountIsOnDiskAtOnce) {
    testing_support::TempDataFolder folder;
    GameSceneFixture game(SceneOptions().Frequency(3).StoresOnDisk());
    engine::GameObject& won = game.Object("CompleteLevelPanel");
    auto& lost = Behaviour<game::LoseLevelPanel>(game, "LoseLevelPanel");
    const auto onDisk = [&folder](const char* key) {
        return engine::PreferenceStore(folder.path() / engine::PreferenceStore::kFileName).GetInt(key, -1);
    };
    std::vector<int> wonOnDisk, lostOnDisk;
    for (int showing = 0; showing < 3; ++showing) {
        won.SetActive(true);
        won.SetActive(false);
        lost.Open();
        lost.Close();
        wonOnDisk.push_back(onDisk("number"));
        lostOnDisk.push_back(onDisk("numberlose"));
    }
    EXPECT_EQ(wonOnDisk, (std::vector<int>{1, 2, 0}));
    EXPECT_EQ(lostOnDisk, (std::vector<int>{1, 2, 0}));
}

TEST(ResultPanels, TheWonPanelSaysSoBeforeItAsksForTheAdvert) {
    GameSceneFixture game(SceneOptions().Frequency(1));
    auto& panel = Behaviour<game::CompleteLevelPanel>(game, "CompleteLevelPanel");
    // Stays at -1 if the event never fires. A 0 means the handler ran before the request was
    // counted.
    int interstitialsWhenRaised = -1;
    panel.OpenedCompletePanel.Add(&panel, [&] { interstitialsWhenRaised = game.InterstitialRequests(); });
    game.Object("CompleteLevelPanel").SetActive(true);
    EXPECT_EQ(interstitialsWhenRaised, 0);
    EXPECT_EQ(game.InterstitialRequests(), 1);
}

// Plays until the level raises the event (the frame it happens in is the last one played).
bool PlayUntil(GameSceneFixture& game, engine::Event<>& outcome) {
    // The handler writes to this local, so it is removed before returning. The 30 s limit applies
    // to the runtime clock's reading, not to time spent in this call, and reaching it gives false.
    // An event raised before the call is not noticed.
    bool happened = false;
    outcome.Add(&game, [&] { happened = true; });
    while (!happened && game.runtime().time().time < 30) game.Frames(1);
    outcome.Remove(&game);
    return happened;
}

// From the level's outcome to its panel: 0.4 s after a loss, 1.5 s after a win, on game time.
TEST(ResultPanels, TheLosePanelOpensFourTenthsOfASecondAfterTheLoss) {
    GameSceneFixture game;
    game.Click("PlayButton");
    game.Lose();
    ASSERT_TRUE(PlayUntil(game, game.level()->LevelFail));
    // The checks at 0.38 s and 0.42 s bracket the wait, leaving 0.02 s on either side for rounding
    // to whole frames.
    game.Seconds(0.38);
    EXPECT_FALSE(game.Active("LoseLevelPanel"));
    game.Seconds(0.04);
    EXPECT_TRUE(game.Active("LoseLevelPanel"));
    auto& group = *game.Object("LoseLevelPanel").GetComponent<engine::CanvasGroup>();
    game.Seconds(0.25);
    EXPECT_FLOAT_EQ(group.alpha, 1.0f);
}

// The lose panel's tip names what the character ran into (here, two walkers meeting).
TEST(ResultPanels, TheLosePanelsTipNamesTheCauseOfTheLoss) {
    GameSceneFixture game;
    game.Click("PlayButton");
    game.Lose();
    ASSERT_TRUE(PlayUntil(game, game.level()->LevelFail));
    game.Seconds(0.5);
    ASSERT_TRUE(game.Active("LoseLevelPanel"));
    EXPECT_EQ(game.TextOf("LoseLevelPanel/Tip"), game::LoseLevelPanel::TipFor(game::HitCause::Walker));
}

struct LeavingCase {
    const char* name;
    bool won;            // the level was won (else lost) just before the button
    const char* button;  // pressed within the panel's wait
    const char* levelAfter;
};

void PrintTo(const LeavingCase& c, std::ostream* out) { *out << c.name; }

class LeavingWithinTheWait : public ::testing::TestWithParam<LeavingCase> {};

// A result panel still waiting belongs to the level being left: restarting or skipping within
// the wait shows no panel over the next level, counts nothing towards an advert and offers no
// award there, and a later Next is not taken for the old panel's.
TEST_P(LeavingWithinTheWait, CancelsThePanelOfTheLevelLeft) {
    const LeavingCase& c = GetParam();
    GameSceneFixture game(SceneOptions().Frequency(1));
    game.Click("PlayButton");
    if (c.won) {
        game.Win();
        ASSERT_TRUE(PlayUntil(game, game.level()->LevelComplete));
        game.Seconds(1.0);
    } else {
        game.Lose();
        ASSERT_TRUE(PlayUntil(game, game.level()->LevelFail));
        game.Seconds(0.2);
    }
    game.Click(std::string("InGameOverlay/") + c.button);
    game.Seconds(2.0);
    EXPECT_FALSE(game.Active("CompleteLevelPanel"));
    EXPECT_FALSE(game.Active("LoseLevelPanel"));
    EXPECT_FALSE(game.Active("NewSkinPanel"));
    EXPECT_EQ(engine::Preferences().GetInt("number", 0) + engine::Preferences().GetInt("numberlose", 0), 0);
    EXPECT_EQ(game.InterstitialRequests(), 0);
    EXPECT_EQ(game.LiveLevelName(), c.levelAfter);
}

INSTANTIATE_TEST_SUITE_P(ResultPanels, LeavingWithinTheWait,
                         ::testing::Values(LeavingCase{"RestartAfterAWin", true, "ResetLinesButton", "L0"},
                                           LeavingCase{"SkipAfterAWin", true, "SkipLevelButton", "L1"},
                                           LeavingCase{"RestartAfterALoss", false, "ResetLinesButton", "L0"},
                                           LeavingCase{"SkipAfterALoss", false, "SkipLevelButton", "L1"}),
                         [](const auto& c) { return std::string(c.param.name); });

TEST(ResultPanels, TheWonPanelOpensOneAndAHalfSecondsAfterTheWinAndStandsStillInAPause) {
    GameSceneFixture game;
    game.Click("PlayButton");
    game.Win();
    ASSERT_TRUE(PlayUntil(game, game.level()->LevelComplete));
    // Game time adds up to 1.0 + 0.45 = 1.45 s at the second check, just short of 1.5, and to 1.55
    // s at the last. If the 3 s pause counted, the panel would already be open at the first check.
    game.Seconds(1.0);
    game.Focus(false);  // the game pauses: the wait stands still
    game.Seconds(3.0);
    EXPECT_FALSE(game.Active("CompleteLevelPanel"));
    game.Focus(true);
    game.Seconds(0.45);
    EXPECT_FALSE(game.Active("CompleteLevelPanel"));
    game.Seconds(0.1);
    EXPECT_TRUE(game.Active("CompleteLevelPanel"));
}

// Back cancels a show still waiting as the hub's hide does.
TEST(ResultPanels, BackCancelsAPendingShow) {
    GameSceneFixture game;
    game.Click("PlayButton");
    game.ui().ChangeCompletePanelState(true);
    game.Seconds(0.5);
    game.Object("LoseLevelPanel").SetActive(true);
    game.Click("LoseLevelPanel/BackwardButton");
    game.Seconds(1.5);
    EXPECT_FALSE(game.Active("CompleteLevelPanel"));
    EXPECT_TRUE(game.Active("MainMenu"));
}

TEST(ResultPanels, TheFinalPanelPopsInMovesTheSavedLevelOnAndShrinksOnClose) {
    GameSceneFixture game(SceneOptions().Save("Level", 2));
    auto& finalPanel = Behaviour<game::FinalGameUI>(game, "FinalGameUI");
    auto& group = *game.Object("FinalGameUI").GetComponent<engine::CanvasGroup>();
    // Each call moves the saved level on by one, from 2 to 3 to 4, even when the panel is already
    // showing.
    game.ui().ShowFinalPanel();
    game.ui().ShowFinalPanel();
    EXPECT_EQ(game.saved, (std::vector<int>{3, 4}));
    EXPECT_TRUE(group.interactable);
    game.Seconds(0.3);
    EXPECT_GT(finalPanel.transform().localScale().x, 1.05f);  // the overshoot
    game.Seconds(0.3);
    EXPECT_FLOAT_EQ(finalPanel.transform().localScale().x, 1.0f);
    game.Click("FinalGameUI/CloseButton");
    EXPECT_FALSE(group.interactable);
    game.Seconds(0.35);
    EXPECT_FLOAT_EQ(finalPanel.transform().localScale().x, 0.0f);
    EXPECT_TRUE(game.Active("FinalGameUI"));
    // The saved level is 4 by now, but the caption still shows the index 2 that the scene started
    // with.
    EXPECT_EQ(game.TextOf("InGameOverlay/LevelCaption"), "LEVEL 3");  // nothing else is refreshed
}

// After the last level the final panel comes over the first level, which it holds still until it
// is closed; the rounds after that start from the first level without it.
TEST(ResultPanels, TheFinalPanelComesAfterTheLastLevelAndHoldsTheFirstUntilClosed) {
    GameSceneFixture game(SceneOptions().Save("Level", 4));
    game.Click("PlayButton");
    game.WinToPanel();
    game.Click("CompleteLevelPanel/NextButton");
    EXPECT_EQ(game.LiveLevelName(), "L0");
    EXPECT_EQ(game.runtime().time().timeScale, 0.0f);
    game.Seconds(0.6);
    EXPECT_FLOAT_EQ(game.Object("FinalGameUI").transform().localScale().x, 1.0f);
    game.Click("FinalGameUI/CloseButton");
    EXPECT_EQ(game.runtime().time().timeScale, 1.0f);
    game.Seconds(0.4);
    game.WinToPanel();
    game.Click("CompleteLevelPanel/NextButton");
    game.Seconds(0.6);
    EXPECT_EQ(game.LiveLevelName(), "L1");
    EXPECT_FLOAT_EQ(game.Object("FinalGameUI").transform().localScale().x, 0.0f);
}

}  // namespace
