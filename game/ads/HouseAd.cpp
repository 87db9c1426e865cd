#include "game/ads/HouseAd.h"

#include <utility>

#include "engine/net/Network.h"
#include "game/ads/HouseAdService.h"

namespace game {

HouseAd::HouseAd(std::weak_ptr<HouseAdService> service, HouseCreative creative, std::string unitId)
    : service_(std::move(service)), creative_(std::move(creative)), unitId_(std::move(unitId)) {}

bool HouseAd::CanShowAd() const {
    const auto service = service_.lock();
    const FullScreenAdView* view = service ? service->fullScreenView() : nullptr;
    return !destroyed_ && !shown_ && view != nullptr && !view->showing();
}

std::string HouseAd::GetResponseInfo() const {
    const auto service = service_.lock();
    return "house advert \"" + creative_.id + "\" for " + unitId_ + " from " + (service ? service->feedUrl() : "?");
}

void HouseAd::Show(std::function<void(const Reward&)> onReward) {
    if (destroyed_) return;
    const auto service = service_.lock();
    FullScreenAdView* view = service ? service->fullScreenView() : nullptr;
    if (shown_) return FailToOpen("the advert has already been shown");
    if (view == nullptr) return FailToOpen("there is no advert view");
    std::weak_ptr<HouseAd> weak = weak_from_this();
    const bool presented = view->Present(
        creative_.pixels, creative_.headline,
        [weak] {
            if (const auto ad = weak.lock()) ad->Clicked();
        },
        [weak] {
            if (const auto ad = weak.lock()) ad->Closed();
        });
    if (!presented) return FailToOpen("another advert is on screen");
    shown_ = true;
    onReward_ = std::move(onReward);
    service->AdShown.Raise(kind());
    OnAdFullScreenContentOpened.Raise();
    OnAdImpressionRecorded.Raise();
    // What the impression earned, as networks report it: a house advert earns nothing.
    OnAdPaid.Raise(AdValue{0, "USD"});
}

// Reported on a later frame, as a service would: the caller's Show has returned by then.
void HouseAd::FailToOpen(const std::string& why) {
    const auto service = service_.lock();
    if (!service) return;
    std::weak_ptr<HouseAd> weak = weak_from_this();
    service->Post([weak, why] {
        // The lock also keeps the advert alive while its handlers run, since one of them may load
        // a replacement and release it.
        const auto ad = weak.lock();
        if (ad && !ad->destroyed_) ad->OnAdFullScreenContentFailed.Raise(AdError{why});
    });
}

void HouseAd::Clicked() {
    if (destroyed_) return;
    OnAdClicked.Raise();
    if (const auto service = service_.lock()) service->network().OpenUrl(creative_.target);
}

void HouseAd::Closed() {
    // Keeps itself alive: a closed handler may drop the last other reference (the next load).
    const auto self = shared_from_this();
    // Raised even for an advert destroyed while on screen, so each AdShown can be matched by an
    // AdClosed; its own events and the reward are then skipped.
    if (const auto service = service_.lock()) service->AdClosed.Raise(kind());
    if (destroyed_) return;
    // The reward comes before the closed event, whose handlers may destroy this advert.
    if (kind() == AdKind::Rewarded && onReward_) onReward_(Reward{"reward", 1.0});
    OnAdFullScreenContentClosed.Raise();
}

}  // namespace game
