#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Switch.h"
#include "engine/ui/Text.h"
#include "platform/sdl/OffscreenRenderer.h"
#include "tests/engine/render/OffscreenScene.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::RectTransform;
using engine::Vec2;

constexpr Color kInk{0.12f, 0.16f, 0.27f, 1};
constexpr Color kButtonBlue{0.18f, 0.42f, 0.87f, 1};
constexpr Color kToggleGreen{0.2f, 0.72f, 0.42f, 1};

// A white rounded rectangle of the given proportions, to be tinted by the image's colour.
std::string RoundedSvg(int width, int height, int radius) {
    // SVG applies rx to both corner radii when ry is absent. A radius of half the height therefore
    // gives fully round ends, as with 170 and 85 for the buttons.
    const std::string w = std::to_string(width);
    const std::string h = std::to_string(height);
    return "<svg xmlns='http://www.w3.org/2000/svg' width='" + w + "' height='" + h + "' viewBox='0 0 " + w + " " + h +
           "'><rect width='" + w + "' height='" + h + "' rx='" + std::to_string(radius) + "' fill='#ffffff'/></svg>";
}

// Radius 30 plus half the stroke reaches 31.5, which keeps the rim inside the 32-unit half width.
constexpr const char* kKnob =
    "<svg xmlns='http://www.w3.org/2000/svg' width='64' height='64' viewBox='0 0 64 64'>"
    "<circle cx='32' cy='32' r='30' fill='#ffffff' stroke='#c9d1de' stroke-width='3'/></svg>";

constexpr const char* kStarBadge =
    "<svg xmlns='http://www.w3.org/2000/svg' width='64' height='64' viewBox='0 0 64 64'>"
    "<circle cx='32' cy='32' r='30' fill='#f2a541'/>"
    "<path d='M32 12 L37.6 25.4 L52 26.6 L41 36 L44.4 50 L32 42.4 L19.6 50 L23 36 L12 26.6 L26.4 25.4 Z' "
    "fill='#ffffff'/></svg>";

// The anchor also serves as the pivot, so the same point of the element and its parent are brought
// together and then moved apart by the position. Anchor {0.5, 1} with y -110 hangs an element 110
// units below its parent's top edge.
RectTransform& Place(GameObject& parent, const std::string& name, Vec2 anchor, Vec2 size, Vec2 position = {}) {
    auto& rect = parent.CreateChild(name).AddComponent<RectTransform>();
    rect.PlaceAt(anchor, size, position);
    return rect;
}

// The text fills its parent's rectangle, so alignment works across the whole parent. The component
// is returned for callers that want something other than the default alignment.
engine::Text& Label(GameObject& parent, const std::string& text, float size, const Color& color, bool bold) {
    auto& rect = parent.CreateChild(text).AddComponent<RectTransform>();
    rect.FillParent();
    auto& label = rect.gameObject().AddComponent<engine::Text>(text, size);
    label.color = color;
    label.bold = bold;
    return label;
}

// A small canvas with every kind of element, drawn on every run and written to docs/ when LOOLINES_WRITE_DOCS is set,
// so that a person can look at what the UI toolkit draws.
TEST(UiDocs, WritesTheTestCanvasPicture) {
    render_test::OffscreenVideo video;
    render_test::TempFolder folder;
    platform::OffscreenRenderer target(540, 960);
    engine::Runtime runtime;
    runtime.renderer().SetDevice(&target.device());
    engine::World& world = runtime.world();
    auto& camera = world.CreateObject("Camera").AddComponent<engine::Camera>();
    camera.background = {0.91f, 0.94f, 0.97f, 1};

    const std::string card = folder.Write("card.svg", RoundedSvg(960, 1180, 56));
    const std::string button = folder.Write("button.svg", RoundedSvg(640, 170, 85));
    const std::string track = folder.Write("track.svg", RoundedSvg(200, 100, 50));
    const std::string bar = folder.Write("bar.svg", RoundedSvg(560, 28, 14));
    const std::string fillBar = folder.Write("fill.svg", RoundedSvg(336, 28, 14));
    const std::string knob = folder.Write("knob.svg", kKnob);

    GameObject& root = world.CreateObject("Canvas");
    root.AddComponent<engine::Canvas>();

    GameObject& title = Place(root, "Title", {0.5f, 1}, {1000, 180}, {0, -110}).gameObject();
    Label(title, "LooLines", 150, kInk, true);
    GameObject& subtitle = Place(root, "Subtitle", {0.5f, 1}, {1000, 80}, {0, -280}).gameObject();
    Label(subtitle, "UI toolkit test canvas", 50, {0.38f, 0.44f, 0.55f, 1}, false);

    Place(root, "Badge", {0.5f, 1}, {260, 260}, {0, -400})
        .gameObject()
        .AddComponent<engine::Image>(engine::Sprite{folder.Write("badge.svg", kStarBadge), 1, 1})
        .preserveAspect = true;

    GameObject& panel = Place(root, "Card", {0.5f, 0}, {960, 1180}, {0, 90}).gameObject();
    panel.AddComponent<engine::Image>(engine::Sprite{card, 960, 1180});

    GameObject& play = Place(panel, "Play", {0.5f, 1}, {640, 170}, {0, -80}).gameObject();
    play.AddComponent<engine::Image>(engine::Sprite{button, 640, 170}).color = kButtonBlue;
    play.AddComponent<engine::Button>();
    Label(play, "Play", 80, Color::White(), true);

    GameObject& options = Place(panel, "Options", {0.5f, 1}, {640, 170}, {0, -300}).gameObject();
    options.AddComponent<engine::Image>(engine::Sprite{button, 640, 170}).color = {0.85f, 0.88f, 0.93f, 1};
    options.AddComponent<engine::Button>();
    Label(options, "Options", 80, kInk, true);

    GameObject& soundRow = Place(panel, "SoundRow", {0.5f, 1}, {800, 120}, {0, -560}).gameObject();
    Label(soundRow, "Sound", 64, kInk, false).alignment = engine::HorizontalAlignment::Left;
    GameObject& toggleObject = Place(soundRow, "Switch", {1, 0.5f}, {200, 100}).gameObject();
    toggleObject.AddComponent<engine::Image>(engine::Sprite{track, 200, 100}).color = {0.78f, 0.81f, 0.86f, 1};
    auto& toggle = toggleObject.AddComponent<engine::Switch>();
    auto& fill = toggleObject.CreateChild("On").AddComponent<RectTransform>();
    fill.FillParent();
    toggle.onGraphic = &fill.gameObject().AddComponent<engine::Image>(engine::Sprite{track, 200, 100});
    toggle.onGraphic->color = kToggleGreen;
    auto& knobRect = Place(toggleObject, "Knob", {0, 0.5f}, {84, 84});
    knobRect.gameObject().AddComponent<engine::Image>(engine::Sprite{knob, 1, 1});
    toggle.knob = &knobRect;
    toggle.knobInset = 8;
    toggle.SetIsOnWithoutNotify(true);

    GameObject& musicRow = Place(panel, "MusicRow", {0.5f, 1}, {800, 120}, {0, -740}).gameObject();
    Label(musicRow, "Music", 64, kInk, false).alignment = engine::HorizontalAlignment::Left;
    GameObject& sliderObject = Place(musicRow, "Slider", {1, 0.5f}, {560, 28}).gameObject();
    sliderObject.AddComponent<engine::Image>(engine::Sprite{bar, 560, 28}).color = {0.78f, 0.81f, 0.86f, 1};
    auto& slider = sliderObject.AddComponent<engine::Slider>();
    auto& sliderFill = sliderObject.CreateChild("Fill").AddComponent<RectTransform>();
    sliderFill.FillParent();
    sliderFill.gameObject().AddComponent<engine::Image>(engine::Sprite{fillBar, 336, 28}).color = kButtonBlue;
    auto& handle = Place(sliderObject, "Handle", {0, 0.5f}, {80, 80});
    handle.pivot = {0.5f, 0.5f};
    handle.gameObject().AddComponent<engine::Image>(engine::Sprite{knob, 1, 1});
    slider.fillRect = &sliderFill;
    slider.handleRect = &handle;
    slider.SetValueWithoutNotify(0.6f);

    GameObject& footer = Place(panel, "Footer", {0.5f, 0}, {800, 120}, {0, 60}).gameObject();
    Label(footer, "Level 12  \u2022  3 stars", 52, {0.38f, 0.44f, 0.55f, 1}, false);

    for (int frame = 0; frame < 10; ++frame) runtime.Frame(1.0f / 60.0f);

    const bool toDocs = std::getenv("LOOLINES_WRITE_DOCS") != nullptr;
    const auto path = toDocs ? std::filesystem::path(LOOLINES_SOURCE_DIR) / "docs" / "ui-test-canvas.png"
                             : std::filesystem::path(folder.Write("ui-test-canvas.png", ""));
    std::filesystem::create_directories(path.parent_path());
    ASSERT_TRUE(target.SavePng(path.string()));
}

}  // namespace
