#pragma once

#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"

namespace engine {

// Where sound actually goes: SDL_mixer on a device, or the null back end that only keeps the
// state. Voices are positive ids that are never reused, so a stale id cannot reach a newer sound.
class AudioBackend {
public:
    static constexpr int kNoVoice = 0;

    virtual ~AudioBackend() = default;

    // Null when the file cannot be read.
    virtual std::shared_ptr<AudioClip> Load(const std::string& wavPath) = 0;
    // kNoVoice when the clip cannot be played (not one of this back end's clips, no free channel).
    // A voice started while paused starts paused.
    virtual int Play(const AudioClip& clip, bool loop, float gain) = 0;
    virtual void Stop(int voice) = 0;
    // A paused voice still counts as playing: it resumes where it was.
    virtual bool IsPlaying(int voice) const = 0;
    virtual void SetGain(int voice, float gain) = 0;
    virtual float Gain(int voice) const = 0;
    virtual void PauseAll(bool paused) = 0;
    // Game time passed; a back end without its own clock measures playback with it.
    virtual void Advance(float /*gameDeltaSeconds*/) {}
};

}  // namespace engine
