#pragma once

#include <optional>
#include <vector>

#include "app/sim/PointerScript.h"
#include "engine/runtime/Platform.h"

namespace engine {
class Camera;
}

namespace app {

// The input a level session runs on: the window's (or a test's) frames, with the keys of each
// frame kept for the session to answer. With a script, the pointer and focus come from the
// script instead, frame by frame from the last restart, mapped from world to screen through the
// scene's camera; quitting and keys still come from the window.
class SessionInput : public engine::InputSource {
public:
    SessionInput(engine::InputSource& source, const engine::Camera& camera) : source_(source), camera_(camera) {}

    void SetScript(PointerScript script);
    bool scripted() const { return script_.has_value(); }
    // The script starts over from its first action, as at frame 0 of a freshly built level.
    void Restart();

    engine::PlatformFrame Poll() override;
    // The keys pressed in the frame of the last Poll.
    const std::vector<engine::Key>& keysPressed() const { return keys_; }

private:
    void ApplyScript(engine::PlatformFrame& frame);

    engine::InputSource& source_;
    const engine::Camera& camera_;
    std::optional<PointerScript> script_;
    std::optional<PointerScript> running_;
    long long frame_ = 0;
    engine::PointerFrame pointer_;
    std::vector<engine::Key> keys_;
};

}  // namespace app
