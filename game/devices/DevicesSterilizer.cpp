/*
 * Runs a machine that turns one item into another after a work time. LoadInfo sets it up as locked
 * or idle, SetSterilizer starts a job, Update counts its time, FinishWork puts out the result and
 * NurseTake clears it away. _isReady means that a job is running and _isFinish that the last one
 * has ended; an item id of 0 stands for no item. Pausing freezes both the figure and the count.
 */
#include "game/devices/DevicesSterilizer.h"

#include "engine/core/Time.h"
#include "engine/fields/TypeRegistry.h"
#include "engine/physics/Collider2D.h"
#include "game/audio/AudioManager.h"
#include "game/audio/Sound.h"
#include "game/core/GameConfigManager.h"
#include "game/core/GameSetting.h"
#include "game/core/ShowObject.h"
#include "game/devices/DevicesRegistration.h"
#include "game/devices/DevicesStationArt.h"
#include "game/devices/MachineAnimation.h"
#include "game/devices/SterilizationArea.h"
#include "game/upgrade/GameData.h"

namespace game {
namespace {

// Check-up and shop orders of the hospital-3 machines: these level-unlock rows.
constexpr int kOrderRows[] = {6, 9, 13};

}  // namespace

// Maps the item put in to the finished one, and 0 for an unknown id. SetSkinFor knows the same
// three inputs, so a new item has to be added in both places.
int DevicesSterilizer::ItemOut(int id_In_Sterilizer) {
    switch (id_In_Sterilizer) {
        case 4:
            return 8;
        case 9:
            return 14;
        case 13:
            return 15;
        default:
            return 0;
    }
}

// A locked machine shows the lock art, hides its figure, switches its collider off and returns
// early. An unlocked one reverses this, loads revenue and work time, and clears any job in hand.
void DevicesSterilizer::LoadInfo() {
    LoadLevelDevices(true);
    LoadShownLevel();
    if (!ReachedUnlockLevel()) {
        isUnlock = false;
        if (engine::GameObject* art = _aniUnlock.Get()) {
            art->SetActive(true);
            StationArt::Play(art->GetComponent<engine::SkeletonAnimation>(), 0, Ani_Lock, true);
        }
        if (engine::SkeletonAnimation* m = _machines.Get()) m->gameObject()->SetActive(false);
        if (auto* collider = gameObject()->GetComponent<engine::Collider2D>()) collider->SetEnabled(false);
        return;
    }
    SetUnlockDisplay();
    _Revenue = 0;
    const int hospital = GameSetting::IDHospital();
    if (GameConfigManager* config = GameConfigManager::Instance())
        _Revenue = config->tableGameConfig.RevenueDefault;
    if (hospital != 1 && hospital != 2) {
        // LoadRevenue works on _Revenue itself, so the default is kept aside and added afterwards:
        // a default of 5 and a loaded 20 give 25. Hospitals 1 and 2 keep the default alone.
        const int base = _Revenue;
        LoadRevenue();
        _Revenue += base;
    }
    _Min = 0;
    LoadWorkTime();
    UsingBoostSuperMachine();
    if (auto* collider = gameObject()->GetComponent<engine::Collider2D>()) collider->SetEnabled(true);
    _time = 0;
    isUnlock = true;
    ID_ItemIn = ID_ItemFinish = 0;
    _isFinish = _isReady = _isNurse = false;
}

// Shared by LoadInfo and the end of FirstUnlockRoutine, so a machine just unlocked looks the same
// as one loaded unlocked.
void DevicesSterilizer::SetUnlockDisplay() {
    Show(_aniUnlock, false);
    if (engine::SkeletonAnimation* m = _machines.Get()) m->gameObject()->SetActive(true);
    PlayLevelAnim(Anim::Idle, true, 1);
}

void DevicesSterilizer::AddGroup() {
    if (GameSetting::IDHospital() != 3 || !CanAddGroup()) return;
    const int level = GameData::OnGetLevel();
    for (int row : kOrderRows) {
        auto it = GameSetting::_LoadInfoItem.find(row);
        // A row missing from the table is skipped. An unlock level equal to the player's level
        // counts as reached: level 20 passes a row that unlocks at 20.
        if (it == GameSetting::_LoadInfoItem.end() || it->second.Lv_unlock_Item > level) continue;
        GameSetting::List_ID_OrderCheckUp.push_back(it->second.ID_Order_Item);
        GameSetting::List_ID_OrderMedicineStore.push_back(it->second.ID_Order_Item);
    }
}

void DevicesSterilizer::PauseDevices() {
    if (engine::SkeletonAnimation* m = _machines.Get())
        if (m->state()) m->state()->SetTimeScale(0);
    isPause = true;
}

// The pause acts on the time scale of the whole state, while the stretch to the work time sits on
// the track entry. Setting 1 here therefore resumes a stretched action at its own speed.
void DevicesSterilizer::StartPauseDevices() {
    if (engine::SkeletonAnimation* m = _machines.Get())
        if (m->state()) m->state()->SetTimeScale(1);
    isPause = false;
}

void DevicesSterilizer::SetSterilizer(int id_In_Sterilizer) {
    Sound(&AudioManager::Sound_Sterilizer_start);
    // A running job is never replaced: the new id is dropped before ID_ItemIn changes.
    if (_isReady) return;
    ID_ItemIn = id_In_Sterilizer;
    if (ID_ItemIn == 0) return;
    Sound(&AudioManager::Sound_Sterilizer_working);
    _isReady = true;
    _isFinish = false;
    SetSkinFor(ID_ItemIn);
    // The action plays once, with the work time as its length: a 2 s action and a work time of 8
    // give speed 0.25, so it ends about when Update's count does.
    PlayLevelAnim(Anim::Action, false, _wordTime);
}

// Undoes what FinishWork set: the finished item, the count in _Min and the _isNurse flag.
// _isFinish stays set until the next job or LoadInfo.
void DevicesSterilizer::NurseTake() {
    ID_ItemFinish = 0;
    _Min -= 1;
    // Checked so that a call during a running job does not replace the action with idle.
    if (_isFinish) PlayLevelAnim(Anim::Idle, true, 1);
    _isNurse = false;
}

void DevicesSterilizer::Update() {
    if (!LevelRuns()) {
        PauseDevices();
        return;
    }
    // Resumes only after a pause, whereas the branch above repeats the pause in every frame in
    // which the level is not running.
    if (isPause) StartPauseDevices();
    if (!_isReady || _isFinish) return;
    // The frame that reaches the work time also finishes.
    if (StepWorkTimer() && _time < _wordTime) return;
    // With a work time of 5, a frame that brings _time to 4.9 returns above, and one that brings
    // it to 5.1 gets here. A false result from StepWorkTimer leads here as well.
    FinishWork();
}

void DevicesSterilizer::FinishWork() {
    Sound(&AudioManager::Sound_Sterilizer_end);
    Sound(&AudioManager::StopSound_Sterilizer_working);
    _time = 0;
    _isReady = false;
    _isFinish = true;
    _Min += 1;
    _isNurse = true;
    // Has to come before ID_ItemIn is cleared at the end, as does the skin: input 9 gives 14 here,
    // while a cleared 0 would give 0.
    ID_ItemFinish = ItemOut(ID_ItemIn);
    SetSkinFor(ID_ItemIn);
    PlayLevelAnim(Anim::IdleFinish, true, 1);
    ID_ItemIn = 0;
}

// A click only adds this machine's number to the area's list; it starts no job and changes nothing
// in the machine. Without an area it does nothing.
void DevicesSterilizer::OnMouseDown() {
    if (SterilizationArea* area = SterilizationArea::Instance()) area->IDMachines.push_back(IDMachines);
}

const std::string* DevicesSterilizer::LevelAnim(Anim kind) const {
    // Rows are device levels and columns are action, idle and finished idle. The column order has
    // to match the numeric values of Anim, which index it.
    const std::string* const sets[5][3] = {{&Lv1_action, &Lv1_idle, &Lv1_idleFinish},
                                           {&Lv2_action, &Lv2_idle, &Lv2_idleFinish},
                                           {&Lv3_action, &Lv3_idle, &Lv3_idleFinish},
                                           {&Lv4_action, &Lv4_idle, &Lv4_idleFinish},
                                           {&Lv5_action, &Lv5_idle, &Lv5_idleFinish}};
    return ForLevel(sets, _LevelDevices, static_cast<int>(kind));
}

// The speed is passed on as a stretch time: 1 plays at natural speed and other values are a length
// in seconds. When the level has no name in the table, the current animation stays.
void DevicesSterilizer::PlayLevelAnim(Anim kind, bool loop, float speed) {
    const std::string* name = LevelAnim(kind);
    if (!name) return;
    currentAnim = *name;
    StationArt::SetAnimStretched(_machines.Get(), 0, *name, loop, speed);
}

void DevicesSterilizer::SetSkinFor(int item) {
    // Items other than 4, 9 and 13 keep the skin set before.
    const std::string* skin = item == 4 ? &Gantay : item == 9 ? &Kep : item == 13 ? &DaoMo : nullptr;
    if (!skin) return;
    currentSkin = *skin;
    if (engine::SkeletonAnimation* m = _machines.Get())
        if (engine::Skeleton* s = m->skeleton()) s->SetSkin(*skin);
}

void DevicesSterilizer::StartLevelUp() {
    if (gameObject()->activeInHierarchy()) StartRoutine(LevelUpRoutine());
}

void DevicesSterilizer::StartFirstUnlock() {
    if (gameObject()->activeInHierarchy()) StartRoutine(FirstUnlockRoutine());
}

engine::Routine DevicesSterilizer::LevelUpRoutine() {
    StationArt::PlayClip(gameObject(), StationArt::kLevelUpClip);
    co_await engine::WaitForSeconds(0.6f);
    if (engine::ParticleSystem* fx = Eff_Buff.Get()) fx->Play();
}

// Hides the machine while the unlock art plays once, then swaps them. The wait is a fixed 3 s,
// whatever the animation's length, so a longer one would be cut off. isUnlock becomes true only
// after the swap.
engine::Routine DevicesSterilizer::FirstUnlockRoutine() {
    if (engine::SkeletonAnimation* m = _machines.Get()) m->gameObject()->SetActive(false);
    if (engine::GameObject* art = _aniUnlock.Get()) {
        art->SetActive(true);
        StationArt::Play(art->GetComponent<engine::SkeletonAnimation>(), 0, Ani_Unlock, false);
    }
    co_await engine::WaitForSeconds(3);
    if (engine::ParticleSystem* fx = Eff_Buff.Get()) fx->Play();
    SetUnlockDisplay();
    isUnlock = true;
}

namespace {

const bool kRegistered = [] {
    // Devices has to be registered before Base<Devices>() names it, and this file's statics may be
    // initialised before those of DevicesRegistration.cpp.
    RegisterDeviceTypes();
    engine::TypeRegistry::Register<DevicesSterilizer>("DevicesSterilizer")
        .Base<Devices>()
        .Field("_machines", &DevicesSterilizer::_machines)
        .Field("_aniUnlock", &DevicesSterilizer::_aniUnlock)
        .Field("Ani_Lock", &DevicesSterilizer::Ani_Lock)
        .Field("Ani_Unlock", &DevicesSterilizer::Ani_Unlock)
        .Field("Gantay", &DevicesSterilizer::Gantay)
        .Field("Kep", &DevicesSterilizer::Kep)
        .Field("DaoMo", &DevicesSterilizer::DaoMo)
        .Field("Lv1_action", &DevicesSterilizer::Lv1_action)
        .Field("Lv1_idle", &DevicesSterilizer::Lv1_idle)
        .Field("Lv1_idleFinish", &DevicesSterilizer::Lv1_idleFinish)
        .Field("Lv2_action", &DevicesSterilizer::Lv2_action)
        .Field("Lv2_idle", &DevicesSterilizer::Lv2_idle)
        .Field("Lv2_idleFinish", &DevicesSterilizer::Lv2_idleFinish)
        .Field("Lv3_action", &DevicesSterilizer::Lv3_action)
        .Field("Lv3_idle", &DevicesSterilizer::Lv3_idle)
        .Field("Lv3_idleFinish", &DevicesSterilizer::Lv3_idleFinish)
        .Field("Lv4_action", &DevicesSterilizer::Lv4_action)
        .Field("Lv4_idle", &DevicesSterilizer::Lv4_idle)
        .Field("Lv4_idleFinish", &DevicesSterilizer::Lv4_idleFinish)
        .Field("Lv5_action", &DevicesSterilizer::Lv5_action)
        .Field("Lv5_idle", &DevicesSterilizer::Lv5_idle)
        .Field("Lv5_idleFinish", &DevicesSterilizer::Lv5_idleFinish)
        .Field("IDMachines", &DevicesSterilizer::IDMachines);
    return true;
}();

}  // namespace
}  // namespace game
