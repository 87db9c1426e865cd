#include "engine/ui/Text.h"

#include <algorithm>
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

// Breaks each line between words so that it stays within maxWidth pixels where it can; a word
// wider than that keeps a line of its own.
std::vector<std::string> Wrapped(RenderDevice& device, const std::string& text, int pixelSize, bool bold, FontFace font,
                                 float maxWidth) {
    std::vector<std::string> wrapped;
    for (const std::string& line : Lines(text)) {
        std::string current;
        std::size_t start = 0;
        while (start <= line.size()) {
            std::size_t end = line.find(' ', start);
            if (end == std::string::npos) end = line.size();
            const std::string word = line.substr(start, end - start);
            start = end + 1;
            if (word.empty()) continue;
            const std::string longer = current.empty() ? word : current + " " + word;
            if (current.empty() || static_cast<float>(device.MeasureText(longer, pixelSize, bold, font).width) <= maxWidth) {
                current = longer;
            } else {
                wrapped.push_back(std::move(current));
                current = word;
            }
        }
        wrapped.push_back(current.empty() ? " " : std::move(current));
    }
    return wrapped;
}

bool FitsIn(RenderDevice& device, const std::vector<std::string>& lines, int pixelSize, bool bold, FontFace font,
            float width, float height) {
    float total = 0.0f;
    for (const std::string& line : lines) {
        const TextExtent extent = device.MeasureText(line, pixelSize, bold, font);
        if (static_cast<float>(extent.width) > width) return false;
        total += static_cast<float>(extent.height);
    }
    return total <= height;
}

}  // namespace

const Text::Fitted& Text::FitTo(RenderDevice& device, int pixelSize, const Rect& screenRect, float rim) const {
    const int widthPx = static_cast<int>(std::lround(screenRect.width));
    const int heightPx = static_cast<int>(std::lround(screenRect.height));
    if (fitted_.fittedSize > 0 && fitted_.text == text && fitted_.pixelSize == pixelSize && fitted_.widthPx == widthPx &&
        fitted_.heightPx == heightPx && fitted_.bold == bold && fitted_.font == font) {
        return fitted_;
    }
    const float width = std::max(static_cast<float>(widthPx) - 2.0f * rim, 1.0f);
    const float height = std::max(static_cast<float>(heightPx) - 2.0f * rim, 1.0f);
    const int smallest = std::max(1, pixelSize / 2);
    int size = pixelSize;
    std::vector<std::string> lines = Wrapped(device, text, size, bold, font, width);
    while (size > smallest && !FitsIn(device, lines, size, bold, font, width, height)) {
        size = std::max(smallest, std::min(size - 1, static_cast<int>(static_cast<float>(size) * 0.9f)));
        lines = Wrapped(device, text, size, bold, font, width);
    }
    fitted_ = {text, pixelSize, widthPx, heightPx, bold, font, std::move(lines), size};
    return fitted_;
}

void Text::Paint(DrawContext& context, const Rect& screenRect, float pixelsPerUnit, float alpha) const {
    const Color tint = PaintColor(alpha);
    const int pixelSize = static_cast<int>(std::lround(fontSize * pixelsPerUnit));
    if (text.empty() || tint.a <= 0.0f || pixelSize <= 0) return;
    const float rim = outlineWidth * pixelsPerUnit;
    std::vector<std::string> ownLines;
    const std::vector<std::string>* lines = &ownLines;
    int drawnSize = pixelSize;
    if (fitToRect) {
        const Fitted& fitted = FitTo(context.device(), pixelSize, screenRect, rim);
        lines = &fitted.lines;
        drawnSize = fitted.fittedSize;
    } else {
        ownLines = Lines(text);
    }
    std::vector<TextImage> images;
    float blockHeight = 0.0f;
    for (const std::string& line : *lines) {
        images.push_back(context.device().LoadText(line, drawnSize, bold, font));
        blockHeight += static_cast<float>(images.back().height);
    }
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
