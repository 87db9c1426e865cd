#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/session/SessionRunner.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/runtime/Runtime.h"
#include "engine/storage/Stores.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "tests/support/SimTrace.h"

namespace {

using nlohmann::json;
using testing_support::Events;

// The caller gives a center, but PlaceAt is given a corner offset, so half the size is taken off.
// PlayButton at (540, 400) with size (300, 200) gets the offset (390, 300).
engine::RectTransform& Element(engine::GameObject& parent, const std::string& name, engine::Vec2 center, engine::Vec2 size) {
    auto& rect = parent.CreateChild(name).AddComponent<engine::RectTransform>();
    rect.PlaceAt({0.0f, 0.0f}, size, {center.x - size.x * 0.5f, center.y - size.y * 0.5f});
    rect.gameObject().AddComponent<engine::Image>();
    return rect;
}

// A small interface in scene 0 to drive the harness with: a play button that saves, hides the
// menu and loads scene 1; an options panel with a music slider that sets the mixer; a button
// covered by a panel; a hidden one; one that is not interactable; one faded out by its group. Scene 1 pauses the
// game and writes a preference.
void BuildMenu(engine::Runtime& runtime) {
    auto& canvas = runtime.world().CreateObject("Canvas").AddComponent<engine::Canvas>();
    engine::GameObject& menu = Element(canvas.gameObject(), "MainMenu", {540, 960}, {1080, 1920}).gameObject();
    auto& play = Element(menu, "PlayButton", {540, 400}, {300, 200}).gameObject().AddComponent<engine::Button>();
    play.onClick.Add(&runtime, [&runtime, &menu] {
        engine::Saves().SetInt("Level", 3);
        menu.SetActive(false);
        runtime.world().LoadScene(1);
    });
    Element(menu, "CoveredButton", {540, 1500}, {300, 200}).gameObject().AddComponent<engine::Button>();
    Element(menu, "Cover", {540, 1500}, {400, 300});
    Element(menu, "HiddenButton", {200, 200}, {100, 100}).gameObject().SetActive(false);
    Element(menu, "OffButton", {900, 200}, {100, 100}).gameObject().AddComponent<engine::Button>().interactable = false;
    engine::GameObject& faded = Element(menu, "Faded", {100, 1800}, {100, 100}).gameObject();
    faded.AddComponent<engine::CanvasGroup>().alpha = 0.0f;
    Element(faded, "FadedButton", {50, 50}, {100, 100}).gameObject().AddComponent<engine::Button>();
    engine::GameObject& options = Element(canvas.gameObject(), "OptionsPanel", {540, 960}, {10, 10}).gameObject();
    auto& track = Element(options, "MusicSlider", {540, 1000}, {600, 40});
    auto& slider = track.gameObject().AddComponent<engine::Slider>();
    auto& handle = track.gameObject().CreateChild("Handle").AddComponent<engine::RectTransform>();
    handle.anchorMin = handle.anchorMax = {0, 0.5f};
    handle.sizeDelta = {60, 60};
    handle.gameObject().AddComponent<engine::Image>();
    slider.handleRect = &handle;
    slider.onValueChanged.Add(&runtime, [&runtime](float value) { runtime.audio().mixer().SetFloat("Music", -80.0f + 80.0f * value); });
}

// Both scenes are registered before scene 0 is loaded, since the load needs its builder. The
// script's world and the reachability are ignored, and the result is never empty, so booting
// cannot be what makes a run fail.
std::optional<game::GameOutside> Boot(engine::Runtime& runtime, const app::SessionScript::World&, engine::ScriptedReachability&) {
    runtime.world().RegisterScene(0, "Menu", BuildMenu);
    runtime.world().RegisterScene(1, "Game", [](engine::Runtime& game) {
        game.time().timeScale = 0.0f;
        game.audio().SetPaused(true);
        engine::Preferences().SetInt("number", 1);
    });
    runtime.world().LoadSceneNow(0);
    return game::GameOutside{};
}

// A script that does not parse records a failure and gives an empty list, so callers check for
// emptiness before they use back(). EXPECT is used because gtest's ASSERT macros need a function
// that returns void.
std::vector<json> RunSession(const json& script, double seconds = 1.0) {
    game::DataError error;
    const auto parsed = app::SessionScript::Read("session.json", script, error);
    EXPECT_TRUE(parsed.has_value()) << error.ToString();
    if (!parsed) return {};
    app::TraceWriter trace(nullptr);
    trace.KeepLines();
    app::SessionRunner::Settings settings;
    settings.seconds = seconds;
    EXPECT_TRUE(app::SessionRunner::Run(*parsed, settings, Boot, trace));
    std::vector<json> lines;
    // Going through text and back turns each kept line into a plain json value, which can be
    // searched by key and compared between runs.
    for (const auto& line : trace.keptLines()) lines.push_back(json::parse(line.dump()));
    return lines;
}

// Keeps the order of the events. Each one must have a string under "object", because operator[] on
// a const json value does not add a missing key.
std::vector<std::string> Named(const std::vector<json>& events) {
    std::vector<std::string> names;
    for (const auto& event : events) names.push_back(event["object"]);
    return names;
}

TEST(SessionRunner, ClicksByNameThroughThePointerAndTracesWhatFollows) {
    const auto lines = RunSession(json::parse(R"({
        "world": {"save": {"Level": 1}},
        "actions": [{"at": 0.1, "click": "CoveredButton"}, {"at": 0.1, "click": "OffButton"}, {"at": 0.1, "click": "HiddenButton"},
                    {"at": 0.1, "click": "NoSuchThing"}, {"at": 0.2, "click": "MainMenu/PlayButton"},
                    {"at": 0.5, "click": "PlayButton"}]
    })"));
    ASSERT_FALSE(lines.empty());
    // The covered and the switched-off ones take the click silently; names with no active object
    // are missed.
    EXPECT_EQ(Named(Events(lines, "Clicked")), (std::vector<std::string>{"PlayButton"}));
    EXPECT_EQ(Named(Events(lines, "ClickMissed")), (std::vector<std::string>{"HiddenButton", "NoSuchThing", "PlayButton"}));
    // The save starts at Level 1 and the play button sets 3. Exactly one Saved event means that
    // neither the starting value nor the missed second click on PlayButton counts as a save.
    const auto saved = Events(lines, "Saved");
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved[0]["key"], "Level");
    EXPECT_EQ(saved[0]["value"], 3);
    EXPECT_EQ(Named(Events(lines, "Deactivated")).front(), "MainMenu");
    const auto loaded = Events(lines, "SceneLoaded");
    // The first load is scene 0 from Boot, the second is scene 1 from the play button.
    ASSERT_EQ(loaded.size(), 2u);
    EXPECT_EQ(loaded[1]["index"], 1);
    // Scene 1's builder makes these three changes. at(0) throws when the event is absent, so a
    // missing one fails the test instead of reading past the end.
    EXPECT_EQ(Events(lines, "TimeScale").at(0)["value"], 0.0);
    EXPECT_EQ(Events(lines, "AudioPaused").at(0)["value"], true);
    EXPECT_EQ(Events(lines, "Pref").at(0)["key"], "number");

    const json& summary = lines.back();
    EXPECT_EQ(summary["event"], "summary");
    EXPECT_EQ(summary["scene"], 1);
    EXPECT_EQ(summary["timeScale"], 0.0);
    EXPECT_EQ(summary["save"], json::parse(R"({"Level": 3})"));
    EXPECT_EQ(summary["prefs"], json::parse(R"({"number": 1})"));
    EXPECT_TRUE(summary["windows"]["MainMenu"].is_null());  // gone with scene 0
    EXPECT_TRUE(summary["level"].is_null());
    // One second at 60 frames a second. Scene 1 sets the time scale to zero soon after 0.2 s, yet
    // frames go on being counted to the end.
    EXPECT_EQ(summary["frame"], 60);
}

TEST(SessionRunner, SlidesAHandleToTheValueAndIsTheSameEveryRun) {
    const json script = json::parse(R"({"actions": [{"at": 0.1, "slide": "OptionsPanel/MusicSlider", "value": 0.25}]})");
    const auto lines = RunSession(script);
    const auto mixer = Events(lines, "Mixer");
    ASSERT_FALSE(mixer.empty());
    EXPECT_EQ(mixer.back()["name"], "Music");
    EXPECT_NEAR(mixer.back()["db"].get<double>(), -60.0, 0.01);
    EXPECT_NEAR(lines.back()["mixer"]["Music"].get<double>(), -60.0, 0.01);
    const json& slider = lines.back()["windows"]["MusicSlider"];
    EXPECT_EQ(slider["active"], true);
    // Compares every line of a second run, times and summary included, so anything that varies
    // between runs shows up here.
    EXPECT_EQ(RunSession(script), lines);
}

// The summary says where every live, visible control is, by its path from the scene root, and
// every active window by its name, in pixels of the desktop window's screen (540 x 960 unless
// asked), y down: the canvas's 1080 x 1920 units at half size.
TEST(SessionRunner, TheSummaryGivesTheScreenAndWhereTheControlsAndWindowsAre) {
    const auto lines = RunSession(json::parse(R"({"actions": []})"));
    ASSERT_FALSE(lines.empty());
    const json& summary = lines.back();
    EXPECT_EQ(summary["screen"], json::parse("[540, 960]"));
    const json& rects = summary["rects"];
    EXPECT_EQ(rects["Canvas/MainMenu/PlayButton"], json::parse("[195, 710, 150, 100]"));
    EXPECT_EQ(rects["Canvas/MainMenu/OffButton"], json::parse("[425, 835, 50, 50]"));
    EXPECT_TRUE(rects.contains("Canvas/MainMenu/CoveredButton"));
    EXPECT_TRUE(rects.contains("Canvas/OptionsPanel/MusicSlider"));
    EXPECT_FALSE(rects.contains("Canvas/MainMenu/HiddenButton"));
    EXPECT_FALSE(rects.contains("Canvas/MainMenu/Faded/FadedButton"));
    EXPECT_EQ(rects["MainMenu"], json::parse("[0, 0, 540, 960]"));
    EXPECT_TRUE(rects.contains("OptionsPanel"));
    EXPECT_FALSE(rects.contains("LeaderboardView"));
}

}  // namespace
