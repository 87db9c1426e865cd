#pragma once

namespace game {

// The audio mixer's exposed parameters, and the one formula from a channel's switch and slider
// to its level: on, value x 80 - 80 dB (0 gives -80, 1 gives 0); off, -80 dB.
struct MixerConstants {
    static constexpr const char* Effects = "Effects";
    static constexpr const char* Music = "Music";
    static constexpr const char* AllSounds = "AllSounds";

    static constexpr float kOffDecibels = -80.0f;
    static constexpr float Decibels(float value) { return value * 80.0f - 80.0f; }
    static constexpr float Decibels(bool on, float value) { return on ? Decibels(value) : kOffDecibels; }
};

}  // namespace game
