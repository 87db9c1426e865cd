#include "game/remote/GooglePlayUpdateChecker.h"

#include "engine/log/Log.h"
#include "engine/runtime/Runtime.h"
#include "game/ads/LaunchScene.h"
#include "game/remote/StorePage.h"

namespace game {

using engine::Log;

void GooglePlayUpdateChecker::Start() {
    CheckForUpdate();
    if (engine::GameObject* cover = lopPhu.Get()) cover->SetActive(true);
    if (engine::GameObject* dialog = popUpUpdate.Get()) dialog->SetActive(false);
}

void GooglePlayUpdateChecker::CheckForUpdate() {
    engine::Ref<GooglePlayUpdateChecker> self(this);
    runtime().network().web().Get(versionUrl, [self](const engine::WebResponse& response) {
        if (GooglePlayUpdateChecker* checker = self.Get()) checker->PageArrived(response.ok, response.body);
    });
}

void GooglePlayUpdateChecker::PageArrived(bool ok, const std::string& page) {
    const std::optional<std::string> version = ok ? StorePage::PublishedVersion(page) : std::nullopt;
    // A page with no version to cut out goes on as a failed download does, but says what it is:
    // the connection worked.
    if (!version) {
        if (ok) {
            Log::Error("The store page holds no version");
        } else {
            Log::Info("Ket noi toi app khong thanh cong");
        }
        runtime().scheduler().Invoke(*this, kDelaySeconds, [this] { chuyencanh1(); });
        return;
    }
    latestVersion = *version;
    currentVersion = runtime().network().version();
    if (latestVersion == currentVersion) {
        Log::Info("Khong co ban update moi");
        runtime().scheduler().Invoke(*this, kDelaySeconds, [this] { chuyencanh1(); });
        return;
    }
    Log::Info("Co ban update moi" + latestVersion);
    runtime().scheduler().Invoke(*this, kDelaySeconds, [this] { tatlopphu(); });
    if (engine::GameObject* dialog = popUpUpdate.Get()) dialog->SetActive(true);
}

void GooglePlayUpdateChecker::UpdateApp(const std::string& linkapp) { runtime().network().OpenUrl(linkapp); }

void GooglePlayUpdateChecker::tatlopphu() {
    if (engine::GameObject* cover = lopPhu.Get()) cover->SetActive(false);
}

// The dialog outlives the start-up scene (the ad service may move on while it is up), so leaving
// also puts it away.
void GooglePlayUpdateChecker::chuyencanh1() {
    if (engine::GameObject* dialog = popUpUpdate.Get()) dialog->SetActive(false);
    LaunchScene::MoveOnToGameScene(runtime());
}

}  // namespace game
