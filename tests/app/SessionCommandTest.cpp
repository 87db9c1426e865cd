#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <tuple>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/support/LoolinesBinary.h"
#include "tests/support/SimTrace.h"

namespace {

using nlohmann::json;
using testing_support::Events;
using testing_support::Lines;

const std::string kSessions = testing_support::kFixtures + "session/";

// `loolines session` end to end: the real binary, the whole game from the start-up scene.
class Session : public testing_support::LoolinesBinary {
protected:
    testing_support::Outcome RunScript(const std::string& script, double seconds, const std::string& more = "") const {
        return Run("session --input '" + script + "' --seconds " + std::to_string(seconds) + " " + more);
    }
    std::vector<json> Trace(const std::string& script, double seconds, const std::string& more = "") const {
        const auto run = RunScript(script, seconds, more);
        EXPECT_EQ(run.status, 0) << run.err;
        return Lines(run.out);
    }
    std::string Write(const std::string& name, const std::string& text) const {
        const auto path = (folder_ / name).string();
        std::ofstream(path) << text;
        return path;
    }
};

// When `event` first happened for `object` (or of any object); -1 when never.
double FirstTime(const std::vector<json>& lines, const std::string& event, const std::string& object = "") {
    for (const auto& line : lines) {
        if (line["event"] == event && (object.empty() || line.value("object", "") == object)) return line["t"].get<double>();
    }
    return -1.0;
}

TEST_F(Session, LaunchesToTheMenuWinsALevelMovesOnAndLosesTheNext) {
    const std::string script = kSessions + "won-then-lost.json";
    const auto lines = Trace(script, 16.5);
    ASSERT_FALSE(lines.empty());
    const auto loads = Events(lines, "SceneLoaded");
    ASSERT_EQ(loads.size(), 2u);
    EXPECT_EQ(loads[0]["index"], 0);
    EXPECT_EQ(loads[1]["index"], 1);
    const double menu = FirstTime(lines, "Activated", "MainMenu");
    EXPECT_GE(menu, loads[1]["t"].get<double>());
    EXPECT_GT(FirstTime(lines, "Clicked", "PlayButton"), menu);

    // The won panel 1.5 s after the win; Next saves the next position and builds the level.
    const auto complete = Events(lines, "LevelComplete");
    ASSERT_EQ(complete.size(), 1u);
    EXPECT_NEAR(FirstTime(lines, "Activated", "CompleteLevelPanel") - complete[0]["t"].get<double>(), 1.5, 0.02);
    const double next = FirstTime(lines, "Clicked", "NextButton");
    ASSERT_GT(next, 0.0);
    bool savedNext = false;
    for (const auto& saved : Events(lines, "Saved")) savedNext = savedNext || (saved["key"] == "Level" && saved["value"] == 1 && saved["t"] == next);
    EXPECT_TRUE(savedNext);

    // The second level is lost: the lost panel 0.4 s later.
    const auto failed = Events(lines, "LevelFail");
    ASSERT_EQ(failed.size(), 1u);
    EXPECT_NEAR(FirstTime(lines, "Activated", "LoseLevelPanel") - failed[0]["t"].get<double>(), 0.4, 0.02);

    const json& summary = lines.back();
    EXPECT_EQ(summary["event"], "summary");
    EXPECT_EQ(summary["scene"], 1);
    EXPECT_EQ(summary["save"]["Level"], 1);
    EXPECT_EQ(summary["windows"]["LoseLevelPanel"]["active"], true);
    EXPECT_EQ(summary["level"]["outcome"], "fail");
    EXPECT_EQ(summary["texts"]["LevelCaption"], "LEVEL 2");
    EXPECT_EQ(RunScript(script, 16.5).out, RunScript(script, 16.5).out);
}

TEST_F(Session, OptionsSlidersSwitchesFocusAndAMissedClick) {
    const auto lines = Trace(kSessions + "options.json", 8.5);
    ASSERT_FALSE(lines.empty());
    EXPECT_GT(FirstTime(lines, "Clicked", "OptionsButton"), 0.0);
    const auto mixer = Events(lines, "Mixer");
    ASSERT_FALSE(mixer.empty());
    // The slide's 0.2 s move sets the music level step by step down to a quarter of the track.
    double music = 0.0;
    for (const auto& set : mixer) {
        if (set["name"] == "Music" && set["t"].get<double>() < 6.0) music = set["db"].get<double>();
    }
    EXPECT_NEAR(music, -60.0, 0.01);
    EXPECT_FALSE(Events(lines, "Pref").empty());  // the settings are kept
    EXPECT_GT(FirstTime(lines, "Clicked", "CrossButton"), 6.0);

    // Losing focus pauses: time stops and the sound pauses; regaining it resumes both.
    const auto scales = Events(lines, "TimeScale");
    const auto paused = Events(lines, "AudioPaused");
    ASSERT_GE(scales.size(), 2u);
    ASSERT_GE(paused.size(), 2u);
    EXPECT_EQ(scales[scales.size() - 2]["value"], 0.0);
    EXPECT_EQ(scales.back()["value"], 1.0);
    EXPECT_EQ(paused[paused.size() - 2]["value"], true);
    EXPECT_EQ(paused.back()["value"], false);

    const auto missed = Events(lines, "ClickMissed");
    ASSERT_EQ(missed.size(), 1u);
    EXPECT_EQ(missed[0]["object"], "NoSuchButton");
    const json& summary = lines.back();
    EXPECT_EQ(summary["windows"]["OptionsPanel"]["scale"], 0.0);  // closed again
    EXPECT_EQ(summary["windows"]["EffectsSlider"]["active"], false);  // the effects are switched off
    EXPECT_NEAR(summary["mixer"]["Music"].get<double>(), -60.0, 0.01);
    EXPECT_EQ(summary["mixer"]["Effects"], -80.0);
    EXPECT_EQ(summary["timeScale"], 1.0);
}

// The launch asks for its adverts (the world fills all but the app-open one) and, with a newer
// version published, puts up the update dialog, whose button opens the store page of the
// configuration: traced, never opened, in a session.
TEST_F(Session, TheLaunchTracesItsAdvertsAndTheUpdateDialogOpensTheStorePage) {
    const auto config = Write("config.json", R"({"storePageUrl": "http://127.0.0.1:9/loolines-store"})");
    const auto lines = Trace(kSessions + "update.json", 3.0, "--config '" + config + "'");
    std::vector<std::string> asked;
    for (const auto& event : Events(lines, "AdLoadRequested")) asked.push_back(event["kind"]);
    std::sort(asked.begin(), asked.end());
    EXPECT_EQ(asked, (std::vector<std::string>{"appOpen", "interstitial", "rewarded"}));
    const auto failed = Events(lines, "AdLoadFailed");
    ASSERT_EQ(failed.size(), 1u);
    EXPECT_EQ(failed[0]["kind"], "appOpen");
    EXPECT_NEAR(failed[0]["t"].get<double>(), 0.3, 1e-9);  // the world's advert delay
    EXPECT_GT(FirstTime(lines, "Activated", "hopthoaiUpdate"), 0.0);
    const auto opened = Events(lines, "OpenURL");
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0]["url"], "http://127.0.0.1:9/loolines-store");
    EXPECT_EQ(opened[0]["t"], FirstTime(lines, "Clicked", "UpdateButton"));
    EXPECT_EQ(lines.back()["scene"], 0);
}

// The interstitial frequency is taken 2 s after the launch: the published 3 while the network is
// there, 1 once a `network` action has taken it away (after the remote fetch was answered).
TEST_F(Session, ANetworkActionReachesTheGame) {
    const auto online = Write("online.json", R"({"world": {"version": "1.0.0", "remote": {"PHIEN_BAN": "1.0.0", "Hien_xen_ke": "3"}},
                                                "actions": []})");
    EXPECT_EQ(Trace(online, 2.5).back()["frequency"], 3);
    EXPECT_EQ(Trace(kSessions + "offline.json", 2.5).back()["frequency"], 1);
}

// Each window stops the game while it is open; the sign-in window opened from the options
// leaves it stopped when it closes, until the options close too.
TEST_F(Session, WindowsHoldTheGameUntilTheLastOfThemCloses) {
    const auto lines = Trace(kSessions + "windows.json", 8.0);
    const auto scales = Events(lines, "TimeScale");
    ASSERT_EQ(scales.size(), 4u);
    EXPECT_EQ(scales[0]["value"], 0.0);
    EXPECT_EQ(scales[0]["t"], FirstTime(lines, "Activated", "LeaderboardView"));
    EXPECT_EQ(scales[1]["value"], 1.0);
    EXPECT_EQ(scales[1]["t"], FirstTime(lines, "Deactivated", "LeaderboardView"));
    EXPECT_EQ(scales[2]["value"], 0.0);
    EXPECT_EQ(scales[2]["t"], FirstTime(lines, "Clicked", "OptionsButton"));
    EXPECT_LT(scales[2]["t"], FirstTime(lines, "Deactivated", "AuthorizeWindow"));
    EXPECT_EQ(scales[3]["value"], 1.0);
    EXPECT_EQ(scales[3]["t"], FirstTime(lines, "Clicked", "CrossButton"));
}

struct CoveringWindow {
    const char* name;
    const char* open;   // the control that opens it, or none: the world brings it up
    const char* close;
    const char* world;  // what the world adds
    const char* shown;  // the object activated when it opens, if it opens that way
};

void PrintTo(const CoveringWindow& window, std::ostream* out) { *out << window.name; }

class WindowOverAWalk : public Session, public ::testing::WithParamInterface<CoveringWindow> {
protected:
    // The two walkers of the first fixture level set off at 6.82 s and arrive 2 s later; the
    // window opens a second into the walk and closes well after the walk would have ended.
    std::vector<json> Play(double seconds) const {
        json world{{"version", "1.0.0"}, {"remote", {{"PHIEN_BAN", "1.0.0"}}}, {"levels", kSessions + "index.json"},
                   {"ads", {{"appOpen", false}, {"interstitial", false}}}};
        world.update(json::parse(GetParam().world));
        json actions{{{"at", 4.0}, {"click", "PlayButton"}}, {{"at", 4.5}, {"solve", true}}};
        if (*GetParam().open != '\0') actions.push_back({{"at", 7.8}, {"click", GetParam().open}});
        actions.push_back({{"at", 10.0}, {"click", GetParam().close}});
        return Trace(Write("walk.json", json{{"world", world}, {"actions", actions}}.dump()), seconds);
    }
    double Opened(const std::vector<json>& lines) const {
        return *GetParam().open != '\0' ? FirstTime(lines, "Clicked", GetParam().open) : FirstTime(lines, "Activated", GetParam().shown);
    }
};

TEST_P(WindowOverAWalk, HoldsTheWalkersWhereTheyWereAndTheyGoOnWhenItCloses) {
    // Under the window: nothing decided, the walkers halfway.
    const auto under = Play(9.5);
    ASSERT_FALSE(under.empty());
    const json& held = under.back();
    EXPECT_EQ(held["timeScale"], 0.0);
    EXPECT_EQ(held["level"]["outcome"], "undecided");
    for (const auto& unit : held["level"]["units"]) EXPECT_NEAR(unit["at"][1].get<double>(), 0.0, 0.6) << unit.dump();

    // Closed: the walk ends the second it still had to go after the window closed.
    const auto lines = Play(13.0);
    const double started = Events(lines, "StartedMovement").at(0)["t"].get<double>();
    const double opened = Opened(lines);
    const double closed = FirstTime(lines, "Clicked", GetParam().close);
    ASSERT_GT(opened, started);
    const auto won = Events(lines, "LevelComplete");
    ASSERT_EQ(won.size(), 1u);
    EXPECT_NEAR(won[0]["t"].get<double>() - closed, 2.0 - (opened - started), 1.5 / 60.0);
    for (const auto& line : lines) {
        const double t = line["t"].get<double>();
        if (t > opened && t < closed) {
            EXPECT_NE(line["event"], "IsReached") << line.dump();
        }
    }
    EXPECT_EQ(lines.back()["level"]["outcome"], "complete");
}

INSTANTIATE_TEST_SUITE_P(Session, WindowOverAWalk,
                         ::testing::Values(CoveringWindow{"Options", "OptionsButton", "CrossButton", "{}", ""},
                                           CoveringWindow{"Shop", "ShopButton", "ExitButton", "{}", ""},
                                           CoveringWindow{"HintAdvert", "HelpButton", "AdCloseButton", "{}", ""},
                                           // A store page slower than the launch: its dialog comes up mid-walk.
                                           CoveringWindow{"UpdateDialog", "", "LaterButton",
                                                          R"({"updateCheck": "storePage", "delays": {"storePage": 7.8},
                                                              "storePage": "<div itemprop=\"softwareVersion\"> 2.0.0 </div>"})",
                                                          "popUpUpdate"}),
                         [](const auto& window) { return std::string(window.param.name); });

// The world's delays: the interstitial frequency is read 2 s after the launch, so a remote answer
// that takes longer leaves the value of an earlier activation (or none at all) in force; advert
// loads answer after their own delay.
TEST_F(Session, TheWorldsDelaysDecideWhatTheTwoSecondReadFinds) {
    struct Case {
        const char* name;
        const char* remoteDelay;
        const char* activeRemote;
        int frequency;
    };
    for (const Case& c : {Case{"AnsweredInTime", "1.0", R"({"Hien_xen_ke": "5"})", 3},
                          Case{"AnsweredLateOverAnEarlierActivation", "2.5", R"({"Hien_xen_ke": "5"})", 5},
                          Case{"AnsweredLateWithNothingActive", "2.5", "{}", 0}}) {
        SCOPED_TRACE(c.name);
        const auto script = Write("delays.json", std::string(R"({"world": {"version": "1.0.0", "remote": {"Hien_xen_ke": "3"},)") +
                                                     R"("activeRemote": )" + c.activeRemote + R"(, "ads": {"appOpen": false},)" +
                                                     R"("delays": {"remote": )" + c.remoteDelay + R"(, "ads": 0.75}}, "actions": []})");
        const auto lines = Trace(script, 3.0);
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines.back()["frequency"], c.frequency);
        const auto failed = Events(lines, "AdLoadFailed");
        ASSERT_EQ(failed.size(), 1u);
        EXPECT_NEAR(failed[0]["t"].get<double>(), 0.75, 1e-9);
    }
}

struct BadScript {
    std::string name;
    std::string text;
    std::string expected;  // in the message
};

void PrintTo(const BadScript& bad, std::ostream* out) { *out << bad.name; }

class SessionRefuses : public Session, public ::testing::WithParamInterface<BadScript> {};

TEST_P(SessionRefuses, AScriptThatBreaksARuleWithOneMessageNamingThePlace) {
    const auto path = Write("bad.json", GetParam().text);
    const auto run = RunScript(path, 1.0);
    EXPECT_EQ(run.status, 2);
    EXPECT_TRUE(run.out.empty());
    EXPECT_NE(run.err.find("bad.json"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find(GetParam().expected), std::string::npos) << run.err;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SessionRefuses,
    ::testing::Values(BadScript{"UnknownAction", R"({"actions": [{"at": 1, "jump": true}]})", "/actions/0"},
                      BadScript{"ClickOfNothing", R"({"actions": [{"at": 1, "click": ""}]})", "/actions/0/click"},
                      BadScript{"SlideOutOfRange", R"({"actions": [{"at": 1, "slide": "MusicSlider", "value": 2}]})",
                                "/actions/0/value"},
                      BadScript{"RemoteNotAnObject", R"({"world": {"remote": 3}, "actions": []})", "/world/remote"},
                      BadScript{"NegativeDelay", R"({"world": {"delays": {"ads": -0.5}}, "actions": []})",
                                "/world/delays/ads: must be 0 or more"},
                      BadScript{"DelayNotANumber", R"({"world": {"delays": {"remote": "1"}}, "actions": []})",
                                "/world/delays/remote"},
                      BadScript{"SaveNotAWholeNumber", R"({"world": {"save": {"Level": 1.5}}, "actions": []})", "/world/save/Level"},
                      BadScript{"MissingLevels", R"({"world": {"levels": "none.json"}, "actions": []})", "none.json"},
                      BadScript{"NotJson", "{", "bad.json"}),
    [](const auto& param) { return param.param.name; });

TEST_F(Session, UnusableArgumentsAndConfigurationsAreRefused) {
    const auto path = Write("empty.json", R"({"actions": []})");
    EXPECT_EQ(RunScript(path, 601.0).status, 2);
    EXPECT_EQ(Run("session --input '" + path + "' --seconds 0").status, 2);
    EXPECT_EQ(Run("session --input '" + path + "' --fps 1001").status, 2);
    EXPECT_EQ(Run("session").status, 2);
    const auto config = Write("config.json", R"({"updateCheck": "never"})");
    const auto refused = RunScript(path, 1.0, "--config '" + config + "'");
    EXPECT_EQ(refused.status, 2);
    EXPECT_NE(refused.err.find("config.json: /updateCheck"), std::string::npos) << refused.err;
}

}  // namespace
