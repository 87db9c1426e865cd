#pragma once

#include <string>
#include <string_view>

#include "app/Command.h"
#include "app/GameWindow.h"
#include "engine/runtime/Platform.h"

namespace app {

class LevelSession;

// `loolines try LEVEL`: one level file in the game window with the real objects, art and sound,
// for the person making it. R builds it again, N and P go to the next and previous level file of
// its folder, and saving the file rebuilds it.
class TryCommand : public Command {
public:
    static constexpr std::string_view kName = "try";
    static constexpr std::string_view kSynopsis = "LEVEL [--input SCRIPT] [--frames N] [--screenshot PATH] [--size WxH]";
    static constexpr std::string_view kSummary = "try a level file in the game window (R rebuild, N/P next/previous file)";
    static constexpr std::string_view kOptions =
        "  --input SCRIPT      drive the pointer from a script (as for 'loolines sim'), on a fixed 1/60 s clock\n"
        "  --frames N          quit after N frames\n"
        "  --screenshot PATH   after the last frame, save the window's picture as a PNG\n"
        "  --size WxH          open the window at this size (default 540x960)\n"
        "\nkeys: R builds the level again, N and P open the next and previous level file of its folder,\n"
        "Escape quits. Saving the level file builds it again; a broken save shows its fault on screen.\n";

    static constexpr engine::Key kNextKey = engine::KeyFor('n');
    static constexpr engine::Key kPreviousKey = engine::KeyFor('p');

    int Run(CommandLine& arguments) override;

    // Opens the level `steps` files away in the folder of the current one, skipping (with a
    // message) files that are not levels; stays put when none is.
    static void StepThroughFolder(LevelSession& session, int steps);

private:
    static void AnswerKeys(LevelSession& session);
};

}  // namespace app
