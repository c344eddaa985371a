/*
 * Drives a bedside machine through one examination at a time. StartDevicesECG() notes the
 * patient's sickness and sets _isReady; Update() then steps the timer through StartCusDevices()
 * until FinishDevices() shows the result, and IeDelay() tells the patient shortly after.
 * NurseTakeDevicesECG() removes the result, and EndDevicesECG() clears the flags and returns the
 * machine to idle. LoadInfo() and LoadLevelUp() prepare the look for the level, locked or
 * unlocked, and reset the work state.
 */
#include "game/devices/DevicesECG.h"

#include "engine/anim/ClipAnimation.h"
#include "engine/core/Time.h"
#include "engine/fields/TypeRegistry.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene2d/SpriteRenderer.h"
#include "game/audio/AudioManager.h"
#include "game/audio/Sound.h"
#include "game/core/GameSetting.h"
#include "game/core/HospitalTraits.h"
#include "game/core/ShowObject.h"
#include "game/devices/DevicesRegistration.h"
#include "game/devices/MachineAnimation.h"
#include "game/patients/CusObject.h"
#include "game/upgrade/GameData.h"

namespace game {
namespace {

// A missing object, a missing renderer or an index past the list leaves the old sprite, so callers
// pass levels and sickness ids unchecked.
void SetSpriteAt(engine::GameObject* object, const std::vector<engine::Sprite>& sprites, int index) {
    if (!object || index < 0 || index >= static_cast<int>(sprites.size())) return;
    if (auto* renderer = object->GetComponent<engine::SpriteRenderer>())
        renderer->SetSprite(sprites[static_cast<std::size_t>(index)]);
}

// Returns false instead of failing when the object, its clip component or the named clip is
// missing; the callers here ignore the result, so such a clip is simply skipped.
bool PlayClip(engine::GameObject* object, const char* clip) {
    auto* clips = object ? object->GetComponent<engine::ClipAnimation>() : nullptr;
    return clips && clips->GetClip(clip) && clips->Play(clip);
}

}  // namespace

// Rows are levels 1 to 5, column 0 is idle and column 1 action. The table holds the addresses of
// the members, so names loaded into them later are picked up. Callers treat null as having no
// animation to play.
const std::string* DevicesECG::LevelAnimation(bool action) const {
    const std::string* const table[5][2] = {{&Lv1_idle, &Lv1_action},
                                            {&Lv2_idle, &Lv2_action},
                                            {&Lv3_idle, &Lv3_action},
                                            {&Lv4_idle, &Lv4_action},
                                            {&Lv5_idle, &Lv5_action}};
    return ForLevel(table, _LevelDevices, action ? 1 : 0);
}

void DevicesECG::SetAniIdle() {
    const std::string* name = LevelAnimation(false);
    if (!name) return;
    Show(_animationItem, true);
    PlayForWorkTime(_animationItem.Get(), 0, *name, true, 1);
}

// Played once, not looped, with _wordTime as its time; StartDevicesECG() therefore loads the work
// time and applies the boost before calling this.
void DevicesECG::SetAniAction() {
    if (const std::string* name = LevelAnimation(true))
        PlayForWorkTime(_animationItem.Get(), 0, *name, false, _wordTime);
}

void DevicesECG::SetAniActionFinish() {
    Show(_Mask, true);
    Show(_ItemECG, true);
    // The sickness id is the sprite index as it stands: sickness 3 shows element 3.
    SetSpriteAt(_ItemECG.Get(), _SprItemECG, id_Stick);
}

void DevicesECG::ShowBar(bool shown, float fill) {
    HeartTime* bar = _heartTime.Get();
    if (!bar) return;
    bar->SetFill(fill);
    bar->gameObject()->SetActive(shown);
}

void DevicesECG::SetLock() {
    // Stays disabled until LoadInfo() gets past its level check and enables it again.
    if (auto* collider = gameObject()->GetComponent<engine::Collider2D>()) collider->SetEnabled(false);
    Show(_aniUnlock, true);
    PlayForWorkTime(_aniUnlock.Get(), 0, Ani_Lock, false, 1);
    Show(_Mask, false);
    Show(_ItemECG, false);
    Show(_ImgFake, false);
    Show(_animationItem, false);
    Show(imgM, false);
    ShowBar(false, 0);
}

void DevicesECG::SetUnlock() {
    isUnlock = true;
    Show(_aniUnlock, false);
    Show(_animationItem, true);
    Show(imgM, true);
    Show(_Mask, false);
    Show(_ImgFake, true);
    Show(_ItemECG, false);
    // The level indexes both lists directly, so level 1 uses element 1, not element 0.
    SetSpriteAt(_ImgFake.Get(), _imgECGFake, _LevelDevices);
    SetSpriteAt(imgM.Get(), _imgECG, _LevelDevices);
    SetAniIdle();
}

void DevicesECG::LoadInfo() {
    if (!LoadLevelsOrLock()) return;
    Sound(&AudioManager::StopSoundECGWorking);
    // A machine that is bought but has never been shown skips this, so that the unlock show can
    // reveal it. The collider is enabled and the timer reset in either case.
    if (_LevelDevices_Old > 0) SetUnlock();
    if (auto* collider = gameObject()->GetComponent<engine::Collider2D>()) collider->SetEnabled(true);
    LoadRevenue();
    LoadWorkTime();
    UsingBoostSuperMachine();
    _time = 0;
    ShowBar(false, 0);
    _isReady = _isFinish = false;
}

void DevicesECG::LoadLevelUp() {
    LoadInfo();
    // A shown level of 0 means a first unlock, anything else an upgrade. The value is read before
    // the routine stores the new shown level.
    if (NeedsLevelUpShow() && gameObject()->activeInHierarchy())
        StartRoutine(IeDeLayAniUpLevel(_LevelDevices_Old != 0));
}

engine::Routine DevicesECG::IeDeLayAniUpLevel(bool isCheck) {
    // Stored ahead of the waits, so an interrupted show does not come back at the next load.
    StoreShownLevel();
    // An upgrade needs just the clip and effect, because LoadInfo() has already put the new art
    // up. A first unlock hides the machine, plays the unlock animation for 3 seconds and leaves
    // the reveal to SetUnlock().
    if (isCheck) {
        PlayClip(gameObject(), "AniDevicesLevelUp");
        co_await engine::WaitForSeconds(1.f);
        Sound(&AudioManager::Sound_Unlock_Arrow_up);
        if (engine::ParticleSystem* fx = Eff_Buff.Get()) fx->Play();
        co_return;
    }
    Sound(&AudioManager::Sound_UnlockDevices);
    Show(_animationItem, false);
    Show(imgM, false);
    Show(_Mask, false);
    Show(_aniUnlock, true);
    PlayForWorkTime(_aniUnlock.Get(), 0, Ani_Unlock, false, 1);
    if (GameSetting::IDHospital() == 2) Show(_ImgFake, false);
    co_await engine::WaitForSeconds(3.f);
    Sound(&AudioManager::Sound_Unlock_Arrow_up);
    if (engine::ParticleSystem* fx = Eff_Buff.Get()) fx->Play();
    isUnlock = true;
    SetUnlock();
}

// The cases must match those of EndSounds(), which stops the working sound begun here. A hospital
// added to one switch alone would leave its working sound without the matching stop.
void DevicesECG::StartSounds() {
    switch (GameSetting::IDHospital()) {
        case 1:
        case 2:
            Sound(&AudioManager::PlaySoundECGStart);
            Sound(&AudioManager::PlaySoundECGWorking);
            if (GameSetting::IDHospital() == 2) PlayClip(_ImgFake.Get(), "ImgFake");
            break;
        case 6:
            Sound(&AudioManager::Sound_Steam_Start);
            Sound(&AudioManager::Sound_Steam_Working);
            break;
        default:
            Sound(&AudioManager::Sound_MRI_start);
            Sound(&AudioManager::Sound_MRI_working);
            break;
    }
}

void DevicesECG::EndSounds() {
    switch (GameSetting::IDHospital()) {
        case 1:
        case 2:
            Sound(&AudioManager::PlaySoundECGEnd);
            Sound(&AudioManager::StopSoundECGWorking);
            if (GameSetting::IDHospital() == 2) PlayClip(_ImgFake.Get(), "ImgFakeClose");
            break;
        case 6:
            Sound(&AudioManager::Sound_Steam_Stop);
            Sound(&AudioManager::StopSound_Steam_Working);
            break;
        default:
            Sound(&AudioManager::Sound_MRI_end);
            Sound(&AudioManager::StopSound_MRI_working);
            break;
    }
}

void DevicesECG::StartDevicesECG() {
    StartSounds();
    const CusObject* cus = _cus.Get();
    // Copied at the start, so the result shown later does not depend on the patient still being
    // bound at the end. No patient gives 0.
    id_Stick = cus ? cus->id_Sick : 0;
    LoadWorkTime();
    UsingBoostSuperMachine();
    SetAniAction();
    _time = 0;
    _isReady = true;
    _isFinish = _isNurseTake = false;
    if (engine::ParticleSystem* fx = EffFinish.Get()) fx->Play();
}

void DevicesECG::Update() {
    if (!RunPausePattern()) return;
    if (_isReady) StartCusDevices();
}

void DevicesECG::StartCusDevices() {
    if (StepWorkTimer()) {
        // The bar shows the share of work done: 3 seconds out of 12 fill it to 0.25.
        ShowBar(true, _time / _wordTime);
        return;
    }
    // _isReady stays set after the timer has run out, so this point is reached on each further
    // unpaused frame. One of the two flags is set from the finish until EndDevicesECG(), which
    // keeps FinishDevices() from running twice for one patient.
    if (!_isFinish && !_isNurseTake) FinishDevices();
}

void DevicesECG::FinishDevices() {
    EndSounds();
    _isFinish = true;
    _isNurseTake = false;
    Show(_ItemECG, true);
    PlayClip(_ItemECG.Get(), "ECGAction");
    // The result id carries the sickness: sickness 3 becomes kResultBase + 3.
    id_Medicine = id_Stick + kResultBase;
    ShowBar(false, 0);
    // Hospital 6 does not go back to idle here; EndDevicesECG() does that once the examination is
    // closed.
    if (GameSetting::IDHospital() != 6) SetAniIdle();
    SetAniActionFinish();
    if (gameObject()->activeInHierarchy()) StartRoutine(IeDelay());
}

engine::Routine DevicesECG::IeDelay() {
    co_await engine::WaitForSeconds(0.5f);
    // The handle is resolved after the wait, since the patient may have gone in that half second;
    // the closing clip plays regardless.
    if (CusObject* cus = _cus.Get()) cus->DevicesECGFinish();
    PlayClip(_ItemECG.Get(), "ECGFinish");
}

void DevicesECG::NurseTakeDevicesECG() {
    Sound(&AudioManager::PlaySoundECGSlide);
    Show(_ItemECG, false);
    _isFinish = false;
    // Takes over from _isFinish as the guard in StartCusDevices(). With both flags false and
    // _isReady still set, the next frame would finish the examination again.
    _isNurseTake = true;
    const int hospital = GameSetting::IDHospital();
    Show(_animationItem, HospitalTraits::IsBuilt(hospital));
}

void DevicesECG::EndDevicesECG() {
    // Clearing _isReady is what stops Update() from stepping the timer; the other two flags can
    // then be cleared without a second finish.
    _isFinish = _isNurseTake = _isReady = false;
    if (engine::ParticleSystem* fx = EffFinish.Get()) fx->Play();
    id_Medicine = 0;
    _time = 0;
    ShowBar(false, 0);
    SetAniIdle();
}

// The unlock animation is frozen as well, since a pause can fall into the unlock show.
void DevicesECG::PauseDevices() { SetTimeScales(0, {_animationItem.Get(), _aniUnlock.Get()}); }

void DevicesECG::StartPauseDevices() { SetTimeScales(1, {_animationItem.Get(), _aniUnlock.Get()}); }

namespace {

// The strings are the registered field names, separate from the C++ identifiers: renaming a member
// does not rename its entry, and a new member needs its own line here to be registered.
const bool kRegistered = [] {
    RegisterDeviceTypes();
    engine::TypeRegistry::Register<DevicesECG>("DevicesECG")
        .Base<Devices>()
        .Field("EffFinish", &DevicesECG::EffFinish)
        .Field("_animationItem", &DevicesECG::_animationItem)
        .Field("_aniUnlock", &DevicesECG::_aniUnlock)
        .Field("Lv1_action", &DevicesECG::Lv1_action)
        .Field("Lv1_idle", &DevicesECG::Lv1_idle)
        .Field("Lv2_action", &DevicesECG::Lv2_action)
        .Field("Lv2_idle", &DevicesECG::Lv2_idle)
        .Field("Lv3_action", &DevicesECG::Lv3_action)
        .Field("Lv3_idle", &DevicesECG::Lv3_idle)
        .Field("Lv4_action", &DevicesECG::Lv4_action)
        .Field("Lv4_idle", &DevicesECG::Lv4_idle)
        .Field("Lv5_action", &DevicesECG::Lv5_action)
        .Field("Lv5_idle", &DevicesECG::Lv5_idle)
        .Field("Ani_Lock", &DevicesECG::Ani_Lock)
        .Field("Ani_Unlock", &DevicesECG::Ani_Unlock)
        .Field("_heartTime", &DevicesECG::_heartTime)
        .Field("imgM", &DevicesECG::imgM)
        .Field("_ItemECG", &DevicesECG::_ItemECG)
        .Field("_Mask", &DevicesECG::_Mask)
        .Field("_ImgFake", &DevicesECG::_ImgFake)
        .Field("_SprItemECG", &DevicesECG::_SprItemECG)
        .Field("_imgECG", &DevicesECG::_imgECG)
        .Field("_imgECGFake", &DevicesECG::_imgECGFake)
        .Field("timeDeLay", &DevicesECG::timeDeLay)
        .Field("timeMove", &DevicesECG::timeMove)
        .Field("_PointCus", &DevicesECG::_PointCus)
        .Field("_PointCusStart", &DevicesECG::_PointCusStart);
    return true;
}();

}  // namespace
}  // namespace game
