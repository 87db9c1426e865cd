#pragma once

#include <deque>

#include "engine/runtime/Platform.h"

namespace platform {

// Input for tests and the simulator: each queued frame is handed out by one Poll. With nothing
// queued the pointer stays where it was and nothing goes down or up.
class ScriptedInput : public engine::InputSource {
public:
    void Queue(const engine::PlatformFrame& frame) { Push(frame); }
    // Convenience for the common cases.
    void MoveTo(const engine::Vec3& screen);
    void Press(const engine::Vec3& screen);
    void Release(const engine::Vec3& screen);
    void Tap(const engine::Vec3& screen);
    void SetFocus(bool hasFocus);

    engine::PlatformFrame Poll() override;
    bool Idle() const { return frames_.empty(); }

private:
    engine::PlatformFrame Next(const engine::Vec3& screen) const;
    void Push(const engine::PlatformFrame& frame);

    std::deque<engine::PlatformFrame> frames_;
    engine::PointerFrame last_;  // what the last Poll handed out
    engine::PointerFrame tail_;  // the pointer as the last queued frame leaves it
};

}  // namespace platform
