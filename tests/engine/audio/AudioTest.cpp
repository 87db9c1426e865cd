/*
 * Checks decibel conversion, the mixer's group tree and the playback of sources, without needing a
 * sound device. The mixer tests use a mixer alone; the others write tone files, load them as
 * clips, attach them to sources and step the runtime at 60 frames a second. Playback is timed by
 * game time, so time scale and pausing decide when a clip ends. Checks made before a frame runs
 * show what takes effect at once, and those after one show what waits for the update.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/runtime/Runtime.h"
#include "tests/engine/audio/TestSound.h"

namespace {

struct DecibelCase {
    float decibels;
    float gain;
};

TEST(AudioMixer, DecibelsToGain) {
    // Gain is 10^(dB/20), so -20 dB gives 0.1 and -6.0206 dB gives 0.5. At -80 dB the formula
    // would still give 0.0001, but the result is cut to zero there; the tolerance of 0.00001 is
    // fine enough to tell the two apart.
    const std::vector<DecibelCase> table{{0.0f, 1.0f}, {-6.0206f, 0.5f}, {-20.0f, 0.1f},
                                         {-79.9f, 1.0116e-4f}, {-80.0f, 0.0f}, {-100.0f, 0.0f}};
    for (const auto& row : table) {
        EXPECT_NEAR(engine::AudioMixer::DecibelsToGain(row.decibels), row.gain, 1e-5f) << row.decibels << " dB";
    }
    EXPECT_EQ(engine::AudioMixer::DecibelsToGain(-80.0f), 0.0f);  // exactly silent, not merely small
}

TEST(AudioMixer, GroupGainMultipliesDownTheTree) {
    engine::AudioMixer mixer;
    int changes = 0;
    mixer.levelsChanged.Add(&changes, [&changes] { ++changes; });
    // AllSounds sets the level of Master, which the other groups multiply into theirs: Effects
    // ends at 0.5 x 0.5 = 0.25, while Music, left at 0 dB, gets 0.5.
    ASSERT_TRUE(mixer.SetFloat("AllSounds", -6.0206f));
    ASSERT_TRUE(mixer.SetFloat("Effects", -6.0206f));
    EXPECT_NEAR(mixer.GroupGain("Master"), 0.5f, 1e-5f);
    EXPECT_NEAR(mixer.GroupGain("Music"), 0.5f, 1e-5f);
    EXPECT_NEAR(mixer.GroupGain("Effects"), 0.25f, 1e-5f);
    EXPECT_NEAR(mixer.GroupGain("Voices"), 0.5f, 1e-5f);  // unknown groups follow Master
    EXPECT_EQ(changes, 2);

    ASSERT_TRUE(mixer.SetFloat("AllSounds", -200.0f));
    EXPECT_EQ(mixer.GroupGain("Music"), 0.0f);
    float level = 0.0f;
    ASSERT_TRUE(mixer.GetFloat("AllSounds", level));
    // The -200 was accepted but stored as the silent floor, so reading it back gives the floor.
    EXPECT_EQ(level, engine::AudioMixer::kSilentDecibels);

    EXPECT_FALSE(mixer.SetFloat("Master", 0.0f));  // a group name is not an exposed parameter
    EXPECT_FALSE(mixer.SetFloat("Music", std::nanf("")));
    EXPECT_FALSE(mixer.GetFloat("Loudness", level));
    // Two changes at the start plus the one to -200. The refused calls must not notify listeners.
    EXPECT_EQ(changes, 3);
}

// The real runtime on its default null back end, with real WAV files in a temporary folder.
class Audio : public ::testing::Test {
protected:
    std::shared_ptr<engine::AudioClip> Clip(const std::string& name, double seconds) {
        return runtime.audio().LoadClip(audio_test::WriteToneWav(folder.path() / (name + ".wav"), seconds));
    }

    // The world owns the source; the reference is good until its object is destroyed. Nothing
    // plays until a test calls Play or triggers playOnAwake.
    engine::AudioSource& Source(std::shared_ptr<engine::AudioClip> clip, const std::string& group = "Effects") {
        auto& source = runtime.world().CreateObject("source").AddComponent<engine::AudioSource>();
        source.clip = std::move(clip);
        source.mixerGroup = group;
        return source;
    }

    void Run(double seconds) {
        // Rounding keeps the frame count exact where a product falls just short of a whole number:
        // 0.95 s is 57 frames, 0.1 s is 6.
        for (long i = std::lround(seconds * 60.0); i > 0; --i) runtime.Frame(1.0f / 60.0f);
    }

    audio_test::TempFolder folder;
    engine::Runtime runtime;
};

TEST_F(Audio, LoadClipReadsTheDurationAndCachesByPath) {
    auto clip = Clip("blip", 0.25);
    ASSERT_NE(clip, nullptr);
    EXPECT_DOUBLE_EQ(clip->duration(), 0.25);
    EXPECT_EQ(clip->name(), "blip");
    // Compares pointers: a second load of the same path must return the very same clip object.
    EXPECT_EQ(runtime.audio().LoadClip(clip->path()), clip);

    EXPECT_EQ(runtime.audio().LoadClip((folder.path() / "missing.wav").string()), nullptr);
    std::ofstream(folder.path() / "text.wav") << "not a sound";
    EXPECT_EQ(runtime.audio().LoadClip((folder.path() / "text.wav").string()), nullptr);
}

TEST_F(Audio, NonLoopingClipEndsAfterItsDurationOnGameTime) {
    auto& once = Source(Clip("once", 0.5));
    auto& looping = Source(Clip("loop", 0.5));
    looping.loop = true;
    once.Play();
    looping.Play();
    EXPECT_EQ(runtime.audio().PlayingCount(), 2u);

    runtime.time().timeScale = 0.5f;  // 0.5 s of game time take 1 s
    // At half speed 0.95 s is 0.475 s of game time, just short of the clip's 0.5; the next 0.1 s
    // brings it to 0.525 and past the end.
    Run(0.95);
    EXPECT_TRUE(once.isPlaying());
    Run(0.1);
    EXPECT_FALSE(once.isPlaying());
    EXPECT_TRUE(looping.isPlaying());
    Run(5.0);
    EXPECT_EQ(runtime.audio().PlayingClips(), (std::vector<std::string>{looping.clip->path()}));
}

TEST_F(Audio, PlayRestartsFromTheStartAndStopEnds) {
    auto& source = Source(Clip("once", 0.5));
    source.Play();
    Run(0.3);
    source.Play();
    Run(0.3);
    EXPECT_TRUE(source.isPlaying());  // would have ended at 0.5 s without the restart
    // Play on a playing source replaces its voice and does not add a second one.
    EXPECT_EQ(runtime.audio().PlayingCount(), 1u);
    source.Stop();
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(runtime.audio().PlayingCount(), 0u);
}

TEST_F(Audio, GroupLevelsAndVolumeChangeWhatPlaysAtOnce) {
    auto& music = Source(Clip("theme", 10.0), "Music");
    auto& effect = Source(Clip("blip", 10.0), "Effects");
    effect.volume = 0.5f;
    music.Play();
    effect.Play();
    engine::AudioSystem& audio = runtime.audio();
    ASSERT_TRUE(audio.mixer().SetFloat("Effects", -6.0206f));
    // Source volume 0.5 times group gain 0.5. A mixer change reaches playing voices immediately.
    EXPECT_NEAR(audio.VoiceGain(effect.voice()), 0.25f, 1e-5f);  // before any frame
    EXPECT_NEAR(audio.VoiceGain(music.voice()), 1.0f, 1e-5f);
    ASSERT_TRUE(audio.mixer().SetFloat("AllSounds", -80.0f));
    EXPECT_EQ(audio.VoiceGain(music.voice()), 0.0f);
    EXPECT_EQ(audio.VoiceGain(effect.voice()), 0.0f);
    EXPECT_TRUE(music.isPlaying());  // silent, not stopped

    ASSERT_TRUE(audio.mixer().SetFloat("AllSounds", 0.0f));
    effect.volume = 1.0f;
    // Volume is a plain field, so the new value reaches the voice only when a frame updates it.
    // Effects is still at half, hence 0.5.
    Run(1.0 / 60.0);
    EXPECT_NEAR(audio.VoiceGain(effect.voice()), 0.5f, 1e-5f);
}

TEST_F(Audio, GlobalPauseHoldsEveryVoiceAndResumesWhereItWas) {
    auto& first = Source(Clip("first", 1.0));
    auto& second = Source(Clip("second", 1.0), "Music");
    first.Play();
    Run(0.5);
    runtime.audio().SetPaused(true);
    second.Play();  // starts held
    // Far longer than either clip, so both would have ended if time still counted while paused.
    Run(5.0);
    EXPECT_TRUE(first.isPlaying());
    EXPECT_TRUE(second.isPlaying());

    runtime.audio().SetPaused(false);
    EXPECT_FALSE(runtime.audio().paused());
    // The first clip had used 0.5 s, so this takes it to 0.95 and the next 0.1 past its end. The
    // second starts counting only now: 0.55 s by then, and 1.05 after the last run.
    Run(0.45);
    EXPECT_TRUE(first.isPlaying());
    Run(0.1);
    EXPECT_FALSE(first.isPlaying());
    EXPECT_TRUE(second.isPlaying());
    Run(0.5);
    EXPECT_FALSE(second.isPlaying());
}

TEST_F(Audio, SourcePlaysOnlyWhileActiveAndEnabled) {
    auto& source = Source(Clip("hum", 1.0));
    source.loop = true;
    source.playOnAwake = true;
    // playOnAwake was set after the component had already been added, so the object is switched
    // off and on to start it.
    source.gameObject().SetActive(false);
    source.gameObject().SetActive(true);
    EXPECT_TRUE(source.isPlaying());

    source.SetEnabled(false);
    EXPECT_EQ(runtime.audio().PlayingCount(), 0u);
    // Play on a disabled source does nothing, and enabling it again starts it through playOnAwake.
    source.Play();
    EXPECT_FALSE(source.isPlaying());

    source.SetEnabled(true);
    runtime.world().Destroy(source.gameObject());
    // Destruction waits for the frame, so the voice is still counted here and is gone after one
    // step.
    EXPECT_EQ(runtime.audio().PlayingCount(), 1u);
    Run(1.0 / 60.0);
    EXPECT_EQ(runtime.audio().PlayingCount(), 0u);
}

}  // namespace
