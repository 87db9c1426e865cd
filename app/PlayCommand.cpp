#include "app/PlayCommand.h"

#include <filesystem>
#include <iostream>

#include "app/IndexPlayer.h"
#include "engine/storage/Stores.h"
#include "game/content/GameArt.h"
#include "game/content/LevelFile.h"

namespace app {

std::string PlayCommand::ShippedIndex() { return (game::AssetsRoot() / "levels" / "index.json").string(); }

int PlayCommand::Run(CommandLine& arguments) {
    const std::string index = arguments.TakeValue("--levels").value_or(ShippedIndex());
    const GameWindow::Options options = GameWindow::Options::Take(arguments);
    arguments.Finish();
    game::DataError error;
    auto levels = game::LevelFile::LoadIndex(index, error);
    if (levels && levels->empty()) {
        error = {index, "/levels", "lists no level"};
        levels.reset();
    }
    if (!levels) {
        std::cerr << "loolines play: no levels to play: " << error.ToString() << '\n';
        return 2;
    }

    // The saved position belongs to the shipped levels: another set plays from its first level on
    // stores of its own, so that trying a set of levels never overwrites a player's progress.
    if (std::filesystem::weakly_canonical(index) != std::filesystem::weakly_canonical(ShippedIndex())) engine::UseStoresInMemory();

    GameWindow window;
    IndexPlayer player(window.session(), std::move(*levels));
    player.Start();
    window.Run(options, [&player] { player.Update(); });
    return 0;
}

}  // namespace app
