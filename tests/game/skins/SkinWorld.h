#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/World.h"
#include "engine/net/Network.h"
#include "engine/net/ScriptedReachability.h"
#include "engine/ui/Button.h"
#include "engine/runtime/Runtime.h"
#include "engine/storage/Stores.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ads/AdsManager.h"
#include "game/ads/RewardAdvertising.h"
#include "game/content/GameArt.h"
#include "game/content/SceneLayout.h"
#include "game/skins/NewSkinPanel.h"
#include "game/skins/ShopPanel.h"
#include "game/skins/SkinScene.h"
#include "game/ui/CompleteLevelPanel.h"
#include "game/ui/UIHandler.h"
#include "platform/headless/ScriptedInput.h"
#include "tests/engine/storage/TempDataFolder.h"
#include "tests/support/Found.h"

namespace skins_test {

// The skins as the game scene has them, in the real runtime, headless: the shipped catalogue and
// layouts on a canvas of the reference size (canvas units are screen pixels), beside a hub, a
// level-won panel, the rewarded placement and the game screen's shop button with the advert
// manager that keeps it usable only online. Presses go through the real pointer routing.
class SkinWorld : public ::testing::Test {
protected:
    SkinWorld() {
        runtime.SetInputSource(&input);
        auto online = std::make_unique<engine::ScriptedReachability>(true);
        reachability = online.get();
        runtime.network().SetReachability(std::move(online));
    }

    // Builds the scene (the save file as the test left it is the player's save).
    void Build() {
        engine::Prefab scene("GameCanvas", [this](engine::GameObject& root) {
            root.AddComponent<engine::Canvas>();
            ui = &root.CreateChild("UIHandler").AddComponent<game::UIHandler>();
            engine::GameObject& won = root.CreateChild("CompleteLevelPanel");
            won.SetActive(false);
            completePanel = &won.AddComponent<game::CompleteLevelPanel>();
            reward = &root.CreateChild("Reward").AddComponent<game::RewardAdvertising>();
            // The game screen's shop button, as the hub and the advert manager have it.
            engine::GameObject& shopButton = root.CreateChild("ShopButton");
            shopButton.AddComponent<engine::RectTransform>().PlaceAt({0.0f, 0.0f}, {200.0f, 200.0f}, {20.0f, 20.0f});
            shopButton.AddComponent<engine::Image>();
            ui->_shopButton = &shopButton.AddComponent<engine::Button>();
            game::DataError error;
            windows = game::SkinScene::Add({root, *ui, *completePanel, *reward, game::AssetsRoot()}, error);
            ASSERT_TRUE(windows.has_value()) << error.ToString();
            ui->_shopPanel = windows->shopPanel;
            auto& ads = root.CreateChild("AdsManager").AddComponent<game::AdsManager>();
            ads.btnShop = ui->_shopButton.Get();
            ads.ShopPanel = &windows->shopPanel->gameObject();
        });
        canvasRoot = &runtime.world().Instantiate(scene, nullptr);
        Frames(1);
    }

    void Frames(int count = 1, float dt = 1.0f / 60.0f) {
        for (int i = 0; i < count; ++i) runtime.Frame(dt);
    }
    void Seconds(float seconds) { Frames(static_cast<int>(seconds * 60.0f + 0.5f)); }

    engine::GameObject* Find(const std::string& path) const { return game::SceneLayout::Find(*canvasRoot, path); }
    engine::GameObject& Get(const std::string& path) const {
        engine::GameObject* found = Find(path);
        if (found == nullptr) throw std::runtime_error("no object " + path);
        return *found;
    }

    // A tap at the middle of the object, then a frame for the end-of-frame work.
    void Click(const std::string& path) {
        input.Tap(ToVec3(Get(path).GetComponent<engine::RectTransform>()->screenRect().center()));
        Frames(2);
    }
    static engine::Vec3 ToVec3(const engine::Vec2& p) { return {p.x, p.y, 0.0f}; }

    std::string Label(const std::string& panel) const {
        return testing_support::Found(Get(panel + "/Label").GetComponent<engine::Text>(), "label").text;
    }
    engine::Color CardColour(const std::string& panel) const {
        return testing_support::Found(Get(panel + "/Color").GetComponent<engine::Image>(), "colour").color;
    }
    bool Active(const std::string& path) const {
        const engine::GameObject* found = Find(path);
        return found != nullptr && found->activeInHierarchy();
    }
    static int Saved(const std::string& key, int fallback = -99) { return engine::Saves().GetInt(key, fallback); }

    void OpenShop() {
        windows->shopPanel->ChangeActiveState(true);
        Frames(2);
    }
    // What the hub does 1.5 s after a won level: shows the level-won panel.
    void ShowWonPanel() {
        completePanel->gameObject().SetActive(false);
        completePanel->gameObject().SetActive(true);
        Frames(2);
    }

    testing_support::TempDataFolder data;
    platform::ScriptedInput input;
    engine::Runtime runtime;
    engine::GameObject* canvasRoot = nullptr;
    game::UIHandler* ui = nullptr;
    game::CompleteLevelPanel* completePanel = nullptr;
    game::RewardAdvertising* reward = nullptr;
    engine::ScriptedReachability* reachability = nullptr;
    std::optional<game::SkinSceneWindows> windows;
};

}  // namespace skins_test
