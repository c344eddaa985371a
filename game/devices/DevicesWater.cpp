/*
 * Runs a water station with up to two dispensers that share one stock count, one progress bar and
 * one set of lamps. LoadInfo reads the level, then locks the station or sets up its look, stock
 * and work time. A take through StartWater lowers _Min and clears the flag of a dispenser that has
 * to refill; Update then passes each dispenser's timer and flag to StepDispenser, which raises
 * _Min again when the time is up. _isFinish and _timeWater belong to the first dispenser,
 * _isFinish1 and _timeWater1 to the second.
 */
#include "game/devices/DevicesWater.h"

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

// Null when the list is too short or the handle is empty; a negative index is not checked, and the
// callers here pass 0 or 1.
engine::SkeletonAnimation* DevicesWater::Dispenser(int i) const {
    return i < static_cast<int>(_Water.size()) ? _Water[i].Get() : nullptr;
}

void DevicesWater::LoadInfo() {
    LoadLevelDevices(true);
    LoadShownLevel();
    if (!ReachedUnlockLevel()) {
        SetLock();
        return;
    }
    // SetUnlock picks sprite, positions and speeds from _LevelDevices, so the level has to be
    // loaded by now.
    SetUnlock();
    LoadStock();
    LoadWorkTime();
    UsingBoostSuperMachine();
    if (GameSetting::IDHospital() == 6) {
        LoadRevenue();
    } else if (GameConfigManager* config = GameConfigManager::Instance()) {
        _Revenue = config->tableGameConfig.RevenueDefault;
    }
    HideBar();
    _timeWater = _timeWater1 = 0;
    SetLights(false, true, false, true);
}

void DevicesWater::SetLock() {
    isUnlock = false;
    if (auto* collider = gameObject()->GetComponent<engine::Collider2D>()) collider->SetEnabled(false);
    Show(Dispenser(0), false);
    Show(Dispenser(1), false);
    if (engine::SpriteRenderer* sprite = _sprite.Get())
        sprite->SetSprite(GameSetting::IDHospital() == 3 && !_imgLevel.empty() ? _imgLevel[0]
                                                                               : std::string());
    HideBar();
    SetLights(false, false, false, false);
}

void DevicesWater::SetUnlock() {
    isUnlock = true;
    if (auto* collider = gameObject()->GetComponent<engine::Collider2D>()) collider->SetEnabled(true);
    const int level = _LevelDevices;
    if (level >= 1 && level <= 4) {
        // _imgLevel[0] is the locked picture, so the level is the index without subtracting one.
        if (engine::SpriteRenderer* sprite = _sprite.Get())
            if (level < static_cast<int>(_imgLevel.size())) sprite->SetSprite(_imgLevel[level]);
        Show(Dispenser(0), true);
        Show(Dispenser(1), level >= 2);
        auto place = [&](int dispenser, int point) {
            engine::SkeletonAnimation* d = Dispenser(dispenser);
            if (d && point < static_cast<int>(_PointWater.size()) && _PointWater[point])
                d->gameObject()->transform().SetPosition(_PointWater[point]->transform().position());
        };
        // At level 1 the first dispenser stands at point 0; from level 2 the pair stands at points
        // 1 and 2.
        place(0, level == 1 ? 0 : 1);
        place(1, level == 1 ? 0 : 2);
        const float speeds[] = {0.2f, 0.2f, 0.38f, 0.45f};
        // Level 3 reads speeds[2], 0.38; in hospital 6 the value is replaced by 1 just below.
        timeScale1 = timeScale2 = speeds[level - 1];
        if (GameSetting::IDHospital() == 6) {
            timeScale1 = timeScale2 = 1;
            const std::string skin = "Lv" + std::to_string(level);
            for (int i = 0; i < 2; ++i)
                if (engine::SkeletonAnimation* d = Dispenser(i);
                    d && d->gameObject()->activeSelf() && d->skeleton())
                    d->skeleton()->SetSkin(skin);
        }
    }
    SetAnim(Dispenser(0), 0, "Idle", false, 1);
    SetAnim(Dispenser(1), 0, "Idle", false, 1);
}

// Lamps 1 and 3 are lit during a refill, 2 and 4 at rest, none while locked; a shorter _Light list
// is accepted.
void DevicesWater::SetLights(bool l1, bool l2, bool l3, bool l4) {
    const bool on[] = {l1, l2, l3, l4};
    for (int i = 0; i < 4 && i < static_cast<int>(_Light.size()); ++i)
        if (engine::GameObject* lamp = _Light[i].Get()) lamp->SetActive(on[i]);
}

void DevicesWater::ShowBar(float fill) {
    _fillAmount = fill;
    if (HeartTime* bar = _heartTime.Get()) {
        bar->gameObject()->SetActive(true);
        bar->SetFill(fill);
    }
}

void DevicesWater::HideBar() {
    if (HeartTime* bar = _heartTime.Get()) {
        bar->SetFill(0);
        bar->gameObject()->SetActive(false);
    }
}

void DevicesWater::LoadLevelUp() {
    LoadInfo();
    if (!NeedsLevelUpShow()) return;
    StartRoutine(LevelUpShow(_LevelDevices_Old == 0));
}

engine::Routine DevicesWater::LevelUpShow(bool firstUnlock) {
    StoreShownLevel();
    if (firstUnlock) SetUnlock();
    StationArt::PlayClip(gameObject(), StationArt::kLevelUpClip);
    co_await engine::WaitForSeconds(0.6f);
    if (engine::ParticleSystem* fx = Eff_Buff.Get()) fx->Play();
    Sound(&AudioManager::Sound_Unlock_Arrow_up);
}

void DevicesWater::AddGroup() {
    if (CanAddGroup()) OrderIds::AddOrderGroups(OrderIds::GroupKind::Water, ID_Order);
}

void DevicesWater::PauseDevices() {
    StationArt::SetSpeed(Dispenser(0), 0);
    StationArt::SetSpeed(Dispenser(1), 0);
    if (!_Light.empty() && _Light[0] && _Light[0]->activeSelf())
        if (auto* clip = _Light[0]->GetComponent<engine::ClipAnimation>()) clip->Stop();
}

void DevicesWater::StartPauseDevices() {
    StationArt::SetSpeed(Dispenser(0), 1);
    StationArt::SetSpeed(Dispenser(1), 1);
    if (!_Light.empty() && _Light[0])
        if (auto* clip = _Light[0]->GetComponent<engine::ClipAnimation>()) clip->Play();
}

void DevicesWater::StartWater() {
    Sound(&AudioManager::PlaySoundWaterStart);
    Sound(&AudioManager::PlaySoundWaterWorking);
    // k is the stock before the take, and the cases below are chosen by it.
    const int k = _Min;
    _Min = k - 1;
    if (_LevelDevices <= 1) {
        // Level 1 has no second dispenser in use; a set flag makes StepDispenser skip it.
        _isFinish1 = true;
        if (k == 1 || k == 2) {
            SetAnim(Dispenser(0), 0, "Action", true, timeScale1);
            _isFinish = false;
        } else if (k == 3) {
            SetAnim(Dispenser(0), 0, "Idle", true, 1);
            _isFinish = false;
        }
    } else if (k == 3) {
        _isFinish = _isFinish1 = true;
        SetAnim(Dispenser(0), 0, "Idle", false, 1);
        SetAnim(Dispenser(1), 0, "Idle", false, 1);
    } else if (k == 2) {
        _isFinish = false;
        _isFinish1 = true;
        SetAnim(Dispenser(0), 0, "Action", true, timeScale1);
        SetAnim(Dispenser(1), 0, "Idle", false, 1);
    } else if (k == 1) {
        // A flag still set means that dispenser was full until now. If the first was already
        // refilling after the take at k = 2, only the second starts its animation, and the first
        // is not restarted. Both flags are cleared after the tests because the tests need the old
        // values.
        if (_isFinish) SetAnim(Dispenser(0), 0, "Action", true, timeScale1);
        if (_isFinish1) SetAnim(Dispenser(1), 0, "Action", true, timeScale2);
        _isFinish = _isFinish1 = false;
    }
    ShowFirstUseBubble();
}

void DevicesWater::StepDispenser(float& timer, bool& holdsCup, int index) {
    if (holdsCup) return;
    // The frame that reaches _wordTime still returns here; the cup is added on the next call. Half
    // a second into a work time of 2 fills the bar to 0.25.
    if (timer < _wordTime) {
        timer += engine::Time::deltaTime();
        ShowBar(_wordTime > 0 ? timer / _wordTime : 1.f);
        SetLights(true, false, true, false);
        return;
    }
    Sound(&AudioManager::PlaySoundWaterEnd);
    Sound(&AudioManager::StopSoundWaterWorking);
    timer = 0;
    ++_Min;
    HideBar();
    holdsCup = true;
    SetLights(false, true, false, true);
    SetAnim(Dispenser(index), 0, "Idle", true, 1);
}

void DevicesWater::Update() {
    if (!RunPausePattern()) return;
    if (_Min >= _Max) return;
    _isReady = true;
    StepDispenser(_timeWater, _isFinish, 0);
    // Both dispensers write to the same bar, so while both refill, the second, stepped last,
    // decides what it shows.
    StepDispenser(_timeWater1, _isFinish1, 1);
    _isReady = false;
}

}  // namespace game
