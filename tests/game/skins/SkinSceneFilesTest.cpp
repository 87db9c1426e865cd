#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/World.h"
#include "engine/runtime/Runtime.h"
#include "game/ads/RewardAdvertising.h"
#include "game/content/GameArt.h"
#include "game/skins/SkinScene.h"
#include "game/ui/CompleteLevelPanel.h"
#include "game/ui/UIHandler.h"
#include "tests/support/LoolinesBinary.h"

namespace {

namespace fs = std::filesystem;

// A copy of the skins' files in a temporary assets folder (the pictures are the shipped ones), so
// that a test can break one of them.
class SkinFiles {
public:
    SkinFiles() {
        // mkdtemp() replaces the six X characters in place, so it needs a writable string, and it
        // creates the folder under that unique name.
        std::string pattern = (fs::temp_directory_path() / "loolines-skins-XXXXXX").string();
        root_ = ::mkdtemp(pattern.data());
        const fs::path shipped = game::AssetsRoot();
        fs::create_directories(root_ / "ui");
        // The pictures are linked, not copied, because the tests break only JSON files.
        fs::create_directory_symlink(shipped / "art", root_ / "art");
        fs::copy_file(shipped / "skins.json", root_ / "skins.json");
        for (const char* window : {"SkinPanel", "ShopPanel", "NewSkinPanel"}) {
            fs::copy_file(shipped / "ui" / (std::string(window) + ".json"), root_ / "ui" / (std::string(window) + ".json"));
        }
    }
    ~SkinFiles() {
        std::error_code ignored;
        // The overload with an error code keeps the destructor from throwing when a file cannot be
        // removed. The linked art folder is removed as a link, so the shipped pictures stay.
        fs::remove_all(root_, ignored);
    }
    // The object owns its folder on disk; a copy would delete the same folder a second time.
    SkinFiles(const SkinFiles&) = delete;
    SkinFiles& operator=(const SkinFiles&) = delete;

    const fs::path& root() const { return root_; }
    // Replaces the first `from` in the file by `to`.
    void Edit(const std::string& file, const std::string& from, const std::string& to) const {
        std::string text = testing_support::ReadAll(root_ / file);
        const auto at = text.find(from);
        // If a shipped file no longer holds the text, the test fails here with the text it looked
        // for.
        ASSERT_NE(at, std::string::npos) << from;
        text.replace(at, from.size(), to);
        // The stream is a temporary, so the file is written out and closed at the end of this
        // statement, before the scene reads it.
        std::ofstream(root_ / file, std::ios::trunc) << text;
    }

private:
    fs::path root_;
};

struct BrokenFile {
    std::string name;
    std::string file;
    std::string from;
    // The replacement keeps the file valid JSON, so the error comes from what the file says and
    // not from parsing it.
    std::string to;
    std::string pointer;
    std::string says;
};

void PrintTo(const BrokenFile& c, std::ostream* out) { *out << c.name; }

class BrokenSkinFile : public ::testing::TestWithParam<BrokenFile> {};

TEST_P(BrokenSkinFile, StopsTheSceneWithOneMessageNamingTheFileAndThePlace) {
    SkinFiles files;
    files.Edit(GetParam().file, GetParam().from, GetParam().to);
    engine::Runtime runtime;
    game::DataError error;
    // Starts as true so that the expectation below also fails if the prefab's builder never runs.
    bool added = true;
    // The builder runs when the prefab is instantiated, so the scene is added to a root that is
    // still being built. It leaves its result in the captured variables.
    engine::Prefab scene("GameCanvas", [&](engine::GameObject& root) {
        auto& ui = root.CreateChild("UIHandler").AddComponent<game::UIHandler>();
        auto& won = root.CreateChild("CompleteLevelPanel").AddComponent<game::CompleteLevelPanel>();
        auto& reward = root.CreateChild("Reward").AddComponent<game::RewardAdvertising>();
        added = game::SkinScene::Add({root, ui, won, reward, files.root()}, error).has_value();
    });
    runtime.world().Instantiate(scene, nullptr);
    EXPECT_FALSE(added);
    game::DataError checked;
    EXPECT_FALSE(game::SkinScene::Check(files.root(), checked));
    // Both paths must agree to the letter, so a fault found by the check reads the same as one met
    // while the scene is built.
    EXPECT_EQ(checked.ToString(), error.ToString());
    EXPECT_EQ(fs::path(error.file), files.root() / GetParam().file);
    EXPECT_EQ(error.pointer, GetParam().pointer);
    EXPECT_NE(error.message.find(GetParam().says), std::string::npos) << error.ToString();
}

TEST(SkinSceneCheck, PassesTheShippedFiles) {
    game::DataError error;
    EXPECT_TRUE(game::SkinScene::Check(game::AssetsRoot(), error)) << error.ToString();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenSkinFile,
    ::testing::Values(
        BrokenFile{"CatalogueOffersASkinTwice", "skins.json", "[2, 3,", "[2, 2,", "/award/1", "offered twice"},
        BrokenFile{"ShopLacksASkinSlot", "ui/ShopPanel.json", "\"Skin7\"", "\"Skin77\"", "/root", "Skins/Skin7"},
        BrokenFile{"CardWithoutALabel", "ui/SkinPanel.json", "\"Label\"", "\"Caption\"", "/root", "Label"},
        BrokenFile{"AwardWithoutASkipControl", "ui/NewSkinPanel.json", "\"bttSkip\"", "\"Skip\"", "/root", "bttSkip"},
        BrokenFile{"MissingPicture", "ui/SkinPanel.json", "badge-ad.svg", "badge-add.svg",
                   "/root/children/2/image/picture", "no such picture"}));

}  // namespace
