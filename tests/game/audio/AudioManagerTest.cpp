// The sound service over the stand-in clips: one channel per name, the table's lists, the volumes in
// the common store, pausing and the named operations that depend on the hospital.
#include <gtest/gtest.h>

#include "engine/audio/Audio.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/io/Prefs.h"
#include "game/audio/AudioManager.h"
#include "game/core/GameConfigManager.h"
#include "game/core/GameSetting.h"
#include "game/data/DataManager.h"
#include "game/data/DataSyncUtils.h"

namespace {

using game::AudioConstant;
using game::AudioManager;
using game::AudioState;

// Each case starts from an empty world, in-memory preferences and a silent output, with its own
// data manager and sound service. AudioConstant keeps static state that outlives the world, so it
// is reset before and after every case; without that, a volume or a paused state could leak into
// the next one.
class AudioManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::World::Reset();
        engine::Prefs::UseMemory();
        engine::Audio::UseSilentOutput();
        game::DataSyncUtils::ClearSyncDatas();
        AudioConstant::Reset();
        // The data manager comes before the volumes are set, since they are kept in its model's
        // common store.
        data_ = engine::GameObject::Create("DataManager")->AddComponent<game::DataManager>();
        audio_ = engine::GameObject::Create("AudioManager")->AddComponent<AudioManager>();
        // Lists of our own, so the cases do not depend on the shipped table's content.
        audio_->GetPathAudioFromJson({{"audio_loop", {"Music_map", "Music_gameplay4"}},
                                      {"audio_music", {"Music_map", "Music_gameplay", "Music_gameplay4"}},
                                      {"audio_ignore_pause", {"Sound_coin", "Sound_click_close"}}});
        // The two volumes differ on purpose: a channel at 0.6 took the music volume, one at 0.8
        // the sound volume.
        AudioConstant::SetMusicVolume(0.6f);
        AudioConstant::SetSoundVolume(0.8f);
        game::GameSetting::IDHospital(1);
    }
    void TearDown() override {
        engine::World::Reset();
        AudioConstant::Reset();
    }

    // Game time moves only through these fixed steps, so 6 frames are 0.1 s and 30 are half a
    // second. Between two calls with no frames, no clip can advance or run out.
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) engine::World::Step(1.f / 60.f);
    }
    // Null means that no channel of that name was ever made, which the cases use to tell a refused
    // start from a stopped channel.
    engine::AudioSource* Channel(const char* name) const { return audio_->GetChannel(name); }
    int ChannelCount() const { return audio_->audioParent->childCount(); }

    game::DataManager* data_ = nullptr;
    AudioManager* audio_ = nullptr;
};

TEST_F(AudioManagerTest, SecondPlayRestartsTheSameChannel) {
    audio_->PlaySoundClickBtn();
    engine::AudioSource* first = Channel("Sound_click_close");
    ASSERT_NE(first, nullptr);
    Frames(6);
    ASSERT_TRUE(first->isPlaying());
    // 0.1 s have been played, so the zero expected after the second play can only come from a
    // restart.
    EXPECT_GT(first->time(), 0.05f);

    audio_->PlaySoundClickClose();  // the same clip under another name of operation
    EXPECT_EQ(Channel("Sound_click_close"), first);
    EXPECT_EQ(ChannelCount(), 1);
    EXPECT_TRUE(first->isPlaying());
    EXPECT_FLOAT_EQ(first->time(), 0);
    EXPECT_FLOAT_EQ(first->volume(), 0.8f);
}

// A live channel restarts in place and leaves the tree alone; one switched off is switched on again.
TEST_F(AudioManagerTest, ARestartLeavesTheTreeAloneUnlessTheChannelWasOff) {
    struct Case {
        const char* what;
        void (*before)(AudioManager&, engine::AudioSource&);
        // Whether playing the clip again is expected to change the world's tree version.
        bool treeMoves;
    };
    const Case cases[] = {
        {"playing", [](AudioManager&, engine::AudioSource&) {}, false},
        {"stopped", [](AudioManager&, engine::AudioSource& s) { s.Stop(); }, false},
        {"stopped by name",
         [](AudioManager& audio, engine::AudioSource& s) {
             // Stopping by name must not touch the tree either, so the version is compared inside
             // the step as well; the loop takes its own reading only afterwards.
             const std::uint64_t tree = engine::World::TreeVersion();
             audio.StopMusic(game::AudioType::Sound_click_close);
             EXPECT_FALSE(s.isPlaying());
             EXPECT_EQ(engine::World::TreeVersion(), tree);
         },
         false},
        {"switched off", [](AudioManager&, engine::AudioSource& s) { s.gameObject()->SetActive(false); },
         true},
    };
    // The cases share one channel: the first pass creates it, and each later pass finds it playing
    // as the previous one left it.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        audio_->PlaySoundClickBtn();
        engine::AudioSource* channel = Channel("Sound_click_close");
        ASSERT_NE(channel, nullptr);
        Frames(6);
        c.before(*audio_, *channel);
        // Read after the preparation step, so that switching the object off is not counted and
        // only the replay's own effect on the tree is measured.
        const std::uint64_t tree = engine::World::TreeVersion();
        audio_->PlaySoundClickClose();
        EXPECT_EQ(Channel("Sound_click_close"), channel);
        EXPECT_TRUE(channel->isPlaying());
        EXPECT_FLOAT_EQ(channel->time(), 0);
        EXPECT_EQ(engine::World::TreeVersion() != tree, c.treeMoves);
        // A channel may report that it plays while its clock stands still, so the time must also
        // advance after the restart.
        Frames(6);
        EXPECT_GT(channel->time(), 0.05f);
    }
}

TEST_F(AudioManagerTest, ClipsLoopByTableOrByRequest) {
    // The map music goes first because starting it stops the other channels.
    audio_->PlayMusicMap();
    audio_->PlaySoundBed();   // loop asked by the operation
    audio_->PlaySoundCoin();  // neither
    EXPECT_TRUE(Channel("Music_map")->loop());
    EXPECT_FLOAT_EQ(Channel("Music_map")->volume(), 0.6f);
    EXPECT_TRUE(Channel("Sound_bed")->loop());
    EXPECT_FALSE(Channel("Sound_coin")->loop());
    Frames(30);  // longer than the coin's clip
    EXPECT_TRUE(Channel("Music_map")->isPlaying());
    EXPECT_FALSE(Channel("Sound_coin")->isPlaying());
}

TEST_F(AudioManagerTest, VolumeZeroStartsNothingOfThatKind) {
    AudioConstant::SetSoundVolume(0);
    audio_->PlaySoundCoin();
    EXPECT_EQ(Channel("Sound_coin"), nullptr);

    AudioConstant::SetSoundVolume(0.5f);
    AudioConstant::SetMusicVolume(0);
    // The coin is started only to be stopped by the map music. No frame passes before the check,
    // so it cannot have ended by itself.
    audio_->PlaySoundCoin();
    audio_->PlayMusicMap();  // stops the others, starts nothing
    EXPECT_EQ(Channel("Music_map"), nullptr);
    EXPECT_FALSE(Channel("Sound_coin")->isPlaying());

    audio_->PlayMusicRealtime(0.5f);  // a new channel takes the stored volume
    ASSERT_NE(Channel("Music_map"), nullptr);
    // The stored music volume is still 0, so the 0.5 passed in was not used. The channel exists
    // all the same, unlike after PlayMusicMap.
    EXPECT_FLOAT_EQ(Channel("Music_map")->volume(), 0);
    audio_->StopMusic(game::AudioType::Music_map);
    audio_->PlayMusicRealtime(0.5f);  // an existing one takes the given volume and is switched on
    EXPECT_FLOAT_EQ(Channel("Music_map")->volume(), 0.5f);
    EXPECT_TRUE(Channel("Music_map")->isPlaying());
}

TEST_F(AudioManagerTest, PausedOnlyIgnoreListStartsAndUnpauseResumes) {
    audio_->PlayMusicMap();
    Frames(10);
    const float musicTime = Channel("Music_map")->time();
    audio_->PauseAllMusic();
    EXPECT_EQ(AudioConstant::audioState, AudioState::Pause);
    EXPECT_TRUE(Channel("Music_map")->isPaused());

    audio_->PlaySoundCoin();   // on the ignore list
    audio_->PlaySoundHeart();  // not on it
    EXPECT_NE(Channel("Sound_coin"), nullptr);
    EXPECT_EQ(Channel("Sound_heart"), nullptr);

    // With false the paused channels just go on; with true the hospital's gameplay music is
    // started as well.
    audio_->UnPauseAllMusic(false);
    EXPECT_EQ(AudioConstant::audioState, AudioState::Playing);
    EXPECT_TRUE(Channel("Music_map")->isPlaying());
    // A restart would read 0 here instead of about 0.17 s, the ten frames played before the pause.
    EXPECT_FLOAT_EQ(Channel("Music_map")->time(), musicTime);  // resumed, not restarted
}

TEST_F(AudioManagerTest, StopAllMusicSparesTheClickChannel) {
    audio_->PlayMusicMap();
    audio_->PlaySoundBed();
    audio_->PlaySoundClickBtn();
    audio_->StopAllMusic();
    EXPECT_FALSE(Channel("Music_map")->isPlaying());
    // The bed's channel is not merely stopped: its whole object is switched off.
    EXPECT_FALSE(Channel("Sound_bed")->gameObject()->activeSelf());
    EXPECT_TRUE(Channel("Sound_click_close")->isPlaying());
    EXPECT_FALSE(audio_->isPlayingMusicGameplay);
}

TEST_F(AudioManagerTest, ResumeWithMusicPlaysTheHospitalsGameplayMusic) {
    // Hospital 4 has a gameplay clip with a name of its own, so the channel found below shows that
    // the current hospital was consulted.
    game::GameSetting::IDHospital(4);
    audio_->PlaySoundBed();
    audio_->PlaySoundClickBtn();
    audio_->PauseAllMusic();
    audio_->UnPauseAllMusic(true);
    ASSERT_NE(Channel("Music_gameplay4"), nullptr);
    EXPECT_TRUE(Channel("Music_gameplay4")->isPlaying());
    EXPECT_TRUE(audio_->isPlayingMusicGameplay);
    EXPECT_FALSE(Channel("Sound_bed")->isPlaying());
    EXPECT_TRUE(Channel("Sound_click_close")->isPlaying());
}

TEST_F(AudioManagerTest, HospitalSixHasItsOwnDeviceSounds) {
    struct Case {
        int hospital;
        std::vector<const char*> channels;
    };
    for (const Case& c : {Case{6, {"Sound_DevicesCounterTest6_3", "Sound_DevicesCounterTest6_4"}},
                          Case{2, {"Machine_TestTube_End"}}}) {
        // Set up again for each row, or the two channels of hospital 6 would be counted for
        // hospital 2. It also puts the hospital back to 1, so the row's hospital is set after it.
        SetUp();
        game::GameSetting::IDHospital(c.hospital);
        audio_->Machine_TestTube_End();
        EXPECT_EQ(ChannelCount(), static_cast<int>(c.channels.size())) << c.hospital;
        for (const char* name : c.channels) EXPECT_NE(Channel(name), nullptr) << name;
    }
}

TEST_F(AudioManagerTest, UnknownClipIsSilentAndLoggedOnce) {
    // Capturing starts before the first play, the one that writes the line.
    engine::LogCapture log;
    audio_->PlayMusicNormal(game::AudioType::None, "NoSuchClip");
    audio_->PlayMusicNormal(game::AudioType::None, "NoSuchClip");
    EXPECT_EQ(ChannelCount(), 0);
    int lines = 0;
    for (const auto& line : log.Lines())
        if (line.text.find("NoSuchClip") != std::string::npos) ++lines;
    EXPECT_EQ(lines, 1);
}

TEST_F(AudioManagerTest, DelayedLevelSelectSoundWaitsHalfASecondOfGameTime) {
    audio_->Sound_Popup_SellectLevel();
    // Half a second is 30 frames: after 25 (0.42 s) the sound must still be waiting, after 35
    // (0.58 s) it must have started.
    Frames(25);
    EXPECT_EQ(Channel("Sound_Popup_SellectLevel"), nullptr);
    Frames(10);
    EXPECT_NE(Channel("Sound_Popup_SellectLevel"), nullptr);
}

TEST_F(AudioManagerTest, FirstVolumeReadStoresTheConfigurationDefault) {
    game::DataModel* model = game::DataManager::GetDataModel();
    // SetUp stored 0.6, so the key is removed to make the next read fall back to the default.
    model->common.Delete("music_volume");
    // Cleared once more after the writes so far, so that a pending sync below can only come from
    // the read itself.
    game::DataSyncUtils::ClearSyncDatas();
    const float expected = AudioConstant::tableGameConfig.MusicVolume;
    EXPECT_FLOAT_EQ(AudioConstant::GetMusicVolume(), expected);
    EXPECT_TRUE(model->common.HasKey("music_volume"));
    EXPECT_TRUE(game::DataSyncUtils::IsNeedSync());
}

// The volumes' defaults come from the configuration manager's table once it has loaded, without
// reading the table again; before that the table is read.
TEST(AudioConstantConfig, TheVolumesTakeTheLoadedConfigurationManagersTable) {
    // No fixture here: the case needs a world without a configuration manager at first, and so
    // does its own setup and cleanup.
    engine::World::Reset();
    engine::Prefs::UseMemory();
    AudioConstant::Reset();
    AudioConstant::LoadLocalConfig();
    const float shipped = AudioConstant::GetMusicVolume();

    auto* config = engine::GameObject::Create("GameConfigManager")->AddComponent<game::GameConfigManager>();
    ASSERT_TRUE(config->IsLoaded()) << config->LoadError();
    // The offset tells the two sources apart: reading the table again would give the shipped value
    // and fail the check.
    config->tableGameConfig.MusicVolume = shipped + 0.25f;  // not what the file says
    AudioConstant::LoadLocalConfig();
    EXPECT_FLOAT_EQ(AudioConstant::GetMusicVolume(), shipped + 0.25f);

    engine::World::Reset();
    AudioConstant::Reset();
}

}  // namespace
