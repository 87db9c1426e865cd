#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/LevelSession.h"
#include "app/TryCommand.h"
#include "app/sim/PointerScript.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/core/Ref.h"
#include "game/characters/Unit.h"
#include "game/content/GameArt.h"
#include "game/level/Level.h"
#include "game/level/Line.h"
#include "game/level/SpawnerLines.h"
#include "platform/headless/ScriptedInput.h"
#include "tests/support/Fixtures.h"

namespace {

namespace fs = std::filesystem;
using app::LevelSession;
using testing_support::kFixtures;

// The reload test edits this text by searching for "[-3, -5]" and "\"Female\" }", so the spacing
// matters: the first must match character 0 before anything else, the second only character 1, as
// the toilet's gender is followed by a comma.
const char* kTwoCharacters = R"({ "format": 1, "name": "Two doors",
  "units": [ { "at": [-3, -5], "gender": "Male" }, { "at": [3, -5], "gender": "Female" } ],
  "toilets": [ { "at": [-3, 5], "gender": "Male", "type": "Toilet" },
               { "at": [3, 5], "gender": "Female", "type": "Cabine" } ] })";

// Set before the session opens the sound device, which it does as it starts the music.
struct SilentAudioDriver {
    // The final 0 keeps a driver already set in the environment. As a base class of the fixture
    // this runs before the session_ member is constructed.
    SilentAudioDriver() { setenv("SDL_AUDIODRIVER", "dummy", 0); }
};

// A session on scripted input with no screen, and a fresh folder for level files.
class LevelSessionTest : public ::testing::Test, private SilentAudioDriver {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    // Test name and process id together keep tests that run in parallel out of each other's
    // folders. The name of a parameterised test contains a slash, so there may be a parent folder
    // to create as well.
    void SetUp() override {
        std::string name = testing::UnitTest::GetInstance()->current_test_info()->name();
        folder_ = fs::path(testing::TempDir()) / ("loolines-session-" + name + "-" + std::to_string(getpid()));
        fs::remove_all(folder_);
        fs::create_directories(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }

    // Writes a file and moves its modification time on by `secondsLater`, so that a save within
    // the file system's time resolution still reads as a change.
    std::string Write(const std::string& name, const std::string& text, int secondsLater = 0) {
        const fs::path path = folder_ / name;
        std::ofstream(path) << text;
        fs::last_write_time(path, fs::file_time_type::clock::now() + std::chrono::seconds(secondsLater));
        return path.string();
    }

    // ASSERT_FALSE returns from this helper only, so the calling test carries on after the failure
    // is recorded.
    void OpenOrFail(const std::string& path) {
        const auto error = session_.Open(path);
        ASSERT_FALSE(error) << error->ToString();
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) session_.Frame(kFrame);
    }

    // Costs one frame of session time, in which the queued key is consumed.
    void PressKey(engine::Key key) {
        engine::PlatformFrame frame;
        frame.keysPressed.push_back(key);
        input_.Queue(frame);
        session_.Frame(kFrame);
    }

    engine::Vec3 UnitAt(std::size_t index) { return session_.level()->Units()->at(index)->transform().position(); }

    // Counts the Line components at or below the spawner's object, so it follows what is in the
    // scene rather than what the characters hold.
    std::size_t LineCount() {
        return session_.scene().SpawnerLines()->gameObject().GetComponentsInChildren<game::Line>().size();
    }

    // Throws because gtest's ASSERT macros cannot be used in a function that returns a value;
    // gtest reports the exception as a failure of the test.
    static app::PointerScript Script(const std::string& name) {
        game::DataError error;
        auto script = app::PointerScript::Load(kFixtures + "input/" + name, error);
        if (!script) throw std::runtime_error(error.ToString());
        return *script;
    }

    fs::path folder_;
    // Must stay declared before session_, which is constructed with it and is destroyed first.
    platform::ScriptedInput input_;
    LevelSession session_{input_, nullptr};
};

struct OutcomeCase {
    // Names two fixtures at once: the level under levels/ and the pointer script of the same name
    // under input/.
    std::string level;
    LevelSession::Outcome outcome;
    std::string text;
};

class LevelSessionOutcome : public LevelSessionTest, public ::testing::WithParamInterface<OutcomeCase> {};

TEST_P(LevelSessionOutcome, AScriptedRunIsDecidedAndSaysHowItWent) {
    OpenOrFail(kFixtures + "levels/" + GetParam().level);
    session_.SetScript(Script(GetParam().level));
    // The cap of 600 frames is 10 s of play; a run still undecided by then fails the next check
    // instead of hanging.
    for (int frame = 0; frame < 600 && session_.outcome() == LevelSession::Outcome::Undecided; ++frame) Frames(1);
    EXPECT_EQ(session_.outcome(), GetParam().outcome);
    EXPECT_EQ(session_.status(), GetParam().text);
    Frames(30);
    // 30 frames of 1/60 s make 0.5 s, so the age counts from the end of the deciding frame, which
    // itself adds nothing.
    EXPECT_NEAR(session_.outcomeAge(), 0.5, 1e-6);
}

// The generated names are just "Win" and "Loss", and gtest wants them unique, so a second case
// with the same outcome needs another naming rule.
INSTANTIATE_TEST_SUITE_P(Cases, LevelSessionOutcome,
                         ::testing::Values(OutcomeCase{"two-characters.json", LevelSession::Outcome::Complete, "Level complete!"},
                                           OutcomeCase{"crossing.json", LevelSession::Outcome::Fail,
                                                       "Level lost \u2014 R to retry"}),
                         [](const auto& param) { return param.param.outcome == LevelSession::Outcome::Complete ? "Win" : "Loss"; });

TEST_F(LevelSessionTest, KeyRPutsTheCharactersBackAtTheirStartWithNoLines) {
    OpenOrFail(kFixtures + "levels/two-characters.json");
    session_.SetScript(Script("two-characters.json"));
    // Both lines drawn by 3.2 s; everyone is halfway along a second later.
    Frames(260);
    // It set out from y = -5, so it is more than 2 units along and a return to the start can be
    // told from never having moved.
    ASSERT_GT(UnitAt(0).y, -3.0f);
    ASSERT_EQ(LineCount(), 2u);
    const engine::Ref<game::Level> before = session_.level();

    PressKey(app::LevelSession::kRestartKey);
    // One more frame, so that the old level is gone by the time its Ref is checked.
    Frames(1);
    EXPECT_FALSE(before);
    EXPECT_EQ(LineCount(), 0u);
    EXPECT_FLOAT_EQ(UnitAt(0).x, -3.0f);
    EXPECT_FLOAT_EQ(UnitAt(0).y, -5.0f);
    EXPECT_FLOAT_EQ(UnitAt(1).y, -5.0f);
    EXPECT_FALSE(session_.level()->Units()->at(0)->PathAlreadyExist());
    EXPECT_EQ(session_.outcome(), LevelSession::Outcome::Undecided);

    // The script starts over with the fresh level, so the same run can be watched again.
    for (int frame = 0; frame < 600 && session_.outcome() == LevelSession::Outcome::Undecided; ++frame) Frames(1);
    EXPECT_EQ(session_.outcome(), LevelSession::Outcome::Complete);
}

TEST_F(LevelSessionTest, MusicLoopsThroughTheMusicGroup) {
    OpenOrFail(kFixtures + "levels/two-characters.json");
    Frames(2);
    const std::string music = game::GameArt::Standard(game::AssetsRoot()).music;
    // A missing music file is reported here by its path, not as a puzzling absence from the
    // playing clips below.
    ASSERT_TRUE(fs::exists(music)) << music;
    const auto playing = session_.runtime().audio().PlayingClips();
    EXPECT_NE(std::ranges::find(playing, music), playing.end());
    auto* source = session_.runtime().world().Find("Music")->GetComponent<engine::AudioSource>();
    ASSERT_NE(source, nullptr);
    EXPECT_TRUE(source->loop);
    EXPECT_GT(session_.runtime().audio().VoiceGain(source->voice()), 0.0f);
    // Silencing the group and not the source shows that the voice is routed through "Music": its
    // gain drops from above zero to exactly zero.
    session_.runtime().audio().mixer().SetFloat("Music", engine::AudioMixer::kSilentDecibels);
    EXPECT_EQ(session_.runtime().audio().VoiceGain(source->voice()), 0.0f);
}

TEST_F(LevelSessionTest, TheOldCopyDoesNotTouchTheNewOneInTheFrameItStillLives) {
    OpenOrFail(kFixtures + "levels/two-characters.json");
    Frames(2);
    session_.Rebuild();  // the new characters stand where the old ones still are
    Frames(3);
    // Old and new characters overlap for a moment; staying undecided shows that this was not taken
    // for a collision.
    EXPECT_EQ(session_.outcome(), LevelSession::Outcome::Undecided);
}

TEST_F(LevelSessionTest, ASavedFileIsBuiltAgainAndABrokenSaveKeepsTheLastGoodLevel) {
    const std::string path = Write("level.json", kTwoCharacters);
    OpenOrFail(path);
    session_.SetWatchingFile(true);
    Frames(40);
    engine::Ref<game::Level> first = session_.level();
    ASSERT_TRUE(first);

    // Both texts are 8 characters long, and the first match is the place of character 0, which
    // moves from x = -3 to x = -2.
    std::string moved = kTwoCharacters;
    moved.replace(moved.find("[-3, -5]"), 8, "[-2, -6]");
    Write("level.json", moved, 1);
    Frames(40);  // more than one poll
    EXPECT_FALSE(first);
    EXPECT_FLOAT_EQ(UnitAt(0).x, -2.0f);
    EXPECT_TRUE(session_.status().empty());

    const engine::Ref<game::Level> good = session_.level();
    std::string broken = moved;
    // The search includes the closing brace to hit character 1, but only the 8 characters of
    // "Female" with its quotes are replaced. The file remains valid JSON with one bad value, hence
    // the exact pointer in the message.
    broken.replace(broken.find("\"Female\" }"), 8, "\"Robot\"");
    Write("level.json", broken, 2);
    Frames(40);
    EXPECT_TRUE(good);
    EXPECT_EQ(session_.level(), good.Get());
    EXPECT_FLOAT_EQ(UnitAt(0).x, -2.0f);
    EXPECT_NE(session_.status().find("level.json: /units/1/gender: must be one of"), std::string::npos) << session_.status();

    // The offsets 1, 2 and 3 s give every save a later time than the one before. A good save also
    // has to clear the error text.
    Write("level.json", kTwoCharacters, 3);
    Frames(40);
    EXPECT_FALSE(good);
    EXPECT_FLOAT_EQ(UnitAt(0).x, -3.0f);
    EXPECT_TRUE(session_.status().empty());
}

TEST_F(LevelSessionTest, AFileThatCannotBeOpenedChangesNothing) {
    OpenOrFail(kFixtures + "levels/two-characters.json");
    const engine::Ref<game::Level> live = session_.level();
    const auto error = session_.Open(kFixtures + "levels/bad-gender.json");
    ASSERT_TRUE(error);
    EXPECT_EQ(error->pointer, "/units/1/gender");
    Frames(2);
    // The same level object lives on, so the failed Open did not even rebuild it.
    EXPECT_TRUE(live);
    EXPECT_EQ(session_.path(), kFixtures + "levels/two-characters.json");
}

TEST_F(LevelSessionTest, NextAndPreviousStepThroughTheFolderSkippingWhatIsNoLevel) {
    const std::string a = Write("a.json", kTwoCharacters);
    // Valid JSON in the shape of an index, so being parseable is not enough to count as a level.
    // It lies between a.json and c.json and has to be stepped over and named in the status.
    Write("b.json", R"({ "levels": ["a.json"] })");
    const std::string c = Write("c.json", kTwoCharacters);
    Write("index.json", R"({ "levels": ["a.json", "c.json"] })");
    Write("notes.txt", "not json at all");
    OpenOrFail(a);

    app::TryCommand::StepThroughFolder(session_, 1);
    EXPECT_EQ(fs::path(session_.path()).filename(), "c.json");
    EXPECT_NE(session_.status().find("b.json"), std::string::npos) << session_.status();
    app::TryCommand::StepThroughFolder(session_, 1);
    EXPECT_EQ(fs::path(session_.path()).filename(), "a.json");  // round past the end
    // Going back from a.json wraps to the end, past notes.txt and index.json, to c.json.
    app::TryCommand::StepThroughFolder(session_, -1);
    EXPECT_EQ(fs::path(session_.path()).filename(), "c.json");
}

TEST_F(LevelSessionTest, AFolderWithNoOtherLevelLeavesTheLevelAsItIs) {
    const std::string only = Write("only.json", kTwoCharacters);
    Write("broken.json", "{ \"format\": 1, ");
    OpenOrFail(only);
    const engine::Ref<game::Level> live = session_.level();
    // The search finds only a truncated file and must come back without reopening the current
    // level, which the live Ref would reveal.
    app::TryCommand::StepThroughFolder(session_, 1);
    Frames(1);
    EXPECT_TRUE(live);
    EXPECT_EQ(session_.path(), only);
    EXPECT_NE(session_.status().find("broken.json"), std::string::npos) << session_.status();
}

}  // namespace
