#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/render/SvgCost.h"

namespace engine {

// What an SVG picture from outside the game may cost to rasterise. The work is counted in pixel
// visits: each pass makes one over the picture's rows (about a 64th of visiting every pixel)
// and fills the area it covers. The shipped adverts take 20 to 30 million at 1080 x 1920 (a
// fifth of a second); at the limit the rasteriser works for one to two seconds, on a worker,
// never on a frame. 1,500 translucent rectangles over the whole picture take 3,000 million.
struct PictureBudget {
    std::size_t mostElements = 4000;
    long long mostPixels = 2048LL * 2048LL;
    double mostWork = 96e6;

    static double Work(const SvgCost& cost, long long pixels) {
        return (static_cast<double>(cost.passes) / 64.0 + cost.coverage) * static_cast<double>(pixels);
    }
    // Why the picture may not be rasterised at this size, or empty text when it may. A text
    // that paints nothing is refused too: there is nothing to show.
    std::string Refusal(std::string_view svg, int widthPx, int heightPx) const;
};

}  // namespace engine
