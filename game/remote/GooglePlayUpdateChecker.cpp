#include "game/remote/GooglePlayUpdateChecker.h"

#include <string_view>

#include "engine/log/Log.h"
#include "engine/runtime/Runtime.h"
#include "game/ads/LaunchScene.h"

namespace game {

using engine::Log;

// Without the marker the position found counts as -1, so the text is read from position 17.
std::optional<std::string> GooglePlayUpdateChecker::VersionOnPage(const std::string& page) {
    const std::size_t marker = page.find(kMarker);
    const std::size_t start =
        marker == std::string::npos ? std::string_view(kMarker).size() : marker + std::string_view(kMarker).size() + 1;
    if (start > page.size()) return std::nullopt;
    const std::size_t end = page.find('<', start);
    if (end == std::string::npos) return std::nullopt;
    return page.substr(start, end - start);
}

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
    const std::optional<std::string> version = ok ? VersionOnPage(page) : std::nullopt;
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
