/*
 * Runs the ads menu component on the scripted launch and steps frames around a network drop, so
 * the shop button's state can be read before, during and after it. The same component then opens
 * the shop panel, opens a rating address, and shows and hides the banner.
 */
#include <gtest/gtest.h>

#include "game/ads/AdsManager.h"
#include "tests/game/ads/OutsideFixture.h"

namespace {

using AdsManagerTest = testing_support::OutsideFixture;

TEST_F(AdsManagerTest, TheShopButtonFollowsTheNetworkFrameByFrame) {
    game::ScriptedWorld world;
    Launch(world);
    auto& menu = runtime_->world().CreateObject("Menu");
    auto& shopButton = menu.CreateChild("ShopButton").AddComponent<engine::Button>();
    auto& shop = menu.CreateChild("ShopPanel");
    shop.SetActive(false);
    auto& manager = menu.AddComponent<game::AdsManager>();
    manager.btnShop = &shopButton;
    manager.ShopPanel = &shop;

    RunUntil(0.1);
    EXPECT_TRUE(shopButton.interactable);
    // Six frames of 1/60 s reach 0.1 s and twelve reach 0.2 s, so clearing the log here leaves six
    // offline frames and six messages to count.
    reachability_->Set(false);
    log_.Clear();
    RunUntil(0.2);
    EXPECT_FALSE(shopButton.interactable);
    EXPECT_EQ(Count(Infos(), "Error. Check internet connection!"), 6) << "once a frame while offline";
    reachability_->Set(true);
    RunUntil(0.22);
    EXPECT_TRUE(shopButton.interactable) << "usable again on the first frame back online";

    manager.showshop();
    EXPECT_TRUE(shop.activeSelf());
    manager.danhgiagame("https://store.example/app?rate");
    manager.danhgiagame("market://details");
    EXPECT_EQ(opened_, std::vector<std::string>{"https://store.example/app?rate"});
    manager.yeucaubanner();
    RunUntil(0.6);
    EXPECT_TRUE(Active("BannerView"));
    manager.huybanner();
    EXPECT_FALSE(Active("BannerView"));
}

}  // namespace
