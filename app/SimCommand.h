#pragma once

#include <string_view>

#include "app/Command.h"

namespace app {

// `loolines sim LEVEL --input SCRIPT`: one level headless with a scripted pointer; prints the
// JSON-lines trace of what happened.
class SimCommand : public Command {
public:
    static constexpr std::string_view kName = "sim";
    static constexpr std::string_view kSynopsis = "LEVEL --input SCRIPT [--seconds S] [--fps F] [--expect OUTCOME]";
    static constexpr std::string_view kSummary = "run a level headless with a scripted pointer and print its trace";
    static constexpr std::string_view kOptions =
        "  --input SCRIPT      the pointer script (JSON: {\"actions\": [...]})\n"
        "  --seconds S         run S seconds (default: 3 s after the outcome, at most 60 s)\n"
        "  --fps F             frames per second (default 60)\n"
        "  --expect OUTCOME    complete, fail or undecided; exit 3 when the outcome differs\n";

    int Run(CommandLine& arguments) override;
};

}  // namespace app
