#pragma once

#include <cstddef>
#include <string_view>

namespace engine {

// What rasterising an SVG picture takes, read from its text without drawing it. The rasteriser
// makes a pass over every row of the picture for each painted shape (its fill, and its stroke
// again), then fills the shape's spans; so its work grows with the number of passes times the
// picture's pixels, and with the area the shapes cover.
//
// Coverage is the sum of the painted shapes' bounding boxes (transforms, strokes and their
// mitre joins included), clipped to the picture, as a share of it: 1.0 is the picture covered
// once. Whatever cannot be bounded from the text (a length in units other than pixels, a
// picture with no size, an unreadable number) counts as covering the whole picture, so the
// figure never falls short of the work.
struct SvgCost {
    std::size_t elements = 0;  // every element, drawn or not
    std::size_t passes = 0;    // fills and strokes of the shapes
    double coverage = 0.0;

    static SvgCost Of(std::string_view text);
};

}  // namespace engine
