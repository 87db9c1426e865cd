/*
 * Keeps a tree of volume groups in decibels and multiplies the levels from a group up to the root
 * into one linear gain. Levels are set and read by exposed name, gains are asked for by group
 * name, and the two can differ: "Master" is exposed as "AllSounds".
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
const std::string kMaster = "Master";
}

AudioMixer::AudioMixer()
    : groups_{{kMaster, "", "AllSounds", 0.0f}, {"Music", kMaster, "Music", 0.0f}, {"Effects", kMaster, "Effects", 0.0f}} {}

float AudioMixer::DecibelsToGain(float decibels) {
    if (decibels <= kSilentDecibels) return 0.0f;
    return std::pow(10.0f, decibels / 20.0f);
}

bool AudioMixer::SetFloat(const std::string& exposedName, float decibels) {
    const int index = ExposedIndex(exposedName);
    // NaN would pass through std::clamp unchanged and spoil every gain computed from it.
    if (index < 0 || std::isnan(decibels)) return false;
    const float clamped = std::clamp(decibels, kSilentDecibels, kMaxDecibels);
    float& level = groups_[static_cast<std::size_t>(index)].decibels;
    const bool changed = clamped != level;
    level = clamped;
    // Raised even for an unchanged level, unlike levelsChanged, and after the store, so listeners
    // read the new value.
    parameterSet.Raise(exposedName, clamped);
    if (changed) levelsChanged.Raise();
    return true;
}

bool AudioMixer::GetFloat(const std::string& exposedName, float& decibels) const {
    const int index = ExposedIndex(exposedName);
    if (index < 0) return false;
    decibels = groups_[static_cast<std::size_t>(index)].decibels;
    return true;
}

float AudioMixer::GroupGain(const std::string& group) const {
    const Group* at = FindGroup(group);
    // An unknown group plays at the master level.
    if (at == nullptr) at = FindGroup(kMaster);
    float gain = 1.0f;
    for (; at != nullptr; at = at->parent.empty() ? nullptr : FindGroup(at->parent)) {
        // Multiplying gains adds decibels: -20 on Music under -20 on Master gives 0.1 * 0.1 =
        // 0.01.
        gain *= DecibelsToGain(at->decibels);
    }
    return gain;
}

bool AudioMixer::HasGroup(const std::string& group) const { return FindGroup(group) != nullptr; }

const AudioMixer::Group* AudioMixer::FindGroup(const std::string& name) const {
    auto it = std::find_if(groups_.begin(), groups_.end(), [&](const Group& g) { return g.name == name; });
    return it != groups_.end() ? &*it : nullptr;
}

int AudioMixer::ExposedIndex(const std::string& exposedName) const {
    for (std::size_t i = 0; i < groups_.size(); ++i) {
        if (groups_[i].exposedName == exposedName) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace engine
