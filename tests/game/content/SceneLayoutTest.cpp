#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Switch.h"
#include "engine/ui/Text.h"
#include "game/content/SceneLayout.h"
#include "tests/support/Found.h"

namespace {

// The object at path under root; a missing one fails the test plainly.
engine::GameObject& Part(engine::GameObject& root, const char* path) {
    return testing_support::Found(game::SceneLayout::Find(root, path), path);
}

// An art folder in a temporary place with one picture.
class LayoutArt : public ::testing::Test {
protected:
    LayoutArt() {
        // The process id keeps processes that run at the same time from removing each other's
        // folder.
        folder = std::filesystem::temp_directory_path() / ("layout-art-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
        std::ofstream(folder / "icon-play.svg") << "<svg xmlns='http://www.w3.org/2000/svg' width='10' height='10'/>";
    }
    ~LayoutArt() override { std::filesystem::remove_all(folder); }

    // Parses and reads in one step under the fixed name Window.json, which the expected errors
    // repeat. On a syntax fault the layout reader is skipped and error holds the parser's message.
    std::optional<game::SceneLayout> Read(const std::string& text, game::DataError& error) const {
        const auto document = game::JsonReader::Parse("Window.json", text, error);
        return document ? game::SceneLayout::Read("Window.json", *document, folder, error) : std::nullopt;
    }

    std::filesystem::path folder;
};

// One refused layout. The test wraps root in a valid document of format 1, so pointers start at
// /root, and messagePart needs only to occur in the message.
struct BadLayout {
    const char* name;
    const char* root;  // the value of "root"
    const char* pointer;
    const char* messagePart;
};

// LayoutArt already derives from ::testing::Test, so the parameter comes through
// WithParamInterface; TestWithParam would bring in a second Test base.
class SceneLayoutRefuses : public LayoutArt, public ::testing::WithParamInterface<BadLayout> {};

TEST_P(SceneLayoutRefuses, NamesTheFileThePlaceAndTheFault) {
    const BadLayout& c = GetParam();
    game::DataError error;
    EXPECT_FALSE(Read(std::string(R"({"format": 1, "root": )") + c.root + "}", error));
    EXPECT_EQ(error.file, "Window.json");
    EXPECT_EQ(error.pointer, c.pointer) << error.ToString();
    EXPECT_NE(error.message.find(c.messagePart), std::string::npos) << error.ToString();
}

INSTANTIATE_TEST_SUITE_P(
    Content, SceneLayoutRefuses,
    ::testing::Values(
        BadLayout{"NoName", R"({})", "/root/name", "required"},
        BadLayout{"SlashInName", R"({"name": "A/B"})", "/root/name", "without \"/\""},
        BadLayout{"UnknownKey", R"({"name": "W", "colour": "#fff"})", "/root/colour", "unknown key"},
        BadLayout{"MissingPicture", R"({"name": "W", "children": [{"name": "P", "image": {"picture": "icon-paly.svg"}}]})",
                  "/root/children/0/image/picture", "no such picture"},
        BadLayout{"PictureOutsideArt", R"({"name": "W", "image": {"picture": "../secret.svg"}})", "/root/image/picture",
                  "file name of an SVG"},
        BadLayout{"BadColour", R"({"name": "W", "image": {"color": "red"}})", "/root/image/color", "#rrggbb"},
        BadLayout{"AnchorOutside", R"({"name": "W", "rect": {"anchor": [0.5, 1.5]}})", "/root/rect/anchor", "between 0 and 1"},
        BadLayout{"AnchorTwice", R"({"name": "W", "rect": {"anchor": [0, 0], "anchorMin": [0, 0]}})", "/root/rect/anchor",
                  "not given together"},
        BadLayout{"NegativePinnedSize", R"({"name": "W", "rect": {"anchor": [0, 0], "size": [-1, 10]}})", "/root/rect/size",
                  "not be negative"},
        BadLayout{"NegativeScale", R"({"name": "W", "rect": {"scale": [1, -1]}})", "/root/rect/scale", "not be negative"},
        BadLayout{"AlphaAboveOne", R"({"name": "W", "canvasGroup": {"alpha": 2}})", "/root/canvasGroup/alpha", "between 0 and 1"},
        BadLayout{"TextSize", R"({"name": "W", "text": {"size": 0}})", "/root/text/size", "above 0"},
        BadLayout{"MatchWord", R"({"name": "W", "canvas": {"match": "wide"}})", "/root/canvas/match", "number"},
        BadLayout{"MatchAboveOne", R"({"name": "W", "canvas": {"match": 1.5}})", "/root/canvas/match", "between 0 and 1"},
        BadLayout{"FitNotBool", R"({"name": "W", "text": {"fit": "yes"}})", "/root/text/fit", "true or false"},
        BadLayout{"OutlineWidth", R"({"name": "W", "text": {"outline": {"width": -1}}})", "/root/text/outline/width", "not be negative"},
        BadLayout{"Font", R"({"name": "W", "text": {"font": "comic"}})", "/root/text/font", R"("rounded", "plain")"},
        BadLayout{"TwoControls", R"({"name": "W", "button": {}, "slider": {}})", "/root", "more than one"},
        BadLayout{"SliderValue", R"({"name": "W", "slider": {"value": 2}})", "/root/slider/value", "between min and max"},
        BadLayout{"KnobMissing", R"({"name": "W", "switch": {"knob": "Knob"}})", "/root/switch/knob", "no object named \"Knob\""},
        BadLayout{"OnLookWithoutGraphic", R"({"name": "W", "switch": {"onGraphic": "On"}, "children": [{"name": "On"}]})",
                  "/root/switch/onGraphic", "neither an image nor a text"},
        BadLayout{"ChildrenNotAList", R"({"name": "W", "children": {}})", "/root/children", "must be a list"}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(LayoutArt, RefusesObjectsNestedTooDeep) {
    std::string nested = R"({"name": "Leaf"})";
    // Wraps the leaf 40 times, which makes 41 objects one inside the other, clearly past the limit
    // of 32.
    for (int level = 0; level < 40; ++level) nested = R"({"name": "N", "children": [)" + nested + "]}";
    game::DataError error;
    EXPECT_FALSE(Read(R"({"format": 1, "root": )" + nested + "}", error));
    EXPECT_NE(error.message.find("nested more than 32 deep"), std::string::npos) << error.ToString();
}

TEST_F(LayoutArt, RefusesAWrongFormatAndAMissingRoot) {
    game::DataError error;
    // Both texts in this test are well-formed JSON, so the refusals come from SceneLayout::Read
    // and not from the parser.
    const auto wrong = game::JsonReader::Parse("Window.json", R"({"format": 2, "root": {"name": "W"}})", error);
    EXPECT_FALSE(game::SceneLayout::Read("Window.json", *wrong, folder, error));
    EXPECT_EQ(error.pointer, "/format");
    const auto rootless = game::JsonReader::Parse("Window.json", R"({"format": 1})", error);
    EXPECT_FALSE(game::SceneLayout::Read("Window.json", *rootless, folder, error));
    EXPECT_EQ(error.pointer, "/root");
}

TEST_F(LayoutArt, RequireNamesTheMissingObjectOrTheMissingPart) {
    game::DataError error;
    const auto layout = Read(R"({"format": 1, "root": {"name": "Menu", "children": [
        {"name": "Panel", "children": [{"name": "PlayButton", "image": {}}]}]}})", error);
    ASSERT_TRUE(layout) << error.ToString();
    using Part = game::SceneLayout::Part;
    // A path may skip levels: Menu/PlayButton matches although Panel lies between the two, and
    // Panel is found without naming the root.
    EXPECT_TRUE(layout->Require({{"Menu/PlayButton", Part::Image}, {"Panel", Part::Object}}, error));
    EXPECT_FALSE(layout->Require({{"LevelCounter", Part::Text}}, error));
    // A missing object has no place of its own, so the error points at the root.
    EXPECT_EQ(error.ToString(), "Window.json: /root: needs an object named \"LevelCounter\" with a text");
    EXPECT_FALSE(layout->Require({{"PlayButton", Part::Button}}, error));
    // The object exists here, so the pointer leads to it: first child of the root, then first
    // child of that.
    EXPECT_EQ(error.ToString(), "Window.json: /root/children/0/children/0: must be an object with a button");
}

TEST_F(LayoutArt, BuildsTheObjectsWithTheirPartsAndWiredControls) {
    game::DataError error;
    const auto layout = Read(R"({"format": 1, "root": {
        "name": "Options", "canvas": {"sortingOrder": 3}, "canvasGroup": {"alpha": 0, "interactable": false},
        "children": [
          {"name": "Title", "rect": {"anchor": [0.5, 1], "position": [0, -40], "size": [600, 100]},
           "text": {"text": "OPTIONS", "size": 80, "color": "#ff000080", "bold": true, "align": "left", "fit": true,
                    "outline": {"width": 6, "color": "#00ff00"}}},
          {"name": "Blended", "canvas": {"match": 0.25}},
          {"name": "Play", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0], "size": [-40, 200], "scale": [0, 0]},
           "image": {"picture": "icon-play.svg", "preserveAspect": true}, "button": {"interactable": false}},
          {"name": "Music", "switch": {"isOn": true, "knob": "Knob", "onGraphic": "On", "knobInset": 8},
           "children": [{"name": "On", "image": {}}, {"name": "Knob", "rect": {"size": [80, 80]}, "image": {}}]},
          {"name": "Volume", "active": false, "slider": {"value": 0.25, "fill": "Fill", "handle": "Handle"},
           "children": [{"name": "Fill", "image": {}}, {"name": "Handle", "image": {}}]}
        ]}})", error);
    ASSERT_TRUE(layout) << error.ToString();

    engine::Runtime runtime;
    engine::GameObject& root = runtime.world().Instantiate(engine::Prefab("Window", [&](engine::GameObject& made) {
        layout->Build(made);
    }), nullptr);
    EXPECT_EQ(root.name(), "Options");
    const auto& canvas = testing_support::Found(root.GetComponent<engine::Canvas>(), "canvas");
    EXPECT_EQ(canvas.sortingOrder, 3);
    EXPECT_EQ(canvas.screenMatch, engine::Canvas::ScreenMatch::Expand);  // the default: the reference shows whole
    const auto& blended = testing_support::Found(Part(root, "Blended").GetComponent<engine::Canvas>(), "blended canvas");
    EXPECT_EQ(blended.screenMatch, engine::Canvas::ScreenMatch::WidthOrHeight);
    EXPECT_EQ(blended.matchWidthOrHeight, 0.25f);
    const auto& group = testing_support::Found(root.GetComponent<engine::CanvasGroup>(), "canvas group");
    EXPECT_EQ(group.alpha, 0.0f);
    EXPECT_FALSE(group.interactable);

    const engine::GameObject* title = game::SceneLayout::Find(root, "Options/Title");
    ASSERT_NE(title, nullptr);
    const auto& text = testing_support::Found(title->GetComponent<engine::Text>(), "title text");
    EXPECT_EQ(text.text, "OPTIONS");
    EXPECT_EQ(text.fontSize, 80.0f);
    EXPECT_EQ(text.font, engine::FontFace::Rounded);
    EXPECT_EQ(text.alignment, engine::HorizontalAlignment::Left);
    EXPECT_NEAR(text.color.a, 128.0f / 255.0f, 1e-6);
    EXPECT_EQ(text.outlineWidth, 6.0f);
    EXPECT_EQ(text.outlineColor.g, 1.0f);
    EXPECT_TRUE(text.fitToRect);
    const auto& titleRect = testing_support::Found(title->GetComponent<engine::RectTransform>(), "title rect");
    EXPECT_EQ(titleRect.pivot.y, 1.0f);  // "anchor" sets the pivot too
    EXPECT_EQ(titleRect.anchoredPosition().y, -40.0f);

    const engine::GameObject& play = Part(root, "Play");
    EXPECT_FALSE(testing_support::Found(play.GetComponent<engine::Button>(), "Play button").interactable);
    const auto& playImage = testing_support::Found(play.GetComponent<engine::Image>(), "Play image");
    EXPECT_TRUE(playImage.preserveAspect);
    EXPECT_EQ(playImage.sprite.path, (folder / "icon-play.svg").string());
    EXPECT_EQ(testing_support::Found(play.GetComponent<engine::RectTransform>(), "Play rect").localScale().x, 0.0f);

    const auto& music = testing_support::Found(Part(root, "Music").GetComponent<engine::Switch>(), "Music switch");
    EXPECT_TRUE(music.isOn());
    EXPECT_EQ(music.knob.Get(), Part(root, "Music/Knob").GetComponent<engine::RectTransform>());
    EXPECT_EQ(music.onGraphic.Get(), Part(root, "Music/On").GetComponent<engine::Graphic>());

    const engine::GameObject& volumeObject = Part(root, "Volume");
    EXPECT_FALSE(volumeObject.activeSelf());  // found although inactive
    const auto& volume = testing_support::Found(volumeObject.GetComponent<engine::Slider>(), "Volume slider");
    EXPECT_EQ(volume.value(), 0.25f);
    EXPECT_NE(volume.handleRect.Get(), nullptr);
    EXPECT_EQ(game::SceneLayout::Find(root, "Options/Missing"), nullptr);
    EXPECT_EQ(game::SceneLayout::Find(root, "Title/Options"), nullptr);  // a path goes down only
}

}  // namespace
