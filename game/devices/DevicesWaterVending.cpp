/*
 * Runs a vending machine whose bottles are handed out one at a time and replaced as a whole batch.
 * SetUnlock copies the level's bottle list into _ListItemServer and calls
 * StartDevicesWaterVending, which shows the batch and sets the stock to full. ServerCus takes the
 * front bottle off the level list; NurseDevicesWaterVending clears _isFinish, and only then does
 * Update count the work time and start the next batch. Pausing, the MachineOn switch and the
 * level-up routine act on the same machine figure.
 */
#include "game/devices/DevicesWaterVending.h"

#include <algorithm>

#include "engine/anim/ClipAnimation.h"
#include "engine/core/Time.h"
#include "engine/fields/TypeRegistry.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene2d/SpriteRenderer.h"
#include "game/audio/AudioManager.h"
#include "game/audio/Sound.h"
#include "game/core/GameSetting.h"
#include "game/core/ShowObject.h"
#include "game/devices/DevicesRegistration.h"
#include "game/devices/DevicesStationArt.h"
#include "game/devices/MachineAnimation.h"
#include "game/upgrade/GameData.h"

namespace game {
namespace {

// Asked afresh on each use, so a change of the setting is seen by the next Update without a
// reload.
bool MachineOn() { return GameSetting::StateWaterAuto == 1; }

// Plays `name` once on track 1 of the object's figure; its duration, 0 without one.
float PlayOnce(engine::GameObject* object, const std::string& name) {
    auto* skeleton = object ? object->GetComponent<engine::SkeletonAnimation>() : nullptr;
    engine::TrackEntry* entry = StationArt::Play(skeleton, 1, name, false);
    return entry ? entry->duration() : 0;
}

}  // namespace

// Returns the member list itself, not a copy, because callers clear it and erase from it. Levels 3
// to 5 share one list; another level gives null.
std::vector<engine::Handle<engine::GameObject>>* DevicesWaterVending::LevelList() {
    if (_LevelDevices == 1) return &_ListItem1;
    if (_LevelDevices == 2) return &_ListItem2;
    if (_LevelDevices >= 3 && _LevelDevices <= 5) return &_ListItem3;
    return nullptr;
}

void DevicesWaterVending::LoadInfo() {
    LoadLevelDevices(true);
    LoadShownLevel();
    if (!ReachedUnlockLevel()) {
        isUnlock = false;
        if (engine::SkeletonAnimation* m = _machines.Get()) m->gameObject()->SetActive(false);
        Show(_Kinh, false);
        HideBar();
        if (auto* collider = gameObject()->GetComponent<engine::Collider2D>()) collider->SetEnabled(false);
        return;
    }
    SetUnlock();
    LoadStock();
    LoadWorkTime();
    UsingBoostSuperMachine();
    // Also reached with the machine switched off: the station then counts as unlocked although
    // SetUnlock has disabled its collider.
    isUnlock = true;
}

void DevicesWaterVending::SetUnlock() {
    auto* collider = gameObject()->GetComponent<engine::Collider2D>();
    if (!MachineOn()) {
        HideBar();
        if (collider) collider->SetEnabled(false);
        PlayLevelAnim(Anim::Lock, true);
        return;
    }
    if (collider) collider->SetEnabled(true);
    _isReady = true;
    if (engine::SkeletonAnimation* m = _machines.Get()) m->gameObject()->SetActive(true);
    Show(_GrItem, true);
    SetAniIdle();
    _ListItemServer.clear();
    Show(_LightLv3, false);
    Show(_Kinh, true);
    if (engine::GameObject* glass = _Kinh.Get())
        if (auto* renderer = glass->GetComponent<engine::SpriteRenderer>())
            if (_LevelDevices >= 0 && _LevelDevices < static_cast<int>(_SprKinh.size()))
                renderer->SetSprite(_SprKinh[_LevelDevices]);
    // The copy is what a refill rebuilds from, since ServerCus removes bottles from the level list
    // itself.
    if (_LevelDevices == 1) _ListItemServer = _ListItem1;
    if (_LevelDevices == 2) _ListItemServer = _ListItem2;
    if (_LevelDevices >= 3 && _LevelDevices <= 5) {
        _ListItemServer = _ListItem3;
        Show(_LightLv3, true);
    }
    StartDevicesWaterVending();
}

void DevicesWaterVending::HideBar() {
    _fillAmount = 0;
    if (HeartTime* bar = _heartTime.Get()) {
        bar->SetFill(0);
        bar->gameObject()->SetActive(false);
    }
}

void DevicesWaterVending::SetAniIdle() {
    HideBar();
    _timeWater = 0;
    PlayLevelAnim(Anim::Idle, true);
}

void DevicesWaterVending::PauseDevices() {
    if (engine::SkeletonAnimation* m = _machines.Get())
        if (m->state()) m->state()->SetTimeScale(0);
    isPause = true;
}

void DevicesWaterVending::StartPauseDevices() {
    if (engine::SkeletonAnimation* m = _machines.Get())
        if (m->state()) m->state()->SetTimeScale(1);
    isPause = false;
}

void DevicesWaterVending::Update() {
    if (!LevelRuns()) {
        PauseDevices();
        return;
    }
    // PauseDevices set isPause, so the time scale is restored once, on the first running frame.
    if (isPause) StartPauseDevices();
    // _isFinish stays true from one batch until the nurse asks for the next, which keeps the timer
    // at rest.
    if (_isFinish || !MachineOn()) return;
    // The bar shows the elapsed share: 1.5 of 3 gives 0.5. The frame that reaches _wordTime still
    // returns, and the batch appears on the next Update.
    if (_timeWater < _wordTime) {
        _timeWater += engine::Time::deltaTime();
        _fillAmount = _wordTime > 0 ? _timeWater / _wordTime : 1;
        if (HeartTime* bar = _heartTime.Get()) {
            bar->gameObject()->SetActive(true);
            bar->SetFill(_fillAmount);
        }
        return;
    }
    StartDevicesWaterVending();
}

void DevicesWaterVending::StartDevicesWaterVending() {
    _Min = _Max;
    _isFinish = true;
    Sound(&AudioManager::Sound_Sterilizer_working);
    SetAniIdle();
    if (auto* list = LevelList()) {
        // Bottles left over from the last batch are dropped first, so none is listed twice: with a
        // batch of 3 and 2 left, the list ends at 3, not 5.
        list->clear();
        PlayLevelAnim(Anim::Action, false);
        for (const auto& bottle : _ListItemServer) {
            list->push_back(bottle);
            if (engine::GameObject* g = bottle.Get()) {
                g->SetActive(true);
                PlayOnce(g, kBottleIdle);
            }
        }
    }
    Sound(&AudioManager::Sound_Sterilizer_end);
    Sound(&AudioManager::StopSound_Sterilizer_working);
    _isReady = true;
    PlayLevelAnim(Anim::Finish, true);
    float duration = 0;
    // Read after the finish animation has been requested on track 0, so that its length sets the
    // wait before idle; without a skeleton state the wait is 0.
    if (engine::SkeletonAnimation* m = _machines.Get())
        if (m->state())
            if (engine::TrackEntry* entry = m->state()->GetCurrent(0)) duration = entry->duration();
    // On an inactive object the routine is not started, and the return to idle is left out.
    if (gameObject()->activeInHierarchy()) StartRoutine(FinishToIdle(duration));
}

engine::Routine DevicesWaterVending::FinishToIdle(float seconds) {
    co_await engine::WaitForSeconds(seconds);
    SetAniIdle();
}

void DevicesWaterVending::ServerCus() {
    _Min -= 1;
    auto* list = LevelList();
    if (!list || list->empty()) return;
    engine::GameObject* first = list->front().Get();
    if (engine::GameObject* prototype = _ItemServer.Get()) {
        // The bottle's leaving animation plays on a copy under the prototype's parent, so the
        // original can be hidden at once and reused by the next batch.
        engine::GameObject* copy = engine::Instantiate(
            prototype,
            prototype->transform().parent() ? prototype->transform().parent()->gameObject() : nullptr);
        if (first) copy->transform().SetPosition(first->transform().position());
        copy->SetActive(true);
        const float duration = PlayOnce(copy, kBottleAction);
        StartRoutine(DestroyAfter(copy, duration));
    }
    if (first) first->SetActive(false);
    list->erase(list->begin());
    // With the last bottle gone the machine is not ready until StartDevicesWaterVending sets
    // _isReady again.
    if (list->empty()) {
        _isReady = false;
        PlayLevelAnim(Anim::Waiting, true);
    }
}

engine::Routine DevicesWaterVending::DestroyAfter(engine::Handle<engine::GameObject> copy, float seconds) {
    co_await engine::WaitForSeconds(seconds);
    // The handle is looked up again after the wait, since the copy may have been destroyed
    // meanwhile.
    if (engine::GameObject* g = copy.Get()) engine::Destroy(g);
}

void DevicesWaterVending::NurseDevicesWaterVending() {
    // A full machine needs no batch; with even one unit missing, the cleared flag lets Update
    // start counting.
    if (_Min == _Max) return;
    _isFinish = false;
}

void DevicesWaterVending::LoadLevelUp() {
    LoadInfo();
    if (!NeedsLevelUpShow()) return;
    if (gameObject()->activeInHierarchy()) StartRoutine(LevelUpRoutine());
}

engine::Routine DevicesWaterVending::LevelUpRoutine() {
    if (_LevelDevices_Old != 0) {
        if (auto* clip = gameObject()->GetComponent<engine::ClipAnimation>()) clip->Play("AniDevicesLevelUp");
        co_await engine::WaitForSeconds(0.6f);
        if (engine::ParticleSystem* fx = Eff_Buff.Get()) fx->Play();
    } else {
        Show(_GrItem, false);
        if (engine::SkeletonAnimation* m = _machines.Get()) m->gameObject()->SetActive(false);
        Show(_Kinh, false);
        co_await engine::WaitForSeconds(1);
        if (engine::ParticleSystem* fx = Eff_Buff.Get()) fx->Play();
        SetUnlock();
        isUnlock = true;
    }
    // Stored last: the branch above tests the old shown level, and a routine stopped early leaves
    // the new one unstored.
    StoreShownLevel();
}

void DevicesWaterVending::PlayLevelAnim(Anim kind, bool loop) {
    const std::string* const names[3][5] = {{&Lv1_action, &Lv1_idle, &Lv1_Finish, &Lv1_Waiting, &Lv1_Lock},
                                            {&Lv2_action, &Lv2_idle, &Lv2_Finish, &Lv2_Waiting, &Lv2_Lock},
                                            {&Lv3_action, &Lv3_idle, &Lv3_Finish, &Lv3_Waiting, &Lv3_Lock}};
    // Levels 4 and 5 keep the third set.
    if (_LevelDevices < 1 || _LevelDevices > 5) return;
    // kind is used as the column, so the Anim enumerators must keep the order action, idle,
    // finish, waiting, lock. Level 5 becomes min(5, 3) = 3 and selects the third set.
    const std::string& name = *ForLevel(names, std::min(_LevelDevices, 3), static_cast<int>(kind));
    currentAnim = name;
    StationArt::Play(_machines.Get(), 0, name, loop);
}

namespace {

// Registers the type while this constant is initialised at program start; the lambda's result has
// no other use.
const bool kRegistered = [] {
    RegisterDeviceTypes();
    using W = DevicesWaterVending;
    engine::TypeRegistry::Register<W>("DevicesWaterVending")
        .Base<Devices>()
        .Field("_machines", &W::_machines)
        .Field("Lv1_action", &W::Lv1_action)
        .Field("Lv1_idle", &W::Lv1_idle)
        .Field("Lv1_Finish", &W::Lv1_Finish)
        .Field("Lv1_Waiting", &W::Lv1_Waiting)
        .Field("Lv1_Lock", &W::Lv1_Lock)
        .Field("Lv2_action", &W::Lv2_action)
        .Field("Lv2_idle", &W::Lv2_idle)
        .Field("Lv2_Finish", &W::Lv2_Finish)
        .Field("Lv2_Waiting", &W::Lv2_Waiting)
        .Field("Lv2_Lock", &W::Lv2_Lock)
        .Field("Lv3_action", &W::Lv3_action)
        .Field("Lv3_idle", &W::Lv3_idle)
        .Field("Lv3_Finish", &W::Lv3_Finish)
        .Field("Lv3_Waiting", &W::Lv3_Waiting)
        .Field("Lv3_Lock", &W::Lv3_Lock)
        .Field("_heartTime", &W::_heartTime)
        .Field("_GrItem", &W::_GrItem)
        .Field("_ListItem1", &W::_ListItem1)
        .Field("_ListItem2", &W::_ListItem2)
        .Field("_ListItem3", &W::_ListItem3)
        .Field("_ItemServer", &W::_ItemServer)
        .Field("_LightLv3", &W::_LightLv3)
        .Field("_Kinh", &W::_Kinh)
        .Field("_SprKinh", &W::_SprKinh);
    return true;
}();

}  // namespace
}  // namespace game
