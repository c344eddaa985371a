/*
 * Carries the shared life of a station: loading its numbers, taking taps, pausing with the level
 * and showing level-ups. Enabling finds the unlock level first and then calls the kind's LoadInfo,
 * which can build on the Load steps here. Those steps fill the fields that the work timer, the
 * lock and the level-up check read later. A tap does no work itself but adds a job to the nurse's
 * queue. Table rows are range-checked, and a missing one is logged and leaves the field as it was.
 */
#include "game/devices/Devices.h"

#include <charconv>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/io/Prefs.h"
#include "engine/io/Random.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/EventSystem.h"
#include "game/audio/Sound.h"
#include "game/core/EventManager.h"
#include "game/core/GameConfigManager.h"
#include "game/core/GameSetting.h"
#include "game/data/DataManager.h"
#include "game/devices/NurseJobHook.h"
#include "game/level/ClearBedController.h"
#include "game/level/LevelState.h"
#include "game/upgrade/GameData.h"
#include "game/upgrade/UpgradeData.h"

namespace game {
namespace {

constexpr const char* kCategory = "Devices";

// Subscribe and Unsubscribe both build their handler here, so both name the same object and
// method.
EventManager::UsingBoostSuperMachine SuperMachineHandler(Devices* device) {
    return EventManager::UsingBoostSuperMachine(device, &Devices::UsingBoostSuperMachine);
}

template <class T>
bool InRange(const std::vector<T>& list, int index) {
    return index >= 0 && index < static_cast<int>(list.size());
}

}  // namespace

bool Devices::LevelRuns() { return LevelState::Runs(); }

std::string Devices::HospitalText() { return std::to_string(GameSetting::IDHospital()); }

void Devices::OnEnable() {
    LoadUnlockRow();
    LoadInfo();
    // The flag keeps repeated enabling from subscribing twice, which would run the booster handler
    // twice per event.
    if (!subscribed_) {
        EventManager::onUsingBoostSuperMachine.Subscribe(SuperMachineHandler(this));
        subscribed_ = true;
    }
}

void Devices::Start() { AddGroup(); }

void Devices::OnDisable() { OnDisableDevices(); }

void Devices::OnDisableDevices() {
    if (!subscribed_) return;
    EventManager::onUsingBoostSuperMachine.Unsubscribe(SuperMachineHandler(this));
    subscribed_ = false;
}

// A work time of 0 makes StepWorkTimer return false at once, so kinds without a boosted time
// finish immediately while the booster runs.
void Devices::UsingBoostSuperMachine() {
    const std::optional<float> boosted = SuperMachineWorkTime();
    if (GameSetting::isUsingSuperMachine)
        _wordTime = boosted.value_or(0.f);
    else if (boosted)
        LoadWorkTime();
}

// Walks keys from 0 to count - 1 in order, so the lowest key wins when two rows share an ID_Order.
// Without a match LevelUnlock keeps its value.
void Devices::LoadUnlockRow() {
    const int count = static_cast<int>(GameSetting::_LoadInfoItem.size());
    for (int key = 0; key < count; ++key) {
        auto it = GameSetting::_LoadInfoItem.find(key);
        if (it == GameSetting::_LoadInfoItem.end()) continue;
        if (it->second.ID_Order_Item == ID_Order) {
            LevelUnlock = it->second.Lv_unlock_Item;
            return;
        }
    }
}

// A tap is dropped while the level is not running, while the device is already started, or while a
// UI object is selected.
void Devices::OnMouseUp() {
    if (!LevelRuns() || isStart) return;
    if (engine::EventSystem::currentSelectedGameObject()) return;
    ClickDevices();
}

void Devices::ClickDevices() {
    Sound(&AudioManager::PlaySoundClickDevice);
    if (NurseJobHook* nurse = NurseJobHook::Current()) {
        nurse->_l_End().push_back(Id_Devices);
        engine::GameObject* marker = nullptr;
        if (engine::GameObject* prototype = nurse->objShowClick()) {
            const engine::Vec3 mask =
                _PointCheckMask ? _PointCheckMask->transform().position() : transform().position();
            marker = engine::Instantiate(prototype);
            marker->transform().SetPosition({engine::Random::Range(mask.x - 0.1f, mask.x + 0.1f), mask.y, 0});
        }
        objShowClick = marker;
        // Pushed even when null, so that each tap adds one entry to both the job list and the
        // marker list and their positions stay matched.
        nurse->_L_ObjShowClick().push_back(marker);
        nurse->LoadTxtClick();
        if (nurse->isRemoveAll()) nurse->isRemoveAll() = false;
    }
    OffNoti();
}

bool Devices::RunNurseAct(NurseAct act) {
    if (!HasNurseAct(act)) {
        engine::Log::Warning(kCategory, "device " + std::to_string(Id_Devices) + " (" + TypeName() +
                                            ") has no nurse act " + std::to_string(static_cast<int>(act)));
        return false;
    }
    OnNurseAct(act);
    return true;
}

// Called on every tap, hence the filter: only ids 15 to 20 in hospital 1 close the notice.
void Devices::OffNoti() {
    if (GameSetting::IDHospital() != 1 || Id_Devices < 15 || Id_Devices > 20) return;
    if (ClearBedController* notice = ClearBedController::Instance()) notice->OnClickBtnClose();
}

engine::Routine Devices::HideBubbleFirst() {
    co_await engine::WaitForSeconds(2.5f);
    // The handle is resolved after the wait, because the bubble may have been destroyed meanwhile.
    if (engine::GameObject* bubble = bubbleFirstTimeUse.Get()) bubble->SetActive(false);
}

void Devices::ShowFirstUseBubble() {
    const std::string key = kFirstTimeUseKey + std::to_string(Id_Devices);
    if (engine::Prefs::HasKey(key)) return;
    if (engine::GameObject* bubble = bubbleFirstTimeUse.Get()) {
        bubble->SetActive(true);
        StartRoutine(HideBubbleFirst());
    }
    // Stored even when no bubble is set, so device 7 counts as introduced once
    // "FirstTimeUseDevice7" exists.
    engine::Prefs::SetString(key, "Ok");
}

// isPause remembers the last state, so the kind's pause and resume hooks run once per change and
// not every frame.
bool Devices::RunPausePattern() {
    if (!LevelRuns()) {
        if (!isPause) {
            PauseDevices();
            isPause = true;
        }
        return false;
    }
    if (isPause) {
        StartPauseDevices();
        isPause = false;
    }
    return true;
}

// The rank is stored before the cap is tried, so each failure below leaves it uncapped. Example:
// _Name "3" reads Device[2], and a rank of 5 with a MaxRank of 4 becomes 4.
void Devices::LoadLevelDevices(bool capByRow) {
    const float rank = GameData::GetRankUpgrade(kRankKey + HospitalText() + _Name, 1);
    _LevelDevices = static_cast<int>(rank);
    if (!capByRow) return;
    int row = 0;
    const auto* end = _Name.data() + _Name.size();
    // The whole name must be digits. An empty name passes this test with row still 0 and is caught
    // by the range check below.
    if (std::from_chars(_Name.data(), end, row).ptr != end) {
        engine::Log::Error(kCategory, "device " + std::to_string(Id_Devices) +
                                          " has no upgrade row number: '" + _Name + "'");
        return;
    }
    GameConfigManager* config = GameConfigManager::Instance();
    if (!config || !InRange(config->upgradeData.Device, row - 1)) {
        engine::Log::Error(kCategory,
                           "upgrade row " + _Name + " missing for device " + std::to_string(Id_Devices));
        return;
    }
    _LevelDevices = std::min(_LevelDevices, config->upgradeData.Device[row - 1].MaxRank);
}

bool Devices::CanAddGroup() const { return ReachedUnlockLevel() && gameObject()->activeInHierarchy(); }

bool Devices::LoadLevelsOrLock() {
    LoadLevelDevices(true);
    LoadShownLevel();
    if (ReachedUnlockLevel()) return true;
    isUnlock = false;
    SetLock();
    return false;
}

// A level never stored reads as 0, so a device of rank 1 differs from it and gets its first
// level-up show.
void Devices::LoadShownLevel() {
    DataModel* model = DataManager::GetDataModel();
    _LevelDevices_Old =
        model ? model->tableDevices.GetInt(kShownLevelKey + HospitalText() + std::to_string(Id_Devices), 0)
              : 0;
}

void Devices::StoreShownLevel() {
    if (DataModel* model = DataManager::GetDataModel())
        model->tableDevices.SetInt(kShownLevelKey + HospitalText() + std::to_string(Id_Devices),
                                   _LevelDevices);
    _LevelDevices_Old = _LevelDevices;
}

bool Devices::ReachedUnlockLevel() const { return GameData::OnGetLevel() >= LevelUnlock; }

bool Devices::NeedsLevelUpShow() const { return ReachedUnlockLevel() && _LevelDevices_Old != _LevelDevices; }

// LoadInfo comes first because the check compares the fields it refreshes. The level is stored
// before the routine starts, so a second call during the delay returns false. An inactive object
// still stores it and returns true, but starts no routine.
bool Devices::LevelUpShow(float delay) {
    LoadInfo();
    if (!NeedsLevelUpShow()) return false;
    StoreShownLevel();
    if (gameObject()->activeInHierarchy()) StartRoutine(LevelUpSequence(delay));
    return true;
}

engine::Routine Devices::LevelUpSequence(float delay) {
    co_await engine::WaitForSeconds(delay);
    if (engine::ParticleSystem* fx = Eff_Buff.Get()) fx->Play();
    Sound(&AudioManager::Sound_Unlock_Arrow_up);
}

void Devices::LoadLock() {
    isUnlock = ReachedUnlockLevel();
    if (auto* collider = gameObject()->GetComponent<engine::Collider2D>()) collider->SetEnabled(isUnlock);
}

void Devices::LoadRevenue() {
    const int index = _ID_TableRevenue;
    if (!InRange(GameSetting::RevenueID, index) || !InRange(GameSetting::RevenueCoin, index)) {
        engine::Log::Error(kCategory, "no revenue row " + std::to_string(index) + " for device " +
                                          std::to_string(Id_Devices));
        return;
    }
    _Revenue = static_cast<int>(GameData::GetRevenue(GameSetting::RevenueID[index],
                                                     static_cast<float>(GameSetting::RevenueCoin[index])));
}

void Devices::LoadWorkTime() {
    const int index = _ID_TableDevices;
    if (!InRange(GameSetting::DeviceID, index) || !InRange(GameSetting::DeviceSpeed, index)) {
        engine::Log::Error(kCategory, "no device row " + std::to_string(index) + " for device " +
                                          std::to_string(Id_Devices));
        return;
    }
    // The table value loses its fraction before the upgrade is applied: 2.7 goes into GetSpeed as
    // 2.
    const float tableTime = std::trunc(GameSetting::DeviceSpeed[index]);
    _wordTime = GameData::GetSpeed(GameSetting::DeviceID[index], tableTime);
}

// The last step may overshoot: with _wordTime 1.0 and _time 0.9, a frame of 0.2 gives 1.1 and
// still returns true, and the next call returns false. _time is not reset here, so the kind must
// do that before new work.
bool Devices::StepWorkTimer() {
    if (_time >= _wordTime) return false;
    _time += engine::Time::deltaTime();
    return true;
}

void Devices::LoadStock() {
    const int index = _ID_TableDevices;
    if (!InRange(GameSetting::DeviceID, index) || !InRange(GameSetting::DeviceSlot, index)) {
        engine::Log::Error(kCategory, "no device row " + std::to_string(index) + " for device " +
                                          std::to_string(Id_Devices));
        return;
    }
    // Both stock fields start from the same upgraded slot count.
    _Max = _Min = static_cast<int>(
        GameData::GetSlot(GameSetting::DeviceID[index], static_cast<float>(GameSetting::DeviceSlot[index])));
}

}  // namespace game
