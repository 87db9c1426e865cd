#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

#include "game/content/GameArt.h"
#include "game/scenes/GameSceneBuilder.h"

namespace {

namespace fs = std::filesystem;

// An assets folder of its own: the shipped one's parts linked in, its ui/ copied so that a test
// can spoil one window, and an index of the test's own.
class SpoiltAssets : public ::testing::Test {
protected:
    SpoiltAssets() : folder(fs::temp_directory_path() / ("spoilt-assets-" + std::to_string(::getpid()))) {
        const fs::path shipped = game::AssetsRoot();
        fs::create_directories(folder);
        for (const char* part : {"art", "anim", "levels", "sound", "skins.json"}) fs::create_directory_symlink(shipped / part, folder / part);
        fs::copy(shipped / "ui", folder / "ui", fs::copy_options::recursive);
    }
    ~SpoiltAssets() override { fs::remove_all(folder); }

    void Replace(const std::string& window, const std::string& from, const std::string& to) {
        const fs::path file = folder / "ui" / (window + ".json");
        std::stringstream text;
        text << std::ifstream(file).rdbuf();
        std::string content = text.str();
        const std::size_t at = content.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        content.replace(at, from.size(), to);
        std::ofstream(file) << content;
    }

    game::DataError Refusal(const std::string& index = {}) {
        game::DataError error;
        EXPECT_EQ(game::GameSceneBuilder::Load({folder, index, ""}, error), nullptr);
        return error;
    }

    fs::path folder;
};

TEST_F(SpoiltAssets, TheShippedWindowsAndLevelsLoad) {
    game::DataError error;
    EXPECT_NE(game::GameSceneBuilder::Load({folder, "", ""}, error), nullptr) << error.ToString();
}

TEST_F(SpoiltAssets, AWindowWithoutAnObjectItsBehaviourNeedsIsRefusedNamingIt) {
    Replace("MainMenu", R"("name": "LevelCounter")", R"("name": "Counter")");
    const game::DataError error = Refusal();
    EXPECT_EQ(error.file, (folder / "ui" / "MainMenu.json").string());
    EXPECT_EQ(error.pointer, "/root");
    EXPECT_NE(error.message.find("\"LevelCounter\" with a text"), std::string::npos) << error.ToString();
}

TEST_F(SpoiltAssets, APlayButtonThatIsNoButtonIsRefusedAtItsPlace) {
    Replace("MainMenu", R"("image": { "picture": "icon-play.svg" }, "button": {} })", R"("image": { "picture": "icon-play.svg" } })");
    const game::DataError error = Refusal();
    EXPECT_EQ(error.message, "must be an object with a button");
    EXPECT_EQ(error.pointer.rfind("/root/children/", 0), 0u) << error.pointer;
}

TEST_F(SpoiltAssets, AWindowUnderAnotherNameAndAMissingPictureAreRefused) {
    Replace("OptionsPanel", R"("name": "OptionsPanel")", R"("name": "Options")");
    EXPECT_EQ(Refusal().pointer, "/root/name");
    Replace("OptionsPanel", R"("name": "Options")", R"("name": "OptionsPanel")");
    Replace("LoseLevelPanel", "icon-restart.svg", "icon-restrat.svg");
    const game::DataError error = Refusal();
    EXPECT_EQ(error.file, (folder / "ui" / "LoseLevelPanel.json").string());
    EXPECT_NE(error.message.find("icon-restrat.svg"), std::string::npos) << error.ToString();
}

TEST_F(SpoiltAssets, ASpoiltSkinsWindowIsRefusedBeforeAnythingRuns) {
    Replace("ShopPanel", R"("name": "ExitButton")", R"("name": "Exit")");
    const game::DataError error = Refusal();
    EXPECT_EQ(error.file, (folder / "ui" / "ShopPanel.json").string());
    EXPECT_NE(error.message.find("ExitButton"), std::string::npos) << error.ToString();
}

TEST_F(SpoiltAssets, ALevelIndexWithoutLevelsOrWithABadLevelIsRefused) {
    const fs::path index = folder / "index.json";
    std::ofstream(index) << R"({"levels": []})";
    EXPECT_EQ(Refusal(index.string()).pointer, "/levels");
    std::ofstream(folder / "bad.json") << R"({"format": 1, "units": []})";
    std::ofstream(index) << R"({"levels": ["bad.json"]})";
    const game::DataError error = Refusal(index.string());
    EXPECT_EQ(error.file, (folder / "bad.json").string());
    EXPECT_EQ(error.pointer, "/units");
}

}  // namespace
