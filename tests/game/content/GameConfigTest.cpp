/*
 * Loads the game configuration, alone or with an override file laid over the shipped one, and
 * checks the merged result. Load returns nothing when a value is refused and fills a DataError
 * with the file and a pointer to the place. Override files are written to a temporary folder, so
 * the shipped one is not touched.
 */
#include <gtest/gtest.h>

#include "engine/net/Url.h"
#include "game/content/GameConfig.h"
#include "tests/engine/storage/TempDataFolder.h"

namespace {

TEST(GameConfig, TheShippedConfigurationPointsAtBundledContent) {
    game::DataError error;
    const auto config = game::GameConfig::Load(game::GameConfig::ShippedPath(), std::nullopt, error);
    ASSERT_TRUE(config) << error.ToString();
    for (const std::string* address : {&config->adServerUrl, &config->remoteConfigUrl}) {
        // Both addresses must be file URLs, since FilePath has to give a path, and the file behind
        // it must exist.
        const auto path = engine::url::FilePath(*address);
        ASSERT_TRUE(path) << *address;
        EXPECT_TRUE(std::filesystem::is_regular_file(*path)) << *path;
    }
    EXPECT_TRUE(engine::url::IsWeb(config->storePageUrl));
    EXPECT_EQ(config->updateCheck, game::UpdateCheck::Remote);
    // The version in the shipped file must match the LOOLINES_VERSION macro, so the two have to
    // change together.
    EXPECT_EQ(config->version, LOOLINES_VERSION);
}

TEST(GameConfig, AnOverrideReplacesKeysAndResolvesItsOwnRelativeFiles) {
    testing_support::TempDataFolder folder;
    const auto own = folder.path() / "mine.json";
    testing_support::WriteText(own, R"({"version": "2.0", "adServerUrl": "file://feeds/ads.json",
        "updateCheck": "both", "net": {"timeout": 0.5}, "adUnits": {"banner": "pub-1/1234567890"}})");
    game::DataError error;
    const auto config = game::GameConfig::Load(game::GameConfig::ShippedPath(), own, error);
    ASSERT_TRUE(config) << error.ToString();
    EXPECT_EQ(config->version, "2.0");
    // Relative file addresses start from the override's folder, so feeds/ads.json is looked up
    // beside mine.json.
    EXPECT_EQ(engine::url::FilePath(config->adServerUrl), folder.path() / "feeds" / "ads.json");
    EXPECT_EQ(config->updateCheck, game::UpdateCheck::Both);
    EXPECT_EQ(config->limits.totalTimeoutSeconds, 0.5);
    EXPECT_EQ(config->adUnits.banner, "pub-1/1234567890");
    EXPECT_FALSE(config->adUnits.rewarded.empty()) << "keys not given keep the shipped values";
}

TEST(GameConfig, RefusesWhatItCannotUseNamingThePlace) {
    testing_support::TempDataFolder folder;
    struct Case {
        const char* text;
        const char* pointer;
    };
    // Ad units need ten digits after the slash: 123 has three and 12345678901 has eleven. The
    // javascript case uses the delimiter j because its text contains a parenthesis followed by a
    // quote, which would end a plain raw string early.
    for (const Case& c : {Case{R"({"storePageUrl": "ftp://store/app"})", "/storePageUrl"},
                          Case{R"j({"remoteConfigUrl": "javascript:alert(1)"})j", "/remoteConfigUrl"},
                          Case{R"({"adUnits": {"banner": "pub-1/123"}})", "/adUnits/banner"},
                          Case{R"({"adUnits": {"interstitial": "pub-1/12345678901"}})", "/adUnits/interstitial"},
                          Case{R"({"adUnits": {"rewarded": "/1234567890"}})", "/adUnits/rewarded"},
                          Case{R"({"adUnits": {"appOpen": "pub 1/1234567890"}})", "/adUnits/appOpen"},
                          Case{R"({"updateCheck": "sometimes"})", "/updateCheck"},
                          Case{R"({"net": {"maxBodyBytes": 0}})", "/net/maxBodyBytes"},
                          Case{R"({"adServer": "http://x"})", ""}}) {
        const auto own = folder.path() / "bad.json";
        testing_support::WriteText(own, c.text);
        game::DataError error;
        EXPECT_FALSE(game::GameConfig::Load(game::GameConfig::ShippedPath(), own, error)) << c.text;
        EXPECT_EQ(error.file, own.string()) << c.text;
        // An empty pointer in the table skips only this check; the refusal and the file name are
        // still tested.
        if (*c.pointer != 0) {
            EXPECT_EQ(error.pointer, c.pointer) << c.text << ": " << error.ToString();
        }
    }
}

}  // namespace
