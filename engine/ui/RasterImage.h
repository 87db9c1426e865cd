#pragma once

#include <memory>

#include "engine/render/PixelImage.h"
#include "engine/ui/Graphic.h"

namespace engine {

// A picture rasterised elsewhere (OutsidePictures), drawn as its pixels are: fitted inside the
// rectangle at their own proportions, centred, tinted by the colour. Nothing when it has none.
class RasterImage : public Graphic {
public:
    std::shared_ptr<const PixelImage> pixels;

    void Paint(DrawContext& context, const Rect& screenRect, float pixelsPerUnit, float alpha) const override;
};

}  // namespace engine
