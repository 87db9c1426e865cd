/*
 * Queues pointer and focus frames for Poll to hand out in order. Two pointer states are kept
 * because a script may be queued far ahead: tail_ is where the queue ends and new frames build on
 * it, while last_ is what the game has seen and idle polls repeat it.
 */
#include "platform/headless/ScriptedInput.h"

namespace platform {

engine::PlatformFrame ScriptedInput::Next(const engine::Vec3& screen) const {
    engine::PlatformFrame frame;
    frame.pointer.position = screen;
    // Carries the held state over, so a MoveTo queued after a Press keeps what that Press left.
    frame.pointer.held = tail_.held;
    return frame;
}

void ScriptedInput::MoveTo(const engine::Vec3& screen) { Push(Next(screen)); }

void ScriptedInput::Press(const engine::Vec3& screen) {
    auto frame = Next(screen);
    frame.pointer.Press(screen);
    Push(frame);
}

void ScriptedInput::Release(const engine::Vec3& screen) {
    auto frame = Next(screen);
    frame.pointer.Release(screen);
    Push(frame);
}

void ScriptedInput::Tap(const engine::Vec3& screen) {
    auto frame = Next(screen);
    frame.pointer.Tap(screen);
    Push(frame);
}

void ScriptedInput::SetFocus(bool hasFocus) {
    engine::PlatformFrame frame;
    frame.pointer = tail_;
    // The copied tail may still hold a press or release, which this frame would otherwise report a
    // second time.
    frame.pointer.changes.clear();
    frame.focusChanges.push_back(hasFocus);
    Push(frame);
}

void ScriptedInput::Push(const engine::PlatformFrame& frame) {
    tail_ = frame.pointer;
    frames_.push_back(frame);
}

engine::PlatformFrame ScriptedInput::Poll() {
    if (frames_.empty()) {
        engine::PlatformFrame idle;
        idle.pointer = last_;
        // Without this, each idle poll would repeat the last frame's presses and releases.
        idle.pointer.changes.clear();
        return idle;
    }
    engine::PlatformFrame frame = frames_.front();
    frames_.pop_front();
    last_ = frame.pointer;
    return frame;
}

}  // namespace platform
