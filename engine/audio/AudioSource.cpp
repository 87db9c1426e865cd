/*
 * Keeps one voice id from the audio system per source: Play replaces it, Update passes on volume
 * changes, and Stop, which OnDisable also calls, gives it up.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioSystem.h"
#include "engine/runtime/Runtime.h"

namespace engine {

void AudioSource::Play() {
    Stop();
    if (!clip || !isActiveAndEnabled()) return;
    voice_ = runtime().audio().Play(*clip, loop, volume, mixerGroup);
    // Kept so that Update calls SetVolume only when the field differs from what was last sent.
    playingVolume_ = volume;
}

void AudioSource::Stop() {
    if (voice_ == AudioBackend::kNoVoice) return;
    runtime().audio().Stop(voice_);
    voice_ = AudioBackend::kNoVoice;
}

bool AudioSource::isPlaying() const {
    return voice_ != AudioBackend::kNoVoice && runtime().audio().IsPlaying(voice_);
}

void AudioSource::OnEnable() {
    if (playOnAwake) Play();
}

void AudioSource::Update() {
    if (volume == playingVolume_ || voice_ == AudioBackend::kNoVoice) return;
    runtime().audio().SetVolume(voice_, volume);
    playingVolume_ = volume;
}

void AudioSource::OnDisable() { Stop(); }

}  // namespace engine
