#pragma once

#include <vector>

#include "engine/math/Vec3.h"

namespace engine {

// One press or release of the primary button (first mouse button or first touch), where it
// happened.
struct PointerChange {
    enum class Kind { Down, Up };
    Kind kind = Kind::Down;
    Vec3 position;
};

// The pointer as one frame sees it: screen pixels with the origin at the bottom left, and the
// presses and releases of the frame in the order they happened. A quick re-tap or a second
// finger can release and press again between two frames; merged into flags, the press would
// come first and the old press would never end.
struct PointerFrame {
    Vec3 position;  // where the pointer is at the end of the frame
    std::vector<PointerChange> changes;
    bool held = false;

    bool wentDown() const { return Has(PointerChange::Kind::Down); }
    bool wentUp() const { return Has(PointerChange::Kind::Up); }

    // Each records a change at `at` and moves the pointer there.
    void Press(const Vec3& at) { Record(PointerChange::Kind::Down, at, true); }
    void Release(const Vec3& at) { Record(PointerChange::Kind::Up, at, false); }
    void Tap(const Vec3& at) {
        Press(at);
        Release(at);
    }

private:
    bool Has(PointerChange::Kind kind) const {
        for (const PointerChange& change : changes) {
            if (change.kind == kind) return true;
        }
        return false;
    }
    void Record(PointerChange::Kind kind, const Vec3& at, bool nowHeld) {
        changes.push_back({kind, at});
        position = at;
        held = nowHeld;
    }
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
