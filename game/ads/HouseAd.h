#pragma once

#include <functional>
#include <memory>
#include <string>

#include "game/ads/FullScreenAd.h"
#include "game/ads/HouseCreative.h"

namespace game {

class HouseAdService;

// A loaded house advert of a full-screen kind. Shown once; a rewarded one reports its reward
// when the player closes it, having watched it.
class HouseAd final : public FullScreenAd, public std::enable_shared_from_this<HouseAd> {
public:
    HouseAd(std::weak_ptr<HouseAdService> service, HouseCreative creative, std::string unitId);

    AdKind kind() const override { return creative_.kind; }
    bool CanShowAd() const override;
    void Show(std::function<void(const Reward&)> onReward = {}) override;
    void Destroy() override { destroyed_ = true; }
    std::string GetResponseInfo() const override;

private:
    void FailToOpen(const std::string& why);
    void Clicked();
    void Closed();

    std::weak_ptr<HouseAdService> service_;
    HouseCreative creative_;
    std::string unitId_;
    std::function<void(const Reward&)> onReward_;
    bool shown_ = false;
    bool destroyed_ = false;
};

}  // namespace game
