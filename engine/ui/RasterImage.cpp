#include "engine/ui/RasterImage.h"

#include <algorithm>

#include "engine/render/DrawContext.h"

namespace engine {

void RasterImage::Paint(DrawContext& context, const Rect& screenRect, float /*pixelsPerUnit*/, float alpha) const {
    const Color tint = PaintColor(alpha);
    if (!pixels || pixels->empty() || tint.a <= 0.0f || screenRect.width <= 0.0f || screenRect.height <= 0.0f) return;
    const TextureId texture = context.device().LoadPixels(*pixels);
    if (texture == kNoTexture) return;
    const float scale = std::min(screenRect.width / static_cast<float>(pixels->width),
                                 screenRect.height / static_cast<float>(pixels->height));
    const float width = static_cast<float>(pixels->width) * scale;
    const float height = static_cast<float>(pixels->height) * scale;
    SubmitRect(context, texture,
               {screenRect.x + (screenRect.width - width) * 0.5f, screenRect.y + (screenRect.height - height) * 0.5f,
                width, height},
               tint);
}

}  // namespace engine
