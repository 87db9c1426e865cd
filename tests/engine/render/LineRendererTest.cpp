#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/render/LineRenderer.h"
#include "tests/engine/render/OffscreenScene.h"
#include "tests/support/Colors.h"

namespace {

using engine::Color;
using engine::LineRenderer;
using engine::Vec3;
using render_test::SameColor;
using testing_support::kRed;

// The position is in world units; covered picks whether the line's colour or the background is
// expected there.
struct Probe {
    float x;
    float y;
    bool covered;
};

struct LineCase {
    std::string name;
    std::vector<Vec3> points;
    bool roundJoins;
    bool roundCaps;
    std::vector<Probe> probes;
};

void PrintTo(const LineCase& testCase, std::ostream* out) { *out << testCase.name; }

// OffscreenScene is already a gtest Test, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class RenderLine : public render_test::OffscreenScene, public ::testing::WithParamInterface<LineCase> {};

// Width 1 throughout: half a unit (10 pixels) either side of the centre line.
TEST_P(RenderLine, CoversItsStrokeAndNothingElse) {
    LineRenderer& line = Object("Line").AddComponent<LineRenderer>();
    line.SetPositions(GetParam().points);
    line.width = 1.0f;
    line.color = kRed;
    line.roundJoins = GetParam().roundJoins;
    line.roundCaps = GetParam().roundCaps;
    Frames(1);
    for (const Probe& probe : GetParam().probes) {
        SCOPED_TRACE(testing::Message() << "at " << probe.x << ", " << probe.y);
        EXPECT_TRUE(SameColor(At(probe.x, probe.y), probe.covered ? kRed : kBackground));
    }
}

// Probes sit close to the edge they test. With half width 0.5, (3.35, 0.4) is about 0.53 from the
// line's end, so a square cap would cover it and a round one does not. At the bend, (0.3, -0.3) is
// about 0.42 from the corner, inside the round join, but beyond the bevel's edge where x - y =
// 0.5. The line that doubles back must end at 2.5, without a spike, and the zigzag's peaks stop at
// 0.8.
INSTANTIATE_TEST_SUITE_P(
    Shapes, RenderLine,
    ::testing::Values(
        LineCase{"StraightWithRoundCaps",
                 {{-3, 0, 0}, {3, 0, 0}},
                 true,
                 true,
                 {{0, 0, true}, {0, 0.4f, true}, {0, -0.4f, true}, {0, 0.7f, false}, {3.4f, 0, true},
                  {-3.4f, 0, true}, {3.7f, 0, false}, {3.35f, 0.4f, false}, {0, 3, false}}},
        LineCase{"StraightWithFlatCaps", {{-3, 0, 0}, {3, 0, 0}}, true, false, {{2.8f, 0, true}, {3.3f, 0, false}}},
        // The outer corner of a right-angled bend: inside the round join, outside the bevel.
        LineCase{"RoundJoin", {{-3, 0, 0}, {0, 0, 0}, {0, 3, 0}}, true, true,
                 {{0.3f, -0.3f, true}, {0.46f, -0.46f, false}, {-0.2f, 0.2f, true}, {0, 2, true}}},
        LineCase{"BevelJoin", {{-3, 0, 0}, {0, 0, 0}, {0, 3, 0}}, false, true,
                 {{0.2f, -0.2f, true}, {0.3f, -0.3f, false}, {0, 2, true}}},
        LineCase{"DoublesBack", {{-3, 0, 0}, {2, 0, 0}, {-3, 0.01f, 0}}, true, true,
                 {{2.4f, 0, true}, {0, 0, true}, {2.7f, 0, false}}},
        LineCase{"ZigZagOfShortSegments",
                 {{-2, 0, 0}, {-1.8f, 0.3f, 0}, {-1.6f, 0, 0}, {-1.4f, 0.3f, 0}, {-1.2f, 0, 0}},
                 true,
                 true,
                 {{-1.6f, 0.1f, true}, {-1.6f, 0.9f, false}}}),
    [](const auto& testCase) { return testCase.param.name; });

using RenderLineOptions = render_test::OffscreenScene;

// Relies on the renderer's default joins being round, since the probe at (0.3, -0.3) lies outside
// a bevel.
TEST_F(RenderLineOptions, TranslucentStrokeBlendsEvenlyAcrossJoins) {
    LineRenderer& line = Object("Line").AddComponent<LineRenderer>();
    line.SetPositions({{-3, 0, 0}, {0, 0, 0}, {0, 3, 0}, {2, 3.5f, 0}});
    line.width = 1.0f;
    line.color = {1, 0, 0, 0.5f};
    Frames(1);
    const Color middle = At(-2, 0);
    // Half-transparent red over the opaque black background gives 0.5 red.
    EXPECT_TRUE(SameColor(middle, {0.5f, 0, 0, 1}));
    // Inside both segments' rectangles: drawn twice, this would come out darker red than 0.5.
    EXPECT_TRUE(SameColor(At(-0.2f, 0.2f), middle));
    // This point and the next lie on the outer side of a bend, beyond the ends of both segments,
    // so only the join covers them.
    EXPECT_TRUE(SameColor(At(0.3f, -0.3f), middle));
    EXPECT_TRUE(SameColor(At(-0.1f, 3.1f), middle));
}

TEST_F(RenderLineOptions, LocalSpaceFollowsItsObject) {
    engine::GameObject& object = Object("Line", {2, 2, 0});
    LineRenderer& line = object.AddComponent<LineRenderer>();
    line.useWorldSpace = false;
    // The count comes first because SetPosition fills existing places and does not add new ones.
    line.SetPositionCount(2);
    line.SetPosition(0, {-1, 0, 0});
    line.SetPosition(1, {1, 0, 0});
    line.SetPosition(2, {50, 50, 0});  // out of range: ignored
    line.color = kRed;
    line.width = 0.5f;
    EXPECT_EQ(line.positionCount(), 2);
    Frames(1);
    EXPECT_TRUE(SameColor(At(2, 2), kRed));
    // The same points read as world positions would run through the origin, so this shows that the
    // object's offset is applied.
    EXPECT_TRUE(SameColor(At(0, 0), kBackground));
    // Only the object moves; the positions are not set again, so the next frame has to apply the
    // new transform itself.
    object.transform().SetPosition({-2, -2, 0});
    Frames(1);
    EXPECT_TRUE(SameColor(At(-2, -2), kRed));
    EXPECT_TRUE(SameColor(At(2, 2), kBackground));
}

TEST_F(RenderLineOptions, DisabledOrTooShortDrawsNothing) {
    LineRenderer& hidden = Object("Hidden").AddComponent<LineRenderer>();
    hidden.SetPositions({{-3, 0, 0}, {3, 0, 0}});
    hidden.color = kRed;
    hidden.SetEnabled(false);
    LineRenderer& dot = Object("Dot").AddComponent<LineRenderer>();
    // Two equal points give a segment without length or direction, which draws nothing, not even a
    // dot from its caps.
    dot.SetPositions({{0, 2, 0}, {0, 2, 0}});
    dot.color = kRed;
    Frames(1);
    EXPECT_TRUE(SameColor(At(0, 0), kBackground));
    EXPECT_TRUE(SameColor(At(0, 2), kBackground));
    // Showing the line now proves that only the disabled state kept it hidden before.
    hidden.SetEnabled(true);
    Frames(1);
    EXPECT_TRUE(SameColor(At(0, 0), kRed));
}

}  // namespace
