#pragma once

#include <vector>

namespace platform {

// Turns triangles of one colour into the rectangles of pixels they cover, for SDL's software
// renderer: it fills a triangle by testing every pixel of its bounding box (and, blended, through
// a scratch surface the box's size), where a thick diagonal line covers a small part of its box,
// but fills rectangles row by row at memory speed. A pixel is covered when its centre lies inside
// a triangle, half-open on the right and bottom, so triangles that share an edge leave neither a
// gap nor a pixel covered twice; pixels covered by several triangles come out once, so a
// translucent mesh blends evenly. Rows of equal spans come out as one rectangle.
class TriangleSpans {
public:
    struct Point {
        float x = 0.0f;
        float y = 0.0f;
    };
    struct Rectangle {
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
    };

    // Forgets the triangles added so far; the target is widthPx x heightPx pixels.
    void Begin(int widthPx, int heightPx);
    void Add(const Point& a, const Point& b, const Point& c);
    // The pixels covered by the triangles added since Begin, in rectangles that do not overlap,
    // top row first.
    const std::vector<Rectangle>& Rectangles();

private:
    struct Span {
        int begin;
        int end;  // one past the last pixel
    };
    struct Open {
        Span span;
        std::size_t rectangle;  // index in rectangles_
    };

    int width_ = 0;
    int height_ = 0;
    int top_ = 0;
    int bottom_ = 0;  // one past the last row holding a span
    std::vector<std::vector<Span>> rows_;  // kept for their capacity
    std::vector<Open> above_;
    std::vector<Open> here_;
    std::vector<Rectangle> rectangles_;
};

}  // namespace platform
