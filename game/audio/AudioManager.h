#pragma once
// The game's one sound service: every screen asks it to play or stop a clip by name. It keeps one
// playback channel per clip name (an object with an AudioSource under `audioParent`, made on first
// use and reused for the life of the app), and decides per name from the "Audio" table whether the
// clip loops, whether it is music (music volume) or a sound (sound volume), and whether it may start
// while the sound is paused. A persistent singleton placed in the first scene; the channels live under
// its object and survive scene changes with it. Playback runs on real time; the delayed level-select
// sound waits on game time. Main thread only.
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/audio/AudioConstant.h"
#include "game/audio/AudioOperations.h"
#include "game/audio/AudioType.h"
#include "game/audio/TableAudio.h"
#include "game/core/SingletonPersistent.h"

namespace game {

class AudioManager final : public SingletonPersistent<AudioManager> {
public:
    const char* TypeName() const override { return "AudioManager"; }

    // The clip names this service can play, set where it is placed; when both are empty at start,
    // every AudioType name is taken (the "Music_" ones as music clips).
    std::vector<std::string> musicMapAndGameplay;
    std::vector<std::string> clipBasic;
    std::map<std::string, std::string> lstMusicMapAndGameplay;
    std::map<std::string, std::string> lstClipBasic;
    engine::Handle<engine::GameObject> audioParent;
    // The channel template: an object with an AudioSource that plays when switched on. Optional; a
    // plain object with such a source is made when absent.
    engine::Handle<engine::GameObject> objSound;
    std::map<std::string, engine::Handle<engine::AudioSource>> lstAudioPlay;
    TableAudio::Lists lstPathAudio;
    std::vector<std::string> lstDefineAudioLoop;
    std::vector<std::string> lstDefineAudioMusic;
    std::vector<std::string> lstIgnoreTimescale;
    TableAudio tableAudio;
    bool isPlayingMusicGameplay = false;

    // The name is the value's name unless it is None, then audioName.
    void PlayMusicNormal(AudioType audioType, const std::string& audioName = {}, bool loop = false);
    void InitMusic(const std::string& audioName, bool loop);
    void StopMusic(AudioType musicType);
    // Stops every channel but the click sound's, so a click just before a scene change is heard.
    void StopAllMusic();
    void PauseAllMusic();
    void UnPauseAllMusic(bool isResumePause);
    void PlayMusicRealtime(float volume);
    void PlayMusicGameplay();
    void PlayMusicGameplay2();
    void PlayMusicMap();
    void PlayMusicMiniGame();

    bool AudioIsLoop(const std::string& audio_name) const;
    bool AudioIsMusic(const std::string& audioName) const;
    bool AudioIgnorTimeScale(const std::string& audio_name) const;

    void AddMusicAndSound();
    void GetPathAudioFromJson(const TableAudio::Lists& data);

    // Plays Sound_Popup_SellectLevel after 0.5 s of game time.
    void Sound_Popup_SellectLevel();

    // The channel of a clip name, null when none was made or it is gone.
    engine::AudioSource* GetChannel(std::string_view name) const;

    // --- Named operations ---
#define AUDIO_OP_SAME(clip) \
    void clip() { PlayMusicNormal(AudioType::clip); }
#define AUDIO_OP_AS(op, clip) \
    void op() { PlayMusicNormal(AudioType::clip); }
#define AUDIO_OP_LOOP(op, clip) \
    void op() { PlayMusicNormal(AudioType::clip, {}, true); }
#define AUDIO_OP_STOP(op, clip) \
    void op() { StopMusic(AudioType::clip); }
    AUDIO_PLAY_SAME(AUDIO_OP_SAME)
    AUDIO_PLAY_AS(AUDIO_OP_AS)
    AUDIO_PLAY_LOOP(AUDIO_OP_LOOP)
    AUDIO_STOP(AUDIO_OP_STOP)
#undef AUDIO_OP_SAME
#undef AUDIO_OP_AS
#undef AUDIO_OP_LOOP
#undef AUDIO_OP_STOP

    // Hospital 6 has its own device sounds.
    void PlaySoundInjectionMachineStart();
    void PlaySoundInjectionMachineWorking();
    void StopSoundInjectionMachineWorking();
    void PlaySoundWaterWorking();
    void StopSoundWaterWorking();
    void PlaySoundWaterEnd();
    void Machine_TestTube_Start();
    void Machine_TestTube_Working();
    void ShopMachine_TestTube_Working();
    void Machine_TestTube_End();

    void PlaySoundGamewin();
    void PlaySoundWinMiniGame();
    void PlaySoundGameLose();
    void PlaySoundLoseMiniGame();
    void PlaySoundPin() { Machine_TestTube_End(); }
    void PlaySoundPill() { PlaySoundPills(); }
    void PlaySoundBB() { PlaySoundShowBubble(); }
    void PlaySoundOrder() { Sound_BlingSound(); }

protected:
    void OnEnable() override;

private:
    void StartService();
    float VolumeFor(const std::string& name, float musicVolume, float soundVolume) const;
    engine::AudioSource* MakeChannel(const std::string& name);
    static bool RestartsInPlace(const engine::AudioSource& channel);
    engine::Routine DelayedSellectLevel();

    bool started_ = false;
    std::set<std::string> missingLogged_;
};

}  // namespace game
