/*
 * Draws a string as a stack of line images. Lines splits the text, the render device turns each
 * line into a texture, and Paint adds up the heights before it places the lines from the top down.
 * Each line's rim is submitted before its glyphs, so that the glyphs cover it.
 */
#include "engine/ui/Text.h"

#include <cmath>
#include <vector>

#include "engine/render/DrawContext.h"

namespace engine {

namespace {

// Returns at least one line; a trailing break opens another, so "a\n" gives "a" and a space.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find('\n', start);
        // An empty line still takes a line's height; a space measures it.
        std::string line = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        lines.push_back(line.empty() ? " " : std::move(line));
        if (end == std::string::npos) return lines;
        start = end + 1;
    }
}

// A line wider than the area hangs over: centred, 120 in a width of 100 starts 10 to the left of
// it.
float AlignedX(HorizontalAlignment alignment, const Rect& area, float width) {
    switch (alignment) {
        case HorizontalAlignment::Left: return area.x;
        case HorizontalAlignment::Right: return area.xMax() - width;
        case HorizontalAlignment::Center: break;
    }
    return area.x + (area.width - width) * 0.5f;
}

// Gives the y of the block's upper edge, from which Paint works downwards. In the middle of an
// area from 0 to 100, a block 40 high gets (100 + 40) / 2 = 70 and spans 30 to 70.
float AlignedTop(VerticalAlignment alignment, const Rect& area, float height) {
    switch (alignment) {
        case VerticalAlignment::Top: return area.yMax();
        case VerticalAlignment::Bottom: return area.y + height;
        case VerticalAlignment::Middle: break;
    }
    return area.y + (area.height + height) * 0.5f;
}

}  // namespace

void Text::Paint(DrawContext& context, const Rect& screenRect, float pixelsPerUnit, float alpha) const {
    const Color tint = PaintColor(alpha);
    // Size 48 at 0.5 pixels per unit asks for 24 pixels; a size that rounds to 0 draws nothing.
    const int pixelSize = static_cast<int>(std::lround(fontSize * pixelsPerUnit));
    if (text.empty() || tint.a <= 0.0f || pixelSize <= 0) return;
    std::vector<TextImage> images;
    float blockHeight = 0.0f;
    for (const std::string& line : Lines(text)) {
        images.push_back(context.device().LoadText(line, pixelSize, bold, font));
        blockHeight += static_cast<float>(images.back().height);
    }
    const float rim = outlineWidth * pixelsPerUnit;
    // tint.a already includes the alpha argument and the state tint, so the rim fades together
    // with the glyphs while keeping its own colour.
    const Color rimTint{outlineColor.r, outlineColor.g, outlineColor.b, outlineColor.a * tint.a};
    float top = std::round(AlignedTop(verticalAlignment, screenRect, blockHeight));
    for (const TextImage& image : images) {
        const auto width = static_cast<float>(image.width);
        const auto height = static_cast<float>(image.height);
        const float left = std::round(AlignedX(alignment, screenRect, width));
        if (image.texture != kNoTexture) {
            const Rect place{left, top - height, width, height};
            if (rim > 0.0f && rimTint.a > 0.0f) SubmitRim(context, image.texture, place, rim, rimTint);
            SubmitRect(context, image.texture, place, tint);
        }
        // Moves down even when the line has no texture, so the lines below keep their places.
        top -= height;
    }
}

// The glyphs again in a ring of offsets, so the rim is round at any width.
void Text::SubmitRim(DrawContext& context, TextureId texture, const Rect& place, float rim, const Color& tint) {
    constexpr int kSteps = 16;
    for (int step = 0; step < kSteps; ++step) {
        // The copies lie 22.5 degrees apart: with a rim of 2, step 4 is at 90 degrees and moves
        // the glyphs 2 pixels up.
        const float angle = 6.2831853f * static_cast<float>(step) / kSteps;
        const Rect moved{place.x + rim * std::cos(angle), place.y + rim * std::sin(angle), place.width, place.height};
        SubmitRect(context, texture, moved, tint);
    }
}

}  // namespace engine
