#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"

namespace engine {

// The runtime's sound service: loads clips, plays voices through the mixer's groups, and holds
// the global audio pause. It starts on the null back end, so it works with no platform code;
// the app swaps in a device back end at start-up.
//
// Voice ids handed out here are the system's own and never reused; after a back-end swap the
// old ones read as not playing.
class AudioSystem {
public:
    AudioSystem();
    ~AudioSystem();
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    // Stops what plays and forgets loaded clips (they belong to the old back end); the global
    // pause carries over. Null means the null back end.
    void SetBackend(std::unique_ptr<AudioBackend> backend);
    AudioBackend& backend() { return *backend_; }

    AudioMixer& mixer() { return mixer_; }
    const AudioMixer& mixer() const { return mixer_; }

    // Pauses every voice, and starts new ones paused, until resumed.
    void SetPaused(bool paused);
    bool paused() const { return paused_; }
    // Raised with the new state whenever SetPaused changes it.
    Event<bool> pausedChanged;

    // Cached by path; null when the file cannot be loaded (a failure is not cached).
    std::shared_ptr<AudioClip> LoadClip(const std::string& path);

    // Plays at volume times the group's gain. The clip is resolved by path through this
    // system's cache, so a clip loaded by an earlier back end still plays. Returns
    // AudioBackend::kNoVoice when nothing could be started.
    int Play(const AudioClip& clip, bool loop, float volume, const std::string& group);
    void Stop(int voice);
    bool IsPlaying(int voice) const;
    void SetVolume(int voice, float volume);
    // The gain the back end plays the voice at; 0 when it is not playing.
    float VoiceGain(int voice) const;

    // Called by the runtime once per frame with the game time that passed.
    void Update(float gameDeltaSeconds);

    // What plays (paused voices included), for tests and the simulator.
    std::size_t PlayingCount() const;
    std::vector<std::string> PlayingClips() const;

private:
    struct Voice {
        int backendVoice = AudioBackend::kNoVoice;
        std::string clipPath;
        std::string group;
        float volume = 1.0f;
    };
    float GainOf(const Voice& voice) const;
    void ApplyGains();
    void StopAll();

    // Declared before the clips so that clips, which may hold back-end data, go first.
    std::unique_ptr<AudioBackend> backend_;
    std::map<std::string, std::shared_ptr<AudioClip>> clips_;
    AudioMixer mixer_;
    std::map<int, Voice> voices_;
    int nextVoice_ = 1;
    bool paused_ = false;
};

}  // namespace engine
