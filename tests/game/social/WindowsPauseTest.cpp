#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/LogCapture.h"
#include "engine/runtime/Runtime.h"
#include "game/social/AuthorizeWindow.h"
#include "game/social/LeaderboardElement.h"
#include "game/social/LeaderboardView.h"
#include "game/social/PlayerInfoLeaderboard.h"
#include "tests/game/ui/GameSceneFixture.h"

namespace {

using scene_test::GameSceneFixture;

TEST(SocialWindows, TheLeaderboardPausesTheGameWhileItIsOpen) {
    GameSceneFixture game;
    game.Click("LeaderboardButton");
    EXPECT_TRUE(game.Active("LeaderboardView"));
    EXPECT_EQ(game.runtime().time().timeScale, 0.0f);
    // Losing and regaining focus must not lift the pause that the open window has set.
    game.Focus(false);
    game.Focus(true);
    EXPECT_EQ(game.runtime().time().timeScale, 0.0f);
    game.Click("LeaderboardView/CloseButton");
    EXPECT_EQ(game.runtime().time().timeScale, 1.0f);
}

struct SignInCase {
    const char* name;
    const char* button;
};

class SignInClose : public ::testing::TestWithParam<SignInCase> {};

TEST_P(SignInClose, BothButtonsOnlyCloseTheWindowAndResumeTheGame) {
    GameSceneFixture game;
    game.Click("PlayButton");
    game.Click("OptionsButton");
    game.Seconds(0.6);
    game.Click("SignInButton");
    ASSERT_TRUE(game.Active("AuthorizeWindow"));
    EXPECT_EQ(game.runtime().time().timeScale, 0.0f);
    auto& window = *game.Object("AuthorizeWindow").GetComponent<game::AuthorizeWindow>();
    int signedIn = 0;
    window.AuthorizationWasSuccessful.Add(&window, [&] { ++signedIn; });
    game.Click(std::string("AuthorizeWindow/") + GetParam().button);
    EXPECT_FALSE(game.Active("AuthorizeWindow"));
    EXPECT_EQ(game.runtime().time().timeScale, 0.0f);  // the options it was opened from still hold it
    game.Click("CrossButton");
    EXPECT_EQ(game.runtime().time().timeScale, 1.0f);
    EXPECT_EQ(signedIn, 0);
}

// The last argument names each run after its case, SignIn or Cross, instead of a number;
// googletest needs these names to be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(SocialWindows, SignInClose,
                         ::testing::Values(SignInCase{"SignIn", "AuthorizeButton"}, SignInCase{"Cross", "CloseButton"}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

// Each window holds the game on its own: closing the leaderboard leaves it stopped under the
// sign-in window still open, and out of focus the last close leaves it stopped until focus comes
// back.
TEST(SocialWindows, TheGameRunsAgainOnlyWhenTheLastWindowClosesInFocus) {
    GameSceneFixture game;
    auto& signIn = *game.Object("AuthorizeWindow").GetComponent<game::AuthorizeWindow>();
    auto& board = *game.Object("LeaderboardView").GetComponent<game::LeaderboardView>();
    signIn.Open();
    board.Open();
    board.Close();
    EXPECT_TRUE(game.Active("AuthorizeWindow"));
    EXPECT_EQ(game.runtime().time().timeScale, 0.0f);
    game.Focus(false);
    signIn.Close();
    EXPECT_EQ(game.runtime().time().timeScale, 0.0f);
    game.Focus(true);
    EXPECT_EQ(game.runtime().time().timeScale, 1.0f);
}

// Only the player's own row takes the player's colour; every other row keeps its labels' own.
TEST(SocialWindows, ALeaderboardRowShowsItsEntryAndOnlyThePlayersIsColoured) {
    const engine::Color gold{1.0f, 0.8f, 0.0f, 1.0f};
    for (const bool isPlayer : {true, false}) {
        SCOPED_TRACE(isPlayer ? "the player" : "another player");
        engine::Runtime runtime;
        engine::GameObject& row = runtime.world().CreateObject("Row");
        auto& element = row.AddComponent<game::LeaderboardElement>();
        element._playerNick = row.CreateChild("Nick").AddComponent<engine::Text>();
        element._playerResult = row.CreateChild("Result").AddComponent<engine::Text>();
        element._playerIcon = row.CreateChild("Icon").AddComponent<engine::Image>();
        element._playerColor = gold;
        element._icons = {engine::Sprite{"a.svg"}, engine::Sprite{"b.svg"}};
        element.Initialize("Ana", 12, isPlayer);
        EXPECT_EQ(element._playerNick->text, "Ana");
        EXPECT_EQ(element._playerResult->text, "12");
        EXPECT_NE(std::find(element._icons.begin(), element._icons.end(), element._playerIcon->sprite), element._icons.end());
        const engine::Color expected = isPlayer ? gold : engine::Color::Black();
        EXPECT_EQ(element._playerNick->color, expected);
        EXPECT_EQ(element._playerResult->color, expected);
    }
}

TEST(SocialWindows, RecordsAndErrorsAreOnlyLogged) {
    engine::LogCapture log;
    game::PlayerInfoLeaderboard player;
    EXPECT_EQ(player.Name, "Anonymous");
    EXPECT_EQ(player.Score, 97);
    // Called before the scene is built, so that this message is the first at info level, as the
    // check with front() below requires.
    player.Init("Ana", 12);
    EXPECT_EQ(player.Name, "Ana");
    GameSceneFixture game;
    game.Object("AuthorizeWindow").GetComponent<game::AuthorizeWindow>()->OnErrorCallback("no network");
    EXPECT_EQ(log.texts(engine::LogLevel::Info).front(), "Init name = Ana score = 12");
    const auto errors = log.texts(engine::LogLevel::Error);
    // Searched for anywhere in the list, since the scene may log errors of its own.
    EXPECT_NE(std::find(errors.begin(), errors.end(), "Authorize Error : no network"), errors.end());
}

}  // namespace
