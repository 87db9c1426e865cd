#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/NullAudioBackend.h"
#include "platform/sdl/MixerDeviceOpening.h"

namespace platform {

struct SdlMixerDevice;
class SdlMixerClip;

// Sound through SDL_mixer. The device opens on first use, not at construction, so that a run
// that never makes a sound never touches the sound card; how it opens is the opening's business
// (on a worker thread by default, see MixerDeviceOpening). Until the device is open, and for good
// when it cannot open (no sound card, no audio driver), calls go to a null back end that keeps
// the same state; once it opens, clips loaded meanwhile get their samples and looping voices (the
// music) move over to it, while short sounds started meanwhile run out silently.
class SdlMixerBackend : public engine::AudioBackend {
public:
    enum class DeviceState { NotOpened, Opening, Open, Unavailable };

    // Runs on the opening thread just before the device is opened: a test holds the opening
    // there to see what the game does meanwhile.
    using OpeningHook = std::function<void()>;

    // The desktop's: the device opens on a worker thread (WorkerDeviceOpening).
    explicit SdlMixerBackend(OpeningHook beforeOpening = {});
    explicit SdlMixerBackend(std::unique_ptr<MixerDeviceOpening> opening);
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
    // Also where a device that has opened meanwhile is taken into use.
    void Advance(float gameDeltaSeconds) override;

    DeviceState deviceState() const { return state_; }
    // Why the device did not open (SDL's message), for the log.
    const std::string& deviceError() const { return deviceError_; }
    // Waits until the device has opened or failed, and takes it into use.
    void WaitForDevice();
    // Whether the voice sounds on the device rather than being kept by the null back end.
    bool OnDevice(int voice) const { return ChannelOf(voice) != kFreeChannel; }

private:
    struct WaitingVoice {
        int fallbackVoice;
        std::weak_ptr<const SdlMixerClip> clip;
        bool loop;
    };

    void StartOpening();
    void Settle(bool wait);
    void Settled(MixerOpenResult result);
    void TakeDeviceIntoUse(int channels);
    int PlayOnDevice(const SdlMixerClip& clip, bool loop, float gain);
    int PlayOnFallback(const engine::AudioClip& clip, bool loop, float gain);
    const WaitingVoice* Waiting(int voice) const;
    int ChannelOf(int voice) const;
    static constexpr int kFreeChannel = -1;

    DeviceState state_ = DeviceState::NotOpened;
    std::string deviceError_;
    std::unique_ptr<MixerDeviceOpening> opening_;
    // Shared with every loaded clip: the device closes only after the last chunk is freed.
    std::shared_ptr<SdlMixerDevice> device_;
    engine::NullAudioBackend fallback_;
    std::vector<std::weak_ptr<SdlMixerClip>> clipsWithoutSamples_;
    std::map<int, WaitingVoice> fallbackVoices_;  // by this back end's voice id
    std::vector<int> channelVoice_;  // the voice each mixer channel last started
    int nextVoice_ = 1;
    bool paused_ = false;
};

}  // namespace platform
