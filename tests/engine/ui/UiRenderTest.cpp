#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "platform/sdl/OffscreenRenderer.h"
#include "platform/sdl/SdlRenderDevice.h"
#include "tests/engine/render/OffscreenScene.h"
#include "tests/support/Found.h"
#include "tests/support/Colors.h"

namespace {

using engine::Color;
using engine::Rect;
using engine::Vec2;
using render_test::SameColor;

constexpr Color kBackground{0, 0, 0, 1};
using testing_support::kRed;
using testing_support::kGreen;
using testing_support::kBlue;

// The real runtime drawing a canvas into a 216 x 384 offscreen target: a fifth of the reference
// resolution, so one pixel is five canvas units.
class UiRender : public ::testing::Test {
protected:
    // Must agree with the target's size: 216 / 1080 and 384 / 1920 are both 0.2.
    static constexpr float kScale = 0.2f;

    // The members declared further down are already built when this body runs, so the runtime and
    // the target can be used here.
    UiRender() {
        auto& camera = runtime.world().CreateObject("Camera").AddComponent<engine::Camera>();
        camera.background = kBackground;
        runtime.renderer().SetDevice(&target.device());
    }

    engine::RectTransform& Element(engine::GameObject& parent, const Rect& r) {
        auto& rect = parent.CreateChild("Element").AddComponent<engine::RectTransform>();
        rect.PlaceAt({0, 0}, {r.width, r.height}, {r.x, r.y});
        return rect;
    }
    // The pixel under a point given in canvas units.
    Color At(float x, float y) const {
        // The cast drops the fraction: (100, 500) reads pixel (20, 100), counted from the bottom
        // like canvas units.
        return target.Pixel(static_cast<int>(x * kScale), static_cast<int>(y * kScale));
    }
    // Pixels of a canvas-unit area that pass a test.
    int Count(const Rect& area, const std::function<bool(const Color&)>& test) const {
        int count = 0;
        // The upper bounds are left out, so areas that share an edge count no pixel twice. The
        // text box {100, 1400, 880, 300} covers columns 20 to 195 and rows 280 to 339.
        const Rect px = area.Scaled(kScale);
        for (int y = static_cast<int>(px.y); y < static_cast<int>(px.yMax()); ++y) {
            for (int x = static_cast<int>(px.x); x < static_cast<int>(px.xMax()); ++x) {
                if (test(target.Pixel(x, y))) ++count;
            }
        }
        return count;
    }
    void Frames(int count = 1) {
        for (int i = 0; i < count; ++i) runtime.Frame(1.0f / 60.0f);
    }
    engine::GameObject& root() { return canvas.gameObject(); }

    // The order matters both ways: the canvas needs the runtime to exist, and the runtime must be
    // destroyed before the target whose device it holds.
    render_test::OffscreenVideo video;
    render_test::TempFolder folder;
    platform::OffscreenRenderer target{216, 384};
    engine::Runtime runtime;
    engine::Canvas& canvas = runtime.world().CreateObject("Canvas").AddComponent<engine::Canvas>();
};

bool Greenish(const Color& c) { return c.g > 0.4f && c.r < 0.2f && c.b < 0.2f; }

// The inner images get 0.5 x 0.5 = 0.25 from the two groups, and the half-transparent one 0.125.
// The images do not overlap, so each sample shows one product.
TEST_F(UiRender, GroupAlphaMultipliesDownTheTreeWithTheColoursAlpha) {
    auto& outer = Element(root(), {0, 0, 1080, 1920}).gameObject();
    outer.AddComponent<engine::CanvasGroup>().alpha = 0.5f;
    auto& inner = Element(outer, {0, 0, 1080, 1920}).gameObject();
    inner.AddComponent<engine::CanvasGroup>().alpha = 0.5f;
    Element(inner, {0, 0, 540, 1600}).gameObject().AddComponent<engine::Image>(kRed);
    Element(inner, {540, 0, 540, 1600}).gameObject().AddComponent<engine::Image>(Color{1, 0, 0, 0.5f});
    Element(outer, {0, 1800, 1080, 120}).gameObject().AddComponent<engine::Image>(kGreen);
    Frames();
    EXPECT_TRUE(SameColor(At(270, 960), {0.25f, 0, 0, 1}));
    EXPECT_TRUE(SameColor(At(810, 960), {0.125f, 0, 0, 1}));
    EXPECT_TRUE(SameColor(At(540, 1860), {0, 0.5f, 0, 1}));  // under the outer group only

    testing_support::Found(outer.GetComponent<engine::CanvasGroup>()).alpha = 0;
    Frames();
    EXPECT_TRUE(SameColor(At(270, 960), kBackground));
    EXPECT_TRUE(SameColor(At(540, 1860), kBackground));
}

TEST_F(UiRender, LaterGraphicsAndHigherCanvasesDrawOnTop) {
    Element(root(), {0, 0, 1080, 1920}).gameObject().AddComponent<engine::Image>(kRed);
    auto& parent = Element(root(), {0, 0, 540, 1920});
    parent.gameObject().AddComponent<engine::Image>(kGreen);
    Element(parent.gameObject(), {0, 0, 270, 1920}).gameObject().AddComponent<engine::Image>(kBlue);
    auto& popup = runtime.world().CreateObject("Popup").AddComponent<engine::Canvas>();
    Element(popup.gameObject(), {0, 1600, 1080, 320}).gameObject().AddComponent<engine::Image>(Color::White());
    // Raises the first canvas above the popup, although the popup was created later; order 2 below
    // turns that round.
    canvas.sortingOrder = 1;
    Frames();
    EXPECT_TRUE(SameColor(At(100, 500), kBlue));
    EXPECT_TRUE(SameColor(At(400, 500), kGreen));
    EXPECT_TRUE(SameColor(At(800, 500), kRed));
    EXPECT_TRUE(SameColor(At(800, 1700), kRed));  // the popup canvas sorts below
    popup.sortingOrder = 2;
    Frames();
    EXPECT_TRUE(SameColor(At(800, 1700), Color::White()));
}

TEST_F(UiRender, TextShowsItsColourInsideItsRectangleWhereItIsAligned) {
    const Rect box{100, 1400, 880, 300};
    auto& label = Element(root(), box).gameObject().AddComponent<engine::Text>("HELLO", 100);
    label.color = kGreen;
    label.bold = true;
    label.alignment = engine::HorizontalAlignment::Left;
    Frames();
    const Rect leftHalf{box.x, box.y, box.width / 2, box.height};
    const Rect rightHalf{box.x + box.width / 2, box.y, box.width / 2, box.height};
    const Rect everywhere{0, 0, 1080, 1920};
    const int lit = Count(box, Greenish);
    // Makes sure that letters were drawn at all; otherwise the next check could pass by comparing
    // zero with zero.
    EXPECT_GT(lit, 150);
    EXPECT_EQ(Count(everywhere, Greenish), lit);  // nothing outside the box
    EXPECT_GT(Count(leftHalf, Greenish), Count(rightHalf, Greenish) * 3);

    label.alignment = engine::HorizontalAlignment::Right;
    label.verticalAlignment = engine::VerticalAlignment::Bottom;
    Frames();
    EXPECT_GT(Count(rightHalf, Greenish), Count(leftHalf, Greenish) * 3);
    const Rect bottomHalf{box.x, box.y, box.width, box.height / 2};
    EXPECT_GT(Count(bottomHalf, Greenish), lit * 3 / 4);
}

// The rim lies around the letters, in its own colour, and the letters keep theirs on top.
TEST_F(UiRender, AnOutlinedTextHasARimOfItsOwnColourAroundTheLetters) {
    const Rect box{100, 1400, 880, 300};
    auto& label = Element(root(), box).gameObject().AddComponent<engine::Text>("HELLO", 100);
    label.color = kGreen;
    label.bold = true;
    Frames();
    const int plain = Count(box, Greenish);
    auto blueish = [](const Color& c) { return c.b > 0.6f && c.r < 0.3f && c.g < 0.3f; };
    // No blue before the outline is set, so the blue counted later must come from the rim.
    EXPECT_EQ(Count(box, blueish), 0);
    label.outlineWidth = 10.0f;  // two pixels here
    label.outlineColor = kBlue;
    Frames();
    EXPECT_GT(Count(box, blueish), plain / 2);
    EXPECT_GT(Count(box, Greenish), plain / 2);
}

// The counter rises once for each new line of text, not once a frame. Moving and recolouring leave
// it at 1; new text, size and weight each get a frame of their own and bring it to 4. Two lines
// then add two, and the second frame adds none.
TEST_F(UiRender, TextIsRasterisedAgainOnlyWhenItsTextSizeOrStyleChanges) {
    platform::SdlRenderDevice& device = target.sdlDevice();
    auto& rect = Element(root(), {100, 900, 880, 200});
    auto& label = rect.gameObject().AddComponent<engine::Text>("Level 1", 100);
    Frames(3);
    EXPECT_EQ(device.textRasterizeCount(), 1);
    rect.SetAnchoredPosition({300, 500});
    label.color = kRed;
    Frames();
    EXPECT_EQ(device.textRasterizeCount(), 1);
    label.text = "Level 2";
    Frames();
    label.fontSize = 120;
    Frames();
    label.bold = true;
    Frames();
    EXPECT_EQ(device.textRasterizeCount(), 4);
    label.text = "Two\nlines";
    Frames(2);
    EXPECT_EQ(device.textRasterizeCount(), 6);
}

TEST_F(UiRender, ImageDrawsItsSpriteOverItsRectangleOrFittedInside) {
    const std::string picture = folder.Write("green-top.svg", render_test::SquareSvg("#0000ff", "#00ff00"));
    auto& image = Element(root(), {140, 560, 800, 800}).gameObject().AddComponent<engine::Image>(engine::Sprite{picture, 1, 1});
    Frames();
    EXPECT_TRUE(SameColor(At(540, 1200), kGreen));
    EXPECT_TRUE(SameColor(At(540, 700), kBlue));
    EXPECT_TRUE(SameColor(At(160, 700), kBlue));
    EXPECT_TRUE(SameColor(At(100, 700), kBackground));

    image.preserveAspect = true;
    // The lower left corner stays at (140, 560), so the rectangle reaches x 1140 and y 960. The
    // square picture is centred in it from x 440 to 840, with its colours meeting at y 760, and x
    // 200 and 880 fall in the empty sides.
    image.gameObject().GetComponent<engine::RectTransform>()->sizeDelta = {1000, 400};  // wide: fitted 400 x 400
    Frames();
    EXPECT_TRUE(SameColor(At(540, 900), kGreen));
    EXPECT_TRUE(SameColor(At(540, 620), kBlue));
    EXPECT_TRUE(SameColor(At(200, 700), kBackground));
    EXPECT_TRUE(SameColor(At(880, 700), kBackground));

    image.color = {1, 1, 1, 0.5f};
    Frames();
    EXPECT_TRUE(SameColor(At(540, 620), {0, 0, 0.5f, 1}));
}

// At 432 x 768 a canvas unit is 0.4 pixels, so the red half ends at column 216, between the two
// samples. Row 400 matters too: a layout kept from the first target would end at row 384 and leave
// it black. No frame is run between the two sizes.
TEST_F(UiRender, ASecondLookAtAnotherSizeLaysTheCanvasOutForThatSize) {
    Element(root(), {0, 0, 540, 1920}).gameObject().AddComponent<engine::Image>(kRed);
    Frames();
    platform::OffscreenRenderer large(432, 768);
    runtime.renderer().DrawTo(large.device());
    EXPECT_TRUE(SameColor(large.Pixel(100, 400), kRed));
    EXPECT_TRUE(SameColor(large.Pixel(330, 400), kBackground));
}

// Wider than the column allows: the canvas lays out in a centred column at the screen's full
// height, and the bands beside it are painted plainly over whatever ran past the column's edges.
TEST_F(UiRender, AWideScreenShowsTheCanvasInAColumnWithPlainSides) {
    runtime.renderer().column().widestAspect = 0.75f;
    runtime.renderer().column().sides = kBlue;
    auto& fill = root().CreateChild("Fill").AddComponent<engine::RectTransform>();
    fill.FillParent();
    fill.gameObject().AddComponent<engine::Image>(kRed);
    // Pinned to the canvas's left edge and running 200 units past it.
    Element(root(), {-200, 0, 400, 200}).gameObject().AddComponent<engine::Image>(kGreen);
    Frames();
    platform::OffscreenRenderer wide(400, 200);  // the column is 150 x 200 from x = 125
    runtime.renderer().DrawTo(wide.device());
    EXPECT_TRUE(SameColor(wide.Pixel(200, 100), kRed));
    EXPECT_TRUE(SameColor(wide.Pixel(127, 100), kRed));
    EXPECT_TRUE(SameColor(wide.Pixel(127, 5), kGreen));
    EXPECT_TRUE(SameColor(wide.Pixel(122, 5), kBlue));
    EXPECT_TRUE(SameColor(wide.Pixel(60, 100), kBlue));
    EXPECT_TRUE(SameColor(wide.Pixel(340, 100), kBlue));
}

// A text that fits its rectangle breaks between words and, when still too tall, shrinks; one
// that does not runs over its edges.
TEST_F(UiRender, AFittedTextStaysInsideItsRectangle) {
    const Rect box{240, 900, 600, 200};
    auto& label = Element(root(), box).gameObject().AddComponent<engine::Text>(
        "Green fences only stop your lines but walls and rocks hurt", 80);
    label.color = kGreen;
    label.bold = true;
    const Rect everywhere{0, 0, 1080, 1920};
    Frames();
    EXPECT_GT(Count(everywhere, Greenish), Count(box, Greenish));
    label.fitToRect = true;
    Frames();
    const int inside = Count(box, Greenish);
    EXPECT_GT(inside, 200);
    EXPECT_EQ(Count(everywhere, Greenish), inside);
    const Rect upperHalf{box.x, box.y + box.height / 2, box.width, box.height / 2};
    const Rect lowerHalf{box.x, box.y, box.width, box.height / 2};
    EXPECT_GT(Count(upperHalf, Greenish), inside / 5);  // more than one line
    EXPECT_GT(Count(lowerHalf, Greenish), inside / 5);
}

// A window popping in: the frames of its scale tween share a few rasters, and once still it is
// drawn from a raster of exactly its size, pixel for pixel as a copy that stood still throughout.
TEST_F(UiRender, APictureScalingInSharesAFewRastersAndIsCrispOnceStill) {
    const std::string picture = folder.Write("halves.svg", render_test::SquareSvg("#0000ff", "#00ff00"));
    auto& still = Element(root(), {40, 200, 400, 400});
    still.gameObject().AddComponent<engine::Image>(engine::Sprite{picture, 1, 1});
    auto& popping = Element(root(), {540, 200, 400, 400});
    popping.gameObject().AddComponent<engine::Image>(engine::Sprite{picture, 1, 1});
    popping.SetLocalScale({0.05f, 0.05f});
    constexpr int kTweenFrames = 30;
    runtime.tweens().Scale(popping.transform(), {1, 1, 1}, kTweenFrames / 60.0f);
    Frames(kTweenFrames + 2);

    const platform::SdlRenderDevice& device = target.sdlDevice();
    // One a frame would be 31; here the still copy, the first and the last frame, and the rungs
    // between 4 and 80 pixels that frames landed on (the small ones cost little).
    EXPECT_LE(device.rasterizeCount(), 16);
    for (int y = 0; y < 80; ++y) {
        for (int x = 0; x < 80; ++x) {
            ASSERT_EQ(target.Pixel(8 + x, 40 + y), target.Pixel(108 + x, 40 + y)) << x << ", " << y;
        }
    }
    const int settled = device.rasterizeCount();
    Frames(3);
    EXPECT_EQ(device.rasterizeCount(), settled);
}

}  // namespace
