#pragma once

#include <memory>
#include <string>

#include "game/ads/BannerView.h"

namespace game {

class HouseAdService;

// The banner slot of the house-ad network: each load shows the next banner creative at the
// bottom of the screen.
class HouseBanner final : public BannerView, public std::enable_shared_from_this<HouseBanner> {
public:
    HouseBanner(std::weak_ptr<HouseAdService> service, std::string unitId);

    void LoadAd(const AdRequest& request) override;
    void Destroy() override;

private:
    std::weak_ptr<HouseAdService> service_;
    std::string unitId_;
    bool showing_ = false;
    bool destroyed_ = false;
};

}  // namespace game
