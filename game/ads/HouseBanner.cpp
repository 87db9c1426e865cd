#include "game/ads/HouseBanner.h"

#include <utility>

#include "engine/log/Log.h"
#include "engine/net/Network.h"
#include "game/ads/HouseAdService.h"

namespace game {

HouseBanner::HouseBanner(std::weak_ptr<HouseAdService> service, std::string unitId)
    : service_(std::move(service)), unitId_(std::move(unitId)) {}

void HouseBanner::LoadAd(const AdRequest& /*request*/) {
    const auto service = service_.lock();
    if (!service || destroyed_) return;
    std::weak_ptr<HouseBanner> weak = weak_from_this();
    service->FetchCreative(AdKind::Banner, [weak](std::optional<HouseCreative> creative, const std::string& error) {
        const auto banner = weak.lock();
        if (!banner || banner->destroyed_) return;
        const auto owner = banner->service_.lock();
        BannerAdView* view = owner ? owner->bannerView() : nullptr;
        if (!creative || view == nullptr) {
            engine::Log::Info("Banner ad failed to load: {0}", creative ? std::string("there is no banner view") : error);
            return;
        }
        const std::string target = creative->target;
        std::weak_ptr<HouseAdService> weakService = banner->service_;
        view->Show(creative->pixels, [weakService, target] {
            if (const auto clicked = weakService.lock()) clicked->network().OpenUrl(target);
        });
        if (!banner->showing_) owner->AdShown.Raise(AdKind::Banner);
        banner->showing_ = true;
    });
}

void HouseBanner::Destroy() {
    if (destroyed_) return;
    destroyed_ = true;
    const auto service = service_.lock();
    // A banner that never showed has nothing to hide and raises no AdClosed.
    if (!service || !showing_) return;
    if (BannerAdView* view = service->bannerView()) view->Hide();
    service->AdClosed.Raise(AdKind::Banner);
}

}  // namespace game
