#pragma once

#include "game/ads/AdTypes.h"

namespace game {

// A banner slot created by an advertising service; it shows a banner once one has loaded.
class BannerView {
public:
    virtual ~BannerView() = default;
    virtual void LoadAd(const AdRequest& request) = 0;
    // Takes the banner off the screen and releases the slot.
    virtual void Destroy() = 0;
};

}  // namespace game
