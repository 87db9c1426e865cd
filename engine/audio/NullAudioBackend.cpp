#include "engine/audio/NullAudioBackend.h"

#include <map>
#include <mutex>
#include <string>

#include <iterator>

#include "engine/audio/WavHeader.h"

namespace engine {

namespace {
// Durations read once per file for the whole process: a search builds a level thousands of
// times, each with its own audio system, and opening every clip for it was a tenth of the cost.
std::mutex g_durationsGuard;
std::map<std::string, double> g_durations;
}  // namespace

std::shared_ptr<AudioClip> NullAudioBackend::Load(const std::string& wavPath) {
    {
        const std::lock_guard<std::mutex> lock(g_durationsGuard);
        if (const auto known = g_durations.find(wavPath); known != g_durations.end()) {
            return std::make_shared<AudioClip>(wavPath, known->second);
        }
    }
    auto header = WavHeader::Read(wavPath);
    if (!header) return nullptr;
    const std::lock_guard<std::mutex> lock(g_durationsGuard);
    g_durations.emplace(wavPath, header->duration());
    return std::make_shared<AudioClip>(wavPath, header->duration());
}

int NullAudioBackend::Play(const AudioClip& clip, bool loop, float gain) {
    // Without a length the voice would end on the first step; a looping one is accepted because
    // time never ends it.
    if (!loop && clip.duration() <= 0.0) return kNoVoice;
    const int voice = nextVoice_++;
    voices_[voice] = Voice{clip.duration(), loop, gain, 0.0};
    return voice;
}

void NullAudioBackend::Stop(int voice) { voices_.erase(voice); }

bool NullAudioBackend::IsPlaying(int voice) const { return Find(voice) != nullptr; }

void NullAudioBackend::SetGain(int voice, float gain) {
    auto it = voices_.find(voice);
    if (it != voices_.end()) it->second.gain = gain;
}

float NullAudioBackend::Gain(int voice) const {
    const Voice* found = Find(voice);
    return found != nullptr ? found->gain : 0.0f;
}

void NullAudioBackend::PauseAll(bool paused) { paused_ = paused; }

void NullAudioBackend::Advance(float gameDeltaSeconds) {
    if (paused_) return;
    for (auto it = voices_.begin(); it != voices_.end();) {
        Voice& voice = it->second;
        voice.played += gameDeltaSeconds;
        // A 1.0 s clip stepped by 0.4 s reads 0.4, 0.8, then 1.2, and ends on the third step.
        const bool ended = !voice.loop && voice.played >= voice.duration;
        it = ended ? voices_.erase(it) : std::next(it);
    }
}

double NullAudioBackend::PlayedSeconds(int voice) const {
    const Voice* found = Find(voice);
    return found != nullptr ? found->played : 0.0;
}

const NullAudioBackend::Voice* NullAudioBackend::Find(int voice) const {
    auto it = voices_.find(voice);
    return it != voices_.end() ? &it->second : nullptr;
}

}  // namespace engine
