#pragma once

#include <utility>

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

// A sprite (an SVG picture, rasterised at its on-screen pixel size) or, without one, a plain
// rectangle of its colour; the colour tints the sprite. Stretched over the rectangle, or with
// preserveAspect fitted inside it, centred, at the sprite's width : height.
class Image : public Graphic {
public:
    Sprite sprite;
    bool preserveAspect = false;

    Image() = default;
    explicit Image(Sprite picture) : sprite(std::move(picture)) {}
    explicit Image(const Color& fill) { color = fill; }

    // Where the picture goes inside a rectangle, preserveAspect applied.
    Rect Fitted(const Rect& area) const;
    void Paint(DrawContext& context, const Rect& screenRect, float pixelsPerUnit, float alpha) const override;
};

}  // namespace engine
