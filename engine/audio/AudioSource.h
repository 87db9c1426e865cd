#pragma once

#include <memory>
#include <string>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"

namespace engine {

// Plays one clip at a time through a mixer group of the runtime's audio system. It plays only
// while active and enabled: disabling (or destroying) it stops the sound, and with playOnAwake
// it starts each time it is enabled.
class AudioSource : public Behaviour {
public:
    std::shared_ptr<AudioClip> clip;
    bool loop = false;
    float volume = 1.0f;  // 0..1, follows at once while playing
    std::string mixerGroup = "Effects";
    bool playOnAwake = false;

    // From the start, restarting if it already plays. Does nothing without a clip or while the
    // source is not active and enabled.
    void Play();
    void Stop();
    // True from Play until the clip ends (a looping one never does) or is stopped; a sound held
    // by the global audio pause still counts as playing.
    bool isPlaying() const;
    // The audio system's voice of the last sound started; AudioBackend::kNoVoice when stopped.
    int voice() const { return voice_; }

    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

private:
    int voice_ = AudioBackend::kNoVoice;
    float playingVolume_ = 1.0f;
};

}  // namespace engine
