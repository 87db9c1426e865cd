#pragma once

#include <vector>

#include "engine/render/Sprite.h"

namespace engine {

// A flip-book: frames shown one after the other at a fixed rate; at the end it starts over
// (loop) or holds the last frame.
struct AnimationClip {
    std::vector<Sprite> frames;
    float framesPerSecond = 8.0f;
    bool loop = true;

    // The frame shown after the clip has run for the given time; -1 for a clip without frames.
    int FrameAt(double seconds) const;
};

}  // namespace engine
