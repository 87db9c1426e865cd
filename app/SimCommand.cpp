#include "app/SimCommand.h"

#include <cstdio>
#include <iostream>
#include <limits>
#include <string>

#include "app/UsageError.h"
#include "app/sim/Simulation.h"
#include "engine/storage/Stores.h"
#include "engine/log/Log.h"
#include "game/content/LevelFile.h"

namespace app {

namespace {

// Bounds that keep a run short and its frame count small: a trace is for reading.
constexpr double kMostSeconds = 600.0;
constexpr long kMostFramesPerSecond = 1000;

}  // namespace

int SimCommand::Run(CommandLine& arguments) {
    // A tool plays on fresh stores of its own: a player's save can't change what it finds, nor it the save.
    engine::UseStoresInMemory();
    const auto input = arguments.TakeValue("--input");
    const auto seconds = arguments.TakeSeconds("--seconds", kMostSeconds);
    const auto fps = arguments.TakeInteger("--fps", 1, kMostFramesPerSecond);
    const auto expect = arguments.TakeValue("--expect");
    const auto operands = arguments.TakeOperands();
    arguments.Finish();
    if (operands.size() != 1) throw UsageError("takes exactly one LEVEL file");
    if (!input) throw UsageError("--input SCRIPT is required");
    if (expect && *expect != "complete" && *expect != "fail" && *expect != "undecided") {
        throw UsageError("--expect takes complete, fail or undecided");
    }
    Simulation::Settings settings;
    if (fps) settings.framesPerSecond = static_cast<int>(*fps);
    if (seconds) settings.seconds = *seconds;

    game::DataError error;
    const auto level = game::LevelFile::Load(operands.front(), error);
    const auto script = level ? PointerScript::Load(*input, error) : std::nullopt;
    if (!level || !script) {
        std::cerr << "loolines sim: " << error.ToString() << '\n';
        return 2;
    }
    // The trace carries every log line; standard error stays for the command's own messages.
    engine::Log::SetStandardErrorEnabled(false);
    TraceWriter trace(stdout);
    const Simulation::Result result = Simulation::Run(*level, *script, settings, trace);
    std::fflush(stdout);
    return expect && *expect != result.outcome ? 3 : 0;
}

}  // namespace app
