#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/Command.h"
#include "app/GameWindow.h"
#include "game/content/JsonReader.h"

namespace app {

// `loolines play`: the game in a window. Until the game has its own menus, it plays the levels of
// the shipped index one after another from the saved position (see IndexPlayer), until the
// window is closed or the requested number of frames has run.
class PlayCommand : public Command {
public:
    static constexpr std::string_view kName = "play";
    static constexpr std::string_view kSynopsis = "[--levels INDEX] [--input SCRIPT] [--frames N] [--screenshot PATH]";
    static constexpr std::string_view kSummary = "open the game window and play";
    static constexpr std::string_view kOptions = "  --levels INDEX      play this index of levels (default: the shipped one)\n"
                                                 "  --input SCRIPT      drive the pointer from a script, started again with each level\n"
                                                 "  --frames N          quit after N frames\n"
                                                 "  --screenshot PATH   after the last frame, save the window's picture as a PNG\n";

    int Run(CommandLine& arguments) override;

    // The shipped index: levels/index.json in the assets folder.
    static std::string ShippedIndex();

private:
    // Whether at least one of the levels opens; if none does, the first one's fault.
    static bool AnyOpens(const std::vector<std::string>& levels, game::DataError& firstFault);
};

}  // namespace app
