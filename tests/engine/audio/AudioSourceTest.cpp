/*
 * Drives audio channels through whole world frames and checks their bookkeeping: playing, paused,
 * time and clip length. Each parameterised case writes a one-second silent WAV into a folder named
 * by process id, points Audio at it, and advances playback only through World::Step, so results
 * depend on simulated frames and not on real time. World and Audio are global state, so both are
 * reset before and after each test. The remaining tests cover the dummy device itself and setting
 * a channel's fields by name through the type registry.
 */
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace engine {
namespace {

// A mono 16-bit WAV of silence lasting `seconds`.
void WriteWav(const std::filesystem::path& path, float seconds) {
    const std::uint32_t rate = 8000;
    // One second gives 8000 samples, hence 16000 data bytes at two bytes per sample.
    const std::uint32_t samples = static_cast<std::uint32_t>(seconds * rate);
    const std::uint32_t dataBytes = samples * 2;
    std::ofstream f(path, std::ios::binary);
    // Copies the integer's bytes as they lie in memory; RIFF fields are little-endian, so this
    // relies on a little-endian host.
    auto u32 = [&](std::uint32_t v) { f.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { f.write(reinterpret_cast<const char*>(&v), 2); };
    f.write("RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes: 36 remaining header bytes plus the data,
    // 16036 for a one-second clip.
    u32(36 + dataBytes);
    f.write("WAVEfmt ", 8);
    u32(16);
    u16(1);  // PCM
    u16(1);  // mono
    u32(rate);
    // Bytes per second, then bytes per sample frame, then bits per sample; the three must agree
    // with mono 16-bit data or a reader may reject or mistime the clip.
    u32(rate * 2);
    u16(2);
    u16(16);
    f.write("data", 4);
    u32(dataBytes);
    std::string silence(dataBytes, '\0');
    f.write(silence.data(), static_cast<std::streamsize>(silence.size()));
}

// Every case runs twice: with the dummy device open and with silent output; the bookkeeping is the same.
// Tests never reach for a real sound card.
void UseDummyDriver() { ::setenv("SDL_AUDIODRIVER", "dummy", 1); }

// The parameter picks the output: true leaves the dummy device in use, false switches to silent
// output. Expectations are shared, so a rule that holds only with a device fails the Silent half.
class AudioSourceTest : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        // SDL reads the driver variable when its audio starts, so it has to be set before anything
        // can open a device.
        UseDummyDriver();
        World::Reset();
        Audio::Reset();
        folder_ = std::filesystem::temp_directory_path() / ("corvenna-audio-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder_);
        WriteWav(folder_ / "beep.wav", 1.0f);
        Audio::SetClipFolder(folder_.string());
        if (!GetParam()) Audio::UseSilentOutput();
    }
    void TearDown() override {
        World::Reset();
        Audio::Reset();
        std::filesystem::remove_all(folder_);
    }
    static void Run(float seconds) {
        // Frames last 0.02 s, 50 to the second. Adding 0.5 rounds to the nearest count, so a
        // product just under a whole number does not lose a frame: 0.3 s gives 15 frames.
        int frames = static_cast<int>(seconds * 50 + 0.5f);
        for (int i = 0; i < frames; ++i) World::Step(0.02f);
    }
    AudioSource* Channel(const char* clip, bool loop = false) {
        GameObject* g = GameObject::Create(clip);
        auto* source = g->AddComponent<AudioSource>();
        // The object is already active, so play-on-awake is turned off before any frame runs; the
        // channel then sounds only when a test calls Play. The world owns the returned source,
        // which is valid until the next World::Reset.
        source->SetPlayOnAwake(false);
        source->SetClip(clip);
        source->SetLoop(loop);
        return source;
    }
    std::filesystem::path folder_;
};

TEST_P(AudioSourceTest, SecondPlayRestartsTheSameChannel) {
    AudioSource* s = Channel("beep");
    EXPECT_FLOAT_EQ(s->clipLength(), 1.f);
    s->Play();
    Run(0.5f);
    EXPECT_NEAR(s->time(), 0.5f, 1e-4f);
    s->Play();
    EXPECT_TRUE(s->isPlaying());
    EXPECT_FLOAT_EQ(s->time(), 0.f);
    EXPECT_EQ(Audio::PlayingCount(), 1);
    Run(0.8f);  // would have ended 0.5 s in had the first play gone on
    EXPECT_TRUE(s->isPlaying());
    // 0.8 s plus 0.3 s passes the one-second length counted from the second Play, so the channel
    // ends by itself.
    Run(0.3f);
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(Audio::PlayingCount(), 0);
}

// A source keeps its clip's record between frames; a new clip or records loaded again must show.
TEST_P(AudioSourceTest, TheClipLengthFollowsANewClipAndRecordsLoadedAgain) {
    WriteWav(folder_ / "long.wav", 2.0f);
    AudioSource* s = Channel("beep");
    EXPECT_NEAR(s->clipLength(), 1.f, 1e-3f);
    s->SetClip("long");
    EXPECT_NEAR(s->clipLength(), 2.f, 1e-3f);
    const std::filesystem::path other = folder_ / "other";
    std::filesystem::create_directories(other);
    WriteWav(other / "long.wav", 0.5f);
    // The source has already looked up "long" as 2 s; changing the folder must make that kept
    // record stale, though the clip name is unchanged.
    Audio::SetClipFolder(other.string());
    EXPECT_NEAR(s->clipLength(), 0.5f, 1e-3f) << "the same name from another folder";
    s->Play();
    Run(0.6f);
    EXPECT_FALSE(s->isPlaying()) << "it ends by the new length";
}

TEST_P(AudioSourceTest, LoopingClipWrapsAndPlaysOn) {
    AudioSource* s = Channel("beep", true);
    s->Play();
    // 2.5 s over a one-second clip is two full wraps with 0.5 s left.
    Run(2.5f);
    EXPECT_TRUE(s->isPlaying());
    EXPECT_NEAR(s->time(), 0.5f, 1e-3f);
}

TEST_P(AudioSourceTest, PauseHoldsTheTimeAndStopRewinds) {
    AudioSource* s = Channel("beep");
    s->Play();
    Run(0.2f);
    s->Pause();
    // Two seconds is longer than the clip, so a channel that went on counting while paused would
    // have ended here.
    Run(2.f);
    EXPECT_TRUE(s->isPaused());
    EXPECT_FALSE(s->isPlaying());
    EXPECT_NEAR(s->time(), 0.2f, 1e-4f);
    s->UnPause();
    Run(0.2f);
    EXPECT_NEAR(s->time(), 0.4f, 1e-4f);
    s->Stop();
    EXPECT_FALSE(s->isPlaying());
    EXPECT_FLOAT_EQ(s->time(), 0.f);
    s->UnPause();  // nothing to resume
    EXPECT_FALSE(s->isPlaying());
}

TEST_P(AudioSourceTest, AudioTimeIgnoresTheGameTimeScale) {
    AudioSource* s = Channel("beep");
    s->Play();
    Time::SetTimeScale(0);
    // Game time stands still at scale 0, yet 25 frames of 0.02 s still move the channel on by 0.5
    // s.
    Run(0.5f);
    EXPECT_NEAR(s->time(), 0.5f, 1e-4f);
}

TEST_P(AudioSourceTest, SwitchingTheObjectOffAndOnRestartsAPlayOnAwakeChannel) {
    AudioSource* s = Channel("beep");
    // Set after the component was added to an active object, so it is the off-and-on switch below
    // that starts playback.
    s->SetPlayOnAwake(true);
    s->gameObject()->SetActive(false);
    s->gameObject()->SetActive(true);
    EXPECT_TRUE(s->isPlaying());
    Run(0.4f);
    s->gameObject()->SetActive(false);
    EXPECT_FALSE(s->isPlaying());
    s->gameObject()->SetActive(true);
    EXPECT_TRUE(s->isPlaying());
    // Being switched off drops the 0.4 s already played; the channel starts over and does not
    // resume.
    EXPECT_FLOAT_EQ(s->time(), 0.f);
    s->gameObject()->SetActive(false);
    s->Play();  // a channel switched off stays silent
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(Audio::PlayingCount(), 0);
}

TEST_P(AudioSourceTest, MissingClipIsSilentButAccountedFor) {
    LogCapture capture;
    AudioSource* once = Channel("nothere");
    AudioSource* looped = Channel("nothere", true);
    once->Play();
    looped->Play();
    EXPECT_TRUE(once->isPlaying());  // until the frame's audio tick finds it has no length
    EXPECT_FLOAT_EQ(once->clipLength(), 0.f);
    // Both channels have a clip of length 0. The first audio tick ends the plain one, while the
    // looping one has no end to reach and stays playing. Two sources share the missing name, hence
    // a single warning.
    World::Step(0.02f);
    EXPECT_FALSE(once->isPlaying());
    EXPECT_TRUE(looped->isPlaying());
    EXPECT_EQ(capture.Count(LogLevel::Warning), 1);  // logged once per clip name
}

TEST_P(AudioSourceTest, NamesLeavingTheClipFolderAreRefused) {
    // The file really exists next to the clip folder, so a length of 0 comes from refusing the
    // name and not from a failed lookup.
    WriteWav(folder_.parent_path() / "outside.wav", 1.f);
    LogCapture capture;
    AudioSource* s = Channel("../outside");
    EXPECT_FLOAT_EQ(s->clipLength(), 0.f);
    EXPECT_TRUE(capture.Contains("refused"));
    std::filesystem::remove(folder_.parent_path() / "outside.wav");
}

TEST_P(AudioSourceTest, MasterVolumeIsClamped) {
    Audio::SetMasterVolume(3.f);
    EXPECT_FLOAT_EQ(Audio::masterVolume(), 1.f);
    Audio::SetMasterVolume(-1.f);
    EXPECT_FLOAT_EQ(Audio::masterVolume(), 0.f);
    // The master volume is still 0 from the clamp above; it affects loudness, not whether the
    // channel counts as playing.
    AudioSource* s = Channel("beep");
    s->SetVolume(0.5f);
    s->Play();  // a silent master still keeps the books
    EXPECT_TRUE(s->isPlaying());
}

// The suffix replaces the numeric index in test names, so a failure shows at once which output it
// ran with.
INSTANTIATE_TEST_SUITE_P(Output, AudioSourceTest, ::testing::Values(true, false), [](const auto& info) {
    return info.param ? std::string("Device") : std::string("Silent");
});

TEST(AudioDeviceTest, TheDummyDriverOpensAndPlaysAudibly) {
    UseDummyDriver();
    World::Reset();
    Audio::Reset();
    GameObject* g = GameObject::Create("music");
    auto* s = g->AddComponent<AudioSource>();
    // No clip folder is set and none is needed: the check concerns the opened output, not the
    // sound.
    s->SetClip("none");
    s->Play();
    EXPECT_TRUE(Audio::IsAudible());
    World::Reset();
    Audio::Reset();
}

}  // namespace
}  // namespace engine

#include "engine/fields/TypeRegistry.h"

namespace engine {
namespace {

TEST(AudioTypesTest, AChannelTemplateSetsItsClipLoopAndVolume) {
    World::Reset();
    GameObject* g = GameObject::Create("objSound");
    // With the object inactive before the component is made, its fields are filled in before it
    // could wake or start playing.
    g->SetActive(false);
    Component* c = TypeRegistry::Create("AudioSource", *g);
    ASSERT_TRUE(c);
    EXPECT_TRUE(TypeRegistry::Set(*c, "clip", "Sound_click_close"));
    EXPECT_TRUE(TypeRegistry::Set(*c, "loop", true));
    EXPECT_TRUE(TypeRegistry::Set(*c, "volume", 0.25));
    EXPECT_TRUE(TypeRegistry::Set(*c, "playOnAwake", false));
    // The cast is valid because the component was created under the name "AudioSource" and checked
    // for null above.
    auto* s = static_cast<AudioSource*>(c);
    EXPECT_EQ(s->clip(), "Sound_click_close");
    EXPECT_TRUE(s->loop());
    EXPECT_FLOAT_EQ(s->volume(), 0.25f);
    EXPECT_FALSE(s->playOnAwake());
    World::Reset();
}

}  // namespace
}  // namespace engine
