#pragma once

#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/InstanceRef.h"
#include "game/ads/AdService.h"

namespace game {

// The game's one advert service object. Keeps at most one loaded advert of each full-screen
// kind and one banner view, shows them on request, loads a fresh full-screen advert after one
// has gone, and drives the launch: 3.5 s of game time after it starts it shows the app-open
// advert and then moves on to the game scene (build index 1).
//
// Other objects reach it only through `instance`:
//   Admod::instance.Call(&Admod::ShowAd);
class Admod : public engine::Behaviour {
public:
    static engine::InstanceRef<Admod> instance;

    // The advertising service behind it; set by the scene builder before the object starts.
    std::shared_ptr<AdService> service;

    std::string _adUnitId;             // banner
    std::string _adUnitId_xenke;       // interstitial
    std::string _adUnitId_tangthuong;  // rewarded
    std::string _adUnitId_moapp;       // app-open

    std::shared_ptr<BannerView> _bannerView;
    std::shared_ptr<FullScreenAd> interstitialAd;
    std::shared_ptr<FullScreenAd> rewardedAd;
    std::shared_ptr<FullScreenAd> appOpenAd;

    static constexpr float kLaunchDelaySeconds = 3.5f;

    void Start() override;

    void ShowAd();
    void ShowRewarAD();
    void LoadAd();
    void DestroyAd();
    void CreateBannerView();
    void LoadInterstitialAd();
    void LoadRewardAD();
    void LoadAppOpenAd();
    void ShowAppOpenAd();

private:
    struct FullScreenKind;
    static const FullScreenKind& KindOf(AdKind kind);
    bool HasService() const;
    void LoadFullScreen(const FullScreenKind& kind);
    void Loaded(const FullScreenKind& kind, std::shared_ptr<FullScreenAd> ad, const std::optional<AdError>& error);
    void MoveOnToGameScene();
    void AppOpenAdGone();
    void RegisterReloadHandlers(FullScreenAd& ad, const char* closed, const char* failedToOpen, void (Admod::*reload)());
    void RegisterInterstitialHandlers(FullScreenAd& ad);
    void RegisterRewardedHandlers(FullScreenAd& ad);
    void RegisterAppOpenHandlers(FullScreenAd& ad);
};

}  // namespace game
