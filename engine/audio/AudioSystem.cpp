/*
 * Maps its own voice ids to back-end voices and sets each voice's gain to its clamped volume times
 * its mixer group's gain. Play resolves the clip through the path cache, starts it on the back end
 * and records it, and a level change in the mixer reaches the recorded voices through ApplyGains.
 * Update has to run regularly, because it moves the back end's time on and drops the records of
 * voices that ended.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <iterator>

#include "engine/audio/NullAudioBackend.h"

namespace engine {

AudioSystem::AudioSystem() : backend_(std::make_unique<NullAudioBackend>()) {
    mixer_.levelsChanged.Add(this, &AudioSystem::ApplyGains);
}

AudioSystem::~AudioSystem() { StopAll(); }

void AudioSystem::SetBackend(std::unique_ptr<AudioBackend> backend) {
    // Order matters: voices are stopped and cached clips released while the back end that made
    // them still exists.
    StopAll();
    clips_.clear();
    backend_ = backend ? std::move(backend) : std::make_unique<NullAudioBackend>();
    backend_->PauseAll(paused_);
}

void AudioSystem::SetPaused(bool paused) {
    const bool changed = paused != paused_;
    paused_ = paused;
    // Sent to the back end even when the state is unchanged; only the event is limited to real
    // changes.
    backend_->PauseAll(paused);
    if (changed) pausedChanged.Raise(paused);
}

std::shared_ptr<AudioClip> AudioSystem::LoadClip(const std::string& path) {
    auto cached = clips_.find(path);
    if (cached != clips_.end()) return cached->second;
    std::shared_ptr<AudioClip> clip = backend_->Load(path);
    if (clip) clips_.emplace(path, clip);
    return clip;
}

int AudioSystem::Play(const AudioClip& clip, bool loop, float volume, const std::string& group) {
    std::shared_ptr<AudioClip> own = LoadClip(clip.path());
    // Built before the back end is called because GainOf needs its volume and group. A volume of
    // 1.5 is kept as 1, so the group's gain alone then sets the level.
    Voice voice{AudioBackend::kNoVoice, clip.path(), group, std::clamp(volume, 0.0f, 1.0f)};
    voice.backendVoice = backend_->Play(own ? *own : clip, loop, GainOf(voice));
    if (voice.backendVoice == AudioBackend::kNoVoice) return AudioBackend::kNoVoice;
    // An id is used up only once the back end has accepted the clip, so a failed Play leaves no
    // record behind.
    const int id = nextVoice_++;
    voices_.emplace(id, std::move(voice));
    return id;
}

void AudioSystem::Stop(int voice) {
    auto it = voices_.find(voice);
    if (it == voices_.end()) return;
    backend_->Stop(it->second.backendVoice);
    voices_.erase(it);
}

bool AudioSystem::IsPlaying(int voice) const {
    auto it = voices_.find(voice);
    return it != voices_.end() && backend_->IsPlaying(it->second.backendVoice);
}

void AudioSystem::SetVolume(int voice, float volume) {
    auto it = voices_.find(voice);
    if (it == voices_.end()) return;
    it->second.volume = std::clamp(volume, 0.0f, 1.0f);
    backend_->SetGain(it->second.backendVoice, GainOf(it->second));
}

float AudioSystem::VoiceGain(int voice) const {
    auto it = voices_.find(voice);
    return it != voices_.end() ? backend_->Gain(it->second.backendVoice) : 0.0f;
}

void AudioSystem::Update(float gameDeltaSeconds) {
    backend_->Advance(gameDeltaSeconds);
    for (auto it = voices_.begin(); it != voices_.end();) {
        // erase returns the entry after the removed one, so the loop never steps on from an erased
        // iterator.
        it = backend_->IsPlaying(it->second.backendVoice) ? std::next(it) : voices_.erase(it);
    }
}

std::size_t AudioSystem::PlayingCount() const {
    return static_cast<std::size_t>(std::count_if(voices_.begin(), voices_.end(), [this](const auto& entry) {
        return backend_->IsPlaying(entry.second.backendVoice);
    }));
}

std::vector<std::string> AudioSystem::PlayingClips() const {
    std::vector<std::string> paths;
    for (const auto& [id, voice] : voices_) {
        if (backend_->IsPlaying(voice.backendVoice)) paths.push_back(voice.clipPath);
    }
    return paths;
}

float AudioSystem::GainOf(const Voice& voice) const { return voice.volume * mixer_.GroupGain(voice.group); }

void AudioSystem::ApplyGains() {
    for (const auto& [id, voice] : voices_) backend_->SetGain(voice.backendVoice, GainOf(voice));
}

void AudioSystem::StopAll() {
    for (const auto& [id, voice] : voices_) backend_->Stop(voice.backendVoice);
    voices_.clear();
}

}  // namespace engine
