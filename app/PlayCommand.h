#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/Command.h"
#include "app/GameWindow.h"
#include "app/WholeGame.h"

namespace app {

// `loolines play`: the whole game in a window from the start-up scene, with the desktop's back
// ends; or, with --input, a session script's world and player on a fixed clock, so that a
// script can take the same screenshot every time.
class PlayCommand : public Command {
public:
    static constexpr std::string_view kName = "play";
    static constexpr std::string_view kSynopsis =
        "[--offline] [--config FILE] [--levels INDEX] [--input SCRIPT] [--frames N] [--screenshot PATH] [--size WxH]";
    static constexpr std::string_view kSummary = "open the game window and play the whole game";
    static constexpr std::string_view kOptions =
        "  --offline           the network counts as unreachable\n"
        "  --config FILE       configuration keys on top of the shipped assets/config.json\n"
        "  --levels INDEX      play this index of levels (its progress is not kept)\n"
        "  --input SCRIPT      play a session script (its world and actions) on a fixed 1/60 s clock\n"
        "  --frames N          quit after N frames\n"
        "  --screenshot PATH   after the last frame, save the window's picture as a PNG\n"
        "  --size WxH          open the window at this size (default 540x960)\n";

    int Run(CommandLine& arguments) override;

    // Reads the arguments into what the game starts with and the window's options, and picks the
    // stores: the player's own, unless another level set or a script is played.
    static WholeGame::Start Prepare(CommandLine& arguments, GameWindow::Options& options);
};

}  // namespace app
