/*
 * Runs a station with a stock of one that refills itself after a take. LoadInfo works out the
 * level and either locks the station or fills it; StartTools lowers _Min, and Update sees _Min
 * below _Max and puts the item back. LoadLevelUp reloads first and then plays the show for a level
 * that has not been shown yet. The lock figure and the working figure are swapped, so that one is
 * visible at a time.
 */
#include "game/devices/DevicesTools.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "game/audio/AudioManager.h"
#include "game/audio/Sound.h"
#include "game/core/GameConfigManager.h"
#include "game/core/ShowObject.h"
#include "game/devices/DevicesStationArt.h"
#include "game/devices/MachineAnimation.h"
#include "game/patients/OrderIds.h"
#include "game/upgrade/GameData.h"
#include "game/upgrade/UpgradeData.h"

namespace game {

using StationArt::SetAnim;

const std::string* DevicesTools::LevelAnim(bool active) const {
    const std::string* const names[6][2] = {{&Lv1_idle, &Lv1_active}, {&Lv2_idle, &Lv2_active},
                                            {&Lv3_idle, &Lv3_active}, {&Lv4_idle, &Lv4_active},
                                            {&Lv5_idle, &Lv5_active}, {&Lv6_idle, &Lv6_active}};
    return ForLevel(names, _LevelDevices, active ? 1 : 0);
}

void DevicesTools::LoadInfo() {
    _LevelDevices = static_cast<int>(GameData::GetRankUpgrade(kRankKey + HospitalText() + _Name, 1));
    int row = 0;
    // A name made of digits is also the one-based row in Revenue, whose MaxRank caps the level:
    // with the name "4", list[3] is read, and a rank of 5 under a MaxRank of 3 becomes 3. Other
    // names leave row at 0, which fails the range test, so no cap applies.
    if (!_Name.empty() && std::all_of(_Name.begin(), _Name.end(), ::isdigit)) row = std::stoi(_Name);
    if (GameConfigManager* config = GameConfigManager::Instance()) {
        const auto& list = config->upgradeData.Revenue;
        if (row >= 1 && row <= static_cast<int>(list.size()))
            _LevelDevices = std::min(_LevelDevices, list[row - 1].MaxRank);
    }
    LoadShownLevel();
    if (!ReachedUnlockLevel()) {
        SetLock();
        return;
    }
    _wordTime = 0;
    _Max = _Min = 1;
    _time = 0;
    LoadRevenue();
    // With a shown level of 0 the unlocking is left to LevelUpShow, which plays the unlock
    // animation before it calls SetUnlock.
    if (_LevelDevices_Old > 0) SetUnlock();
}

void DevicesTools::SetLock() {
    isUnlock = false;
    if (auto* collider = gameObject()->GetComponent<engine::Collider2D>()) collider->SetEnabled(false);
    Show(_animation.Get(), false);
    Show(_aniUnlock.Get(), true);
    SetAnim(_aniUnlock.Get(), 0, Ani_Lock, true, 1);
}

void DevicesTools::SetUnlock() {
    isUnlock = true;
    if (auto* collider = gameObject()->GetComponent<engine::Collider2D>()) collider->SetEnabled(true);
    Show(_animation.Get(), true);
    Show(_aniUnlock.Get(), false);
    if (const std::string* idle = LevelAnim(false)) SetAnim(_animation.Get(), 0, *idle, true, 1);
}

void DevicesTools::LoadLevelUp() {
    LoadInfo();
    if (!NeedsLevelUpShow()) return;
    // The flag is worked out before the routine calls StoreShownLevel().
    StartRoutine(LevelUpShow(_LevelDevices_Old == 0));
}

engine::Routine DevicesTools::LevelUpShow(bool firstUnlock) {
    StoreShownLevel();
    if (firstUnlock) {
        Show(_animation.Get(), false);
        Show(_aniUnlock.Get(), true);
        SetAnim(_aniUnlock.Get(), 0, Ani_Unlock, false, 1);
        Sound(&AudioManager::Sound_UnlockDevices);
        co_await engine::WaitForSeconds(3.f);
    } else {
        StationArt::PlayClip(gameObject(), StationArt::kLevelUpClip);
        co_await engine::WaitForSeconds(0.6f);
    }
    if (engine::ParticleSystem* fx = Eff_Buff.Get()) fx->Play();
    Sound(&AudioManager::Sound_Unlock_Arrow_up);
    if (firstUnlock) SetUnlock();
}

void DevicesTools::AddGroup() {
    if (CanAddGroup()) OrderIds::AddOrderGroups(OrderIds::GroupKind::Tools, ID_Order);
}

void DevicesTools::PauseDevices() {
    StationArt::SetSpeed(_animation.Get(), 0);
    StationArt::SetSpeed(_aniUnlock.Get(), 0);
}

void DevicesTools::StartPauseDevices() {
    StationArt::SetSpeed(_animation.Get(), 1);
    StationArt::SetSpeed(_aniUnlock.Get(), 1);
}

void DevicesTools::StartTools() {
    Sound(&AudioManager::PlaySoundInjectionMachineStart);
    Sound(&AudioManager::PlaySoundInjectionMachineWorking);
    // Update adds the item back only while this flag is false, so it is cleared together with the
    // stock going from 1 to 0.
    _isFinish = false;
    --_Min;
    StartRoutine(ActiveThenIdle());
}

engine::Routine DevicesTools::ActiveThenIdle() {
    if (const std::string* active = LevelAnim(true)) SetAnim(_animation.Get(), 0, *active, false, 1);
    // The idle animation returns after this fixed second, independent of the stock, which Update
    // may have refilled long before.
    co_await engine::WaitForSeconds(1.f);
    if (const std::string* idle = LevelAnim(false)) SetAnim(_animation.Get(), 0, *idle, false, 1);
}

void DevicesTools::Update() {
    if (!RunPausePattern()) return;
    if (_Min >= _Max) return;
    _isReady = true;
    if (!StepWorkTimer() && !_isFinish) {
        Sound(&AudioManager::StopSoundInjectionMachineWorking);
        _time = 0;
        ++_Min;
    }
    _isReady = false;
}

}  // namespace game
