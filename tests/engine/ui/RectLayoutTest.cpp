#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <ostream>
#include <string>

#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "platform/headless/NullRenderDevice.h"
#include "tests/engine/ui/UiScene.h"

namespace engine {
// GoogleTest finds this through argument-dependent lookup, so it has to sit in the namespace of
// Rect and not in the unnamed one below.
inline void PrintTo(const Rect& r, std::ostream* out) {
    *out << "{x " << r.x << ", y " << r.y << ", w " << r.width << ", h " << r.height << "}";
}
}  // namespace engine

namespace {

using engine::Rect;
using engine::RectTransform;
using engine::Vec2;

::testing::AssertionResult Near(const Rect& actual, const Rect& expected) {
    // A hundredth of a unit absorbs float rounding. The checks ask for a difference within the
    // limit, so a NaN in any field fails the comparison instead of slipping through.
    const float tolerance = 0.01f;
    if (std::fabs(actual.x - expected.x) <= tolerance && std::fabs(actual.y - expected.y) <= tolerance &&
        std::fabs(actual.width - expected.width) <= tolerance && std::fabs(actual.height - expected.height) <= tolerance) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "got " << ::testing::PrintToString(actual) << ", expected "
                                         << ::testing::PrintToString(expected);
}

struct LayoutCase {
    std::string name;
    // Builds the elements under the canvas root and returns the one to measure.
    std::function<RectTransform&(engine::GameObject& root)> build;
    Rect expected;  // canvas units; the canvas is 1080 x 1920
};

void PrintTo(const LayoutCase& c, std::ostream* out) { *out << c.name; }

// The size is added to the span between the anchors. With both anchors on one point it is the
// element's full size; across the 1080-unit canvas, -100 leaves a width of 980. The position moves
// the pivot away from its anchor point, so with the pivot at the top, y -20 puts the top edge at
// 1900.
RectTransform& Child(engine::GameObject& parent, Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot, Vec2 position, Vec2 size) {
    auto& rect = parent.CreateChild("Element").AddComponent<RectTransform>();
    rect.anchorMin = anchorMin;
    rect.anchorMax = anchorMax;
    rect.pivot = pivot;
    rect.sizeDelta = size;
    rect.SetAnchoredPosition(position);
    return rect;
}

class RectLayout : public ui_test::UiScene, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(RectLayout, PlacesTheElementInCanvasUnits) {
    RectTransform& measured = GetParam().build(root());
    EXPECT_TRUE(Near(measured.rect(), GetParam().expected));
}

// In the first case the anchor point is (540, 960) and the centred pivot takes off half the size,
// 100 and 50, which gives the 440 and 910 before the offset is added.
INSTANTIATE_TEST_SUITE_P(
    Cases, RectLayout,
    ::testing::Values(
        LayoutCase{"PointAnchorAtTheCentre",
                   [](engine::GameObject& root) -> RectTransform& { return Child(root, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 20}, {200, 100}); },
                   {440 + 10, 910 + 20, 200, 100}},
        LayoutCase{"PointAnchorTopRightWithItsPivotThere",
                   [](engine::GameObject& root) -> RectTransform& { return Child(root, {1, 1}, {1, 1}, {1, 1}, {-40, -60}, {300, 120}); },
                   {1080 - 40 - 300, 1920 - 60 - 120, 300, 120}},
        LayoutCase{"PivotAtTheBottomLeftCornerOfTheElement",
                   [](engine::GameObject& root) -> RectTransform& { return Child(root, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {}, {200, 100}); },
                   {540, 960, 200, 100}},
        LayoutCase{"StretchedWithAnInset",
                   [](engine::GameObject& root) -> RectTransform& {
                       auto& rect = root.CreateChild("Panel").AddComponent<RectTransform>();
                       // The inset applies to all four sides, so each dimension loses 100: 1080
                       // becomes 980 and 1920 becomes 1820.
                       rect.FillParent(50);
                       return rect;
                   },
                   {50, 50, 980, 1820}},
        LayoutCase{"StretchedAcrossTheTopBand",
                   [](engine::GameObject& root) -> RectTransform& { return Child(root, {0, 1}, {1, 1}, {0.5f, 1}, {0, -20}, {-100, 200}); },
                   {50, 1920 - 20 - 200, 980, 200}},
        LayoutCase{"NestedInsideAStretchedParent",
                   [](engine::GameObject& root) -> RectTransform& {
                       // The parent covers the bottom-left quarter; the child its right half, raised by 10.
                       auto& parent = Child(root, {0, 0}, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {});
                       return Child(parent.gameObject(), {0.5f, 0}, {1, 1}, {0.5f, 0.5f}, {0, 10}, {});
                   },
                   {270, 10, 270, 960}},
        LayoutCase{"AnObjectWithoutARectTransformPassesItsParentsRectOn",
                   [](engine::GameObject& root) -> RectTransform& {
                       auto& parent = Child(root, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {400, 400});
                       // This object has no rectangle of its own, so the child's anchors are
                       // measured against the 400 x 400 grandparent, whose lower left corner is
                       // (340, 760).
                       auto& plain = parent.gameObject().CreateChild("Plain");
                       return Child(plain, {0, 0}, {1, 0.5f}, {0.5f, 0.5f}, {}, {});
                   },
                   {340, 760, 400, 200}},
        LayoutCase{"ScaleShrinksAboutThePivotAndCarriesChildren",
                   [](engine::GameObject& root) -> RectTransform& {
                       auto& parent = Child(root, {0, 0}, {0, 0}, {0, 0}, {100, 100}, {400, 200});
                       // The pivot (100, 100) stays fixed. Unscaled, the child would start at x
                       // 300, 200 units to the right of the pivot; halving that distance gives x
                       // 200, and its 200 x 200 size becomes 100 x 100.
                       parent.SetLocalScale({0.5f, 0.5f});
                       // The child fills the right half of its parent: 200 x 200 before scaling.
                       return Child(parent.gameObject(), {0.5f, 0}, {1, 1}, {0.5f, 0.5f}, {}, {});
                   },
                   {200, 100, 100, 100}},
        LayoutCase{"ScaleOfTheElementItselfAboutItsCentre",
                   [](engine::GameObject& root) -> RectTransform& {
                       auto& rect = Child(root, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {200, 100});
                       // The centre (540, 960) stays put while the size becomes 400 x 50, so the
                       // corner moves to (540 - 200, 960 - 25).
                       rect.SetLocalScale({2, 0.5f});
                       return rect;
                   },
                   {340, 935, 400, 50}}),
    [](const ::testing::TestParamInfo<LayoutCase>& param) { return param.param.name; });

// The same layout on two phones: fixed-size elements keep their canvas size, the canvas
// rectangle follows the screen's aspect, and pixels follow the scale factor.
struct CanvasScalingCase {
    std::string name;
    int width;
    int height;
    // 0 follows the width ratio, 1 the height ratio, and values between them blend the two.
    float match;
    float scale;
    Rect topBar;  // a bar stretched across the top, 150 units tall, in screen pixels
};

void PrintTo(const CanvasScalingCase& c, std::ostream* out) { *out << c.name; }

class CanvasScaling : public ui_test::UiScene, public ::testing::WithParamInterface<CanvasScalingCase> {};

TEST_P(CanvasScaling, ScalesTheReferenceResolutionToTheScreen) {
    const CanvasScalingCase& screen = GetParam();
    platform::NullRenderDevice device(screen.width, screen.height);
    runtime.renderer().SetDevice(&device);
    canvas.matchWidthOrHeight = screen.match;
    RectTransform& bar = Child(root(), {0, 1}, {1, 1}, {0.5f, 1}, {}, {0, 150});
    RectTransform& box = Child(root(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {200, 100});

    EXPECT_NEAR(canvas.scaleFactor(), screen.scale, 1e-4f);
    EXPECT_TRUE(Near(canvas.rect(), {0, 0, screen.width / screen.scale, screen.height / screen.scale}));
    EXPECT_TRUE(Near(bar.screenRect(), screen.topBar));
    const Rect boxPx = box.screenRect();
    EXPECT_NEAR(boxPx.width, 200 * screen.scale, 0.01f);
    EXPECT_NEAR(boxPx.center().x, screen.width * 0.5f, 0.01f);
    EXPECT_NEAR(boxPx.center().y, screen.height * 0.5f, 0.01f);
}

// The width ratio is 1 and the height ratio 2400 / 1920 = 1.25. An even blend is their geometric
// mean, about 1.118; a plain average would give 1.125 and fail the tolerance of 1e-4.
const float kTallBlend = std::sqrt(1.25f);

INSTANTIATE_TEST_SUITE_P(
    Screens, CanvasScaling,
    ::testing::Values(
        CanvasScalingCase{"HalfSizeSameAspect", 540, 960, 0.5f, 0.5f, {0, 960 - 75, 540, 75}},
        CanvasScalingCase{"TallPhoneMatchingWidth", 1080, 2400, 0.0f, 1.0f, {0, 2400 - 150, 1080, 150}},
        CanvasScalingCase{"TallPhoneMatchingHeight", 1080, 2400, 1.0f, 1.25f, {0, 2400 - 187.5f, 1080, 187.5f}},
        CanvasScalingCase{"TallPhoneBlended", 1080, 2400, 0.5f, kTallBlend,
                   {0, 2400 - 150 * kTallBlend, 1080, 150 * kTallBlend}}),
    [](const ::testing::TestParamInfo<CanvasScalingCase>& param) { return param.param.name; });

// Expand fits the whole reference into the screen, so a layout made within 1080 x 1920 shows
// whole on any shape; the canvas grows along the longer side.
TEST_F(CanvasScaling, ExpandFitsTheReferenceWholeOnEveryShape) {
    canvas.screenMatch = engine::Canvas::ScreenMatch::Expand;
    RectTransform& box = Child(root(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {1080, 1920});
    struct ShapeAndScale {
        int width;
        int height;
        float scale;
    };
    const ShapeAndScale shapes[] = {{720, 1600, 720.0f / 1080}, {1080, 1440, 0.75f}, {1600, 900, 900.0f / 1920}};
    for (const ShapeAndScale shape : shapes) {
        SCOPED_TRACE(testing::Message() << shape.width << "x" << shape.height);
        canvas.SetScreenSize(shape.width, shape.height);
        EXPECT_NEAR(canvas.scaleFactor(), shape.scale, 1e-5f);
        const Rect inside = box.screenRect();
        EXPECT_GE(inside.x, -0.01f);
        EXPECT_GE(inside.y, -0.01f);
        EXPECT_LE(inside.xMax(), shape.width + 0.01f);
        EXPECT_LE(inside.yMax(), shape.height + 0.01f);
    }
}

// In the renderer's column a canvas lays out, maps the pointer and takes presses; the bands
// beside the column are no part of it.
TEST_F(CanvasScaling, AWideScreenLaysTheCanvasOutInTheColumn) {
    runtime.renderer().column().widestAspect = 0.75f;
    canvas.screenMatch = engine::Canvas::ScreenMatch::Expand;
    canvas.SetScreenSize(1600, 900);  // the column: 675 x 900 from x = 462
    const float scale = 900.0f / 1920;
    EXPECT_NEAR(canvas.scaleFactor(), scale, 1e-5f);
    EXPECT_TRUE(Near(canvas.rect(), {0, 0, 675 / scale, 1920}));
    RectTransform& corner = Child(root(), {0, 0}, {0, 0}, {0, 0}, {}, {200, 100});
    EXPECT_TRUE(Near(corner.screenRect(), {462, 0, 200 * scale, 100 * scale}));
    const engine::Vec2 back = canvas.ScreenToCanvas({462 + 100 * scale, 50 * scale});
    EXPECT_NEAR(back.x, 100, 1e-3f);
    EXPECT_NEAR(back.y, 50, 1e-3f);

    int clicks = 0;
    auto& whole = Child(root(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {});
    whole.gameObject().AddComponent<engine::Image>();
    whole.gameObject().AddComponent<engine::Button>().onClick.Add(&clicks, [&clicks] { ++clicks; });
    Tap(800, 450);
    Tap(200, 450);
    Tap(1400, 450);
    EXPECT_EQ(clicks, 1);
}

// A TEST_F on a parameterised fixture runs once and must not call GetParam. 720 / 1080 and 1280 /
// 1920 are the same ratio, so the canvas keeps its full 1080 x 1920 units.
TEST_F(CanvasScaling, HeadlessCanvasUsesTheSizeItIsGiven) {
    canvas.matchWidthOrHeight = 0;
    canvas.SetScreenSize(720, 1280);
    EXPECT_NEAR(canvas.scaleFactor(), 720.0f / 1080.0f, 1e-5f);
    EXPECT_TRUE(Near(canvas.rect(), {0, 0, 1080, 1920}));
}

}  // namespace
