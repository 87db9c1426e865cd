#include <gtest/gtest.h>

#include <vector>

#include "engine/render/RasterSizes.h"

namespace {

using engine::RasterSizes;
using Size = RasterSizes::Size;

TEST(RasterSizes, RungsAreQuarterOctavesAtLeastTheSizeAndSizesOnTheLadderAreTheirOwn) {
    const std::vector<std::pair<int, int>> cases{{1, 1},     {2, 2},     {3, 3},     {16, 16},  {17, 20},
                                                 {20, 20},   {100, 108}, {108, 108}, {109, 128}, {128, 128},
                                                 {500, 512}, {513, 609}, {4000, 4096}};
    for (const auto& [pixels, rung] : cases) EXPECT_EQ(RasterSizes::Rung(pixels), rung) << pixels;
    for (int pixels = 1; pixels <= 4096; ++pixels) {
        const int rung = RasterSizes::Rung(pixels);
        ASSERT_GE(rung, pixels);
        ASSERT_LE(rung, pixels * 1.19 + 1) << pixels;
        ASSERT_EQ(RasterSizes::Rung(rung), rung) << pixels;
    }
}

TEST(RasterSizes, ExactWhenFirstDrawnOrStillAndOnTheLadderWhileTheSizeChanges) {
    RasterSizes sizes;
    sizes.BeginFrame();
    EXPECT_EQ(sizes.For("a.svg", {100, 50}), (Size{100, 50}));  // first drawn
    EXPECT_EQ(sizes.For("a.svg", {30, 30}), (Size{30, 30}));    // a second copy at another size
    sizes.BeginFrame();
    EXPECT_EQ(sizes.For("a.svg", {100, 50}), (Size{100, 50}));  // both still
    EXPECT_EQ(sizes.For("a.svg", {30, 30}), (Size{30, 30}));
    EXPECT_EQ(sizes.For("b.svg", {30, 30}), (Size{30, 30}));  // sizes are the picture's own
    sizes.BeginFrame();
    EXPECT_EQ(sizes.For("a.svg", {101, 51}), (Size{108, 54}));  // growing
    sizes.BeginFrame();
    EXPECT_EQ(sizes.For("a.svg", {105, 53}), (Size{108, 54}));  // the same rung
    sizes.BeginFrame();
    EXPECT_EQ(sizes.For("a.svg", {105, 53}), (Size{105, 53}));  // come to rest
    sizes.BeginFrame();
    sizes.BeginFrame();
    EXPECT_EQ(sizes.For("a.svg", {60, 60}), (Size{60, 60}));  // after a frame unseen it is drawn anew
}

}  // namespace
