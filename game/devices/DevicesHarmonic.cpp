/*
 * Drives a cycle of calm delay, bad weather and its end. Update lets CusRequest count _time up to
 * _timeWeather; StartWeather then raises isCheckStartWeather at once and isWeather a moment later,
 * and StartDevicesHarmonic clears both and sets the next delay. Animations, sounds and particles
 * run beside this in routines and differ by hospital number. LoadInfo resets the cycle and takes
 * manual or automatic mode from the saved value, and the kept routine ids let it stop a show that
 * is still running.
 */
#include "game/devices/DevicesHarmonic.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/fields/TypeRegistry.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene2d/SpriteRenderer.h"
#include "game/audio/AudioManager.h"
#include "game/audio/Sound.h"
#include "game/core/GameConfigManager.h"
#include "game/core/GameSetting.h"
#include "game/core/GameUtils.h"
#include "game/core/HospitalTraits.h"
#include "game/core/ShowObject.h"
#include "game/daily/DataAchievement.h"
#include "game/data/DataManager.h"
#include "game/devices/DevicesController.h"
#include "game/devices/DevicesRegistration.h"
#include "game/devices/DevicesStationArt.h"
#include "game/tutorial/TutorialManage.h"
#include "game/upgrade/GameData.h"
#include "game/upgrade/UpgradeData.h"

namespace game {
namespace {

void PlayClip(engine::ClipAnimation* clips, const std::string& name) {
    if (clips) clips->Play(name);
}

}  // namespace

// Reads index 1, so the table needs at least two rows. On false both outputs are left as they
// were, which is why the callers set them to 0 first.
bool DevicesHarmonic::AutomaticRow(int& levelUnlock, int& id) {
    GameConfigManager* config = GameConfigManager::Instance();
    if (!config || config->upgradeData.AutoDevice.size() < 2) return false;
    levelUnlock = config->upgradeData.AutoDevice[1].LevelUnlock;
    id = config->upgradeData.AutoDevice[1].ID;
    return true;
}

bool DevicesHarmonic::BelowUnlock() const {
    int levelUnlock = 0, id = 0;
    if (!AutomaticRow(levelUnlock, id)) {
        // Without its upgrade row the machine cannot be owned or unlocked: it stays off.
        engine::Log::Error("DevicesHarmonic", "no automatic-device row 1 in the upgrade table");
        return true;
    }
    // Reaching the unlock level is enough: with levelUnlock 20, level 19 is still below and level
    // 20 is not.
    return GameData::OnGetLevel() < levelUnlock;
}

void DevicesHarmonic::SetAnim(engine::SkeletonAnimation* animation, int track, const std::string& name,
                              bool loop, float scale) {
    StationArt::SetAnim(animation, track, name, loop, scale);
}

// An index outside the list keeps the sprite that is already shown.
void DevicesHarmonic::SetSprite(int index) {
    if (index < 0 || index >= static_cast<int>(_SprWeather.size())) return;
    if (auto* renderer = gameObject()->GetComponent<engine::SpriteRenderer>())
        renderer->SetSprite(_SprWeather[static_cast<std::size_t>(index)]);
}

void DevicesHarmonic::StopWeatherRoutines() {
    for (engine::RoutineId id : {startRoutine_, rainRoutine_, offSunRoutine_})
        if (id) StopRoutine(id);
    // The ids are cleared so that a later call does not try to stop routines that are already
    // gone.
    startRoutine_ = rainRoutine_ = offSunRoutine_ = {};
}

void DevicesHarmonic::LoadInfo() {
    auto* collider = gameObject()->GetComponent<engine::Collider2D>();
    // Stopped before anything is reset; otherwise a waiting routine from the last weather could
    // wake later and change the animations or effects set below.
    StopWeatherRoutines();
    if (BelowUnlock()) {
        ShowLight(false);
        if (!_Light.empty()) Show(_Light[0], false);
        Show(_ActiveAuto, false);
        if (engine::ClipAnimation* sun = aniSun.Get()) {
            sun->gameObject()->SetActive(false);
            sun->SetClip(_NameWeatherOff);
        }
        SetSprite(0);
        if (collider) collider->SetEnabled(false);
        if (engine::SkeletonAnimation* rain = _Rain.Get()) rain->gameObject()->SetActive(false);
        isUnlock = isWeather = isCheckStartWeather = false;
        // A delay of 0 makes CusRequest return at once, so no weather starts while the machine is
        // locked.
        _timeWeather = 0;
        return;
    }
    if (collider) collider->SetEnabled(true);
    LoadShownLevel();
    int levelUnlock = 0, autoId = 0;
    AutomaticRow(levelUnlock, autoId);
    const float mode = GameData::GetDeviceAuto(autoId, 0);
    // Saved mode 0 is manual and 1 is automatic; any other value leaves the level, the flag and
    // the sprite unchanged. The levels 1 and 0 set here differ from the 1 and 2 that LoadLevelUp
    // compares.
    if (mode == 0) {
        _LevelDevices = 1;
        isAutomatic = false;
        SetSprite(1);
        Show(_ActiveAuto, false);
    } else if (mode == 1) {
        _LevelDevices = 0;
        isAutomatic = true;
        SetSprite(2);
        Show(_ActiveAuto, true);
    }
    const int hospital = GameSetting::IDHospital();
    engine::SkeletonAnimation* rain = _Rain.Get();
    if (HospitalTraits::IsBuilt(hospital)) {
        // Hospital 1 shows its machine with a particle effect instead of the skeleton, and
        // hospitals 2 and 7 keep the rain object off. DelayRain later relies on that to leave out
        // the rain animation.
        if (hospital == 1) {
            if (engine::ParticleSystem* effect = _effect.Get()) effect->Stop();
            if (rain) rain->gameObject()->SetActive(true);
        } else if (hospital == 2 || hospital == 7) {
            if (rain) rain->gameObject()->SetActive(false);
            SetAnim(_animation.Get(), 0, idle, true, 1);
        } else {
            if (rain) rain->gameObject()->SetActive(true);
            SetAnim(_animation.Get(), 0, idle, true, 1);
        }
        SetAnim(rain, 0, idle1, true, 1);
    }
    isUnlock = true;
    if (engine::ParticleSystem* hot = _effect_Hot.Get()) hot->Stop();
    _time = 0;
    isWeather = isCheckStartWeather = false;
    if (engine::ClipAnimation* sun = aniSun.Get()) sun->gameObject()->SetActive(false);
    // Loading uses the same closing routine as the end of a weather: it hides the weather notice
    // after half a second and later sets the idle animations again.
    offSunRoutine_ = StartRoutine(IeDelayOffSun());
    // The lamp must be active before ShowLight, because in hospitals 2 and 7 ShowLight plays its
    // clip only on an active lamp. In hospital 1 the next call switches it off again.
    if (!_Light.empty()) Show(_Light[0], true);
    ShowLight(false);
    const std::vector<float>& delays = GameSetting::Weather;
    // The first delay is used unless it is 0, then the second: {0, 30} gives 30 and {12, 30} gives
    // 12. An empty list gives 0, so no weather comes.
    _timeWeather = delays.empty() ? 0 : delays[0];
    if (_timeWeather == 0 && delays.size() > 1) _timeWeather = delays[1];
}

void DevicesHarmonic::LoadLevelUp() {
    if (BelowUnlock()) return;
    LoadShownLevel();
    int levelUnlock = 0, autoId = 0;
    AutomaticRow(levelUnlock, autoId);
    const float mode = GameData::GetDeviceAuto(autoId, 0);
    if (mode == 0 || mode == 1) {
        // Manual counts as shown level 1 and automatic as 2, so the buff effect plays only when
        // the mode differs from the one last shown. LoadInfo at the end then sets _LevelDevices to
        // its own values.
        _LevelDevices = mode == 0 ? 1 : 2;
        if (_LevelDevices != _LevelDevices_Old) {
            if (engine::ParticleSystem* buff = Eff_Buff.Get()) buff->Play();
            StoreShownLevel();
        }
    }
    LoadInfo();
}

void DevicesHarmonic::Update() {
    if (!LevelRuns()) return;
    const int level = TutorialManage::HaveTutorials ? GameData::OnGetLevel() : 0;  // only tutorials ask
    // Without tutorials the level stays 0, which is not in the list, but the check below lets the
    // delay count anyway. With tutorials only the listed levels let it count.
    const bool tutorialLevel = std::find(std::begin(kTutorialWeatherLevels), std::end(kTutorialWeatherLevels),
                                         level) != std::end(kTutorialWeatherLevels);
    if (!TutorialManage::HaveTutorials || tutorialLevel) CusRequest();
}

void DevicesHarmonic::CusRequest() {
    // isCheckStartWeather stays true from the start of a weather until it is serviced, so the
    // delay stands still meanwhile and StartWeather is not called again every frame.
    if (isCheckStartWeather || _timeWeather <= 0) return;
    _time += engine::Time::deltaTime();
    if (_time >= _timeWeather) StartWeather();
}

void DevicesHarmonic::StartWeather() {
    isCheckStartWeather = true;
    Show(_advertise_Weather, true);
    if (engine::ClipAnimation* sun = aniSun.Get()) {
        sun->gameObject()->SetActive(true);
        sun->Play(_NameWeatherOn);
    }
    startRoutine_ = StartRoutine(IEDeLayStartWeather());
    rainRoutine_ = StartRoutine(DelayRain());
}

// For the first 0.25 s the weather is already announced but isWeather is still false. The
// automatic mode starts only after that, so its end comes about 2.25 s after StartWeather.
engine::Routine DevicesHarmonic::IEDeLayStartWeather() {
    co_await engine::WaitForSeconds(kStartDelay);
    isWeather = true;
    StartRoutine(DelayAutomatic());
}

engine::Routine DevicesHarmonic::DelayAutomatic() {
    if (!isAutomatic) co_return;
    // Runs as its own routine because the badge clip lasts 6 s, longer than the 2 s wait that ends
    // the weather.
    StartRoutine(IeDelayAniAuto());
    co_await engine::WaitForSeconds(kAutomaticEnd);
    // The nurse may have serviced it meanwhile: one end per weather.
    if (isWeather) StartDevicesHarmonic();
}

engine::Routine DevicesHarmonic::IeDelayAniAuto() {
    engine::GameObject* badge = _ActiveAuto.Get();
    auto* clips = badge ? badge->GetComponent<engine::ClipAnimation>() : nullptr;
    PlayClip(clips, "Ani_Auto");
    co_await engine::WaitForSeconds(6.f);
    // The badge is looked up again after the wait, since the object behind the handle may have
    // been destroyed in the meantime.
    if (badge = _ActiveAuto.Get(); badge)
        PlayClip(badge->GetComponent<engine::ClipAnimation>(), "Ani_Auto_off");
}

// Counted from StartWeather, the loop sound starts at 0 s, the hot effect at 1.5 s and the rain's
// action1 at 2 s. In manual mode idle2 follows at 5 s; in automatic mode that last wait is left
// out.
engine::Routine DevicesHarmonic::DelayRain() {
    WeatherLoop(true);
    co_await engine::WaitForSeconds(1.5f);
    if (engine::ParticleSystem* hot = _effect_Hot.Get()) hot->Play();
    co_await engine::WaitForSeconds(0.5f);
    engine::SkeletonAnimation* rain = _Rain.Get();
    if (!rain || !rain->gameObject()->activeInHierarchy()) co_return;
    SetAnim(rain, 0, action1, false, 1);
    if (!isAutomatic) co_await engine::WaitForSeconds(3.f);
    if ((rain = _Rain.Get())) SetAnim(rain, 0, idle2, false, 1);
}

// Ends the current weather and opens the next calm delay. Clearing _time and both flags lets
// CusRequest count again from 0, while the closing show runs on in IeDelayOffSun.
void DevicesHarmonic::StartDevicesHarmonic() {
    Sound(&AudioManager::Weather_machine);
    _time = 0;
    isWeather = isCheckStartWeather = false;
    const int hospital = GameSetting::IDHospital();
    if (hospital == 1) {
        if (engine::ParticleSystem* effect = _effect.Get()) effect->Play();
    } else if (hospital == 2 || hospital == 3 || hospital == 7) {
        // Looped here, the action runs until IeDelayOffSun replaces it with idle; in hospitals 4
        // to 6 it plays once.
        SetAnim(_animation.Get(), 0, action, true, 1);
    } else if (hospital >= 4 && hospital <= 6) {
        SetAnim(_animation.Get(), 0, action, false, 1);
    }
    WeatherLoop(false);
    if (hospital == 1 || (hospital >= 3 && hospital <= 6)) SetAnim(_Rain.Get(), 0, action2, false, 1);
    if (engine::ParticleSystem* hot = _effect_Hot.Get()) hot->Stop();
    // An older closing routine, for instance the one from LoadInfo, would otherwise set the idle
    // animation and turn the light off in the middle of this show.
    if (offSunRoutine_) StopRoutine(offSunRoutine_);
    offSunRoutine_ = StartRoutine(IeDelayOffSun());
    if (engine::ClipAnimation* sun = aniSun.Get()) sun->gameObject()->SetActive(false);
    ShowLight(true);
    if (GameUtils::IsMinigameEndless()) {
        const DevicesController* registry = DevicesController::Instance();
        // The endless minigame takes its delay from the device registry instead of the level's
        // list. Without a registry the delay is 0 and no further weather starts.
        _timeWeather = registry ? registry->_timeWeatherEndLessMinigame : 0;
    } else {
        // A list with a single delay gives no later weather.
        _timeWeather = GameSetting::Weather.size() > 1 ? GameSetting::Weather[1] : 0;
    }
    if (DataModel* model = DataManager::GetDataModel()) model->achievement.PreventWeatherEffects(1);
    GameSetting::countStopWeather += 1;
}

// Closes the show in steps: the notice goes after 0.5 s, the machine returns to idle after a
// further AnimWeather seconds, and the light goes off 1.5 s later. With AnimWeather at 2 that
// makes 0.5, 2.5 and 4 s.
engine::Routine DevicesHarmonic::IeDelayOffSun() {
    if (engine::ClipAnimation* sun = aniSun.Get()) sun->Play(_NameWeatherOff);
    co_await engine::WaitForSeconds(0.5f);
    Show(_advertise_Weather, false);
    const GameConfigManager* config = GameConfigManager::Instance();
    const float calm = config ? static_cast<float>(config->tableGameConfig.AnimWeather) : 0.f;
    co_await engine::WaitForSeconds(calm);
    Sound(&AudioManager::StopWeather_machine);
    const int hospital = GameSetting::IDHospital();
    if (hospital == 1) {
        if (engine::ParticleSystem* effect = _effect.Get()) effect->Stop();
    } else if (hospital >= 2 && hospital <= 7) {
        SetAnim(_animation.Get(), 0, idle, true, 1);
    }
    if (HospitalTraits::IsBuilt(hospital)) SetAnim(_Rain.Get(), 0, idle1, true, 1);
    co_await engine::WaitForSeconds(1.5f);
    ShowLight(false);
}

// Hospital 1 switches the lamp object itself, while 2 and 7 leave it active and play an on or off
// clip. Elsewhere the lamp is left as it is.
void DevicesHarmonic::ShowLight(bool on) {
    const int hospital = GameSetting::IDHospital();
    engine::GameObject* light = _Light.empty() ? nullptr : _Light[0].Get();
    if (!light) return;
    if (hospital == 1) {
        light->SetActive(on);
    } else if ((hospital == 2 || hospital == 7) && light->activeSelf()) {
        PlayClip(light->GetComponent<engine::ClipAnimation>(), on ? "aniCTOn" : "aniCTOFF");
    }
}

// Start and stop pick from the same hospital group, so the loop that was started is the one that
// gets stopped. Hospitals outside 1 to 7 stay silent.
void DevicesHarmonic::WeatherLoop(bool start) {
    switch (GameSetting::IDHospital()) {
        case 1:
            Sound(start ? &AudioManager::Weather_Snow_loop : &AudioManager::StopWeather_Snow_loop);
            break;
        case 2:
        case 6:
        case 7:
            Sound(start ? &AudioManager::Weather_Sunshine_loop : &AudioManager::StopWeather_Sunshine_loop);
            break;
        case 3:
        case 4:
        case 5:
            Sound(start ? &AudioManager::Weather_Rain_loop : &AudioManager::StopWeather_Rain_loop);
            break;
        default:
            break;
    }
}

namespace {

const bool kRegistered = [] {
    // The device types are registered first because the entry below names Devices as its base.
    RegisterDeviceTypes();
    engine::TypeRegistry::Register<DevicesHarmonic>("DevicesHarmonic")
        .Base<Devices>()
        .Field("_animation", &DevicesHarmonic::_animation)
        .Field("_Rain", &DevicesHarmonic::_Rain)
        .Field("idle", &DevicesHarmonic::idle)
        .Field("action", &DevicesHarmonic::action)
        .Field("idle1", &DevicesHarmonic::idle1)
        .Field("idle2", &DevicesHarmonic::idle2)
        .Field("action1", &DevicesHarmonic::action1)
        .Field("action2", &DevicesHarmonic::action2)
        .Field("_NameWeatherOn", &DevicesHarmonic::_NameWeatherOn)
        .Field("_NameWeatherOff", &DevicesHarmonic::_NameWeatherOff)
        .Field("_effect", &DevicesHarmonic::_effect)
        .Field("_effect_Hot", &DevicesHarmonic::_effect_Hot)
        .Field("_advertise_Weather", &DevicesHarmonic::_advertise_Weather)
        .Field("_ActiveAuto", &DevicesHarmonic::_ActiveAuto)
        .Field("aniSun", &DevicesHarmonic::aniSun)
        .Field("_SprWeather", &DevicesHarmonic::_SprWeather)
        .Field("_Light", &DevicesHarmonic::_Light);
    return true;
}();

}  // namespace
}  // namespace game
