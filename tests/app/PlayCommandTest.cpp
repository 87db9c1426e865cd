#include <SDL.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>
#include <chrono>

#include "app/GameWindow.h"
#include "app/LevelSession.h"
#include "app/PlayCommand.h"
#include "app/WholeGame.h"
#include "app/session/NamedObjects.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "app/sim/PointerScript.h"
#include "engine/core/Ref.h"
#include "engine/storage/DataFolderLock.h"
#include "engine/storage/SaveFile.h"
#include "engine/storage/Stores.h"
#include "game/level/Level.h"
#include "game/level/LevelIndexSaver.h"
#include "platform/headless/ScriptedInput.h"
#include "tests/support/Fixtures.h"
#include "tests/support/LoolinesBinary.h"

namespace {

namespace fs = std::filesystem;

using testing_support::kFixtures;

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

// A left click at the centre of a named interface object, as SDL delivers it to the window.
void ClickOn(app::GameWindow& window, app::WholeGame& game, const std::string& name) {
    const engine::GameObject* object = app::NamedObjects::Find(game.runtime().world(), name);
    ASSERT_NE(object, nullptr) << name;
    const engine::Vec2 centre = object->GetComponent<engine::RectTransform>()->screenRect().center();
    const auto drawable = window.window().drawableSize();
    const auto size = window.window().windowSize();
    const int x = static_cast<int>(centre.x * static_cast<float>(size.width) / static_cast<float>(drawable.width));
    const int y = static_cast<int>((static_cast<float>(drawable.height) - centre.y) * static_cast<float>(size.height) /
                                   static_cast<float>(drawable.height));
    for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
        SDL_Event event{};
        event.type = type;
        event.button.button = SDL_BUTTON_LEFT;
        event.button.x = x;
        event.button.y = y;
        SDL_PushEvent(&event);
    }
}

// The saved position (2) is past the end of the other set's two levels, so its first play wraps
// it to 0: on the shipped game's save file that would lose the player's progress.
TEST_F(PlayTest, AnotherLevelSetNeverWritesTheShippedProgress) {
    engine::SaveFile(folder_ / "data" / "save.json").SetInt(game::LevelIndexSaver::Level, 2);
    std::ofstream(folder_ / "config.json") << R"({"storePageUrl": "http://127.0.0.1:9/store"})";
    app::CommandLine arguments({"--offline", "--levels", Index(), "--config", (folder_ / "config.json").string()});
    app::GameWindow::Options options;
    const app::WholeGame::Start start = app::PlayCommand::Prepare(arguments, options);
    app::GameWindow window;
    app::WholeGame game(app::PlayCommand::BackEnds(window), start);
    // The desktop's web client answers on a worker thread: frames keep some real pace so that its
    // answers come in the launch they belong to, however busy the machine.
    const auto frames = [&game](int count) {
        for (int i = 0; i < count; ++i) {
            game.Frame(app::GameWindow::kFixedFrameSeconds);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    };
    frames(240);  // past the launch
    if (app::NamedObjects::Find(game.runtime().world(), "AdView/AdCloseButton") != nullptr) {
        ClickOn(window, game, "AdView/AdCloseButton");  // the app-open advert is up over the menu
        frames(30);
    }
    ClickOn(window, game, "PlayButton");
    frames(5);
    EXPECT_FALSE(game.runtime().world().FindObjectsOfType<game::Level>().empty());
    EXPECT_EQ(engine::Saves().GetInt(game::LevelIndexSaver::Level), 0);
    EXPECT_EQ(SavedLevel(), 2);
}

// A session script in the window: its player clicks through the real window's frames on the
// fixed clock, so the picture of the last frame is the one the script leads to.
TEST_F(PlayTest, ASessionScriptPlaysInTheWindowAndItsLastFrameIsSaved) {
    const auto shot = folder_ / "won.png";
    const auto won = Run("play --input '" + kFixtures + "session/won-then-lost.json' --frames 640 --screenshot '" +
                         shot.string() + "'");
    ASSERT_EQ(won.status, 0) << won.err;
    EXPECT_FALSE(fs::exists(folder_ / "data" / "first-frame-pictures"));  // a script leaves the data folder alone
    // The award window's fixed log line: it opens with the won panel, 1.5 s after the win.
    EXPECT_NE(won.err.find("Sao khong chay vay"), std::string::npos) << won.err;
    EXPECT_GT(fs::file_size(shot), 1000u);

    std::ofstream(folder_ / "bad.json") << R"({"actions": [{"at": 1, "slide": "MusicSlider"}]})";
    const auto bad = Run("play --input '" + (folder_ / "bad.json").string() + "' --frames 1");
    EXPECT_EQ(bad.status, 2);
    EXPECT_NE(bad.err.find("bad.json: /actions/0/value"), std::string::npos) << bad.err;
}

// This test holds the data folder as the first copy of the game would: the second is refused
// before it opens a window or touches a file of the folder, and starts once the first is gone.
TEST_F(PlayTest, ASecondCopyOnTheSameDataFolderIsRefusedAndTouchesNothing) {
    engine::SaveFile(folder_ / "data" / "save.json").SetInt(game::LevelIndexSaver::Level, 3);
    const std::string saved = testing_support::ReadAll(folder_ / "data" / "save.json");
    {
        const engine::DataFolderLock first(folder_ / "data");
        ASSERT_EQ(first.state(), engine::DataFolderLock::State::Held);
        const auto second = Run("play --offline --frames 30");
        EXPECT_EQ(second.status, 1);
        EXPECT_NE(second.err.find("the game is already running on the data folder"), std::string::npos) << second.err;
        EXPECT_NE(second.err.find("process " + std::to_string(::getpid()) + " has it in use"), std::string::npos)
            << second.err;
        EXPECT_EQ(testing_support::ReadAll(folder_ / "data" / "save.json"), saved);
        std::vector<std::string> entries;
        for (const auto& entry : fs::directory_iterator(folder_ / "data")) entries.push_back(entry.path().filename());
        std::sort(entries.begin(), entries.end());
        EXPECT_EQ(entries, (std::vector<std::string>{"instance.lock", "save.json"}));
    }
    const auto alone = Run("play --offline --frames 30");
    EXPECT_EQ(alone.status, 0) << alone.err;
    EXPECT_TRUE(fs::exists(folder_ / "data" / "loolines.log"));
    // What the first frame rasterised, for the next start to rasterise while its window opens.
    EXPECT_NE(testing_support::ReadAll(folder_ / "data" / "first-frame-pictures").find("/art/ui/title.svg\n"),
              std::string::npos);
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

    std::ofstream(folder_ / "levels" / "broken.json") << R"({ "levels": ["none.json", "index.json"] })";
    const auto broken = Run("play --frames 1 --levels '" + (folder_ / "levels" / "broken.json").string() + "'");
    EXPECT_EQ(broken.status, 2);
    // The game reads every level of its index before it starts: the first that cannot be read is said.
    EXPECT_NE(broken.err.find("none.json: (document): cannot be read"), std::string::npos) << broken.err;
}


// An X server of the test's own, so that SDL's video takes its X11 path; none where Xvfb is not
// installed.
class XServer {
public:
    XServer() {
        int ends[2];
        if (pipe(ends) != 0) return;
        pid_ = fork();
        if (pid_ == 0) {
            close(ends[0]);
            const std::string fd = std::to_string(ends[1]);
            execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "540x960x24", "-nolisten", "tcp",
                   static_cast<char*>(nullptr));
            _exit(127);
        }
        close(ends[1]);
        // The server writes the number and its newline apart, and dies if the second finds the
        // pipe closed: the whole line is read.
        std::string number;
        char c = 0;
        while (pid_ > 0 && read(ends[0], &c, 1) == 1 && c != '\n') number += c;
        close(ends[0]);
        if (c == '\n' && !number.empty()) display_ = ":" + number;
    }
    ~XServer() {
        if (pid_ <= 0) return;
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
    }
    XServer(const XServer&) = delete;
    XServer& operator=(const XServer&) = delete;

    const std::string& display() const { return display_; }

private:
    pid_t pid_ = -1;
    std::string display_;
};

// Without a session bus, libdbus would fork the game to run dbus-launch (and leave a bus running
// where it is installed) as SDL's video starts on X11; the game opens its window without one.
TEST_F(PlayTest, OnX11WithoutASessionBusNoBusIsLaunched) {
    const XServer server;
    if (server.display().empty()) GTEST_SKIP() << "no Xvfb to open a window on";
    const fs::path tools = folder_ / "tools";
    fs::create_directories(tools);
    const fs::path launched = folder_ / "launched";
    std::ofstream(tools / "dbus-launch") << "#!/bin/sh\necho \"$@\" >> '" << launched.string() << "'\nexit 1\n";
    fs::permissions(tools / "dbus-launch", fs::perms::owner_all);
    fs::create_directories(folder_ / "runtime");  // no bus at its usual place
    const std::string command = "env -u DBUS_SESSION_BUS_ADDRESS DISPLAY=" + server.display() +
                                " SDL_VIDEODRIVER=x11 XDG_RUNTIME_DIR='" + (folder_ / "runtime").string() + "' PATH='" +
                                tools.string() + ":" + std::getenv("PATH") + "' '" + LOOLINES_BINARY +
                                "' play --offline --frames 2 >/dev/null 2>'" + (folder_ / "err").string() + "'";
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << testing_support::ReadAll(folder_ / "err");
    EXPECT_FALSE(fs::exists(launched)) << testing_support::ReadAll(launched);
}

}  // namespace
