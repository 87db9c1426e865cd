#include <gtest/gtest.h>

#include <string>

#include "engine/render/SvgCost.h"

namespace {

// A 100 x 100 picture holding `body`.
std::string Picture(const std::string& body) {
    return "<svg xmlns='http://www.w3.org/2000/svg' width='200' height='200' viewBox='0 0 100 100'>" + body + "</svg>";
}

TEST(SvgCost, CountsPassesAndBoundsWhatEachShapeCovers) {
    struct Case {
        const char* name;
        std::string svg;
        std::size_t passes;
        double coverage;
    };
    for (const Case& c : {
             Case{"half the picture", Picture("<rect width='50' height='100'/>"), 1, 0.5},
             Case{"clipped to the picture", Picture("<rect x='75' width='50' height='100'/>"), 1, 0.25},
             Case{"moved by its group", Picture("<g transform='translate(75, 0)'><rect width='50' height='100'/></g>"), 1, 0.25},
             Case{"scaled and rotated", Picture("<g transform='scale(2) rotate(90 5 5)'><rect width='10' height='10'/></g>"), 1, 0.04},
             Case{"a stroke and its mitres", Picture("<rect x='40' y='40' width='20' height='20' stroke='#000' stroke-width='2' />"), 2,
                  0.04 + 0.28 * 0.28},
             Case{"a stroke set by style", Picture("<g style='stroke: red; stroke-width: 1'><circle cx='50' cy='50' r='10'/></g>"), 2,
                  0.04 + 0.24 * 0.24},
             Case{"nothing painted", Picture("<rect width='100' height='100' fill='none'/>"), 0, 0.0},
             Case{"a path", Picture("<path d='M10 10 h20 v20 H10 z'/>"), 1, 0.04},
             Case{"a relative path", Picture("<path d='m10,10 l20,0 0,20 -20,0z'/>"), 1, 0.04},
             Case{"a curve within its control points", Picture("<path d='M0 0 C 0 50 50 50 50 0'/>"), 1, 0.25},
             Case{"an arc grown by its reach", Picture("<path d='M50 50 a1 1 0 1 0 2 0'/>"), 1, 0.0064},
             Case{"compact arc flags", Picture("<path d='M50 50a1 1 0 102 0'/>"), 1, 0.0064},
             Case{"lengths in other units count whole", Picture("<rect width='10%' height='10'/>"), 1, 1.0},
             Case{"an unreadable path counts whole", Picture("<path d='M 0 0 L zz'/>"), 1, 1.0},
             Case{"a picture with no size counts whole", "<svg><rect width='1' height='1'/></svg>", 1, 1.0},
             Case{"comments and character data are not elements",
                  Picture("<!-- <rect width='100' height='100'/> --><style><![CDATA[ <rect/> ]]></style>"), 0, 0.0},
         }) {
        SCOPED_TRACE(c.name);
        const engine::SvgCost cost = engine::SvgCost::Of(c.svg);
        EXPECT_EQ(cost.passes, c.passes);
        EXPECT_NEAR(cost.coverage, c.coverage, 1e-6);
    }
}

// Nesting deeper than any picture has is followed no further: what lies below still counts.
TEST(SvgCost, DeepNestingIsCountedWithoutBeingFollowed) {
    std::string body;
    for (int i = 0; i < 100000; ++i) body += "<g>";
    body += "<rect width='1' height='1'/>";
    for (int i = 0; i < 100000; ++i) body += "</g>";
    const engine::SvgCost cost = engine::SvgCost::Of(Picture(body));
    EXPECT_EQ(cost.elements, 100002u);
    EXPECT_EQ(cost.passes, 1u);
    EXPECT_DOUBLE_EQ(cost.coverage, 1.0);
}

}  // namespace
