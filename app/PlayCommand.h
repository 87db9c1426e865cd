#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "app/Command.h"

namespace app {

// `loolines play`: the game in a window, frame after frame on real time, until the window is
// closed or the requested number of frames has run.
class PlayCommand : public Command {
public:
    static constexpr std::string_view kName = "play";
    static constexpr std::string_view kSynopsis = "[--frames N] [--screenshot PATH]";
    static constexpr std::string_view kSummary = "open the game window and play";
    static constexpr std::string_view kOptions =
        "  --frames N          quit after N frames\n"
        "  --screenshot PATH   after the last frame, save the window's picture as a PNG\n";

    int Run(CommandLine& arguments) override;

private:
    struct Options {
        std::optional<long> frames;
        std::optional<std::string> screenshot;
    };

    static Options Parse(CommandLine& arguments);
    static void Play(const Options& options);
};

}  // namespace app
