#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/runtime/Runtime.h"
#include "platform/sdl/SdlMixerBackend.h"
#include "tests/engine/audio/TestSound.h"

namespace {

using platform::SdlMixerBackend;
constexpr int kNoVoice = engine::AudioBackend::kNoVoice;

// Sets an environment variable for one test and puts the old value back.
class ScopedEnvironment {
public:
    ScopedEnvironment(const char* name, const char* value) : name_(name) {
        // The old value is copied before setenv runs, since the pointer from getenv may no longer
        // be valid once the environment changes.
        if (const char* old = std::getenv(name)) old_ = old;
        ::setenv(name, value, 1);
    }
    ~ScopedEnvironment() {
        // A variable that was unset must be removed again, which is not the same as setting it to
        // an empty text.
        if (old_) {
            ::setenv(name_, old_->c_str(), 1);
        } else {
            ::unsetenv(name_);
        }
    }
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
    // Only the pointer is kept, so the name must outlive this object; the tests pass string
    // literals.
    const char* name_;
    std::optional<std::string> old_;
};

TEST(SdlMixerBackend, OpensOnFirstUseAndPlaysOnTheDummyDriver) {
    ScopedEnvironment driver("SDL_AUDIODRIVER", "dummy");
    audio_test::TempFolder folder;
    const std::string path = audio_test::WriteToneWav(folder.path() / "tone.wav", 0.25, 22050);
    // The device opens only once the test lets it, so the "early" voices really are early.
    std::promise<void> letOpen;
    SdlMixerBackend backend([opening = letOpen.get_future().share()] { opening.wait(); });
    EXPECT_EQ(backend.deviceState(), SdlMixerBackend::DeviceState::NotOpened);

    // Nothing may return before the opening is let go: the backend's end waits for it.
    auto clip = backend.Load(path);
    EXPECT_EQ(backend.deviceState(), SdlMixerBackend::DeviceState::Opening);  // the first frame goes on meanwhile
    const int music = clip ? backend.Play(*clip, true, 0.5f) : kNoVoice;
    const int early = clip ? backend.Play(*clip, false, 1.0f) : kNoVoice;
    backend.Advance(0.01f);
    EXPECT_EQ(backend.deviceState(), SdlMixerBackend::DeviceState::Opening);
    letOpen.set_value();
    backend.WaitForDevice();
    ASSERT_NE(clip, nullptr);
    ASSERT_EQ(backend.deviceState(), SdlMixerBackend::DeviceState::Open) << backend.deviceError();
    EXPECT_NEAR(clip->duration(), 0.25, 0.005);
    EXPECT_EQ(backend.Load((folder.path() / "missing.wav").string()), nullptr);
    // Started while the device was opening: the loop moved over to it, the short one did not.
    EXPECT_TRUE(backend.OnDevice(music));
    EXPECT_TRUE(backend.IsPlaying(music));
    EXPECT_NEAR(backend.Gain(music), 0.5f, 1.0f / 128);
    EXPECT_FALSE(backend.OnDevice(early));
    backend.Advance(0.3f);
    EXPECT_FALSE(backend.IsPlaying(early));
    EXPECT_TRUE(backend.IsPlaying(music));
    backend.Stop(music);

    const int looping = backend.Play(*clip, true, 0.5f);
    ASSERT_NE(looping, kNoVoice);
    EXPECT_TRUE(backend.OnDevice(looping));
    EXPECT_TRUE(backend.IsPlaying(looping));
    EXPECT_NEAR(backend.Gain(looping), 0.5f, 1.0f / 128);
    backend.SetGain(looping, 0.25f);
    EXPECT_NEAR(backend.Gain(looping), 0.25f, 1.0f / 128);
    backend.PauseAll(true);
    EXPECT_TRUE(backend.IsPlaying(looping));
    backend.PauseAll(false);
    backend.Stop(looping);
    EXPECT_FALSE(backend.IsPlaying(looping));

    // The next voice takes the freed channel; the stale id must not reach it.
    const int once = backend.Play(*clip, false, 1.0f);
    ASSERT_NE(once, kNoVoice);
    EXPECT_NE(once, looping);
    backend.Stop(looping);
    EXPECT_TRUE(backend.IsPlaying(once));
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (backend.IsPlaying(once) && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_FALSE(backend.IsPlaying(once));  // ended on the device's own clock
}

TEST(SdlMixerBackend, FallsBackToTheNullBackendWhenNoDeviceOpens) {
    ScopedEnvironment driver("SDL_AUDIODRIVER", "no-such-driver");
    audio_test::TempFolder folder;
    const std::string path = audio_test::WriteToneWav(folder.path() / "tone.wav", 0.25);
    SdlMixerBackend backend;

    auto clip = backend.Load(path);
    backend.WaitForDevice();
    EXPECT_EQ(backend.deviceState(), SdlMixerBackend::DeviceState::Unavailable);
    EXPECT_FALSE(backend.deviceError().empty());
    ASSERT_NE(clip, nullptr);
    // At the default 8000 Hz the file holds exactly 2000 samples, so the duration is exactly 0.25.
    EXPECT_DOUBLE_EQ(clip->duration(), 0.25);

    const int voice = backend.Play(*clip, false, 1.0f);
    // 0.2 s is still inside the 0.25 s clip; the next 0.1 s makes 0.3 s and passes its end.
    backend.Advance(0.2f);
    EXPECT_TRUE(backend.IsPlaying(voice));
    backend.Advance(0.1f);
    EXPECT_FALSE(backend.IsPlaying(voice));
}

TEST(SdlMixerBackend, ClipsLoadedBeforeTheSwapStillPlayThroughTheMixer) {
    ScopedEnvironment driver("SDL_AUDIODRIVER", "dummy");
    audio_test::TempFolder folder;
    engine::Runtime runtime;
    auto& source = runtime.world().CreateObject("music").AddComponent<engine::AudioSource>();
    // The clip comes from the backend in place before SetBackend, so the new one has to play a
    // clip it did not load.
    source.clip = runtime.audio().LoadClip(audio_test::WriteToneWav(folder.path() / "theme.wav", 0.5));
    source.mixerGroup = "Music";
    source.loop = true;

    runtime.audio().SetBackend(std::make_unique<SdlMixerBackend>());
    source.Play();
    ASSERT_TRUE(source.isPlaying());
    // -6.0206 dB is a factor of 10^(-6.0206/20), about 0.5. It is set after Play and read before a
    // frame runs, so it must reach a voice that is already playing.
    ASSERT_TRUE(runtime.audio().mixer().SetFloat("Music", -6.0206f));
    EXPECT_NEAR(runtime.audio().VoiceGain(source.voice()), 0.5f, 1.0f / 128);
    runtime.Frame(1.0f / 60.0f);
    EXPECT_TRUE(source.isPlaying());
}

}  // namespace
