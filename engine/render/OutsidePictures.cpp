#include "engine/render/OutsidePictures.h"

#include <utility>

namespace engine {

OutsidePictures::~OutsidePictures() = default;

void UndrawnPictures::Rasterize(std::string svg, int widthPx, int heightPx, Done done) {
    const std::string refusal = budget.Refusal(svg, widthPx, heightPx);
    if (!refusal.empty()) return done(nullptr, refusal);
    done(std::make_shared<PixelImage>(), {});
}

}  // namespace engine
