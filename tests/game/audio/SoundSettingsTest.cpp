#include <gtest/gtest.h>

#include <string>

#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/storage/Stores.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Switch.h"
#include "game/audio/Gamestopper.h"
#include "game/audio/SwitcherSound.h"
#include "tests/game/ui/GameSceneFixture.h"
#include "tests/support/Found.h"

namespace {

using scene_test::GameSceneFixture;
using scene_test::SceneOptions;

float Decibels(GameSceneFixture& game, const char* parameter) {
    // Starts at a level no test expects, so an unknown parameter fails the comparison as well as
    // the check on GetFloat.
    float db = 99.0f;
    EXPECT_TRUE(game.runtime().audio().mixer().GetFloat(parameter, db));
    return db;
}

engine::Switch& SwitchOf(GameSceneFixture& game, const std::string& name) { return testing_support::Found(game.Object(name).GetComponent<engine::Switch>(), "switch"); }
engine::Slider& SliderOf(GameSceneFixture& game, const std::string& name) { return testing_support::Found(game.Object(name).GetComponent<engine::Slider>(), "slider"); }
// Takes the first one found. The scene must hold at least one, since front() on an empty list is
// undefined.
game::Gamestopper& Stopper(GameSceneFixture& game) {
    return *game.runtime().world().FindObjectsOfType<game::Gamestopper>().front();
}

// Ties a mixer parameter to the names of the switch and slider that control it, so that one test
// body covers both channels.
struct ChannelCase {
    const char* name;
    const char* parameter;
    const char* switchName;
    const char* sliderName;
};

class SoundChannel : public ::testing::TestWithParam<ChannelCase> {};

// Switching off gives the same -80 dB as a slider at 0, but the slider keeps its value while
// hidden. That is why switching on again returns to -60 dB and not to full volume.
TEST_P(SoundChannel, FollowsItsSliderWhileOnAndIsSilentWithItsSliderHiddenWhileOff) {
    const ChannelCase& c = GetParam();
    GameSceneFixture game;
    game.Frames(1);
    EXPECT_FLOAT_EQ(Decibels(game, c.parameter), 0.0f);  // first run: on, full
    SliderOf(game, c.sliderName).SetValue(0.25f);
    EXPECT_FLOAT_EQ(Decibels(game, c.parameter), -60.0f);
    SwitchOf(game, c.switchName).SetIsOn(false);
    EXPECT_FLOAT_EQ(Decibels(game, c.parameter), -80.0f);
    EXPECT_FALSE(game.Active(c.sliderName));
    SwitchOf(game, c.switchName).SetIsOn(true);
    EXPECT_FLOAT_EQ(Decibels(game, c.parameter), -60.0f);
    EXPECT_TRUE(game.Active(c.sliderName));
    SliderOf(game, c.sliderName).SetValue(0.0f);
    EXPECT_FLOAT_EQ(Decibels(game, c.parameter), -80.0f);
}

// The last argument names each case after its channel, so results read Music and Effects in place
// of an index.
INSTANTIATE_TEST_SUITE_P(SoundSettings, SoundChannel,
                         ::testing::Values(ChannelCase{"Music", "Music", "MusicSwitch", "MusicSlider"},
                                           ChannelCase{"Effects", "Effects", "EffectsSwitch", "EffectsSlider"}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

// Goes through the menu by clicks instead of setting the switch directly, and checks that the
// Music channel stays at full volume when only Effects is turned off.
TEST(SoundSettings, TheControlsClickedInTheOptionsPanelDriveTheMixer) {
    GameSceneFixture game;
    game.Click("PlayButton");
    game.Click("OptionsButton");
    game.Seconds(0.6);
    game.Click("EffectsSwitch");
    EXPECT_FALSE(SwitchOf(game, "EffectsSwitch").isOn());
    EXPECT_FLOAT_EQ(Decibels(game, "Effects"), -80.0f);
    EXPECT_FLOAT_EQ(Decibels(game, "Music"), 0.0f);
}

TEST(SoundSettings, SwitchesAndSlidersComeBackAsTheyWereLeftAfterARestart) {
    scene_test::Store prefs;
    {
        GameSceneFixture game;
        SliderOf(game, "MusicSlider").SetValue(0.25f);
        SwitchOf(game, "MusicSwitch").SetIsOn(false);
        SliderOf(game, "EffectsSlider").SetValue(0.5f);
        game.Focus(false);
        prefs = engine::Preferences().values();
    }
    EXPECT_EQ(prefs.at("MusicSwitch"), 0);
    EXPECT_EQ(prefs.at("MusicSlider"), 250);
    EXPECT_EQ(prefs.at("EffectsSlider"), 500);
    GameSceneFixture again(SceneOptions{.levels = 5, .saves = {}, .prefs = prefs, .frequency = 3, .tips = {}});
    again.Frames(1);
    EXPECT_FALSE(SwitchOf(again, "MusicSwitch").isOn());
    EXPECT_FALSE(again.Active("MusicSlider"));
    EXPECT_FLOAT_EQ(SliderOf(again, "MusicSlider").value(), 0.25f);
    EXPECT_FLOAT_EQ(Decibels(again, "Music"), -80.0f);
    EXPECT_FLOAT_EQ(Decibels(again, "Effects"), -40.0f);
    SwitchOf(again, "MusicSwitch").SetIsOn(true);
    EXPECT_FLOAT_EQ(Decibels(again, "Music"), -60.0f);
}

TEST(Pause, LosingFocusPausesSoundAndTimeAndRegainingItAppliesTheLevelsAgain) {
    GameSceneFixture game;
    game.Frames(1);
    // The mixer is not told of this change, so the -40 dB at the end can only come from the levels
    // being applied again when focus returns.
    SliderOf(game, "MusicSlider").SetValueWithoutNotify(0.5f);  // seen only when the levels are applied
    game.Focus(false);
    EXPECT_TRUE(game.runtime().audio().paused());
    EXPECT_EQ(game.runtime().time().timeScale, 0.0f);
    game.Focus(true);
    EXPECT_FALSE(game.runtime().audio().paused());
    EXPECT_EQ(game.runtime().time().timeScale, 1.0f);
    EXPECT_FLOAT_EQ(Decibels(game, "Music"), -40.0f);
}

// Sound and time are handled separately here: regaining focus lifts the audio pause, but time
// stays at 0 until Play undoes the earlier Stop.
TEST(Pause, AWindowThatStoppedTheGameKeepsItStoppedAcrossAFocusChange) {
    GameSceneFixture game;
    Stopper(game).Stop();
    game.Focus(false);
    game.Focus(true);
    EXPECT_FALSE(game.runtime().audio().paused());
    EXPECT_EQ(game.runtime().time().timeScale, 0.0f);
    Stopper(game).Play();
    EXPECT_EQ(game.runtime().time().timeScale, 1.0f);
}

// While blocked, losing focus leaves both sound and time running. The block is not remembered as a
// missed pause: a new focus loss after unblocking is what pauses the audio.
TEST(Pause, WhileSwitchingIsBlockedFocusChangesDoNothing) {
    GameSceneFixture game;
    Stopper(game).BlockSwitchingSound();
    game.Focus(false);
    EXPECT_FALSE(game.runtime().audio().paused());
    EXPECT_EQ(game.runtime().time().timeScale, 1.0f);
    Stopper(game).UnBlockSwitchingSound();
    game.Focus(false);
    EXPECT_TRUE(game.runtime().audio().paused());
}

TEST(Pause, LoadingTheLevelsLiftsTheAudioPause) {
    GameSceneFixture game;
    Stopper(game).SwitchOffAllSounds();
    ASSERT_TRUE(game.runtime().audio().paused());
    Stopper(game).LoaderSoundVolumeValue()->LoadValues();
    EXPECT_FALSE(game.runtime().audio().paused());
}

// The switch is changed without notifying, so only disabling and enabling the component can affect
// the slider. The first round hides it for an off switch. In the second the switch is on, yet the
// slider stays hidden, because enabling does not show it.
TEST(SoundSettings, EnablingASwitcherHidesTheSliderOfAnOffSwitchButNeverShowsAHiddenOne) {
    GameSceneFixture game;
    auto& sound = *game.Object("MusicSwitch").GetComponent<game::SwitcherSound>();
    SwitchOf(game, "MusicSwitch").SetIsOnWithoutNotify(false);
    sound.SetEnabled(false);
    sound.SetEnabled(true);
    EXPECT_FALSE(game.Active("MusicSlider"));
    SwitchOf(game, "MusicSwitch").SetIsOnWithoutNotify(true);
    sound.SetEnabled(false);
    sound.SetEnabled(true);
    EXPECT_FALSE(game.Active("MusicSlider"));
}

}  // namespace
