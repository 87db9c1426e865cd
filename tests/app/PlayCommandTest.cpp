#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "app/IndexPlayer.h"
#include "app/LevelSession.h"
#include "app/sim/PointerScript.h"
#include "engine/core/Ref.h"
#include "engine/storage/SaveFile.h"
#include "engine/storage/Stores.h"
#include "game/level/Level.h"
#include "game/level/LevelIndexSaver.h"
#include "platform/headless/ScriptedInput.h"
#include "tests/support/LoolinesBinary.h"

namespace {

namespace fs = std::filesystem;

const std::string kFixtures = std::string(LOOLINES_SOURCE_DIR) + "/tests/fixtures/";

const char* kTwoDoors = R"({ "format": 1, "name": "NAME",
  "units": [ { "at": [-3, -5], "gender": "Male" }, { "at": [3, -5], "gender": "Female" } ],
  "toilets": [ { "at": [-3, 5], "gender": "Male", "type": "Toilet" },
               { "at": [3, 5], "gender": "Female", "type": "Cabine" } ] })";

// Two levels of the same layout, so that one script wins both, in an index of their own; and a
// data folder of its own for the saved position, restored afterwards.
class PlayTest : public testing_support::LoolinesBinary {
protected:
    void SetUp() override {
        LoolinesBinary::SetUp();
        if (const char* data = std::getenv("LOOLINES_DATA_DIR")) keptDataFolder_ = data;
        setenv("LOOLINES_DATA_DIR", (folder_ / "data").c_str(), 1);
        engine::ResetStoresForTests();
        fs::create_directories(folder_ / "levels");
        for (const char* name : {"first", "second"}) {
            std::string text = kTwoDoors;
            text.replace(text.find("NAME"), 4, name);
            std::ofstream(folder_ / "levels" / (std::string(name) + ".json")) << text;
        }
        std::ofstream(folder_ / "levels" / "index.json") << R"({ "levels": ["first.json", "second.json"] })";
    }
    void TearDown() override {
        if (keptDataFolder_) {
            setenv("LOOLINES_DATA_DIR", keptDataFolder_->c_str(), 1);
        } else {
            unsetenv("LOOLINES_DATA_DIR");
        }
        engine::ResetStoresForTests();
        LoolinesBinary::TearDown();
    }

    std::string Index() const { return (folder_ / "levels" / "index.json").string(); }
    int SavedLevel() const { return engine::SaveFile(folder_ / "data" / "save.json").GetInt(game::LevelIndexSaver::Level, -1); }

    testing_support::Outcome Play(long frames) const {
        return Run("play --levels '" + Index() + "' --input '" + kFixtures + "input/two-characters.json' --frames " +
                   std::to_string(frames));
    }

    std::optional<std::string> keptDataFolder_;
};

// The script wins a level at about 5.1 s; the next one is built 1.5 s later, at about 6.6 s.
constexpr long kPastTheFirstWin = 420;

TEST_F(PlayTest, AnotherLevelSetMovesOnAfterAWinWithoutTouchingTheShippedProgress) {
    engine::SaveFile(folder_ / "data" / "save.json").SetInt(game::LevelIndexSaver::Level, 5);
    const auto run = Play(kPastTheFirstWin);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(SavedLevel(), 5);
    const auto opened = run.err.find("Level 1 of 2");
    ASSERT_NE(opened, std::string::npos) << run.err;
    EXPECT_NE(run.err.find("Level 2 of 2", opened), std::string::npos) << run.err;
}

TEST_F(PlayTest, AnIndexThatCannotBeReadExitsTwoAndSaysWhy) {
    const auto missing = Run("play --frames 1 --levels '" + (folder_ / "none.json").string() + "'");
    EXPECT_EQ(missing.status, 2);
    EXPECT_NE(missing.err.find("no levels to play"), std::string::npos) << missing.err;
    EXPECT_NE(missing.err.find("none.json"), std::string::npos) << missing.err;

    std::ofstream(folder_ / "levels" / "empty.json") << R"({ "levels": [] })";
    const auto empty = Run("play --frames 1 --levels '" + (folder_ / "levels" / "empty.json").string() + "'");
    EXPECT_EQ(empty.status, 2);
    EXPECT_NE(empty.err.find("empty.json: /levels: lists no level"), std::string::npos) << empty.err;
}

// The player in-process, on scripted input, for what a binary run cannot show directly: the
// second level is one that the crossing script loses.
class IndexPlayerTest : public PlayTest {
protected:
    void SetUp() override {
        PlayTest::SetUp();
        session_.emplace(input_, nullptr);
        player_.emplace(*session_, std::vector<std::string>{(folder_ / "levels" / "first.json").string(),
                                                            kFixtures + "levels/crossing.json"});
    }
    void TearDown() override {
        player_.reset();
        session_.reset();
        PlayTest::TearDown();
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            session_->Frame(1.0f / 60.0f);
            player_->Update();
        }
    }

    platform::ScriptedInput input_;
    std::optional<app::LevelSession> session_;
    std::optional<app::IndexPlayer> player_;
};

TEST_F(IndexPlayerTest, TheSavedPositionIsClampedIntoTheIndex) {
    game::LevelIndexSaver::SaveLevel(7);
    player_->Start();
    EXPECT_EQ(player_->position(), 1);
    game::LevelIndexSaver::SaveLevel(-3);
    player_->Start();
    EXPECT_EQ(player_->position(), 0);
}

TEST_F(IndexPlayerTest, ALossBuildsTheSameLevelAgainAfterASecond) {
    game::LevelIndexSaver::SaveLevel(1);
    player_->Start();
    game::DataError error;
    session_->SetScript(*app::PointerScript::Load(kFixtures + "input/crossing.json", error));
    for (int frame = 0; frame < 600 && session_->outcome() == app::LevelSession::Outcome::Undecided; ++frame) Frames(1);
    ASSERT_EQ(session_->outcome(), app::LevelSession::Outcome::Fail);
    const engine::Ref<game::Level> lost = session_->level();

    Frames(54);  // 0.9 s
    EXPECT_TRUE(lost);
    Frames(9);
    EXPECT_FALSE(lost);
    EXPECT_EQ(session_->outcome(), app::LevelSession::Outcome::Undecided);
    EXPECT_EQ(player_->position(), 1);
    EXPECT_EQ(SavedLevel(), 1);
}

}  // namespace
