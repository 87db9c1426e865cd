#include "app/PlayCommand.h"

#include <iostream>

#include "app/IndexPlayer.h"
#include "game/content/GameArt.h"
#include "game/content/LevelFile.h"

namespace app {

// Checked before a window opens: a player left with nothing to play has no way out but to quit.
bool PlayCommand::AnyOpens(const std::vector<std::string>& levels, game::DataError& firstFault) {
    bool faultSeen = false;
    for (const std::string& level : levels) {
        game::DataError fault;
        if (game::LevelFile::Load(level, fault)) return true;
        if (!faultSeen) firstFault = fault;
        faultSeen = true;
    }
    return false;
}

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
    if (levels && !AnyOpens(*levels, error)) {
        error.message = "no level of the index can be opened (the first fault: " + error.ToString() + ")";
        error.file = index;
        error.pointer = "/levels";
        levels.reset();
    }
    if (!levels) {
        std::cerr << "loolines play: no levels to play: " << error.ToString() << '\n';
        return 2;
    }

    GameWindow window;
    IndexPlayer player(window.session(), std::move(*levels));
    player.Start();
    window.Run(options, [&player] { player.Update(); });
    return 0;
}

}  // namespace app
