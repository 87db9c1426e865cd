#include "game/ads/ShowBannerOpen.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/runtime/Runtime.h"
#include "game/remote/RemoteConfig.h"

namespace game {

using engine::Log;

engine::InstanceRef<ShowBannerOpen> ShowBannerOpen::reff{"ShowBannerOpen.reff"};

namespace {
constexpr const char* kOfflineLog = "Thiet bi dang khong ket noi voi internet";
}

void ShowBannerOpen::Start() {
    // A duplicate would only ask for one more fetch before it goes.
    if (!reff.Claim(*this)) return;
    if (runtime().network().IsReachable()) {
        RemoteConfig::rab.Call(&RemoteConfig::FetchData);
    } else {
        Log::Info(kOfflineLog);
    }
    runtime().scheduler().Invoke(*this, kReadDelaySeconds, [this] { Delay2(); });
}

void ShowBannerOpen::Delay2() {
    RemoteConfig* remote = RemoteConfig::rab.Get();
    if (remote == nullptr) {
        Log::Error("{0} is empty: the interstitial frequency stays {1}", RemoteConfig::rab.name(), solanhienxenke);
        return;
    }
    // When this returns false both fields keep their values, even offline: the fallback to 1 below
    // is reached only past this check.
    if (!remote->ShowDataAds()) return;
    if (runtime().network().IsReachable()) {
        solanhienxenke = remote->hienxenke;
    } else {
        Log::Info(kOfflineLog);
        showBannerOpenApp = false;
        // Offline, a frequency of 1 replaces whatever the remote object holds.
        solanhienxenke = 1;
    }
    Log::Info("so lan hien quang cao xen ke:{0}", solanhienxenke);
    Log::Info(showBannerOpenApp ? "True" : "False");
}

}  // namespace game
