#include "app/SessionInput.h"

#include "engine/render/Camera.h"

namespace app {

namespace {
// The script's clock: its `at` times are seconds since the level was built, one frame apart.
constexpr double kScriptFrameSeconds = 1.0 / 60.0;
}  // namespace

void SessionInput::SetScript(PointerScript script) {
    script.SetFramesPerSecond(60);
    script_ = std::move(script);
    Restart();
}

void SessionInput::Restart() {
    running_ = script_;
    frame_ = 0;
    pointer_.changes.clear();
    pointer_.held = false;
}

engine::PlatformFrame SessionInput::Poll() {
    engine::PlatformFrame frame = source_.Poll();
    keys_ = frame.keysPressed;
    if (running_) ApplyScript(frame);
    return frame;
}

void SessionInput::ApplyScript(engine::PlatformFrame& frame) {
    const PointerScript::Frame step = running_->Next(frame_, static_cast<double>(frame_) * kScriptFrameSeconds);
    ++frame_;
    if (step.position) pointer_.position = camera_.WorldToScreenPoint({step.position->x, step.position->y, 0.0f});
    pointer_.changes.clear();
    // A tap goes down and up in one frame and leaves nothing held.
    if (step.down) pointer_.Press(pointer_.position);
    if (step.up) pointer_.Release(pointer_.position);
    frame.pointer = pointer_;
    frame.focusChanges = step.focusChanges;
}

}  // namespace app
