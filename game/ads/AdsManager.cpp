/*
 * Turns menu actions into calls on the shared Admod instance, the shop panel and the network, and
 * ties the shop button to the connection.
 */
#include "game/ads/AdsManager.h"

#include "engine/log/Log.h"
#include "engine/runtime/Runtime.h"
#include "game/ads/Admod.h"

namespace game {

void AdsManager::Update() {
    const bool online = runtime().network().IsReachable();
    if (!online) engine::Log::Info("Error. Check internet connection!");
    // Set on each update, so the button becomes usable again by itself when the network returns.
    if (engine::Button* shop = btnShop.Get()) shop->interactable = online;
}

void AdsManager::yeucaubanner() { Admod::instance.Call(&Admod::LoadAd); }

void AdsManager::huybanner() { Admod::instance.Call(&Admod::DestroyAd); }

void AdsManager::showshop() {
    if (engine::GameObject* panel = ShopPanel.Get()) panel->SetActive(true);
}

void AdsManager::danhgiagame(const std::string& url) { runtime().network().OpenUrl(url); }

void AdsManager::showopenApp() {}

}  // namespace game
