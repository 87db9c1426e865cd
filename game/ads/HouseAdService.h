#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Ref.h"
#include "game/ads/AdService.h"
#include "game/ads/BannerAdView.h"
#include "game/ads/FullScreenAdView.h"
#include "game/ads/HouseCreative.h"

namespace engine {
class MainThreadQueue;
class Network;
class Renderer;
}  // namespace engine

namespace game {

// The desktop's advertising service: a house-ad network. Every load GETs the feed at feedUrl
// (http, https or a bundled file) and takes the next creative of the kind in turn; a feed that
// cannot be had, is malformed or has nothing of the kind fails the load with its reason. The
// creative's picture is rasterised for its view away from the frame, within the picture budget
// (engine::OutsidePictures); the load completes once it is, and fails, with the reason, when
// the picture cannot be had or is refused: such an advert is skipped, never drawn half.
// Full-screen adverts show in the FullScreenAdView, banners in the BannerAdView.
// House adverts earn nothing: the paid event of an impression reports 0.
class HouseAdService final : public AdService, public std::enable_shared_from_this<HouseAdService> {
public:
    HouseAdService(engine::Network& network, engine::MainThreadQueue& mainThread, engine::Renderer& renderer,
                   std::string feedUrl);

    // Where adverts appear; the start-up scene's builder hands them over.
    void SetViews(FullScreenAdView* fullScreen, BannerAdView* banner);

    void Initialize(std::function<void(const InitializationStatus&)> done) override;
    void LoadAppOpenAd(const std::string& unitId, ScreenOrientation orientation, const AdRequest& request,
                       LoadCompletion done) override;
    void LoadInterstitialAd(const std::string& unitId, const AdRequest& request, LoadCompletion done) override;
    void LoadRewardedAd(const std::string& unitId, const AdRequest& request, LoadCompletion done) override;
    std::shared_ptr<BannerView> CreateBannerView(const std::string& unitId, AdSize size, AdPosition position) override;

    // A creative of the kind with its picture's pixels; for the adverts and banners.
    using CreativeCompletion = std::function<void(std::optional<HouseCreative>, const std::string& error)>;
    void FetchCreative(AdKind kind, CreativeCompletion done);

    FullScreenAdView* fullScreenView() const { return fullScreen_.Get(); }
    BannerAdView* bannerView() const { return banner_.Get(); }
    engine::Network& network() const { return network_; }
    void Post(std::function<void()> task) const;
    const std::string& feedUrl() const { return feedUrl_; }

private:
    void LoadFullScreen(AdKind kind, const std::string& unitId, LoadCompletion done);
    void Pick(AdKind kind, const std::string& feedText, const CreativeCompletion& done);
    void FetchPicture(HouseCreative creative, const CreativeCompletion& done);
    void Rasterize(HouseCreative creative, std::string svg, const CreativeCompletion& done);

    engine::Network& network_;
    engine::MainThreadQueue& mainThread_;
    engine::Renderer& renderer_;
    std::string feedUrl_;
    engine::Ref<FullScreenAdView> fullScreen_;
    engine::Ref<BannerAdView> banner_;
    std::map<AdKind, std::size_t> nextOfKind_;
};

}  // namespace game
