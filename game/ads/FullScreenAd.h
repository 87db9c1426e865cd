#pragma once

#include <functional>
#include <string>

#include "engine/core/Event.h"
#include "game/ads/AdTypes.h"

namespace game {

// A loaded app-open, interstitial or rewarded advert, as an advertising service hands it out.
// Its events are raised on the main thread while and after it is on screen.
class FullScreenAd {
public:
    virtual ~FullScreenAd() = default;

    virtual AdKind kind() const = 0;
    virtual bool CanShowAd() const = 0;
    // Rewarded adverts report the reward through onReward when the player earns it; other kinds
    // ignore it.
    virtual void Show(std::function<void(const Reward&)> onReward = {}) = 0;
    // Releases the advert; it can no longer be shown and raises no more events.
    virtual void Destroy() = 0;
    // A text form of where the advert came from, for logs.
    virtual std::string GetResponseInfo() const = 0;

    engine::Event<> OnAdFullScreenContentOpened;
    engine::Event<> OnAdFullScreenContentClosed;
    engine::Event<const AdError&> OnAdFullScreenContentFailed;
    engine::Event<const AdValue&> OnAdPaid;
    engine::Event<> OnAdImpressionRecorded;
    engine::Event<> OnAdClicked;
};

}  // namespace game
