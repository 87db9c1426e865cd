// Any bytes as the simulator's input script: it is refused with a message, or it plays out frame
// by frame as the simulator would drive it, for a bounded number of frames.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "app/sim/PointerScript.h"
#include "game/content/JsonReader.h"

namespace {

constexpr int kFramesPerSecond = 60;
// A minute of play, as the simulator's longest run.
constexpr long long kMostFrames = 60LL * kFramesPerSecond;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    game::DataError error;
    const auto document = game::JsonReader::Parse("fuzz.json", text, error);
    if (!document) return 0;
    auto script = app::PointerScript::Read("fuzz.json", *document, error);
    if (!script) {
        if (error.message.empty()) std::abort();
        return 0;
    }
    script->SetFramesPerSecond(kFramesPerSecond);
    for (long long frame = 0; frame < kMostFrames && !script->Finished(); ++frame) {
        script->Next(frame, static_cast<double>(frame) / kFramesPerSecond);
    }
    return 0;
}
