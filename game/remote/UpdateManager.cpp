/*
 * Compares the app's version with the one published in the remote configuration, behind a cover
 * object raised at start. Start requests the fetch and schedules delay on the game scheduler;
 * delay asks RemoteConfig to show its data, compares the two texts and brings up the dialog when
 * they differ. OpenLink and NotNow then answer the dialog.
 */
#include "game/remote/UpdateManager.h"

#include "engine/log/Log.h"
#include "engine/runtime/Runtime.h"
#include "game/ads/LaunchScene.h"
#include "game/remote/RemoteConfig.h"

namespace game {

using engine::Log;

void UpdateManager::Start() {
    if (engine::GameObject* dialog = hopthoaiUpdate.Get()) dialog->SetActive(false);
    if (engine::GameObject* cover = LopPhu.Get()) cover->SetActive(true);
    if (runtime().network().IsReachable()) {
        RemoteConfig::rab.Call(&RemoteConfig::FetchData);
    } else {
        Log::Info("Khong co internet");
    }
    runtime().scheduler().Invoke(*this, kDelaySeconds, [this] { delay(); });
}

void UpdateManager::delay() {
    RemoteConfig::rab.Call(&RemoteConfig::ShowData);
    const std::string& appVersion = runtime().network().version();
    const std::string published = runtime().network().IsReachable()
                                      ? RemoteConfig::rab.Read(&RemoteConfig::ver, std::string())
                                      : appVersion;
    Log::Info(kPublishedPrefix + published);
    Log::Info("ver hien tai:" + appVersion);
    // Inequality is the whole test, with no ordering: an app at 1.3 against a published 1.2 also
    // gets the dialog.
    if (published == appVersion) {
        Log::Info("Khong co ban cap nhat moi");
        return;
    }
    Log::Info("Co ban cap nhat moi");
    // The cover goes 2 s after the dialog comes up, about 4 s after Start.
    runtime().scheduler().Invoke(*this, kDelaySeconds, [this] { tatlopphu(); });
    if (engine::GameObject* dialog = hopthoaiUpdate.Get()) dialog->SetActive(true);
}

void UpdateManager::tatlopphu() {
    if (engine::GameObject* cover = LopPhu.Get()) cover->SetActive(false);
}

void UpdateManager::OpenLink(const std::string& link) { runtime().network().OpenUrl(link); }

// The dialog outlives the start-up scene (the ad service may move on while it is up), so "not
// now" also puts it away.
void UpdateManager::NotNow() {
    if (engine::GameObject* dialog = hopthoaiUpdate.Get()) dialog->SetActive(false);
    LaunchScene::MoveOnToGameScene(runtime());
}

}  // namespace game
