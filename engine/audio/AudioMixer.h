#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"

namespace engine {

// The mixer's groups as a tree, "Music" and "Effects" under "Master", each with a level in
// decibels set through its exposed parameter ("AllSounds", "Music", "Effects").
// 0 dB is full level, -80 dB and below is silence; levels are kept within [-80, +20] dB.
class AudioMixer {
public:
    static constexpr float kSilentDecibels = -80.0f;
    static constexpr float kMaxDecibels = 20.0f;

    AudioMixer();

    // 10^(dB/20), and exactly 0 at or below -80 dB.
    static float DecibelsToGain(float decibels);

    // False for an unknown parameter name or a value that is not a number.
    bool SetFloat(const std::string& exposedName, float decibels);
    bool GetFloat(const std::string& exposedName, float& decibels) const;

    // The group's own gain times that of every group above it. A group name the mixer does not
    // know routes straight to Master, so that it still follows the master level.
    float GroupGain(const std::string& group) const;
    bool HasGroup(const std::string& group) const;

    // Raised after a level changes, so that what is playing follows at once.
    Event<> levelsChanged;
    // Raised for every accepted SetFloat, changed or not, with the parameter and the level kept.
    Event<const std::string&, float> parameterSet;

private:
    struct Group {
        std::string name;
        std::string parent;  // empty for the root
        std::string exposedName;
        float decibels = 0.0f;
    };
    const Group* FindGroup(const std::string& name) const;
    // Index into groups_, or -1.
    int ExposedIndex(const std::string& exposedName) const;

    std::vector<Group> groups_;
};

}  // namespace engine
