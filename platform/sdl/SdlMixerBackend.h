#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/NullAudioBackend.h"

namespace platform {

struct SdlMixerDevice;

// Sound through SDL_mixer. The device opens on first use, not at construction, so that a run
// that never makes a sound never touches the sound card. When it cannot open (no sound card,
// no audio driver) every call goes to a null back end instead, which keeps the same state.
class SdlMixerBackend : public engine::AudioBackend {
public:
    enum class DeviceState { NotOpened, Open, Unavailable };

    SdlMixerBackend();
    ~SdlMixerBackend() override;
    SdlMixerBackend(const SdlMixerBackend&) = delete;
    SdlMixerBackend& operator=(const SdlMixerBackend&) = delete;

    std::shared_ptr<engine::AudioClip> Load(const std::string& wavPath) override;
    int Play(const engine::AudioClip& clip, bool loop, float gain) override;
    void Stop(int voice) override;
    bool IsPlaying(int voice) const override;
    void SetGain(int voice, float gain) override;
    float Gain(int voice) const override;
    void PauseAll(bool paused) override;
    void Advance(float gameDeltaSeconds) override;

    DeviceState deviceState() const { return state_; }
    // Why the device did not open (SDL's message), for the log.
    const std::string& deviceError() const { return deviceError_; }

private:
    bool OpenDevice();  // false once the device is known to be unavailable
    int ChannelOf(int voice) const;

    DeviceState state_ = DeviceState::NotOpened;
    std::string deviceError_;
    // Shared with every loaded clip: the device closes only after the last chunk is freed.
    std::shared_ptr<SdlMixerDevice> device_;
    engine::NullAudioBackend fallback_;
    std::vector<int> channelVoice_;  // the voice each mixer channel last started
    int nextVoice_ = 1;
    bool paused_ = false;
};

}  // namespace platform
