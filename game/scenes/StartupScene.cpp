#include "game/scenes/StartupScene.h"

#include <string>

#include "engine/core/Prefab.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Runtime.h"
#include "game/ads/Admod.h"
#include "game/ads/BannerAdView.h"
#include "game/ads/FullScreenAdView.h"
#include "game/ads/ShowBannerOpen.h"
#include "game/ads/ShowOpenApp1.h"
#include "game/audio/WindowPause.h"
#include "game/remote/GooglePlayUpdateChecker.h"
#include "game/remote/RemoteConfig.h"
#include "game/remote/UpdateManager.h"

namespace game {

namespace {

using Part = SceneLayout::Part;

// The covers' cream, so the first frames match them.
constexpr engine::Color kStartupBackground{1.0f, 0.957f, 0.863f, 1.0f};

std::optional<SceneLayout> LoadWindow(const std::filesystem::path& assets, const char* name,
                                      const std::vector<SceneLayout::Need>& needs, DataError& error) {
    const std::filesystem::path file = assets / "ui" / (std::string(name) + ".json");
    auto layout = SceneLayout::Load(file.string(), assets / "art" / "ui", error);
    if (!layout || !layout->Require(needs, error)) return std::nullopt;
    return layout;
}

template <class T>
T* Component(engine::GameObject& root, const char* path) {
    engine::GameObject* found = SceneLayout::Find(root, path);
    return found != nullptr ? found->GetComponent<T>() : nullptr;
}

engine::GameObject* Object(engine::GameObject& root, const char* path) { return SceneLayout::Find(root, path); }

// A window built from its layout, live at once; `wire` attaches behaviours before it goes live.
engine::GameObject& Window(engine::Runtime& runtime, const SceneLayout& layout,
                           const std::function<void(engine::GameObject&)>& wire = {}) {
    const std::string name = layout.Root().name;
    return runtime.world().Instantiate(engine::Prefab(name,
                                                      [&](engine::GameObject& root) {
                                                          layout.Build(root);
                                                          if (wire) wire(root);
                                                      }),
                                       nullptr);
}

void OnClick(engine::GameObject& root, const char* path, const void* owner, std::function<void()> action) {
    if (auto* button = Component<engine::Button>(root, path)) button->onClick.Add(owner, std::move(action));
}

// One update check: its cover and dialog windows, its component wired to them, the dialog's two
// buttons bound to its store-page and "later" operations. The dialog and the component survive
// the move to the game scene; the cover does not.
template <class Check>
struct UpdateCheckParts {
    const char* object;
    const char* cover;
    const char* dialog;
    const char* updateButton;
    const char* laterButton;
    engine::Ref<engine::GameObject> Check::*coverField;
    engine::Ref<engine::GameObject> Check::*dialogField;
    void (Check::*openStorePage)(const std::string&);
    void (Check::*later)();
};

template <class Check>
Check& BuildUpdateCheck(engine::Runtime& runtime, const SceneLayout& coverLayout, const SceneLayout& dialogLayout,
                        const UpdateCheckParts<Check>& parts, const std::string& storePage) {
    engine::World& world = runtime.world();
    engine::GameObject& cover = Window(runtime, coverLayout);
    // Shown over a level in play (a slow store page), the dialog holds the game like any window.
    engine::GameObject& dialog = Window(runtime, dialogLayout, [&parts](engine::GameObject& root) {
        if (engine::GameObject* shown = Object(root, parts.dialog)) shown->AddComponent<WindowPause>();
    });
    engine::GameObject& holder = world.CreateObject(parts.object);
    Check& check = holder.AddComponent<Check>();
    check.*parts.coverField = Object(cover, parts.cover);
    check.*parts.dialogField = Object(dialog, parts.dialog);
    const engine::Ref<Check> target(check);
    OnClick(dialog, parts.updateButton, &check, [target, storePage, open = parts.openStorePage] {
        if (Check* live = target.Get()) (live->*open)(storePage);
    });
    OnClick(dialog, parts.laterButton, &check, [target, later = parts.later] {
        if (Check* live = target.Get()) (live->*later)();
    });
    world.DontDestroyOnLoad(dialog);
    world.DontDestroyOnLoad(holder);
    return check;
}

}  // namespace

std::optional<StartupScene> StartupScene::Load(const std::filesystem::path& assets, DataError& error) {
    auto storeCover = LoadWindow(assets, "StoreUpdateCover", {{"lopPhu", Part::Object}}, error);
    if (!storeCover) return std::nullopt;
    auto storeDialog = LoadWindow(assets, "StoreUpdateDialog",
                                  {{"popUpUpdate", Part::Object},
                                   {"popUpUpdate/UpdateButton", Part::Button},
                                   {"popUpUpdate/LaterButton", Part::Button}},
                                  error);
    if (!storeDialog) return std::nullopt;
    auto remoteCover = LoadWindow(assets, "RemoteUpdateCover", {{"LopPhu", Part::Object}}, error);
    if (!remoteCover) return std::nullopt;
    auto remoteDialog = LoadWindow(assets, "RemoteUpdateDialog",
                                   {{"hopthoaiUpdate", Part::Object},
                                    {"hopthoaiUpdate/UpdateButton", Part::Button},
                                    {"hopthoaiUpdate/NotNowButton", Part::Button}},
                                   error);
    if (!remoteDialog) return std::nullopt;
    auto adView = LoadWindow(assets, "AdView",
                             {{"AdView/AdCloseButton", Part::Button},
                              {"AdView/AdCreative", Part::Image},
                              {"AdView/AdCreative", Part::Button},
                              {"AdView/AdHeadline", Part::Text}},
                             error);
    if (!adView) return std::nullopt;
    auto bannerView = LoadWindow(assets, "BannerView",
                                 {{"BannerView/BannerCreative", Part::Image}, {"BannerView/BannerCreative", Part::Button}},
                                 error);
    if (!bannerView) return std::nullopt;
    return StartupScene(Layouts{std::move(*storeCover), std::move(*storeDialog), std::move(*remoteCover),
                                std::move(*remoteDialog), std::move(*adView), std::move(*bannerView)});
}

void StartupScene::Build(engine::Runtime& runtime, const GameConfig& config, const GameOutside& outside) const {
    engine::World& world = runtime.world();
    // The screen of the start-up scene (nothing is drawn without a camera); it goes with the scene.
    world.CreateObject("Startup Camera").AddComponent<engine::Camera>().background = kStartupBackground;
    // Created first among the services: RemoteConfig registers itself as it wakes.
    world.CreateObject("RemoteConfig").AddComponent<RemoteConfig>().service = outside.remote;
    BuildAdViews(runtime, outside);

    engine::GameObject& admodObject = world.CreateObject("Admod");
    admodObject.AddComponent<ShowOpenApp1>();
    Admod& admod = admodObject.AddComponent<Admod>();
    admod.service = outside.ads;
    admod._adUnitId = config.adUnits.banner;
    admod._adUnitId_xenke = config.adUnits.interstitial;
    admod._adUnitId_tangthuong = config.adUnits.rewarded;
    admod._adUnitId_moapp = config.adUnits.appOpen;

    world.CreateObject("ShowBannerOpen").AddComponent<ShowBannerOpen>();

    if (config.updateCheck != UpdateCheck::StorePage) BuildRemoteCheck(runtime, config);
    if (config.updateCheck != UpdateCheck::Remote) BuildStoreCheck(runtime, config);
}

void StartupScene::BuildAdViews(engine::Runtime& runtime, const GameOutside& outside) const {
    engine::GameObject& adView = Window(runtime, layouts_.adView, [](engine::GameObject& root) {
        auto& view = root.AddComponent<FullScreenAdView>();
        view.picture = Component<engine::Image>(root, "AdView/AdCreative");
        view.pictureButton = Component<engine::Button>(root, "AdView/AdCreative");
        view.headline = Component<engine::Text>(root, "AdView/AdHeadline");
        view.closeButton = Component<engine::Button>(root, "AdView/AdCloseButton");
        root.AddComponent<WindowPause>();  // a rewarded advert asked for during a walk
    });
    engine::GameObject& banner = Window(runtime, layouts_.bannerView, [](engine::GameObject& root) {
        auto& view = root.AddComponent<BannerAdView>();
        view.picture = Component<engine::Image>(root, "BannerView/BannerCreative");
        view.button = Component<engine::Button>(root, "BannerView/BannerCreative");
    });
    runtime.world().DontDestroyOnLoad(adView);
    runtime.world().DontDestroyOnLoad(banner);
    if (outside.ads) outside.ads->SetViews(adView.GetComponent<FullScreenAdView>(), banner.GetComponent<BannerAdView>());
}

void StartupScene::BuildStoreCheck(engine::Runtime& runtime, const GameConfig& config) const {
    static const UpdateCheckParts<GooglePlayUpdateChecker> kParts{
        "GooglePlayUpdateChecker", "lopPhu", "popUpUpdate", "popUpUpdate/UpdateButton", "popUpUpdate/LaterButton",
        &GooglePlayUpdateChecker::lopPhu, &GooglePlayUpdateChecker::popUpUpdate, &GooglePlayUpdateChecker::UpdateApp,
        &GooglePlayUpdateChecker::chuyencanh1};
    BuildUpdateCheck(runtime, layouts_.storeCover, layouts_.storeDialog, kParts, config.storePageUrl).versionUrl =
        config.storePageUrl;
}

void StartupScene::BuildRemoteCheck(engine::Runtime& runtime, const GameConfig& config) const {
    static const UpdateCheckParts<UpdateManager> kParts{
        "UpdateManager", "LopPhu", "hopthoaiUpdate", "hopthoaiUpdate/UpdateButton", "hopthoaiUpdate/NotNowButton",
        &UpdateManager::LopPhu, &UpdateManager::hopthoaiUpdate, &UpdateManager::OpenLink, &UpdateManager::NotNow};
    BuildUpdateCheck(runtime, layouts_.remoteCover, layouts_.remoteDialog, kParts, config.storePageUrl);
}

}  // namespace game
