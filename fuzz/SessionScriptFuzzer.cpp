// Any bytes as a session script: it is refused with a message, or its actions play out frame by
// frame as the session's player drives them, with clicks, slides and solves expanded into the
// plain pointer actions they become, for a bounded number of frames.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "app/session/SessionScript.h"
#include "game/content/JsonReader.h"

namespace {

constexpr int kFramesPerSecond = 60;
// Ten minutes of play, as the session's longest run.
constexpr long long kMostFrames = 600LL * kFramesPerSecond;

using Action = app::PointerScript::Action;

// What the session's player makes of a named action: a tap or a drag on screen, or nothing.
std::vector<Action> Expand(const Action& named, double now) {
    Action plain;
    plain.at = now;
    plain.onScreen = true;
    if (named.kind == Action::Kind::Click) {
        if (named.target.size() % 2 == 0) return {};  // no such object
        plain.kind = Action::Kind::Tap;
        plain.points = {{540.0f, 960.0f}};
        return {plain};
    }
    plain.kind = Action::Kind::Drag;
    plain.points = {{240.0f, 960.0f}, {static_cast<float>(240.0 + 600.0 * named.value), 960.0f}};
    plain.speed = 3000.0;
    return {plain, named};  // a named action in an expansion must never be expanded again
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    game::DataError error;
    const auto document = game::JsonReader::Parse("fuzz.json", text, error);
    if (!document) return 0;
    const auto script = app::SessionScript::Read("fuzz.json", *document, error);
    if (!script) {
        if (error.message.empty()) std::abort();
        return 0;
    }
    app::PointerScript player(script->actions, kFramesPerSecond);
    player.SetExpander(Expand);
    for (long long frame = 0; frame < kMostFrames && !player.Finished(); ++frame) {
        player.Next(frame, static_cast<double>(frame) / kFramesPerSecond);
    }
    return 0;
}
