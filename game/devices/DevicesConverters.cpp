/*
 * Drives three stations that turn a fed item into a product after one work time. A nurse's feed
 * sets _isReady, Update steps the timer, and on completion _isReady falls, _isFinish rises and
 * _Min, the number of products on offer, goes up; taking a product lowers it. LoadInfo sets up
 * that state and must run before a feed. The base class supplies lock art, progress bar and
 * level-up show, which the stations adjust through virtual hooks.
 */
#include "game/devices/DevicesConverters.h"

#include "engine/anim/ClipAnimation.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "game/audio/AudioManager.h"
#include "game/audio/Sound.h"
#include "game/core/GameConfigManager.h"
#include "game/core/GameSetting.h"
#include "game/core/ShowObject.h"
#include "game/devices/DevicesStationArt.h"
#include "game/patients/OrderIds.h"
#include "game/upgrade/GameData.h"

namespace game {

using StationArt::SetAnim;
using StationArt::SetAnimStretched;

namespace {

int DefaultRevenue() {
    GameConfigManager* config = GameConfigManager::Instance();
    // Without a config the stations still load, with a revenue of 0.
    return config ? config->tableGameConfig.RevenueDefault : 0;
}

}  // namespace

// --- Shared ---

std::string DevicesConverter::LevelAnim(const char* suffix) const {
    if (_LevelDevices < 1 || _LevelDevices > 5) return {};
    return "Lv" + std::to_string(_LevelDevices) + "_" + suffix;
}

void DevicesConverter::SetCollider(bool on) {
    if (auto* collider = gameObject()->GetComponent<engine::Collider2D>()) collider->SetEnabled(on);
}

void DevicesConverter::SetLockArt() {
    isUnlock = false;
    // A locked station must not react to touches or hits. The collider comes back on in the needle
    // sterilizer's SetUnlockDisplay and in the LoadInfo of the other two.
    SetCollider(false);
    Show(_animation.Get(), false);
    Show(_aniUnlock.Get(), true);
    SetAnim(_aniUnlock.Get(), 0, Ani_Lock, true, 1);
}

void DevicesConverter::HideBar(HeartTime* bar) {
    if (!bar) return;
    // Emptying the bar before hiding it keeps the next run from starting with the old fill.
    bar->SetFill(0);
    bar->gameObject()->SetActive(false);
}

void DevicesConverter::ShowBar(HeartTime* bar, float fill) {
    if (!bar) return;
    bar->gameObject()->SetActive(true);
    bar->SetFill(fill);
}

void DevicesConverter::LoadLevelUp() {
    LoadInfo();
    if (!ReachedUnlockLevel()) return;
    if (!NeedsLevelUpShow()) {
        // The LoadInfo bodies of the three stations do not set isUnlock to true; that happens here
        // or at the end of LevelUpShow.
        isUnlock = true;
        return;
    }
    // A station can refuse the show by its stored level: the needle sterilizer accepts 0 to 4.
    // After a refusal nothing is stored and isUnlock is left as it was.
    if (!RunsLevelUp(_LevelDevices_Old)) return;
    StartRoutine(LevelUpShow(_LevelDevices_Old == 0));
}

// firstUnlock is worked out by the caller before anything is stored, so storing the level at the
// start cannot change the branch taken here.
engine::Routine DevicesConverter::LevelUpShow(bool firstUnlock) {
    // A station that stores at the start does not repeat its show if the routine is cut off during
    // the wait; the others store after it and would show it again.
    if (StoresAtStart()) StoreShownLevel();
    if (firstUnlock) {
        // LoadInfo has already put up the unlocked art, so it is hidden for the 3 seconds of the
        // unlock animation and restored by SetUnlockDisplay afterwards.
        Show(_animation.Get(), false);
        Show(_aniUnlock.Get(), true);
        SetAnim(_aniUnlock.Get(), 0, Ani_Unlock, false, 1);
        if (StoresAtStart()) Sound(&AudioManager::Sound_UnlockDevices);
        co_await engine::WaitForSeconds(3.f);
    } else {
        StationArt::PlayClip(gameObject(), StationArt::kLevelUpClip);
        co_await engine::WaitForSeconds(LevelUpDelay());
    }
    if (engine::ParticleSystem* fx = Eff_Buff.Get()) fx->Play();
    if (StoresAtStart()) Sound(&AudioManager::Sound_Unlock_Arrow_up);
    if (firstUnlock) SetUnlockDisplay();
    if (!StoresAtStart()) StoreShownLevel();
    isUnlock = true;
}

void DevicesConverter::PauseDevices() {
    StationArt::SetSpeed(_animation.Get(), 0);
    StationArt::SetSpeed(_aniUnlock.Get(), 0);
}

void DevicesConverter::StartPauseDevices() {
    StationArt::SetSpeed(_animation.Get(), 1);
    StationArt::SetSpeed(_aniUnlock.Get(), 1);
}

// --- Needle sterilizer ---

void DevicesNeedlesPasteurize::LoadInfo() {
    LoadLevelDevices(true);
    LoadShownLevel();
    if (!ReachedUnlockLevel()) {
        SetLockArt();
        return;
    }
    SetUnlockDisplay();
    _Revenue = DefaultRevenue();
    LoadWorkTime();
    UsingBoostSuperMachine();
    _time = 0;
    // Room for one item and none ready: Update raises _Min when the work ends and
    // TakeNeedlesPasteuriz lowers it.
    _Max = 1;
    _Min = 0;
}

void DevicesNeedlesPasteurize::SetUnlockDisplay() {
    Show(_animation.Get(), true);
    Show(_aniUnlock.Get(), false);
    SetAnim(_animation.Get(), 0, LevelAnim("idle"), true, 1);
    SetCollider(true);
}

void DevicesNeedlesPasteurize::AddGroup() {
    if (CanAddGroup()) OrderIds::AddOrderGroups(OrderIds::GroupKind::NeedlesPasteurize, ID_Order);
}

void DevicesNeedlesPasteurize::StartNeedlesPasteurize() {
    Sound(&AudioManager::PlaySoundMTTStart);
    Sound(&AudioManager::PlaySoundMTTWorking);
    _isFinish = false;
    _isReady = true;
    const float speeds[] = {0.9f, 1.15f, 1.3f, 1.45f, 1.6f};
    // Level 3 plays at speeds[2], which is 1.3. The speed is fixed by level and not fitted to
    // _wordTime; outside levels 1 to 5 no animation starts, but the timer still runs.
    if (_LevelDevices >= 1 && _LevelDevices <= 5)
        SetAnim(_animation.Get(), 0, LevelAnim("action"), false, speeds[_LevelDevices - 1]);
}

void DevicesNeedlesPasteurize::TakeNeedlesPasteuriz() {
    --_Min;
    // If a new run has started, _isFinish is false and the action animation is left playing.
    if (_isFinish) SetAnim(_animation.Get(), 0, LevelAnim("idle"), true, 1);
}

void DevicesNeedlesPasteurize::Update() {
    // The pause step comes first so that it also runs while the station is idle.
    if (!RunPausePattern() || !_isReady) return;
    if (StepWorkTimer()) return;
    if (_isFinish) return;
    Sound(&AudioManager::PlaySoundMTTEnd);
    Sound(&AudioManager::StopSoundMTTWorking);
    // Clearing _isReady makes this ending run once; _isFinish stays set until the next feed.
    _isReady = false;
    _isFinish = true;
    ++_Min;
    _time = 0;
    SetAnim(_animation.Get(), 0, LevelAnim("idleFinish"), true, 1);
}

// --- Oxygen station ---

void DevicesOxi::LoadInfo() {
    LoadLevelDevices(true);
    LoadShownLevel();
    if (!ReachedUnlockLevel()) {
        SetLockArt();
        HideBar(_heartTime.Get());
        return;
    }
    SetCollider(true);
    _Revenue = DefaultRevenue();
    LoadWorkTime();
    UsingBoostSuperMachine();
    // The station starts with its one tank full, unlike the other two, which start with nothing to
    // offer.
    _Max = _Min = 1;
    _time = 0;
    HideBar(_heartTime.Get());
    SetUnlockDisplay();
}

void DevicesOxi::SetUnlockDisplay() {
    Show(_aniUnlock.Get(), false);
    Show(_animation.Get(), true);
    SetAnim(_animation.Get(), 0, LevelAnim("finish"), false, 1);
}

void DevicesOxi::NurseTake() {
    SetAnim(_animation.Get(), 0, LevelAnim("idle"), true, 1);
    // The count is not tested here, so a tank must be on offer when this is called.
    --_Min;
}

void DevicesOxi::NurseReturn() {
    // An unused tank goes straight back on offer without a work time, while StartDevices leaves
    // _Min alone until the refill ends.
    _Min = _Max;
    SetAnim(_animation.Get(), 0, LevelAnim("finish"), false, 1);
}

void DevicesOxi::StartDevices() {
    _isFinish = false;
    _isReady = true;
    SetAnimStretched(_animation.Get(), 0, LevelAnim("action"), false, _wordTime);
}

void DevicesOxi::Update() {
    if (!RunPausePattern() || !_isReady) return;
    if (StepWorkTimer()) {
        // At 3 of 4 seconds the bar shows 0.75; a work time of 0 gives a full bar instead of a
        // division by zero.
        ShowBar(_heartTime.Get(), _wordTime > 0 ? _time / _wordTime : 1.f);
        return;
    }
    if (_isFinish) return;
    _time = 0;
    _isReady = false;
    _Min = _Max;
    _isFinish = true;
    HideBar(_heartTime.Get());
    SetAnim(_animation.Get(), 0, LevelAnim("finish"), false, 1);
}

// --- Separator ---

void DevicesSepara::LoadInfo() {
    LoadLevelDevices(true);
    LoadShownLevel();
    if (!ReachedUnlockLevel()) {
        SetLockArt();
        Show(_aniFake.Get(), false);
        HideBar(_heartTime.Get());
        return;
    }
    SetCollider(true);
    _Revenue = DefaultRevenue();
    LoadWorkTime();
    UsingBoostSuperMachine();
    _time = 0;
    // One feed yields three portions, so _Max is 3 and the station opens with none.
    _Max = 3;
    _Min = 0;
    HideBar(_heartTime.Get());
    SetUnlockDisplay();
}

void DevicesSepara::SetUnlockDisplay() {
    Show(_aniUnlock.Get(), false);
    Show(_animation.Get(), true);
    Show(_aniFake.Get(), true);
    SetAnim(_animation.Get(), 0, LevelAnim("idle"), true, 1);
    SetAnim(_aniFake.Get(), 0, LevelAnim("idleFake"), true, 1);
    ShowProducts(_Min);
}

void DevicesSepara::ShowProducts(int n) {
    if (n < 0 || n > 3) return;
    // Portions vanish from the front of the list: with n = 2 the test is i >= 1, so item 0 is
    // hidden and items 1 and 2 stay. A count outside 0 to 3 changes nothing.
    for (int i = 0; i < static_cast<int>(_item.size()) && i < 3; ++i)
        if (engine::GameObject* item = _item[i].Get()) item->SetActive(i >= 3 - n);
}

void DevicesSepara::AddGroup() {
    if (CanAddGroup()) OrderIds::AddOrderGroups(OrderIds::GroupKind::Separa, ID_Order);
}

void DevicesSepara::StartDevices() {
    _isFinish = false;
    _isReady = true;
    // Both layers are stretched over _wordTime, so the animation keeps pace with the bar at any
    // level or boost.
    SetAnimStretched(_animation.Get(), 0, LevelAnim("action"), false, _wordTime);
    SetAnimStretched(_aniFake.Get(), 0, LevelAnim("actionFake"), true, _wordTime);
}

void DevicesSepara::NurseTake() {
    --_Min;
    ShowProducts(_Min);
}

void DevicesSepara::Update() {
    if (!RunPausePattern() || !_isReady) return;
    if (StepWorkTimer()) {
        ShowBar(_heartTime.Get(), _wordTime > 0 ? _time / _wordTime : 1.f);
        return;
    }
    if (_isFinish) return;
    _time = 0;
    _isReady = false;
    // The count is set to the full three and not added to, so portions left from an earlier run do
    // not pile up.
    _Min = _Max;
    _isFinish = true;
    HideBar(_heartTime.Get());
    // The portions are made active before their clips are started below.
    ShowProducts(3);
    SetAnim(_animation.Get(), 0, LevelAnim("finish"), false, 1);
    for (const auto& item : _item)
        if (engine::GameObject* g = item.Get())
            if (auto* clip = g->GetComponent<engine::ClipAnimation>()) clip->Play();
    // The length is read after the finish animation has been set on track 0, so it is that
    // animation's duration. Without a skeleton or entry it stays 0 and idle follows after a zero
    // wait.
    float length = 0;
    if (engine::SkeletonAnimation* ani = _animation.Get(); ani && ani->state())
        if (engine::TrackEntry* entry = ani->state()->GetCurrent(0)) length = entry->duration();
    StartRoutine(IdleAfterFinish(length));
}

engine::Routine DevicesSepara::IdleAfterFinish(float seconds) {
    co_await engine::WaitForSeconds(seconds);
    SetAnim(_animation.Get(), 0, LevelAnim("idle"), true, 1);
    SetAnim(_aniFake.Get(), 0, LevelAnim("idleFake"), true, 1);
}

}  // namespace game
