#include "engine/render/PictureBudget.h"

#include "engine/log/Format.h"

namespace engine {

std::string PictureBudget::Refusal(std::string_view svg, int widthPx, int heightPx) const {
    const long long pixels = static_cast<long long>(widthPx) * static_cast<long long>(heightPx);
    if (widthPx <= 0 || heightPx <= 0) return Format("it is asked for at {0} x {1} pixels", widthPx, heightPx);
    if (pixels > mostPixels) {
        return Format("{0} x {1} pixels is more than the {2} a picture may have", widthPx, heightPx, mostPixels);
    }
    const SvgCost cost = SvgCost::Of(svg);
    // Not a picture at all, or one that shows nothing: an advert without its picture.
    if (cost.passes == 0) return "it paints nothing (is it an SVG picture?)";
    if (cost.elements > mostElements) {
        return Format("it has {0} elements, more than the {1} a picture may have", cost.elements, mostElements);
    }
    if (const double work = Work(cost, pixels); work > mostWork) {
        return Format("its {0} shapes covering the picture {1} times over would take {2} million pixel visits at "
                      "{3} x {4}, more than the {5} million a picture may take",
                      cost.passes, static_cast<long long>(cost.coverage), static_cast<long long>(work / 1e6), widthPx,
                      heightPx, static_cast<long long>(mostWork / 1e6));
    }
    return {};
}

}  // namespace engine
