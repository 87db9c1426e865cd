#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/engine/render/OffscreenScene.h"
#include "tests/support/Colors.h"

namespace {

using engine::Color;
using engine::LineRenderer;
using render_test::SameColor;
using testing_support::kRed;
using testing_support::kGreen;

// Two crossing lines over the centre: red registered first, green second.
struct Crossing {
    LineRenderer& red;
    LineRenderer& green;
};

struct OrderCase {
    std::string name;
    std::function<void(Crossing&)> arrange;
    Color onTop;
};

// GoogleTest finds this by name lookup and prints the case name instead of the raw bytes of the
// struct.
void PrintTo(const OrderCase& testCase, std::ostream* out) { *out << testCase.name; }

class RenderOrder : public render_test::OffscreenScene, public ::testing::WithParamInterface<OrderCase> {
protected:
    LineRenderer& Line(const std::string& name, const Color& color, const engine::Vec3& from, const engine::Vec3& to) {
        LineRenderer& line = Object(name).AddComponent<LineRenderer>();
        line.SetPositions({from, to});
        line.width = 1.0f;
        line.color = color;
        return line;
    }
};

TEST_P(RenderOrder, DecidesWhichIsOnTop) {
    // Braces evaluate their elements from left to right, so red is sure to register before green;
    // function arguments would give no such guarantee.
    Crossing crossing{Line("Red", kRed, {-3, 0, 0}, {3, 0, 0}), Line("Green", kGreen, {0, -3, 0}, {0, 3, 0})};
    GetParam().arrange(crossing);
    Frames(1);
    EXPECT_TRUE(SameColor(At(0, 0), GetParam().onTop));
    // Each line is one unit wide, so (2, 0) lies on red alone and (0, 2) on green alone. These
    // hold in every case and show that both lines were drawn.
    EXPECT_TRUE(SameColor(At(2, 0), kRed));
    EXPECT_TRUE(SameColor(At(0, 2), kGreen));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RenderOrder,
    ::testing::Values(
        OrderCase{"LaterRegistrationWinsATie", [](Crossing&) {}, kGreen},
        OrderCase{"HigherSortingOrderWins", [](Crossing& c) { c.red.sortingOrder = 1; }, kRed},
        OrderCase{"SortingOrderBeatsDepth",
                  [](Crossing& c) {
                      c.red.sortingOrder = -1;
                      c.red.SetPositions({{-3, 0, -5}, {3, 0, -5}});
                  },
                  kGreen},
        OrderCase{"NearerZWinsWithinAnOrder", [](Crossing& c) { c.red.SetPositions({{-3, 0, -1}, {3, 0, -1}}); }, kRed},
        OrderCase{"FartherZLosesEvenWhenLater", [](Crossing& c) { c.green.SetPositions({{0, -3, 1}, {0, 3, 1}}); }, kRed},
        OrderCase{"ReEnablingMovesToTheBackOfTies",
                  [](Crossing& c) {
                      // Disabling and enabling again registers red anew, now after green, which
                      // turns the tie around.
                      c.red.SetEnabled(false);
                      c.red.SetEnabled(true);
                  },
                  kRed}),
    [](const auto& testCase) { return testCase.param.name; });

using RenderOrderMixed = render_test::OffscreenScene;

TEST_F(RenderOrderMixed, SpritesAndLinesShareOneOrder) {
    render_test::TempFolder folder;
    const std::string blue = folder.Write("blue.svg", render_test::SquareSvg("#0000ff"));
    engine::SpriteRenderer& front = Object("Front", {0, 0, -0.5f}).AddComponent<engine::SpriteRenderer>(engine::Sprite{blue, 2, 2});
    LineRenderer& line = Object("Line").AddComponent<LineRenderer>();
    line.SetPositions({{-3, 0, 0}, {3, 0, 0}});
    line.color = kRed;
    Object("Back", {0, 0, 0.5f}).AddComponent<engine::SpriteRenderer>(engine::Sprite{blue, 4, 4}).SetColor({0, 1, 0, 1});
    Frames(1);
    EXPECT_TRUE(SameColor(At(0, 0), {0, 0, 1, 1}));  // nearest on top
    EXPECT_TRUE(SameColor(At(1.5f, 0), kRed));       // line over the far sprite
    EXPECT_TRUE(SameColor(At(1.5f, 1.5f), {0, 0, 0, 1}));  // blue tinted green: black

    // The lower sorting order puts the nearest sprite behind both others, so it comes first in the
    // back-to-front draw order.
    front.SetSortingOrder(-1);
    Frames(1);
    EXPECT_TRUE(SameColor(At(0, 0), kRed));
    const auto order = runtime.renderer().DrawOrder();
    ASSERT_EQ(order.size(), 3u);
    EXPECT_EQ(order.front(), &front);
}

}  // namespace
