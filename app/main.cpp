#include "app/CheckCommand.h"
#include "app/Launcher.h"
#include "app/PlayCommand.h"
#include "app/SheetCommand.h"
#include "app/SidesCommand.h"
#include "app/SimCommand.h"
#include "app/SolveCommand.h"
#include "app/TryCommand.h"
#include "app/session/SessionCommand.h"
#include "game/content/GameDataFolder.h"

namespace {

// Every subcommand, in the order --help lists them.
constexpr app::CommandEntry kCommands[] = {
    app::CommandEntry::Of<app::PlayCommand>(),
    app::CommandEntry::Of<app::TryCommand>(),
    app::CommandEntry::Of<app::SimCommand>(),
    app::CommandEntry::Of<app::CheckCommand>(),
    app::CommandEntry::Of<app::SolveCommand>(),
    app::CommandEntry::Of<app::SidesCommand>(),
    app::CommandEntry::Of<app::SessionCommand>(),
    app::CommandEntry::Of<app::SheetCommand>(),
};

}  // namespace

int main(int argc, char** argv) {
    // Done ahead of the launcher, so it is settled before any subcommand runs.
    game::UseGameDataFolder();
    return app::Launcher(kCommands).Run(argc, argv);
}
