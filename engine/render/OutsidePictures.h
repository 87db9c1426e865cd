#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/render/PictureBudget.h"
#include "engine/render/PixelImage.h"

namespace engine {

// Rasterises SVG pictures that come from outside the game (an advert network's), which may
// cost anything to draw: never on a frame, and only within a PictureBudget. The answer comes on
// the main thread; a refusal (with its reason) and a back end that draws nothing answer within
// the call, pixels at a later frame. The desktop rasterises on a worker thread, a build without
// threads between frames (platform::SdlOutsidePictures).
class OutsidePictures {
public:
    // The pixels, fitted inside the size asked for at the picture's own proportions; or none
    // and why not.
    using Done = std::function<void(std::shared_ptr<const PixelImage> pixels, const std::string& whyNot)>;

    virtual ~OutsidePictures();
    virtual void Rasterize(std::string svg, int widthPx, int heightPx, Done done) = 0;

    PictureBudget budget;
};

// For runs that draw nothing (headless, sessions): the budget is applied as anywhere else, and
// a picture within it answers at once with no pixels, so that traces repeat frame for frame.
class UndrawnPictures final : public OutsidePictures {
public:
    void Rasterize(std::string svg, int widthPx, int heightPx, Done done) override;
};

}  // namespace engine
