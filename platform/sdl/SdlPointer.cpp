#include "platform/sdl/SdlPointer.h"

#include "platform/sdl/SdlLibraries.h"

namespace platform {

// In a 400 by 300 window on an 800 by 600 drawable, row 0 gives y 599 and row 299 gives y 1. The
// window sizes are divisors and must not be zero.
engine::Vec3 SdlPointer::Geometry::FromWindow(int x, int y) const {
    // Window coordinates name a pixel; its centre is the point, so that the top and bottom rows
    // map symmetrically into the drawable.
    const float scaleX = static_cast<float>(drawableWidth) / static_cast<float>(windowWidth);
    const float scaleY = static_cast<float>(drawableHeight) / static_cast<float>(windowHeight);
    const float px = (static_cast<float>(x) + 0.5f) * scaleX;
    const float py = (static_cast<float>(y) + 0.5f) * scaleY;
    return {px, static_cast<float>(drawableHeight) - py, 0.0f};
}

// Touch y grows downwards from 0 to 1, so 0.25 on a drawable 600 high becomes 450.
engine::Vec3 SdlPointer::Geometry::FromNormalised(float x, float y) const {
    return {x * static_cast<float>(drawableWidth), (1.0f - y) * static_cast<float>(drawableHeight), 0.0f};
}

// Position and owner carry over, so a press held across frames stays held.
void SdlPointer::BeginFrame() { frame_.changes.clear(); }

void SdlPointer::Handle(const SDL_Event& event, const Geometry& geometry) {
    switch (event.type) {
        case SDL_MOUSEMOTION:
            // SDL repeats every touch as mouse events; the finger events already count.
            if (event.motion.which == SDL_TOUCH_MOUSEID || owner_ == Owner::Finger) return;
            frame_.position = geometry.FromWindow(event.motion.x, event.motion.y);
            return;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) return;
            if (owner_ == Owner::None) Press(Owner::Mouse, geometry.FromWindow(event.button.x, event.button.y));
            return;
        case SDL_MOUSEBUTTONUP:
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) return;
            // An up whose down was ignored, because a finger held the pointer, changes nothing.
            if (owner_ == Owner::Mouse) Release(geometry.FromWindow(event.button.x, event.button.y));
            return;
        case SDL_FINGERDOWN:
            // Likewise, touches that SDL makes up from the mouse are the mouse's.
            if (event.tfinger.touchId == SDL_MOUSE_TOUCHID || owner_ != Owner::None) return;
            finger_ = event.tfinger.fingerId;
            Press(Owner::Finger, geometry.FromNormalised(event.tfinger.x, event.tfinger.y));
            return;
        case SDL_FINGERMOTION:
            // finger_ keeps its last value after a release, so the owner is checked as well as the
            // id.
            if (owner_ == Owner::Finger && event.tfinger.fingerId == finger_) {
                frame_.position = geometry.FromNormalised(event.tfinger.x, event.tfinger.y);
            }
            return;
        case SDL_FINGERUP:
            if (owner_ == Owner::Finger && event.tfinger.fingerId == finger_) {
                Release(geometry.FromNormalised(event.tfinger.x, event.tfinger.y));
            }
            return;
        default:
            return;
    }
}

void SdlPointer::Cancel() {
    // No event supplies a position here, so the last known one is used.
    if (owner_ != Owner::None) Release(frame_.position);
}

void SdlPointer::Press(Owner owner, const engine::Vec3& position) {
    owner_ = owner;
    frame_.Press(position);
}

void SdlPointer::Release(const engine::Vec3& position) {
    owner_ = Owner::None;
    frame_.Release(position);
}

}  // namespace platform
