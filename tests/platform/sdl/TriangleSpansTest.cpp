#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <random>
#include <vector>

#include "platform/sdl/TriangleSpans.h"

namespace {

using platform::TriangleSpans;
using Point = TriangleSpans::Point;

constexpr int kWidth = 64;
constexpr int kHeight = 48;

// How many rectangles cover each pixel.
std::vector<int> Coverage(const std::vector<TriangleSpans::Rectangle>& rectangles) {
    std::vector<int> covered(kWidth * kHeight, 0);
    for (const auto& r : rectangles) {
        for (int y = r.y; y < r.y + r.height; ++y) {
            for (int x = r.x; x < r.x + r.width; ++x) ++covered[static_cast<std::size_t>(y * kWidth + x)];
        }
    }
    return covered;
}

float Side(const Point& a, const Point& b, const Point& p) { return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x); }

bool InsideTriangle(const Point (&t)[3], const Point& p) {
    const float d0 = Side(t[0], t[1], p);
    const float d1 = Side(t[1], t[2], p);
    const float d2 = Side(t[2], t[0], p);
    return (d0 > 0 && d1 > 0 && d2 > 0) || (d0 < 0 && d1 < 0 && d2 < 0);
}

TEST(TriangleSpans, ASquareOfTwoTrianglesIsOneRectangleOfTheFullPixelsInside) {
    TriangleSpans spans;
    spans.Begin(kWidth, kHeight);
    spans.Add({10, 5}, {30, 5}, {30, 25});
    spans.Add({10, 5}, {30, 25}, {10, 25});
    const auto& rectangles = spans.Rectangles();
    ASSERT_EQ(rectangles.size(), 1u);
    EXPECT_EQ(rectangles[0].x, 10);
    EXPECT_EQ(rectangles[0].y, 5);
    EXPECT_EQ(rectangles[0].width, 20);
    EXPECT_EQ(rectangles[0].height, 20);
}

// Against a pixel-by-pixel test of the centres: every pixel inside some triangle is covered
// exactly once, and no other. Random triangles overlap, touch, run off the target and degenerate.
TEST(TriangleSpans, CoversEachPixelWhoseCentreIsInsideATriangleExactlyOnce) {
    std::mt19937 random(7);
    std::uniform_real_distribution<float> x(-10.0f, kWidth + 10.0f);
    std::uniform_real_distribution<float> y(-10.0f, kHeight + 10.0f);
    TriangleSpans spans;
    for (int round = 0; round < 40; ++round) {
        std::vector<std::array<Point, 3>> triangles(static_cast<std::size_t>(1 + round % 6));
        spans.Begin(kWidth, kHeight);
        for (auto& t : triangles) {
            t = {Point{x(random), y(random)}, Point{x(random), y(random)}, Point{x(random), y(random)}};
            spans.Add(t[0], t[1], t[2]);
        }
        const std::vector<int> covered = Coverage(spans.Rectangles());
        for (int py = 0; py < kHeight; ++py) {
            for (int px = 0; px < kWidth; ++px) {
                const Point centre{static_cast<float>(px) + 0.5f, static_cast<float>(py) + 0.5f};
                bool inside = false;
                for (const auto& t : triangles) inside = inside || InsideTriangle({t[0], t[1], t[2]}, centre);
                ASSERT_EQ(covered[static_cast<std::size_t>(py * kWidth + px)], inside ? 1 : 0)
                    << "round " << round << ", pixel " << px << "," << py;
            }
        }
    }
}

TEST(TriangleSpans, NothingForPointsThatAreNotNumbersOrTrianglesWithoutArea) {
    TriangleSpans spans;
    spans.Begin(kWidth, kHeight);
    spans.Add({NAN, 1}, {5, 5}, {1, 9});
    spans.Add({1, 1}, {INFINITY, 5}, {1, 9});
    spans.Add({1, 1}, {5, 5}, {9, 9});
    EXPECT_TRUE(spans.Rectangles().empty());
    // What was added before Begin is forgotten.
    spans.Add({1, 1}, {20, 1}, {1, 20});
    spans.Begin(kWidth, kHeight);
    EXPECT_TRUE(spans.Rectangles().empty());
}

}  // namespace
