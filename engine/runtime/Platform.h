#pragma once

#include <vector>

#include "engine/math/Vec3.h"

namespace engine {

// The pointer as one frame sees it: screen pixels with the origin at the bottom left, and whether
// the primary button (first mouse button or first touch) went down and/or up during the frame.
struct PointerFrame {
    Vec3 position;
    bool wentDown = false;
    bool wentUp = false;
    bool held = false;
};

// A key as the platform reports it: a letter or a digit by its lowercase character, or Escape
// (which a phone's back button gives too). What a key does is the application's business; the
// game itself is played with the pointer alone.
enum class Key : char32_t { Escape = 0x1b };
constexpr Key KeyFor(char character) { return static_cast<Key>(static_cast<unsigned char>(character)); }

struct PlatformFrame {
    PointerFrame pointer;
    std::vector<bool> focusChanges;  // in order of occurrence: false lost, true regained
    std::vector<Key> keysPressed;    // in order; a key held down counts once, not per repeat
    bool quitRequested = false;
};

// Where a frame's input comes from: the SDL window, or a script in tests and the simulator.
class InputSource {
public:
    virtual ~InputSource() = default;
    virtual PlatformFrame Poll() = 0;
};

}  // namespace engine
