#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/net/Network.h"
#include "engine/net/ScriptedReachability.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Runtime.h"
#include "engine/storage/Stores.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ads/AdTypes.h"
#include "game/ads/HouseAdService.h"
#include "game/characters/Unit.h"
#include "game/content/GameArt.h"
#include "game/scenes/GameBoot.h"
#include "game/content/GameConfig.h"
#include "game/scenes/GameOutside.h"
#include "game/scenes/GameSceneBuilder.h"
#include "game/content/SceneLayout.h"
#include "game/content/ScriptedWorld.h"
#include "game/level/Level.h"
#include "game/level/LevelHandler.h"
#include "platform/headless/ScriptedInput.h"
#include "tests/support/Found.h"

namespace {

// The whole game from the start-up scene, headless, over the scripted outside world of a session
// (the house-advert network fills every kind but the app-open advert), with fresh stores in memory.
class WholeGame : public ::testing::Test {
protected:
    WholeGame() {
        // The stores are replaced before the boot, so that nothing loaded below starts from a save
        // left on disk.
        engine::UseStoresInMemory();
        runtime.SetInputSource(&input);
        runtime.network().SetReachability(std::make_unique<engine::ScriptedReachability>(true));
        game::DataError error;
        const auto config = game::GameConfig::Load(game::GameConfig::ShippedPath(), std::nullopt, error);
        EXPECT_TRUE(config) << error.ToString();
        game::ScriptedWorld world;
        world.version = "1.0.0";
        world.remote = std::map<std::string, std::string>{{"PHIEN_BAN", "1.0.0"}};
        world.ads = {{"appOpen", false}};
        outside = game::GameBoot::Scripted(runtime, *config, world, {game::AssetsRoot(), "", config->storePageUrl}, error);
        EXPECT_TRUE(outside) << error.ToString();
        // Added before the first scene loads, so adverts shown during the launch are recorded too.
        outside->ads->AdShown.Add(this, [this](game::AdKind kind) { shown.push_back(kind); });
        runtime.world().LoadSceneNow(0);
        Seconds(4.0f);  // the launch moves on to the game scene at 3.5 s
    }
    // Runs before the members are destroyed, so the runtime still exists while the stores are
    // reset.
    ~WholeGame() override { engine::ResetStoresForTests(); }

    void Seconds(float seconds) {
        // Adding 0.5 rounds to the nearest frame: 4 s gives 240.5, cut to 240 frames, and 0.1 s
        // gives 6.
        for (int i = 0; i < static_cast<int>(seconds * 60.0f + 0.5f); ++i) runtime.Frame(1.0f / 60.0f);
    }
    engine::GameObject* Find(const std::string& path) {
        for (const auto& root : runtime.world().roots()) {
            if (engine::GameObject* found = game::SceneLayout::Find(*root, path)) return found;
        }
        return nullptr;
    }
    // A failed ASSERT leaves only this helper, not the test that called it, so the test goes on to
    // its own checks after a missed click.
    void Click(const std::string& path) {
        engine::GameObject* object = Find(path);
        ASSERT_NE(object, nullptr) << path;
        ASSERT_TRUE(object->activeInHierarchy()) << path;
        const engine::Vec2 at = object->GetComponent<engine::RectTransform>()->screenRect().center();
        input.Tap({at.x, at.y, 0.0f});
        Seconds(0.1f);
    }
    std::string Label(const std::string& path) {
        return testing_support::Found(testing_support::Found(Find(path + "/Label"), "label object").GetComponent<engine::Text>(), "label").text;
    }
    // The picture of every character of the live level.
    std::vector<std::string> CharacterPictures() {
        std::vector<std::string> pictures;
        auto handlers = runtime.world().FindObjectsOfType<game::LevelHandler>();
        // With no handler or no live level the list is empty, so a comparison with expected
        // pictures fails instead of reading through a null pointer.
        if (handlers.empty() || handlers.front()->CurrentLevel() == nullptr) return pictures;
        for (const auto& unit : *handlers.front()->CurrentLevel()->Units()) {
            pictures.push_back(unit->gameObject().GetComponent<engine::SpriteRenderer>()->sprite().path);
        }
        return pictures;
    }

    // The order of these members matters: they are destroyed from the last to the first, so the
    // input source outlives the runtime that was given its address, and the outside world goes
    // before that runtime.
    platform::ScriptedInput input;
    engine::Runtime runtime;
    std::optional<game::GameOutside> outside;
    std::vector<game::AdKind> shown;
};

TEST_F(WholeGame, ASkinUnlockedInTheShopComesWithARewardedAdvertAndDressesTheLevelAtOnce) {
    Click("PlayButton");
    const auto art = game::GameArt::Standard(game::AssetsRoot());
    EXPECT_EQ(CharacterPictures(), std::vector<std::string>{art.unitSkins[0].path});  // level 1: one boy
    Click("InGameOverlay/ShopButton");
    ASSERT_TRUE(Find("ShopPanel")->activeInHierarchy());
    Click("ShopPanel/Skin4/Button");
    EXPECT_EQ(shown, std::vector<game::AdKind>{game::AdKind::Rewarded});
    EXPECT_EQ(Label("ShopPanel/Skin4"), "USED");
    EXPECT_EQ(Label("ShopPanel/Skin0"), "SELECT");
    EXPECT_EQ(engine::Saves().GetInt("Male", -1), 4);
    EXPECT_EQ(CharacterPictures(), std::vector<std::string>{art.unitSkins[4].path});  // the live level's boy
    Click("AdView/AdCloseButton");
    Click("ShopPanel/ExitButton");
    Click("InGameOverlay/ResetLinesButton");  // and so is the level built again
    Seconds(0.1f);
    EXPECT_EQ(CharacterPictures(), std::vector<std::string>{art.unitSkins[4].path});
}

}  // namespace
