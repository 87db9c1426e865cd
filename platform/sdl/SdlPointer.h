#pragma once

#include <cstdint>

#include "engine/runtime/Platform.h"

union SDL_Event;

namespace platform {

// The primary pointer made from SDL's mouse and touch events: the left mouse button or the first
// finger, whichever goes down first, owns it until it is released. Positions are drawable pixels
// with the origin at the bottom left.
class SdlPointer {
public:
    // What it takes to turn event coordinates into drawable pixels: mouse events come in window
    // coordinates, which are smaller than the drawable on HiDPI screens; touches come normalised.
    struct Geometry {
        int windowWidth = 1;
        int windowHeight = 1;
        int drawableWidth = 1;
        int drawableHeight = 1;

        engine::Vec3 FromWindow(int x, int y) const;
        engine::Vec3 FromNormalised(float x, float y) const;
    };

    // Starts a new frame: the presses and releases of the last one are forgotten.
    void BeginFrame();
    void Handle(const SDL_Event& event, const Geometry& geometry);
    // Ends a press that will never see its release, such as when the app goes to the background
    // with a finger on the screen; otherwise the pointer would stay owned and ignore every touch.
    void Cancel();

    const engine::PointerFrame& frame() const { return frame_; }

private:
    enum class Owner { None, Mouse, Finger };

    void Press(Owner owner, const engine::Vec3& position);
    void Release(const engine::Vec3& position);

    engine::PointerFrame frame_;
    Owner owner_ = Owner::None;
    std::int64_t finger_ = 0;
};

}  // namespace platform
