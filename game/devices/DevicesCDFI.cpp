/*
 * Runs one timed scan per patient and shows the machine's art for its state and level.
 * StartDevicesCDFI zeroes the timer and sets _isReady; from then on Update advances the scan until
 * the timer ends and Reset_DevicesCDFI hands the patient back and returns the machine to idle.
 * LoadInfo has to come first, since it loads the level that picks the animations and the work time
 * that paces them. LoadLevelUp builds on LoadInfo and leaves the unlock or upgrade show to a
 * routine, which stores the shown level as its last step.
 */
#include "game/devices/DevicesCDFI.h"

#include "engine/anim/ClipAnimation.h"
#include "engine/core/Time.h"
#include "engine/fields/TypeRegistry.h"
#include "engine/scene2d/SpriteRenderer.h"
#include "game/audio/AudioManager.h"
#include "game/audio/Sound.h"
#include "game/core/GameSetting.h"
#include "game/core/ShowObject.h"
#include "game/devices/DevicesRegistration.h"
#include "game/devices/MachineAnimation.h"
#include "game/patients/CusObject.h"
#include "game/upgrade/GameData.h"

namespace game {
namespace {

// A null object, a missing ClipAnimation or an unknown clip name ends in false without an error.
// The callers here ignore the result, so an object without the clip just skips the effect.
bool PlayClip(engine::GameObject* object, const char* clip) {
    auto* clips = object ? object->GetComponent<engine::ClipAnimation>() : nullptr;
    return clips && clips->GetClip(clip) && clips->Play(clip);
}

// Start and reset both choose their sounds by this test, so the working sound that is stopped is
// the one that was started.
bool HeartbeatHospital() {
    const int hospital = GameSetting::IDHospital();
    return hospital == 3 || hospital == 5;
}

}  // namespace

// Row n-1 holds the names of level n, with idle in column 0 and action in column 1. The result
// points at this component's own string, or is null when the level has no row, so callers test it
// before use.
const std::string* DevicesCDFI::LevelAnimation(bool action) const {
    const std::string* const table[5][2] = {{&Lv1_idle, &Lv1_action},
                                            {&Lv2_idle, &Lv2_action},
                                            {&Lv3_idle, &Lv3_action},
                                            {&Lv4_idle, &Lv4_action},
                                            {&Lv5_idle, &Lv5_action}};
    return ForLevel(table, _LevelDevices, action ? 1 : 0);
}

void DevicesCDFI::SetAniIdle() {
    const std::string* name = LevelAnimation(false);
    // Leaving before the first call keeps doctor and machine in step: without a name for the level
    // neither of them changes.
    if (!name) return;
    PlayForWorkTime(_aniDoctor.Get(), 0, "lose2", true, 1);
    Show(_animation, true);
    PlayForWorkTime(_animation.Get(), 0, *name, true, 1);
}

void DevicesCDFI::SetAniAction() {
    const std::string* name = LevelAnimation(true);
    if (!name) return;
    PlayClip(imgM.Get(), "AniMMs");
    PlayForWorkTime(_aniDoctor.Get(), 0, "lose", true, 1);
    // The action plays once and gets the work time where the idle calls pass 1, so _wordTime must
    // be loaded before a scan starts.
    PlayForWorkTime(_animation.Get(), 0, *name, false, _wordTime);
}

void DevicesCDFI::ShowBar(bool shown, float fill) {
    HeartTime* bar = _heartTime.Get();
    if (!bar) return;
    // The fill is set even when the bar is being hidden, so the next scan does not open with the
    // old value.
    bar->SetFill(fill);
    bar->gameObject()->SetActive(shown);
}

void DevicesCDFI::SetLock() {
    Show(_animation, false);
    Show(_aniUnlock, true);
    PlayForWorkTime(_aniUnlock.Get(), 0, Ani_Lock, true, 1);
    Show(imgM, false);
    ShowBar(false, 0);
    Show(_aniDoctor, false);
}

void DevicesCDFI::SetUnlock() {
    Show(_aniUnlock, false);
    Show(_animation, true);
    Show(imgM, true);
    // The level indexes _imgLevel directly, without subtracting 1: level 3 takes entry 3 and needs
    // a list of at least four. A level outside the list keeps the sprite already shown.
    if (engine::GameObject* picture = imgM.Get();
        picture && _LevelDevices >= 0 && _LevelDevices < static_cast<int>(_imgLevel.size()))
        if (auto* renderer = picture->GetComponent<engine::SpriteRenderer>())
            renderer->SetSprite(_imgLevel[static_cast<std::size_t>(_LevelDevices)]);
    Show(_aniDoctor, true);
}

void DevicesCDFI::LoadInfo() {
    if (!LoadLevelsOrLock()) return;
    // A shown level of 0 means the unlock has not been presented yet, so the unlocked art is left
    // to IeDeLayAniUpLevel.
    if (_LevelDevices_Old > 0) SetUnlock();
    isUnlock = true;
    SetAniIdle();
    _isReady = false;
    _time = 0;
    ShowBar(false, 0);
    LoadRevenue();
    LoadWorkTime();
    // The boost comes after LoadWorkTime, which would otherwise put the table time back over the
    // boosted one.
    UsingBoostSuperMachine();
}

void DevicesCDFI::LoadLevelUp() {
    LoadInfo();
    if (!ReachedUnlockLevel()) return;
    if (!NeedsLevelUpShow()) {
        isUnlock = true;
        return;
    }
    // An inactive object skips the show, and with it the StoreShownLevel at the routine's end. A
    // shown level of 0 selects the first-unlock branch, any other level the upgrade branch.
    if (gameObject()->activeInHierarchy()) StartRoutine(IeDeLayAniUpLevel(_LevelDevices_Old != 0));
}

// The upgrade branch waits 1 second and keeps the machine visible; the first unlock plays the
// unlock animation for 3 seconds before the machine appears. If the routine is stopped during a
// wait, the shown level stays unstored.
engine::Routine DevicesCDFI::IeDeLayAniUpLevel(bool isCheck) {
    if (isCheck) {
        PlayClip(gameObject(), "AniDevicesLevelUp");
        co_await engine::WaitForSeconds(1.f);
        Sound(&AudioManager::Sound_Unlock_Arrow_up);
        if (engine::ParticleSystem* fx = Eff_Buff.Get()) fx->Play();
        isUnlock = true;
    } else {
        Sound(&AudioManager::Sound_UnlockDevices);
        // LoadInfo has just shown the machine through SetAniIdle, so it is hidden again until the
        // unlock animation is over.
        Show(_animation, false);
        Show(imgM, false);
        Show(_aniUnlock, true);
        PlayForWorkTime(_aniUnlock.Get(), 0, Ani_Unlock, false, 1);
        co_await engine::WaitForSeconds(3.f);
        Sound(&AudioManager::Sound_Unlock_Arrow_up);
        if (engine::ParticleSystem* fx = Eff_Buff.Get()) fx->Play();
        isUnlock = true;
        SetUnlock();
        SetAniIdle();
    }
    StoreShownLevel();
}

void DevicesCDFI::StartDevicesCDFI() {
    if (HeartbeatHospital()) {
        Sound(&AudioManager::Sound_BPM_start);
    } else {
        Sound(&AudioManager::PlaySoundCDFIStart);
        Sound(&AudioManager::PlaySoundCDFIWorking);
    }
    // The timer is zeroed before _isReady lets Update advance it, so a new scan does not inherit
    // time from the last one.
    _time = 0;
    _isReady = true;
    SetAniAction();
}

void DevicesCDFI::Playeff() {
    if (engine::ParticleSystem* fx = EffFinish.Get()) fx->Play();
}

void DevicesCDFI::Update() {
    // While the level is not running the pause step still runs, but the scan timer stands still.
    if (!LevelRuns()) {
        RunPausePattern();
        return;
    }
    // The scan advances before the resume step.
    if (_isReady) StartCusDevices();
    RunPausePattern();
}

void DevicesCDFI::StartCusDevices() {
    if (StepWorkTimer()) {
        // StepWorkTimer returns true while work remains; 2 seconds into a work time of 8 the bar
        // is a quarter full.
        ShowBar(true, _time / _wordTime);
        return;
    }
    // With isCheckUp set, _isReady stays true, so this test repeats on later updates and the scan
    // ends once the flag is cleared.
    if (!isCheckUp) Reset_DevicesCDFI();
}

// Besides the timer, the robot-service boost in DevicesController calls this to cut a running scan
// short. It does not look at isCheckUp, so a direct call ends a held scan as well.
void DevicesCDFI::Reset_DevicesCDFI() {
    if (HeartbeatHospital()) {
        Sound(&AudioManager::StopSound_BPM_start);
    } else {
        Sound(&AudioManager::PlaySoundCDFIEnd);
        Sound(&AudioManager::StopSoundCDFIWorking);
    }
    // The patient may be gone by now; the machine still goes through the rest of the reset and
    // becomes free.
    if (CusObject* cus = _cus.Get()) cus->DevicesCDFIFinish(IDDevicesNoOrder);
    Playeff();
    _time = 0;
    ShowBar(false, 0);
    _isReady = false;
    isCheckUp = false;
    SetAniIdle();
    PlayClip(imgM.Get(), "AniMMs");
    ShowFirstUseBubble();
}

void DevicesCDFI::PauseDevices() { SetTimeScales(0, {_animation.Get(), _aniUnlock.Get()}); }

void DevicesCDFI::StartPauseDevices() { SetTimeScales(1, {_animation.Get(), _aniUnlock.Get()}); }

namespace {

// The initializer runs during static initialization, and the bool exists just to trigger it. The
// strings are the registered field names and do not follow a renamed member by themselves.
const bool kRegistered = [] {
    RegisterDeviceTypes();
    engine::TypeRegistry::Register<DevicesCDFI>("DevicesCDFI")
        .Base<Devices>()
        .Field("IDDevicesNoOrder", &DevicesCDFI::IDDevicesNoOrder)
        .Field("EffFinish", &DevicesCDFI::EffFinish)
        .Field("_animation", &DevicesCDFI::_animation)
        .Field("_aniUnlock", &DevicesCDFI::_aniUnlock)
        .Field("_aniDoctor", &DevicesCDFI::_aniDoctor)
        .Field("Lv1_action", &DevicesCDFI::Lv1_action)
        .Field("Lv1_idle", &DevicesCDFI::Lv1_idle)
        .Field("Lv2_action", &DevicesCDFI::Lv2_action)
        .Field("Lv2_idle", &DevicesCDFI::Lv2_idle)
        .Field("Lv3_action", &DevicesCDFI::Lv3_action)
        .Field("Lv3_idle", &DevicesCDFI::Lv3_idle)
        .Field("Lv4_action", &DevicesCDFI::Lv4_action)
        .Field("Lv4_idle", &DevicesCDFI::Lv4_idle)
        .Field("Lv5_action", &DevicesCDFI::Lv5_action)
        .Field("Lv5_idle", &DevicesCDFI::Lv5_idle)
        .Field("Ani_Lock", &DevicesCDFI::Ani_Lock)
        .Field("Ani_Unlock", &DevicesCDFI::Ani_Unlock)
        .Field("_heartTime", &DevicesCDFI::_heartTime)
        .Field("imgM", &DevicesCDFI::imgM)
        .Field("isCheckUp", &DevicesCDFI::isCheckUp)
        .Field("_imgLevel", &DevicesCDFI::_imgLevel)
        .Field("_PointCus", &DevicesCDFI::_PointCus)
        .Field("_PointCusStart", &DevicesCDFI::_PointCusStart)
        .Field("timeDelayMove", &DevicesCDFI::timeDelayMove);
    return true;
}();

}  // namespace
}  // namespace game
