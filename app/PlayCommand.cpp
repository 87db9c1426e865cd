#include "app/PlayCommand.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>

#include "app/GameLaunch.h"
#include "app/UsageError.h"
#include "app/WholeGame.h"
#include "engine/log/Log.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/DataFolderLock.h"
#include "engine/storage/Stores.h"
#include "engine/storage/ThreadFileWriter.h"
#include "platform/desktop/DesktopNetwork.h"
#include "platform/sdl/SdlMixerBackend.h"
#include "platform/sdl/SdlOutsidePictures.h"

namespace app {

namespace {

// False as well when the paths cannot be compared, for instance because one is missing; Prepare
// then treats the levels as another set.
bool SameFile(const std::string& a, const std::string& b) {
    std::error_code error;
    return std::filesystem::equivalent(a, b, error);
}

// Two copies of the game on one data folder would write the same saves over each other, the
// last writer winning, so level advances would be lost. The second is refused before it opens a
// window, pointing the player back to the game already open; the first is not touched. (Letting
// it play on stores in memory would lose whatever the player did there, quietly.)
void RefuseASecondCopy(const engine::DataFolderLock& lock) {
    if (lock.state() == engine::DataFolderLock::State::InUse) {
        throw std::runtime_error("the game is already running on the data folder " + engine::DataFolder().string() +
                                 " (" + lock.problem() + "); close it first, or the two would overwrite each other's progress");
    }
    if (lock.state() == engine::DataFolderLock::State::Unavailable) {
        engine::Log::Error("no lock on the data folder ({0}); another copy of the game would not be noticed", lock.problem());
    }
}

}  // namespace

int PlayCommand::Run(CommandLine& arguments) {
    GameWindow::Options options;
    WholeGame::Start start = Prepare(arguments, options);
    std::optional<engine::DataFolderLock> lock;
    if (!start.script) RefuseASecondCopy(lock.emplace(engine::DataFolder()));
    // The levels and windows are read while the window opens.
    start.gameScene = game::GameSceneBuilder::LoadAhead(start.scene);
    // Store writes and their fsyncs never hold up a frame; they are on disk before the lock goes.
    engine::SetFileWriter(std::make_unique<engine::ThreadFileWriter>());
    const engine::FinishFileWritesOnExit finishWrites;
    // A script plays on stores of its own and leaves the player's data folder as it was.
    GameWindow window(options.size, start.script ? std::filesystem::path() : engine::DataFolder() / "first-frame-pictures");
    WholeGame game(BackEnds(window), start);
    window.Loop(options, start.script.has_value(), game.runtime(), [&game](float seconds) { game.Frame(seconds); },
                [&game] { return game.QuitAsked(); });
    return 0;
}

WholeGame::BackEnds PlayCommand::BackEnds(GameWindow& window) {
    return {window.window(), window.device(), std::make_unique<platform::SdlMixerBackend>(),
            // Adverts' pictures are rasterised on a worker: a costly one never holds up a frame.
            [](engine::MainThreadQueue& mainThread) { return std::make_unique<platform::SdlOutsidePictures>(mainThread); },
            [](engine::Network& network, engine::MainThreadQueue& mainThread, const game::GameConfig& config, bool offline) {
                platform::DesktopNetwork::Install(network, mainThread, config.limits, offline, config.version);
            }};
}

WholeGame::Start PlayCommand::Prepare(CommandLine& arguments, GameWindow::Options& options) {
    const bool offline = arguments.TakeFlag("--offline");
    const auto configFile = arguments.TakeValue("--config");
    auto levels = arguments.TakeValue("--levels");
    const auto input = arguments.TakeValue("--input");
    options = GameWindow::Options::Take(arguments, false);
    arguments.Finish();

    WholeGame::Start start;
    start.offline = offline;
    if (input) {
        game::DataError error;
        start.script = SessionScript::Load(*input, error);
        if (!start.script) throw UsageError(error.ToString());
        // An explicit --levels wins over the set the script names.
        if (!levels) levels = start.script->world.levels;
    }
    start.config = GameLaunch::Config(configFile);
    start.scene = GameLaunch::SceneSettings(start.config, levels);
    // The saved progress belongs to the shipped levels: another set plays on stores of its own,
    // so that trying a set of levels never overwrites a player's progress.
    if (!start.script && !SameFile(start.scene.levelIndex, GameLaunch::ShippedIndex())) engine::UseStoresInMemory();
    return start;
}

}  // namespace app
