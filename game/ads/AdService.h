#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Event.h"
#include "game/ads/AdTypes.h"
#include "game/ads/BannerView.h"
#include "game/ads/FullScreenAd.h"

namespace game {

// The seam between the game and an advertising service: the operations a mobile advert SDK
// offers, which is what Admod is written against. On the desktop HouseAdService sits behind it;
// on a phone an SDK binding would. Every answer and event arrives on the main thread, never
// inside the call that asked for it.
class AdService {
public:
    using LoadCompletion = std::function<void(std::shared_ptr<FullScreenAd>, std::optional<AdError>)>;

    virtual ~AdService() = default;

    virtual void Initialize(std::function<void(const InitializationStatus&)> done) = 0;
    virtual void LoadAppOpenAd(const std::string& unitId, ScreenOrientation orientation, const AdRequest& request,
                               LoadCompletion done) = 0;
    virtual void LoadInterstitialAd(const std::string& unitId, const AdRequest& request, LoadCompletion done) = 0;
    virtual void LoadRewardedAd(const std::string& unitId, const AdRequest& request, LoadCompletion done) = 0;
    virtual std::shared_ptr<BannerView> CreateBannerView(const std::string& unitId, AdSize size,
                                                         AdPosition position) = 0;

    // Every advert's life by kind, for traces and tests: a load asked for, its answer, an advert
    // put on screen and taken off it.
    engine::Event<AdKind> AdLoadRequested;
    engine::Event<AdKind> AdLoaded;
    engine::Event<AdKind> AdLoadFailed;
    engine::Event<AdKind> AdShown;
    engine::Event<AdKind> AdClosed;
};

}  // namespace game
