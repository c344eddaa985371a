/*
 * Plays music and sounds by name, keeping one channel object per name in lstAudioPlay and reusing
 * it. PlayMusicNormal checks the volume and the pause state, then restarts the name's channel or
 * has InitMusic look up the clip and make one. The pause state is shared through AudioConstant,
 * which also supplies the volumes. Calls that change the scene's mood stop or pause the running
 * channels first and then start their own sound.
 */
#include "game/audio/AudioManager.h"

#include <algorithm>
#include <exception>

#include "engine/core/Log.h"
#include "game/core/GameSetting.h"

namespace game {

namespace {

constexpr const char* kCategory = "Audio";
// The click sound outlives StopAllMusic: it is often played by the very button that changes scene.
constexpr const char* kClickChannel = "Sound_click_close";

bool Contains(const std::vector<std::string>& list, const std::string& name) {
    return std::find(list.begin(), list.end(), name) != list.end();
}

// The pointer leads into data and is valid only while data lives. Null means the list is absent,
// which callers treat as empty.
const std::vector<std::string>* ListOf(const TableAudio::Lists& data, const char* name) {
    auto it = data.find(name);
    return it == data.end() ? nullptr : &it->second;
}

}  // namespace

// A second service placed by a later scene removes itself and must not reload the live one's table.
void AudioManager::OnEnable() {
    // started_ keeps switching the object off and on from running the start-up again.
    if (Instance() != this || started_) return;
    started_ = true;
    StartService();
}

void AudioManager::StartService() {
    if (!audioParent) {
        auto* parent = engine::GameObject::Create("AudioParent", gameObject());
        audioParent = parent;
    }
    try {
        tableAudio = TableAudio::LoadLocalCfg();
    } catch (const std::exception& e) {
        engine::Log::Error(kCategory, std::string("sound lists unavailable: ") + e.what());
        // With empty lists no name counts as music, loops by itself or plays during a pause, so
        // everything is treated as an ordinary sound at the sound volume.
        GetPathAudioFromJson({});
    }
    // The state is static and may still say Pause from an earlier service, which would keep
    // PlayMusicNormal silent.
    AudioConstant::audioState = AudioState::Playing;
    AddMusicAndSound();
    AudioConstant::LoadLocalConfig();
}

// Replaces all three name lists at once; one missing from data becomes empty instead of keeping
// its old names. The channel map is cleared too, so the next play of a name goes through
// InitMusic.
void AudioManager::GetPathAudioFromJson(const TableAudio::Lists& data) {
    lstAudioPlay.clear();
    const auto* loop = ListOf(data, TableAudio::kLoop);
    const auto* music = ListOf(data, TableAudio::kMusic);
    const auto* ignore = ListOf(data, TableAudio::kIgnorePause);
    lstDefineAudioLoop = loop ? *loop : std::vector<std::string>{};
    lstDefineAudioMusic = music ? *music : std::vector<std::string>{};
    lstIgnoreTimescale = ignore ? *ignore : std::vector<std::string>{};
    lstPathAudio = data;
}

void AudioManager::AddMusicAndSound() {
    // The names come from the enum only when neither list has been filled already. The prefix
    // decides the list: Music_map goes to the music names, Sound_gamewin to the basic clips.
    if (musicMapAndGameplay.empty() && clipBasic.empty()) {
        for (const auto& [type, name] : EnumNames<AudioType>::items) {
            if (type == AudioType::None) continue;
            auto& list = name.starts_with("Music_") ? musicMapAndGameplay : clipBasic;
            list.emplace_back(name);
        }
    }
    // Each name maps to itself: the key is what callers ask for, the value is what SetClip
    // receives.
    for (const auto& clip : musicMapAndGameplay) lstMusicMapAndGameplay[clip] = clip;
    for (const auto& clip : clipBasic) lstClipBasic[clip] = clip;
}

bool AudioManager::AudioIsLoop(const std::string& audio_name) const {
    return Contains(lstDefineAudioLoop, audio_name);
}
bool AudioManager::AudioIsMusic(const std::string& audioName) const {
    return Contains(lstDefineAudioMusic, audioName);
}
bool AudioManager::AudioIgnorTimeScale(const std::string& audio_name) const {
    return Contains(lstIgnoreTimescale, audio_name);
}

// Takes both volumes as arguments so that a loop over the channels reads the settings once.
float AudioManager::VolumeFor(const std::string& name, float musicVolume, float soundVolume) const {
    return AudioIsMusic(name) ? musicVolume : soundVolume;
}

// Null both for a name never played and for one whose handle has become empty; either way
// PlayMusicNormal goes on to make a new channel.
engine::AudioSource* AudioManager::GetChannel(std::string_view name) const {
    auto it = lstAudioPlay.find(std::string(name));
    return it == lstAudioPlay.end() ? nullptr : it->second.Get();
}

// A live channel that holds nothing else stops and starts as switching it off and on would, without
// changing the tree in every frame a step or a click sounds.
bool AudioManager::RestartsInPlace(const engine::AudioSource& channel) {
    const engine::GameObject* object = channel.gameObject();
    // Each condition keeps the shortcut equal to a real switch: without playOnAwake, switching on
    // would not start the clip, and other components or children would be switched along with it.
    return object->activeInHierarchy() && channel.enabled() && channel.playOnAwake() &&
           object->components().size() == 1 && object->childCount() == 0;
}

// audioName counts only when audioType is None; otherwise the enum's name wins.
void AudioManager::PlayMusicNormal(AudioType audioType, const std::string& audioName, bool loop) {
    const std::string name = audioType != AudioType::None ? AudioName(audioType) : audioName;
    const bool music = AudioIsMusic(name);
    // A muted play ends here, before any channel is made or an existing one is touched.
    if (music && AudioConstant::GetMusicVolume() <= 0) return;
    if (!music && AudioConstant::GetSoundVolume() <= 0) return;
    // During a pause only names on the ignore list may start.
    if (AudioConstant::audioState == AudioState::Pause && !AudioIgnorTimeScale(name)) return;

    // An existing channel keeps the clip and loop setting InitMusic gave it; only the volume is
    // refreshed, so the loop argument matters on a name's first play.
    if (engine::AudioSource* channel = GetChannel(name)) {
        channel->SetVolume(music ? AudioConstant::GetMusicVolume() : AudioConstant::GetSoundVolume());
        // Switching the channel off and on restarts its clip from the beginning.
        engine::GameObject* object = channel->gameObject();
        if (RestartsInPlace(*channel)) {
            channel->Stop();
            channel->Play();
            return;
        }
        // An object that is already off needs only the second call.
        if (object->activeSelf()) object->SetActive(false);
        object->SetActive(true);
        return;
    }
    InitMusic(name, loop);
}

engine::AudioSource* AudioManager::MakeChannel(const std::string& name) {
    engine::GameObject* parent = audioParent.Get() ? audioParent.Get() : gameObject();
    engine::GameObject* object = nullptr;
    // A copy of the prototype brings whatever else is set up on it; without a prototype a bare
    // object is enough.
    if (engine::GameObject* prototype = objSound.Get())
        object = engine::Instantiate(prototype, parent);
    else
        object = engine::GameObject::Create(name, parent);
    object->SetName(name);
    object->SetActive(true);
    auto* source = object->GetComponent<engine::AudioSource>();
    // The prototype need not carry a source of its own.
    if (!source) source = object->AddComponent<engine::AudioSource>();
    // PlayMusicNormal restarts a channel by switching its object off and on, which starts the clip
    // only with this set.
    source->SetPlayOnAwake(true);
    return source;
}

void AudioManager::InitMusic(const std::string& audioName, bool loop) {
    auto clip = lstMusicMapAndGameplay.find(audioName);
    if (clip == lstMusicMapAndGameplay.end()) {
        clip = lstClipBasic.find(audioName);
        if (clip == lstClipBasic.end()) {
            // insert reports true only for a name not seen before, so each missing clip is logged
            // once however often it is asked for.
            if (missingLogged_.insert(audioName).second)
                engine::Log::Warning(kCategory, "no clip named '" + audioName + "'; nothing plays");
            return;
        }
    }
    engine::AudioSource* channel = GetChannel(audioName);
    if (!channel) channel = MakeChannel(audioName);
    channel->SetClip(clip->second);
    channel->Stop();
    // Either the table or the caller can ask for looping; a false argument does not stop a name on
    // the loop list from looping.
    channel->SetLoop(AudioIsLoop(audioName) || loop);
    channel->SetVolume(AudioIsMusic(audioName) ? AudioConstant::GetMusicVolume()
                                               : AudioConstant::GetSoundVolume());
    channel->Play();
    lstAudioPlay[audioName] = channel;
}

void AudioManager::StopMusic(AudioType musicType) {
    const std::string name = AudioName(musicType);
    engine::AudioSource* channel = GetChannel(name);
    if (!channel) return;
    // A sound's channel stays on, silent, for its next play; music keeps the switch it is read by.
    if (!AudioIsMusic(name) && RestartsInPlace(*channel)) {
        channel->Stop();
        return;
    }
    // The channel stays in the map, so the next play switches this same object on again.
    channel->gameObject()->SetActive(false);
}

void AudioManager::StopAllMusic() {
    // Callers that start gameplay music must set this flag after the stop, as PlayMusicGameplay
    // does.
    isPlayingMusicGameplay = false;
    for (auto& [name, handle] : lstAudioPlay) {
        engine::AudioSource* channel = handle.Get();
        if (!channel || name == kClickChannel) continue;
        channel->Stop();
        channel->gameObject()->SetActive(false);
    }
}

void AudioManager::PauseAllMusic() {
    for (auto& [name, handle] : lstAudioPlay) {
        engine::AudioSource* channel = handle.Get();
        if (channel && (channel->isPlaying() || channel->isActiveAndEnabled())) channel->Pause();
    }
    // From here on PlayMusicNormal turns away names that are not on the ignore list, until
    // UnPauseAllMusic.
    AudioConstant::audioState = AudioState::Pause;
}

void AudioManager::UnPauseAllMusic(bool isResumePause) {
    // Has to come before PlayMusicGameplay below, which would otherwise be turned away as paused.
    AudioConstant::audioState = AudioState::Playing;
    const float soundVolume = AudioConstant::GetSoundVolume();
    const float musicVolume = AudioConstant::GetMusicVolume();
    for (auto& [name, handle] : lstAudioPlay) {
        engine::AudioSource* channel = handle.Get();
        if (!channel) continue;
        // Volumes may have been changed during the pause, so each channel gets the current one
        // before it resumes.
        channel->SetVolume(VolumeFor(name, musicVolume, soundVolume));
        channel->UnPause();
    }
    // This stops every channel just resumed, except the click sound, and starts the gameplay track
    // over.
    if (musicVolume > 0 && isResumePause) PlayMusicGameplay();
}

void AudioManager::PlayMusicGameplay() {
    static constexpr AudioType kHospitalMusic[] = {AudioType::Music_gameplay,  AudioType::Music_gameplay2,
                                                   AudioType::Music_gameplay3, AudioType::Music_gameplay4,
                                                   AudioType::Music_gameplay5, AudioType::Music_gameplay6,
                                                   AudioType::Music_gameplay7};
    StopAllMusic();
    isPlayingMusicGameplay = true;
    const int hospital = GameSetting::IDHospital();
    // Hospitals count from 1 and the array from 0, so hospital 3 takes entry 2, Music_gameplay3.
    // Any other number starts no music, though the flag is already set.
    if (hospital >= 1 && hospital <= 7) PlayMusicNormal(kHospitalMusic[hospital - 1]);
}

void AudioManager::PlayMusicGameplay2() {
    // Leaves a running track alone where PlayMusicGameplay would start it over.
    if (!isPlayingMusicGameplay) PlayMusicGameplay();
}

void AudioManager::PlayMusicMap() {
    StopAllMusic();
    PlayMusicNormal(AudioType::Music_map);
}

void AudioManager::PlayMusicMiniGame() {
    StopAllMusic();
    // Mini-games use the same track as the map.
    PlayMusicNormal(AudioType::Music_map);
}

// Sets the map music's volume directly, without saving it or checking the pause state. Before the
// map music has a channel, InitMusic creates one at the saved volume.
void AudioManager::PlayMusicRealtime(float volume) {
    engine::AudioSource* channel = GetChannel(AudioName(AudioType::Music_map));
    if (!channel) {
        InitMusic(AudioName(AudioType::Music_map), false);
        return;
    }
    channel->SetVolume(volume);
    if (!channel->gameObject()->activeSelf()) channel->gameObject()->SetActive(true);
}

void AudioManager::Sound_Popup_SellectLevel() { StartRoutine(DelayedSellectLevel()); }

engine::Routine AudioManager::DelayedSellectLevel() {
    co_await engine::WaitForSeconds(0.5f);
    // Volume and pause state are checked after the half-second wait, so a pause that begins in
    // between can still silence it.
    PlayMusicNormal(AudioType::Sound_Popup_SellectLevel);
}

namespace {
// Hospital 6 has its own machine sounds. The matching play and stop calls must choose by this same
// test, since stopping the other name would leave the sound running.
bool InHospital6() { return GameSetting::IDHospital() == 6; }
}  // namespace

void AudioManager::PlaySoundInjectionMachineStart() {
    PlayMusicNormal(InHospital6() ? AudioType::Sound_DevicesTools6_1
                                  : AudioType::Sound_injection_machine_start);
}
void AudioManager::PlaySoundInjectionMachineWorking() {
    // The empty name is ignored because a type is given; it is there to reach the loop argument.
    // The sound then runs until the matching stop call.
    PlayMusicNormal(
        InHospital6() ? AudioType::Sound_DevicesTools6_2 : AudioType::Sound_injection_machine_working, {},
        true);
}
void AudioManager::StopSoundInjectionMachineWorking() {
    StopMusic(InHospital6() ? AudioType::Sound_DevicesTools6_2 : AudioType::Sound_injection_machine_working);
}
void AudioManager::PlaySoundWaterWorking() {
    PlayMusicNormal(InHospital6() ? AudioType::Sound_Vitamin_Start : AudioType::Sound_water_machine_working);
}
void AudioManager::StopSoundWaterWorking() {
    StopMusic(InHospital6() ? AudioType::Sound_Vitamin_Start : AudioType::Sound_water_machine_working);
}
void AudioManager::PlaySoundWaterEnd() {
    PlayMusicNormal(InHospital6() ? AudioType::Sound_Vitamin_Stop : AudioType::Sound_water_machine_end);
}
void AudioManager::Machine_TestTube_Start() {
    PlayMusicNormal(InHospital6() ? AudioType::Sound_DevicesCounterTest6_1
                                  : AudioType::Machine_TestTube_Start);
}
void AudioManager::Machine_TestTube_Working() {
    PlayMusicNormal(
        InHospital6() ? AudioType::Sound_DevicesCounterTest6_2 : AudioType::Machine_TestTube_Working, {},
        true);
}
void AudioManager::ShopMachine_TestTube_Working() {
    StopMusic(InHospital6() ? AudioType::Sound_DevicesCounterTest6_2 : AudioType::Machine_TestTube_Working);
}
void AudioManager::Machine_TestTube_End() {
    // Two sounds together make up this ending. Each name has its own channel, so neither cuts the
    // other off.
    if (InHospital6()) {
        PlayMusicNormal(AudioType::Sound_DevicesCounterTest6_3);
        PlayMusicNormal(AudioType::Sound_DevicesCounterTest6_4);
    } else {
        PlayMusicNormal(AudioType::Machine_TestTube_End);
    }
}

void AudioManager::PlaySoundGamewin() {
    // The stop must come first, or it would silence the win sound as well.
    StopAllMusic();
    PlayMusicNormal(AudioType::Sound_gamewin);
}
void AudioManager::PlaySoundWinMiniGame() {
    StopAllMusic();
    Sound_Win_MiniGame();
}
void AudioManager::PlaySoundGameLose() {
    // This also sets the shared pause state, so the lose sound is heard only if its name is on the
    // ignore list. Paused channels keep their place for UnPauseAllMusic.
    PauseAllMusic();
    PlayMusicNormal(AudioType::Sound_gamelose);
}
void AudioManager::PlaySoundLoseMiniGame() {
    PauseAllMusic();
    PlayMusicNormal(AudioType::Sound_gamelose);
}

}  // namespace game
