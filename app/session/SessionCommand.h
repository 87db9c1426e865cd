#pragma once

#include <string_view>

#include "app/Command.h"
#include "app/session/SessionRunner.h"
#include "game/scenes/GameSceneBuilder.h"

namespace app {

// `loolines session --input SCRIPT`: the whole game headless from the start-up scene, with the
// outside world and the player of a script; prints the JSON-lines session trace.
class SessionCommand : public Command {
public:
    static constexpr std::string_view kName = "session";
    static constexpr std::string_view kSynopsis = "--input SCRIPT [--seconds S] [--fps F] [--config FILE] [--size WxH]";
    static constexpr std::string_view kSummary = "run the whole game headless with a scripted world and player; print its trace";
    static constexpr std::string_view kOptions =
        "  --input SCRIPT      the session script (JSON: {\"world\": {...}, \"actions\": [...]})\n"
        "  --seconds S         run S seconds (default 30, at most 600)\n"
        "  --fps F             frames per second, 1 to 1000 (default 60)\n"
        "  --config FILE       configuration keys on top of the shipped assets/config.json\n"
        "  --size WxH          the screen the game lays itself out for, in pixels (default 540x960)\n";

    // As for `sim`: a trace is for reading, and a run of many frames a second is a long one.
    static constexpr long kMostFramesPerSecond = 1000;
    // Larger than any screen made, small enough that a mistyped size is caught.
    static constexpr int kLargestScreen = 16384;

    int Run(CommandLine& arguments) override;

    // The game booted with the session's scripted back ends and scene 0 built; a fault in the
    // game's content is kept in `fault`.
    static SessionRunner::Boot GameFromStart(const game::GameConfig& config, const game::GameSceneSettings& scene,
                                             std::optional<game::DataError>& fault);
};

}  // namespace app
