#pragma once

#include <map>

#include "engine/audio/AudioBackend.h"

namespace engine {

// Plays nothing and keeps everything a device would: which voices play, at what gain, and for
// how long they have played on game time, so that a non-looping voice ends after its clip's
// duration. Used headless (tests, the simulator) and when no audio device opens.
class NullAudioBackend : public AudioBackend {
public:
    // Reads only the WAV header: the duration is all a voice here needs.
    std::shared_ptr<AudioClip> Load(const std::string& wavPath) override;
    int Play(const AudioClip& clip, bool loop, float gain) override;
    void Stop(int voice) override;
    bool IsPlaying(int voice) const override;
    void SetGain(int voice, float gain) override;
    float Gain(int voice) const override;
    void PauseAll(bool paused) override;
    void Advance(float gameDeltaSeconds) override;

    // Game time the voice has played (paused time excluded); 0 for a voice that is not playing.
    double PlayedSeconds(int voice) const;

private:
    struct Voice {
        double duration = 0.0;
        bool loop = false;
        float gain = 1.0f;
        double played = 0.0;
    };
    const Voice* Find(int voice) const;

    std::map<int, Voice> voices_;
    int nextVoice_ = 1;
    bool paused_ = false;
};

}  // namespace engine
