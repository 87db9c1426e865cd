#include "game/ads/Admod.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/log/Log.h"
#include "engine/runtime/Runtime.h"
#include "game/ads/LaunchScene.h"

namespace game {

using engine::Log;

engine::InstanceRef<Admod> Admod::instance{"Admod.instance"};

// One load scheme for the three full-screen kinds; only the field, the unit and the texts differ.
struct Admod::FullScreenKind {
    AdKind kind;
    // Pointers to members rather than to one object's fields, so the shared static tables work
    // with whichever Admod applies them through this->*.
    std::shared_ptr<FullScreenAd> Admod::*field;
    std::string Admod::*unit;
    const char* loading;
    const char* failed;
    const char* loaded;
    void (Admod::*registerHandlers)(FullScreenAd&);
};

// The tables are function statics, so a reference to one stays valid for load answers that arrive
// long after the request. The default branch serves the interstitial; the loaders in this class
// pass just the three full-screen kinds.
const Admod::FullScreenKind& Admod::KindOf(AdKind kind) {
    static const FullScreenKind kAppOpen{AdKind::AppOpen,
                                         &Admod::appOpenAd,
                                         &Admod::_adUnitId_moapp,
                                         "Loading the app open ad.",
                                         "app open ad failed to load an ad with error : ",
                                         "App open ad loaded with response : ",
                                         &Admod::RegisterAppOpenHandlers};
    static const FullScreenKind kRewarded{AdKind::Rewarded,
                                          &Admod::rewardedAd,
                                          &Admod::_adUnitId_tangthuong,
                                          "Loading the rewarded ad.",
                                          "Rewarded ad failed to load an ad with error : ",
                                          "Rewarded ad loaded with response : ",
                                          &Admod::RegisterRewardedHandlers};
    static const FullScreenKind kInterstitial{AdKind::Interstitial,
                                              &Admod::interstitialAd,
                                              &Admod::_adUnitId_xenke,
                                              "Loading the interstitial ad.",
                                              "interstitial ad failed to load an ad with error : ",
                                              "Interstitial ad loaded with response : ",
                                              &Admod::RegisterInterstitialHandlers};
    switch (kind) {
        case AdKind::AppOpen: return kAppOpen;
        case AdKind::Rewarded: return kRewarded;
        default: return kInterstitial;
    }
}

void Admod::Start() {
    if (!instance.Claim(*this)) {
        Log::Info("HUy admod");
        // A duplicate goes no further: its adverts would be dropped with it anyway.
        return;
    }
    // Without a service there is nothing to load, but the launch still moves on.
    if (HasService()) {
        service->Initialize([](const InitializationStatus&) {});
        LoadAppOpenAd();
        LoadRewardAD();
        LoadInterstitialAd();
    }
    runtime().scheduler().Invoke(*this, kLaunchDelaySeconds, [this] { ShowAppOpenAd(); });
}

bool Admod::HasService() const {
    if (service) return true;
    Log::Error("Admod has no advertising service; no advert is loaded");
    return false;
}

void Admod::LoadAppOpenAd() { LoadFullScreen(KindOf(AdKind::AppOpen)); }
void Admod::LoadRewardAD() { LoadFullScreen(KindOf(AdKind::Rewarded)); }
void Admod::LoadInterstitialAd() { LoadFullScreen(KindOf(AdKind::Interstitial)); }

// Empties the field before asking, so until the answer comes the show methods find nothing to
// show. Without a service the old advert is still released and the field stays empty.
void Admod::LoadFullScreen(const FullScreenKind& kind) {
    std::shared_ptr<FullScreenAd>& held = this->*kind.field;
    if (held) {
        held->Destroy();
        held.reset();
    }
    Log::Info(kind.loading);
    if (!service) return;
    const AdRequest request;
    engine::Ref<Admod> self(this);
    // The answer comes later, so it holds a Ref that is tested on arrival instead of a bare this;
    // an answer that finds no Admod is dropped. Capturing kind by reference relies on the static
    // tables in KindOf.
    auto done = [self, &kind](std::shared_ptr<FullScreenAd> ad, std::optional<AdError> error) {
        if (Admod* admod = self.Get()) admod->Loaded(kind, std::move(ad), error);
    };
    const std::string& unit = this->*kind.unit;
    switch (kind.kind) {
        case AdKind::AppOpen: service->LoadAppOpenAd(unit, ScreenOrientation::Portrait, request, done); break;
        case AdKind::Rewarded: service->LoadRewardedAd(unit, request, done); break;
        default: service->LoadInterstitialAd(unit, request, done); break;
    }
}

// Takes the answer to a load. A failure is logged and leaves the field as it is, so an advert
// stored by an overlapping load stays usable; no new load is started from here.
void Admod::Loaded(const FullScreenKind& kind, std::shared_ptr<FullScreenAd> ad, const std::optional<AdError>& error) {
    if (!ad || error) {
        Log::Error(std::string(kind.failed) + (error ? error->GetMessage() : std::string()));
        return;
    }
    Log::Info(std::string(kind.loaded) + ad->GetResponseInfo());
    // Two loads of a kind can overlap (a reload while an earlier one is still out): the later
    // answer wins and the earlier advert is released, so at most one is held.
    if (std::shared_ptr<FullScreenAd>& held = this->*kind.field; held && held != ad) held->Destroy();
    this->*kind.field = ad;
    (this->*kind.registerHandlers)(*ad);
}

// Interstitial and rewarded adverts load their successor as soon as they go, shown or not.
void Admod::RegisterReloadHandlers(FullScreenAd& ad, const char* closed, const char* failedToOpen,
                                   void (Admod::*reload)()) {
    // The reload runs inside the advert's own event, and LoadFullScreen then destroys that advert
    // and drops the reference held here. Whoever raises the event must therefore keep the advert
    // alive until the handlers return.
    engine::Ref<Admod> self(this);
    ad.OnAdFullScreenContentClosed.Add(this, [self, closed, reload] {
        Log::Info(closed);
        if (Admod* admod = self.Get()) (admod->*reload)();
    });
    ad.OnAdFullScreenContentFailed.Add(this, [self, failedToOpen, reload](const AdError& error) {
        Log::Error(failedToOpen + error.GetMessage());
        if (Admod* admod = self.Get()) (admod->*reload)();
    });
}

void Admod::RegisterInterstitialHandlers(FullScreenAd& ad) {
    RegisterReloadHandlers(ad, "Interstitial Ad full screen content closed.",
                           "Interstitial ad failed to open full screen content with error : ",
                           &Admod::LoadInterstitialAd);
}

void Admod::RegisterRewardedHandlers(FullScreenAd& ad) {
    RegisterReloadHandlers(ad, "Rewarded Ad full screen content closed.",
                           "Rewarded ad failed to open full screen content with error : ", &Admod::LoadRewardAD);
}

// Unlike the other two kinds, this one does not load a successor. Closing and failing to open both
// lead to AppOpenAdGone, so the launch continues either way; the remaining events are only logged.
void Admod::RegisterAppOpenHandlers(FullScreenAd& ad) {
    engine::Ref<Admod> self(this);
    ad.OnAdPaid.Add(this, [](const AdValue& value) { Log::Info("App open ad paid {0} {1}.", value.Value, value.CurrencyCode); });
    ad.OnAdImpressionRecorded.Add(this, [] { Log::Info("App open ad recorded an impression."); });
    ad.OnAdClicked.Add(this, [] { Log::Info("App open ad was clicked."); });
    ad.OnAdFullScreenContentOpened.Add(this, [] { Log::Info("App open ad full screen content opened."); });
    ad.OnAdFullScreenContentClosed.Add(this, [self] {
        Log::Info("App open ad full screen content closed.");
        if (Admod* admod = self.Get()) admod->AppOpenAdGone();
    });
    ad.OnAdFullScreenContentFailed.Add(this, [self](const AdError& error) {
        Log::Error("App open ad failed to open full screen content with error : " + error.GetMessage());
        if (Admod* admod = self.Get()) admod->AppOpenAdGone();
    });
}

// Closed or failed to open: the banner comes next, and the game.
void Admod::AppOpenAdGone() {
    LoadAd();
    MoveOnToGameScene();
}

// Shows the held interstitial or logs that none is ready. The next load is started by the closed
// or failed handler, not here.
void Admod::ShowAd() {
    if (interstitialAd && interstitialAd->CanShowAd()) {
        Log::Info("Showing interstitial ad.");
        interstitialAd->Show();
    } else {
        Log::Error("Interstitial ad is not ready yet.");
    }
}

// Does nothing, without a log line, when no rewarded advert is ready. The reward callback only
// writes to the log.
void Admod::ShowRewarAD() {
    if (rewardedAd && rewardedAd->CanShowAd()) {
        rewardedAd->Show([](const Reward& reward) {
            Log::Info("Quang cao tang thuong dang duoc hien thanh cong", reward.Type, reward.Amount);
        });
    }
}

// Once the advert is asked to show, the scene change waits for its closed or failed event. With
// nothing to show no such event would come, so the change is made at once.
void Admod::ShowAppOpenAd() {
    if (appOpenAd && appOpenAd->CanShowAd()) {
        Log::Info("Showing app open ad.");
        appOpenAd->Show();
    } else {
        Log::Error("App open ad is not ready yet.");
        MoveOnToGameScene();
    }
}

// An existing slot is destroyed first, so at most one is held. Without a service the field is left
// empty.
void Admod::CreateBannerView() {
    Log::Info("Creating banner view");
    if (_bannerView) DestroyAd();
    if (service) _bannerView = service->CreateBannerView(_adUnitId, AdSize::Banner(), AdPosition::Bottom);
}

void Admod::LoadAd() {
    if (!_bannerView) CreateBannerView();
    const AdRequest request;
    Log::Info("Loading banner ad.");
    // Tested again because CreateBannerView leaves no slot when there is no service.
    if (_bannerView) _bannerView->LoadAd(request);
}

void Admod::DestroyAd() {
    if (!_bannerView) return;
    Log::Info("Destroying banner ad.");
    _bannerView->Destroy();
    // Clearing the field makes a repeated call harmless and lets the next LoadAd create a fresh
    // slot.
    _bannerView.reset();
}

void Admod::MoveOnToGameScene() { LaunchScene::MoveOnToGameScene(runtime()); }

}  // namespace game
