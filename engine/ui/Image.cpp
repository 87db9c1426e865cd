/*
 * Paints a sprite or a plain colour as a single quad. Fitted settles the rectangle, the render
 * device supplies a texture rasterised for that pixel size, and SubmitRect draws it with the tint
 * from PaintColor.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/render/DrawContext.h"

namespace engine {

namespace {

// Larger than any phone screen; keeps a runaway size from asking for a giant raster.
constexpr int kMaxRasterPx = 4096;

// Never below 1, so a sliver 0.3 px wide still asks for a raster one pixel wide.
int RasterSize(float pixels) { return std::clamp(static_cast<int>(std::lround(pixels)), 1, kMaxRasterPx); }

}  // namespace

Rect Image::Fitted(const Rect& area) const {
    if (!preserveAspect || sprite.empty() || sprite.width <= 0.0f || sprite.height <= 0.0f || area.height <= 0.0f) {
        return area;
    }
    const float aspect = sprite.width / sprite.height;
    float width = area.width;
    float height = area.height;
    // A square sprite in an area of 200 by 100: 2 > 1, so the height limits, the width becomes 100
    // and 50 stays free on either side.
    if (width / height > aspect) {
        width = height * aspect;
    } else {
        height = width / aspect;
    }
    return {area.x + (area.width - width) * 0.5f, area.y + (area.height - height) * 0.5f, width, height};
}

void Image::Paint(DrawContext& context, const Rect& screenRect, float /*pixelsPerUnit*/, float alpha) const {
    const Color tint = PaintColor(alpha);
    if (tint.a <= 0.0f || screenRect.width <= 0.0f || screenRect.height <= 0.0f) return;
    const Rect area = Fitted(screenRect);
    if (sprite.empty()) {
        SubmitRect(context, kNoTexture, area, tint);
        return;
    }
    const TextureId texture = context.device().LoadSvg(sprite.path, RasterSize(area.width), RasterSize(area.height));
    // kNoTexture is what the plain fill above submits, so drawing it here would show a solid
    // rectangle in place of the picture.
    if (texture != kNoTexture) SubmitRect(context, texture, area, tint);
}

}  // namespace engine
