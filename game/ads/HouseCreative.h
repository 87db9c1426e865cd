#pragma once

#include <memory>
#include <string>

#include "engine/render/PixelImage.h"

#include "game/ads/AdTypes.h"

namespace game {

// One house advert of the feed: a picture, a headline and the address a click opens.
struct HouseCreative {
    std::string id;
    AdKind kind = AdKind::Interstitial;
    std::string picture;  // an address, relative ones resolved against the feed's
    std::string headline;
    std::string target;   // http or https
    // The picture rasterised for its view, once the load has it.
    std::shared_ptr<const engine::PixelImage> pixels;
};

}  // namespace game
