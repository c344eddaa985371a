/*
 * Takes a machine from locked through idle, waiting for a tool and working, then back to idle.
 * StartDevicesOrder begins the wait, StartDevices sets _isReady, and Update then lets _time grow
 * until Reset_Devices tells the patient and clears the job. LoadInfo must run before a job, since
 * it loads the work time and revenue for the current level. LoadLevelUp builds on it and leaves
 * the visible change to a routine.
 */
#include "game/devices/DevicesAnOrder.h"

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
// Column 0 holds the idle names and column 1 the action names, so an action on the third row gives
// &Lv3_action. The result points into this component's own strings, and the callers take null as
// nothing to play.
const std::string* DevicesAnOrder::LevelAnimation(bool action) const {
    const std::string* const table[5][2] = {{&Lv1_idle, &Lv1_action},
                                            {&Lv2_idle, &Lv2_action},
                                            {&Lv3_idle, &Lv3_action},
                                            {&Lv4_idle, &Lv4_action},
                                            {&Lv5_idle, &Lv5_action}};
    return ForLevel(table, _LevelDevices, action ? 1 : 0);
}

void DevicesAnOrder::SetAnim(engine::SkeletonAnimation* skeleton, int track, const std::string& name,
                             bool loop, float wordTime) {
    PlayForWorkTime(skeleton, track, name, loop, wordTime);
}

void DevicesAnOrder::SetAniIdle() {
    if (const std::string* name = LevelAnimation(false)) SetAnim(_animation.Get(), 0, *name, true, 1);
}

void DevicesAnOrder::SetAniAction() {
    if (const std::string* name = LevelAnimation(true)) SetAnim(_animation.Get(), 0, *name, false, _wordTime);
}

void DevicesAnOrder::ShowBar(bool shown, float fill) {
    HeartTime* bar = _heartTime.Get();
    if (!bar) return;
    bar->SetFill(fill);
    bar->gameObject()->SetActive(shown);
}

void DevicesAnOrder::SetLock() {
    Show(_animation, false);
    Show(_aniUnlock, true);
    SetAnim(_aniUnlock.Get(), 0, Ani_Lock, true, 1);
    Show(imgM, false);
    ShowBar(false, 0);
}

void DevicesAnOrder::SetUnlock() {
    Show(_aniUnlock, false);
    Show(_animation, true);
    Show(imgM, true);
    // The level itself is the index: level 2 takes _imgLevel[2], the third sprite. A level outside
    // the list keeps the sprite the plate already has.
    if (engine::GameObject* plate = imgM.Get();
        plate && _LevelDevices >= 0 && _LevelDevices < static_cast<int>(_imgLevel.size()))
        if (auto* renderer = plate->GetComponent<engine::SpriteRenderer>())
            renderer->SetSprite(_imgLevel[static_cast<std::size_t>(_LevelDevices)]);
}

void DevicesAnOrder::LoadInfo() {
    if (!LoadLevelsOrLock()) return;
    // A device whose last shown level is 0 keeps its locked look here, so LevelUpRoutine can still
    // play the unlock before it calls SetUnlock.
    if (_LevelDevices_Old > 0) SetUnlock();
    isUnlock = true;
    SetAniIdle();
    _isReady = false;
    _time = 0;
    ShowBar(false, 0);
    LoadRevenue();
    // LoadRevenue works from _ID_TableRevenue and replaces _Revenue, so the own amount is kept
    // aside: 50 here and 20 from the extra row give 70. The row must be put back, or the next
    // LoadInfo would read the extra row twice.
    const int ownRevenue = _Revenue;
    const int row = _ID_TableRevenue;
    _ID_TableRevenue = kExtraRevenueRow;
    LoadRevenue();
    _ID_TableRevenue = row;
    _Revenue += ownRevenue;
    LoadWorkTime();
    UsingBoostSuperMachine();
}

void DevicesAnOrder::LoadLevelUp() {
    LoadInfo();
    if (!ReachedUnlockLevel()) return;
    if (!NeedsLevelUpShow()) {
        isUnlock = true;
        return;
    }
    if (gameObject()->activeInHierarchy()) StartRoutine(LevelUpRoutine(_LevelDevices_Old != 0));
}

// An upgrade waits 1 second behind a clip, a first unlock 3 seconds behind the unlock skeleton.
// Storing the shown level comes last, so a routine cut short leaves the old one in place.
engine::Routine DevicesAnOrder::LevelUpRoutine(bool wasUnlocked) {
    if (wasUnlocked) {
        if (auto* clips = gameObject()->GetComponent<engine::ClipAnimation>();
            clips && clips->GetClip("AniDevicesLevelUp"))
            clips->Play("AniDevicesLevelUp");
        co_await engine::WaitForSeconds(1.f);
        Sound(&AudioManager::Sound_Unlock_Arrow_up);
        if (engine::ParticleSystem* fx = Eff_Buff.Get()) fx->Play();
        isUnlock = true;
    } else {
        Sound(&AudioManager::Sound_UnlockDevices);
        Show(_animation, false);
        Show(_aniUnlock, true);
        SetAnim(_aniUnlock.Get(), 0, Ani_Unlock, false, 1);
        Show(imgM, false);
        co_await engine::WaitForSeconds(3.f);
        Sound(&AudioManager::Sound_Unlock_Arrow_up);
        if (engine::ParticleSystem* fx = Eff_Buff.Get()) fx->Play();
        isUnlock = true;
        SetUnlock();
        SetAniIdle();
    }
    StoreShownLevel();
}

void DevicesAnOrder::StartDevicesOrder() {
    Sound(&AudioManager::Sound_INHIHos6_2);
    _time = 0;
    _isReady = false;
    Show(objOrder, true);
    _isNurseTake = true;
}

// _time is not cleared here; the job counts on from the 0 that StartDevicesOrder left.
void DevicesAnOrder::StartDevices() {
    Sound(&AudioManager::Sound_INHIHos6_1);
    _isReady = true;
    _isNurseTake = false;
    Show(objOrder, false);
    SetAniAction();
}

void DevicesAnOrder::Update() {
    if (!RunPausePattern()) return;
    if (!_isReady) return;
    // True means the job is still running: 2 of 8 seconds fill the bar to 0.25. False ends the job
    // in this same frame.
    if (StepWorkTimer()) {
        ShowBar(true, _time / _wordTime);
        return;
    }
    Reset_Devices();
}

void DevicesAnOrder::Reset_Devices() {
    Sound(&AudioManager::PlaySoundCDFIEnd);
    Sound(&AudioManager::StopSound_INHIHos6_1);
    // The patient is told before the flags are cleared, so code reached from this call still sees
    // _isReady set.
    if (CusObject* cus = _cus.Get()) cus->DevicesNoCarYesOrderFinish(IDDevicesNoOrder);
    Playeff();
    _time = 0;
    ShowBar(false, 0);
    Show(objOrder, false);
    _isReady = _isNurseTake = false;
    SetAniIdle();
}

void DevicesAnOrder::Playeff() {
    if (engine::ParticleSystem* fx = EffFinish.Get()) fx->Play();
}

// Freezes the two skeletons; the job timer is held separately, by RunPausePattern in Update.
void DevicesAnOrder::PauseDevices() { SetTimeScales(0, {_animation.Get(), _aniUnlock.Get()}); }

void DevicesAnOrder::StartPauseDevices() { SetTimeScales(1, {_animation.Get(), _aniUnlock.Get()}); }

namespace {

// Runs during static initialization. RegisterDeviceTypes goes first because this entry builds on
// Devices. _isNurseTake is run state and has no entry.
const bool kRegistered = [] {
    RegisterDeviceTypes();
    engine::TypeRegistry::Register<DevicesAnOrder>("DevicesAnOrder")
        .Base<Devices>()
        .Field("IDDevicesNoOrder", &DevicesAnOrder::IDDevicesNoOrder)
        .Field("EffFinish", &DevicesAnOrder::EffFinish)
        .Field("_animation", &DevicesAnOrder::_animation)
        .Field("_aniUnlock", &DevicesAnOrder::_aniUnlock)
        .Field("Lv1_action", &DevicesAnOrder::Lv1_action)
        .Field("Lv2_action", &DevicesAnOrder::Lv2_action)
        .Field("Lv3_action", &DevicesAnOrder::Lv3_action)
        .Field("Lv4_action", &DevicesAnOrder::Lv4_action)
        .Field("Lv5_action", &DevicesAnOrder::Lv5_action)
        .Field("Lv1_idle", &DevicesAnOrder::Lv1_idle)
        .Field("Lv2_idle", &DevicesAnOrder::Lv2_idle)
        .Field("Lv3_idle", &DevicesAnOrder::Lv3_idle)
        .Field("Lv4_idle", &DevicesAnOrder::Lv4_idle)
        .Field("Lv5_idle", &DevicesAnOrder::Lv5_idle)
        .Field("Ani_Lock", &DevicesAnOrder::Ani_Lock)
        .Field("Ani_Unlock", &DevicesAnOrder::Ani_Unlock)
        .Field("_heartTime", &DevicesAnOrder::_heartTime)
        .Field("imgM", &DevicesAnOrder::imgM)
        .Field("_imgLevel", &DevicesAnOrder::_imgLevel)
        .Field("_PointCus", &DevicesAnOrder::_PointCus)
        .Field("_PointCusStart", &DevicesAnOrder::_PointCusStart)
        .Field("timeDelayMove", &DevicesAnOrder::timeDelayMove)
        .Field("objOrder", &DevicesAnOrder::objOrder);
    return true;
}();

}  // namespace
}  // namespace game
