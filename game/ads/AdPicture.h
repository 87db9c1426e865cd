#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "engine/render/PixelImage.h"
#include "engine/ui/Image.h"
#include "engine/ui/RasterImage.h"

namespace game {

// Where an advert view shows its creative's picture: over the layout's image, as pixels
// rasterised for it away from the frame (engine::OutsidePictures), never from the picture's
// file at drawing time. The layout's image gives the place, its tint and the press area. Works
// before the view's first Awake too (a view starts hidden, and is sized before it is shown).
class AdPicture {
public:
    // Shows the pixels in place of the image, from now on.
    void Show(engine::Image* image, std::shared_ptr<const engine::PixelImage> pixels);
    // The pixels a picture is rasterised at: the image's rectangle on screen.
    static engine::Vec2 Size(const engine::Image* image);

private:
    engine::Ref<engine::RasterImage> raster_;
};

}  // namespace game
