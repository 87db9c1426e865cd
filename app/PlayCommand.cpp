#include "app/PlayCommand.h"

#include <filesystem>

#include "app/GameLaunch.h"
#include "app/UsageError.h"
#include "app/WholeGame.h"
#include "engine/storage/Stores.h"

namespace app {

namespace {

bool SameFile(const std::string& a, const std::string& b) {
    std::error_code error;
    return std::filesystem::equivalent(a, b, error);
}

}  // namespace

int PlayCommand::Run(CommandLine& arguments) {
    GameWindow::Options options;
    const WholeGame::Start start = Prepare(arguments, options);
    GameWindow window(options.size);
    WholeGame game(window, start);
    window.Loop(options, start.script.has_value(), game.runtime(), [&game](float seconds) { game.Frame(seconds); },
                [&game] { return game.QuitAsked(); });
    return 0;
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
