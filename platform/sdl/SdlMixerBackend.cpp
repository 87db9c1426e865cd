#include "platform/sdl/SdlMixerBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

constexpr int kFrequency = 44100;
constexpr int kOutputChannels = 2;
constexpr int kChunkSamples = 1024;
constexpr int kMixerChannels = 16;
constexpr int kFreeChannel = -1;

int MixerVolume(float gain) {
    return static_cast<int>(std::lround(std::clamp(gain, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

double ChunkSeconds(const Mix_Chunk& chunk) {
    int frequency = 0;
    int channels = 0;
    Uint16 format = 0;
    if (Mix_QuerySpec(&frequency, &format, &channels) == 0) return 0.0;
    const int bytesPerSecond = frequency * channels * static_cast<int>(SDL_AUDIO_BITSIZE(format) / 8);
    return bytesPerSecond > 0 ? static_cast<double>(chunk.alen) / bytesPerSecond : 0.0;
}

}  // namespace

// The open mixer device; closing it while a chunk is still loaded would leave that chunk
// dangling, so clips share its lifetime.
struct SdlMixerDevice {
    SdlMixerDevice() = default;
    SdlMixerDevice(const SdlMixerDevice&) = delete;
    SdlMixerDevice& operator=(const SdlMixerDevice&) = delete;
    ~SdlMixerDevice() {
        Mix_HaltChannel(-1);
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
};

namespace {

class SdlMixerClip : public engine::AudioClip {
public:
    SdlMixerClip(std::string path, Mix_Chunk* chunk, std::shared_ptr<SdlMixerDevice> device)
        : AudioClip(std::move(path), ChunkSeconds(*chunk)), device_(std::move(device)), chunk_(chunk) {}
    ~SdlMixerClip() override { Mix_FreeChunk(chunk_); }  // halts the channels still playing it
    SdlMixerClip(const SdlMixerClip&) = delete;
    SdlMixerClip& operator=(const SdlMixerClip&) = delete;

    Mix_Chunk* chunk() const { return chunk_; }

private:
    std::shared_ptr<SdlMixerDevice> device_;
    Mix_Chunk* chunk_;
};

}  // namespace

SdlMixerBackend::SdlMixerBackend() = default;

SdlMixerBackend::~SdlMixerBackend() {
    if (state_ == DeviceState::Open) Mix_HaltChannel(-1);
}

std::shared_ptr<engine::AudioClip> SdlMixerBackend::Load(const std::string& wavPath) {
    if (!OpenDevice()) return fallback_.Load(wavPath);
    Mix_Chunk* chunk = Mix_LoadWAV(wavPath.c_str());
    if (chunk == nullptr) return nullptr;
    return std::make_shared<SdlMixerClip>(wavPath, chunk, device_);
}

int SdlMixerBackend::Play(const engine::AudioClip& clip, bool loop, float gain) {
    if (!OpenDevice()) return fallback_.Play(clip, loop, gain);
    const auto* mixerClip = dynamic_cast<const SdlMixerClip*>(&clip);
    if (mixerClip == nullptr) return kNoVoice;
    const int channel = Mix_GroupAvailable(-1);
    if (channel == kFreeChannel) return kNoVoice;
    Mix_Volume(channel, MixerVolume(gain));  // before it starts, so the first samples are not loud
    if (Mix_PlayChannel(channel, mixerClip->chunk(), loop ? -1 : 0) == -1) return kNoVoice;
    if (paused_) Mix_Pause(channel);
    const int voice = nextVoice_++;
    channelVoice_[static_cast<std::size_t>(channel)] = voice;
    return voice;
}

void SdlMixerBackend::Stop(int voice) {
    if (state_ != DeviceState::Open) {
        fallback_.Stop(voice);
        return;
    }
    const int channel = ChannelOf(voice);
    if (channel != kFreeChannel) Mix_HaltChannel(channel);
}

bool SdlMixerBackend::IsPlaying(int voice) const {
    if (state_ != DeviceState::Open) return fallback_.IsPlaying(voice);
    const int channel = ChannelOf(voice);
    return channel != kFreeChannel && Mix_Playing(channel) != 0;
}

void SdlMixerBackend::SetGain(int voice, float gain) {
    if (state_ != DeviceState::Open) {
        fallback_.SetGain(voice, gain);
        return;
    }
    const int channel = ChannelOf(voice);
    if (channel != kFreeChannel) Mix_Volume(channel, MixerVolume(gain));
}

float SdlMixerBackend::Gain(int voice) const {
    if (state_ != DeviceState::Open) return fallback_.Gain(voice);
    const int channel = ChannelOf(voice);
    if (channel == kFreeChannel || Mix_Playing(channel) == 0) return 0.0f;
    return static_cast<float>(Mix_Volume(channel, -1)) / MIX_MAX_VOLUME;
}

void SdlMixerBackend::PauseAll(bool paused) {
    paused_ = paused;
    fallback_.PauseAll(paused);
    if (state_ != DeviceState::Open) return;
    if (paused) {
        Mix_Pause(-1);
    } else {
        Mix_Resume(-1);
    }
}

void SdlMixerBackend::Advance(float gameDeltaSeconds) {
    if (state_ == DeviceState::Unavailable) fallback_.Advance(gameDeltaSeconds);
}

bool SdlMixerBackend::OpenDevice() {
    if (state_ != DeviceState::NotOpened) return state_ == DeviceState::Open;
    state_ = DeviceState::Unavailable;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        deviceError_ = SDL_GetError();
        return false;
    }
    if (Mix_OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, kOutputChannels, kChunkSamples) != 0) {
        deviceError_ = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    const int channels = Mix_AllocateChannels(kMixerChannels);
    channelVoice_.assign(static_cast<std::size_t>(channels), kNoVoice);
    device_ = std::make_shared<SdlMixerDevice>();
    state_ = DeviceState::Open;
    return true;
}

// A channel is reused once its sound ends; only the voice that started it last may touch it.
int SdlMixerBackend::ChannelOf(int voice) const {
    if (voice == kNoVoice) return kFreeChannel;
    auto it = std::find(channelVoice_.begin(), channelVoice_.end(), voice);
    return it != channelVoice_.end() ? static_cast<int>(it - channelVoice_.begin()) : kFreeChannel;
}

}  // namespace platform
