#include "platform/sdl/SdlMixerBackend.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/sdl/SdlLibraries.h"
#include "platform/sdl/WorkerDeviceOpening.h"

namespace platform {

namespace {

int MixerVolume(float gain) {
    // A gain of 0.5 becomes 64 of 128; values outside 0 to 1 are clamped first.
    return static_cast<int>(std::lround(std::clamp(gain, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

double ChunkSeconds(const Mix_Chunk& chunk) {
    int frequency = 0;
    int channels = 0;
    Uint16 format = 0;
    if (Mix_QuerySpec(&frequency, &format, &channels) == 0) return 0.0;
    // The device's format counts, not the file's, because loading converts the samples to it. At
    // 44100 Hz, two channels and 16 bits this is 176400 bytes a second, so 352800 bytes last 2 s.
    const int bytesPerSecond = frequency * channels * static_cast<int>(SDL_AUDIO_BITSIZE(format) / 8);
    return bytesPerSecond > 0 ? static_cast<double>(chunk.alen) / bytesPerSecond : 0.0;
}

}  // namespace

// The open mixer device; closing it while a chunk is still loaded would leave that chunk
// dangling, so clips share its lifetime.
struct SdlMixerDevice {
    // Constructing one opens nothing: it takes charge of a device that TryOpening has opened, so
    // make just one for each successful opening.
    SdlMixerDevice() = default;
    SdlMixerDevice(const SdlMixerDevice&) = delete;
    SdlMixerDevice& operator=(const SdlMixerDevice&) = delete;
    ~SdlMixerDevice() {
        Mix_HaltChannel(-1);
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
};

// A clip loaded while the device was still opening has no samples until it opens.
class SdlMixerClip : public engine::AudioClip, public std::enable_shared_from_this<SdlMixerClip> {
public:
    SdlMixerClip(std::string path, double duration) : AudioClip(std::move(path), duration) {}
    // Takes ownership of the chunk, which must not be null because its length is read for the
    // duration.
    SdlMixerClip(std::string path, Mix_Chunk* chunk, std::shared_ptr<SdlMixerDevice> device)
        : AudioClip(std::move(path), ChunkSeconds(*chunk)), device_(std::move(device)), chunk_(chunk) {}
    ~SdlMixerClip() override {
        // The destructor's body runs before device_ is released, so the mixer is still open when
        // the chunk is freed.
        if (chunk_ != nullptr) Mix_FreeChunk(chunk_);  // halts the channels still playing it
    }
    SdlMixerClip(const SdlMixerClip&) = delete;
    SdlMixerClip& operator=(const SdlMixerClip&) = delete;

    Mix_Chunk* chunk() const { return chunk_; }
    void LoadSamples(const std::shared_ptr<SdlMixerDevice>& device) {
        if (chunk_ != nullptr) return;
        chunk_ = Mix_LoadWAV(path().c_str());
        // The device is shared only after a successful load. A clip whose file fails here stays
        // without samples, and PlayOnDevice refuses it.
        if (chunk_ != nullptr) device_ = device;
    }

private:
    std::shared_ptr<SdlMixerDevice> device_;
    Mix_Chunk* chunk_ = nullptr;
};

SdlMixerBackend::SdlMixerBackend(OpeningHook beforeOpening)
    : SdlMixerBackend(std::make_unique<WorkerDeviceOpening>(std::move(beforeOpening))) {}

SdlMixerBackend::SdlMixerBackend(std::unique_ptr<MixerDeviceOpening> opening) : opening_(std::move(opening)) {}

SdlMixerBackend::~SdlMixerBackend() {
    if (state_ == DeviceState::Opening && opening_->Wait().open) {
        device_ = std::make_shared<SdlMixerDevice>();  // opened too late to be used: closed here
    }
    if (state_ == DeviceState::Open) Mix_HaltChannel(-1);
}

void SdlMixerBackend::StartOpening() {
    if (state_ != DeviceState::NotOpened) return;
    state_ = DeviceState::Opening;
    opening_->Start();
}

// Returns at once if opening was never started.
void SdlMixerBackend::WaitForDevice() { Settle(true); }

void SdlMixerBackend::Settle(bool wait) {
    if (state_ != DeviceState::Opening) return;
    if (wait) return Settled(opening_->Wait());
    if (auto result = opening_->Poll()) Settled(std::move(*result));
}

void SdlMixerBackend::Settled(MixerOpenResult result) {
    if (!result.open) {
        state_ = DeviceState::Unavailable;
        deviceError_ = std::move(result.error);
        return;
    }
    TakeDeviceIntoUse(result.channels);
}

void SdlMixerBackend::TakeDeviceIntoUse(int channels) {
    channelVoice_.assign(static_cast<std::size_t>(std::max(channels, 0)), kNoVoice);
    // The device must exist before the clips load, as they share it, and the state must be Open
    // before voices move, or ChannelOf would find no channel.
    device_ = std::make_shared<SdlMixerDevice>();
    state_ = DeviceState::Open;
    for (const auto& waiting : clipsWithoutSamples_) {
        if (auto clip = waiting.lock()) clip->LoadSamples(device_);
    }
    clipsWithoutSamples_.clear();
    for (auto it = fallbackVoices_.begin(); it != fallbackVoices_.end();) {
        const WaitingVoice& waiting = it->second;
        const auto clip = waiting.clip.lock();
        // One-shots stay on the fallback until they end, because a channel would start them again
        // from the beginning. Loops move if their clip is alive and they still play.
        if (!waiting.loop || clip == nullptr || !fallback_.IsPlaying(waiting.fallbackVoice)) {
            ++it;
            continue;
        }
        // Read at the move, so gain changes made while waiting carry over.
        const float gain = fallback_.Gain(waiting.fallbackVoice);
        // This call records a new id for the channel, which is then overwritten. If voice 3 moves
        // and gets 8 on channel 0, channelVoice_[0] ends up as 3 and 8 is dropped.
        const int moved = PlayOnDevice(*clip, true, gain);
        if (moved == kNoVoice) {
            ++it;
            continue;
        }
        // The voice keeps its id: the channel is handed over to it.
        channelVoice_[static_cast<std::size_t>(ChannelOf(moved))] = it->first;
        fallback_.Stop(waiting.fallbackVoice);
        it = fallbackVoices_.erase(it);
    }
}

std::shared_ptr<engine::AudioClip> SdlMixerBackend::Load(const std::string& wavPath) {
    // A finished opening is picked up first; the very first call starts one and goes on in the
    // Opening state.
    Settle(false);
    StartOpening();
    if (state_ == DeviceState::Unavailable) return fallback_.Load(wavPath);
    if (state_ == DeviceState::Opening) {
        const auto header = fallback_.Load(wavPath);  // the file is checked now, its samples read later
        if (header == nullptr) return nullptr;
        auto clip = std::make_shared<SdlMixerClip>(wavPath, header->duration());
        // Held weakly, so a clip dropped before the device opens is skipped rather than loaded.
        clipsWithoutSamples_.push_back(clip);
        return clip;
    }
    Mix_Chunk* chunk = Mix_LoadWAV(wavPath.c_str());
    if (chunk == nullptr) return nullptr;
    return std::make_shared<SdlMixerClip>(wavPath, chunk, device_);
}

int SdlMixerBackend::Play(const engine::AudioClip& clip, bool loop, float gain) {
    Settle(false);
    StartOpening();
    if (state_ != DeviceState::Open) return PlayOnFallback(clip, loop, gain);
    const auto* mixerClip = dynamic_cast<const SdlMixerClip*>(&clip);
    // A clip that is not an SdlMixerClip has no chunk to play, so it gets no voice once the device
    // is open.
    return mixerClip != nullptr ? PlayOnDevice(*mixerClip, loop, gain) : kNoVoice;
}

int SdlMixerBackend::PlayOnDevice(const SdlMixerClip& clip, bool loop, float gain) {
    if (clip.chunk() == nullptr) return kNoVoice;
    // Asks for a free channel among all of them. When none is free the new sound is refused;
    // nothing playing is cut off.
    const int channel = Mix_GroupAvailable(-1);
    if (channel == kFreeChannel || static_cast<std::size_t>(channel) >= channelVoice_.size()) return kNoVoice;
    Mix_Volume(channel, MixerVolume(gain));  // before it starts, so the first samples are not loud
    if (Mix_PlayChannel(channel, clip.chunk(), loop ? -1 : 0) == -1) return kNoVoice;
    // The earlier pause reached just the channels active then, so a sound started during it is
    // paused on its own.
    if (paused_) Mix_Pause(channel);
    const int voice = nextVoice_++;
    channelVoice_[static_cast<std::size_t>(channel)] = voice;
    return voice;
}

int SdlMixerBackend::PlayOnFallback(const engine::AudioClip& clip, bool loop, float gain) {
    const int fallbackVoice = fallback_.Play(clip, loop, gain);
    if (fallbackVoice == kNoVoice) return kNoVoice;
    const auto* mixerClip = dynamic_cast<const SdlMixerClip*>(&clip);
    const int voice = nextVoice_++;
    // Maps the id given out to the fallback's own number. The clip is held weakly, so a voice does
    // not keep it alive; a clip of another type leaves this empty and stays on the fallback.
    fallbackVoices_[voice] = {fallbackVoice, mixerClip != nullptr ? mixerClip->weak_from_this() : std::weak_ptr<const SdlMixerClip>{},
                              loop};
    return voice;
}

const SdlMixerBackend::WaitingVoice* SdlMixerBackend::Waiting(int voice) const {
    auto it = fallbackVoices_.find(voice);
    return it != fallbackVoices_.end() ? &it->second : nullptr;
}

void SdlMixerBackend::Stop(int voice) {
    if (const WaitingVoice* waiting = Waiting(voice)) {
        // Stopped before the erase, because waiting points into the map entry.
        fallback_.Stop(waiting->fallbackVoice);
        fallbackVoices_.erase(voice);
        return;
    }
    const int channel = ChannelOf(voice);
    if (channel != kFreeChannel) Mix_HaltChannel(channel);
}

bool SdlMixerBackend::IsPlaying(int voice) const {
    if (const WaitingVoice* waiting = Waiting(voice)) return fallback_.IsPlaying(waiting->fallbackVoice);
    const int channel = ChannelOf(voice);
    return channel != kFreeChannel && Mix_Playing(channel) != 0;
}

void SdlMixerBackend::SetGain(int voice, float gain) {
    if (const WaitingVoice* waiting = Waiting(voice)) {
        fallback_.SetGain(waiting->fallbackVoice, gain);
        return;
    }
    const int channel = ChannelOf(voice);
    if (channel != kFreeChannel) Mix_Volume(channel, MixerVolume(gain));
}

float SdlMixerBackend::Gain(int voice) const {
    if (const WaitingVoice* waiting = Waiting(voice)) return fallback_.Gain(waiting->fallbackVoice);
    const int channel = ChannelOf(voice);
    if (channel == kFreeChannel || Mix_Playing(channel) == 0) return 0.0f;
    // A volume of -1 only queries. The result comes in steps of 1/128: a gain of 0.3 is stored as
    // 38 and read back as about 0.297.
    return static_cast<float>(Mix_Volume(channel, -1)) / MIX_MAX_VOLUME;
}

void SdlMixerBackend::PauseAll(bool paused) {
    // Remembered so that sounds started on the device later, including loops moved over, also
    // begin paused.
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
    // Lets a finished opening take effect even when no further Load or Play comes.
    Settle(false);
    fallback_.Advance(gameDeltaSeconds);
    // Drops ids whose fallback sound has ended; from then on they are looked up among the channels
    // and found on none.
    std::erase_if(fallbackVoices_, [this](const auto& entry) { return !fallback_.IsPlaying(entry.second.fallbackVoice); });
}

// A channel is reused once its sound ends; only the voice that started it last may touch it.
int SdlMixerBackend::ChannelOf(int voice) const {
    if (voice == kNoVoice || state_ != DeviceState::Open) return kFreeChannel;
    // If channel 2 played voice 5 and was reused for voice 9, its entry is now 9, so Stop(5) finds
    // nothing and leaves voice 9 alone.
    auto it = std::find(channelVoice_.begin(), channelVoice_.end(), voice);
    return it != channelVoice_.end() ? static_cast<int>(it - channelVoice_.begin()) : kFreeChannel;
}

}  // namespace platform
