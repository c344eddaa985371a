/*
 * Runs a desk that types one record at a time for a queue of sickness ids. LoadOrder shows the
 * front id as a bubble, StartMedicalRecord sets _isReady, and Update then steps the work timer
 * until Finish swaps the bubble for the finished item. ResetMedicalRecord waits briefly, releases
 * the nurse, drops the front id and shows the next one. Three flags carry the state between these
 * steps: _isWork for a bubble on show, _isReady for typing under way and _isFinish for a record
 * that is done.
 */
#include "game/devices/DevicesMedicalRecord.h"

#include "engine/anim/ClipAnimation.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene2d/SpriteRenderer.h"
#include "game/audio/AudioManager.h"
#include "game/audio/Sound.h"
#include "game/core/GameConfigManager.h"
#include "game/core/GameSetting.h"
#include "game/core/ShowObject.h"
#include "game/nurse/NurseController.h"
#include "game/nurse/NurseMovement.h"
#include "game/upgrade/GameData.h"

namespace game {
namespace {

bool Shown(const engine::Handle<engine::GameObject>& object) {
    const engine::GameObject* g = object.Get();
    // activeSelf reads the object's own switch, so an item under an inactive parent still counts
    // as shown.
    return g && g->activeSelf();
}

void SetSpriteAt(engine::GameObject* object, const std::vector<engine::Sprite>& sprites, int index) {
    if (!object || index < 0 || index >= static_cast<int>(sprites.size())) return;
    if (auto* renderer = object->GetComponent<engine::SpriteRenderer>())
        renderer->SetSprite(sprites[static_cast<std::size_t>(index)]);
}

int RevenueDefault() {
    const GameConfigManager* config = GameConfigManager::Instance();
    return config ? config->tableGameConfig.RevenueDefault : 0;
}

// Hands the typed record over: the nurse, held at the desk, goes on with her queue.
void ReleaseNurse() {
    NurseController* controller = NurseController::Instance();
    if (NurseMovement* nurse = controller ? controller->nurseMovement.Get() : nullptr)
        nurse->FinishMedicalRecords();
}

}  // namespace

void DevicesMedicalRecord::AddOrder(int sicknessId) { Lst_IdOrder.push_back(sicknessId); }

void DevicesMedicalRecord::LoadOrder() {
    // The id stays at the front of the queue while it is worked; ResetMedicalRecord removes it.
    // The _isWork check keeps a repeated call from restarting the bubble.
    if (!_isWork && !Lst_IdOrder.empty()) ShowBubble(Lst_IdOrder.front());
}

void DevicesMedicalRecord::ShowBubble(int sicknessId) {
    _isFinish = false;
    id_Sick = sicknessId;
    Show(_ItemOrder, true);
    Show(_ItemFinish, false);
    if (mask.size() > 0) Show(mask[0], true);
    if (mask.size() > 1) Show(mask[1], false);
    SetSpriteAt(_ItemOrder.Get(), _SprItemIn, sicknessId);
    Id_Medicine = sicknessId + kRecordBase;
    // The clips are started only on an active desk, but the order counts as in work either way.
    if (gameObject()->activeInHierarchy()) StartRoutine(IeStartAni());
    _isWork = true;
}

engine::Routine DevicesMedicalRecord::IeStartAni() {
    // Hospital 1 has one clip per machine level, so level 3 plays "MBA_Man3".
    if (GameSetting::IDHospital() == 1 && !mask.empty())
        PlayClip(mask[0].Get(), "MBA_Man" + std::to_string(_LevelDevices), 1);
    PlayClip(_ItemOrder.Get(), _NameItemOrder0, 1);
    co_await engine::WaitForSeconds(0.5f);
    PlayClip(_ItemOrder.Get(), _NameItemOrder1, 1);
}

void DevicesMedicalRecord::StartMedicalRecord() {
    Sound(&AudioManager::PlaySoundKeyboard);
    _isReady = true;
    _isFinish = false;
}

void DevicesMedicalRecord::LoadBoostRobotService() {
    // Acts only while a record is being typed. The flags are not changed here, so Update goes on
    // stepping the timer.
    if (_isReady && !_isFinish) ReleaseNurse();
}

void DevicesMedicalRecord::AddGroup(int Level) {
    auto row = GameSetting::_LoadInfoItem.find(7);
    // A missing row 7 or a level below the unlock level adds nothing. Each call that passes
    // appends the item again, as duplicates are not checked.
    if (row == GameSetting::_LoadInfoItem.end() || Level < LevelUnlock) return;
    GameSetting::List_ID_OrderCheckUp.push_back(row->second.ID_Order_Item);
}

void DevicesMedicalRecord::LoadInfo() {
    // The locked branch hides the items, shows the locked sprite and turns the collider off, then
    // leaves before any level or work time is loaded.
    if (!ReachedUnlockLevel()) {
        HideAll();
        SetLock();
        if (auto* collider = gameObject()->GetComponent<engine::Collider2D>()) collider->SetEnabled(false);
        isUnlock = false;
        return;
    }
    LoadLevelDevices(true);
    LoadShownLevel();
    if (auto* collider = gameObject()->GetComponent<engine::Collider2D>()) collider->SetEnabled(true);
    // SetUnlock picks the sprite by _LevelDevices, so the level has to be settled before this
    // call.
    SetUnlock();
    isUnlock = true;
    _Revenue = RevenueDefault();
    LoadWorkTime();
    UsingBoostSuperMachine();
    _time = 0;
    ShowBar(false, 0);
    // A reload drops the record in progress and the whole queue; nothing is carried over.
    _isReady = _isWork = _isFinish = false;
    Lst_IdOrder.clear();
    id_Sick = Id_Medicine = 0;
    HideAll();
}

void DevicesMedicalRecord::HideAll() {
    Show(_ItemOrder, false);
    Show(_ItemFinish, false);
    for (const auto& m : mask) Show(m, false);
}

void DevicesMedicalRecord::SetLock() {
    // Sprite 0 is the locked look, and SetUnlock uses the machine level as the index, so level 2
    // shows sprite 2.
    SetSpriteAt(gameObject(), _SpritesDevices, 0);
    ShowBar(false, 0);
}

void DevicesMedicalRecord::SetUnlock() { SetSpriteAt(gameObject(), _SpritesDevices, _LevelDevices); }

void DevicesMedicalRecord::ShowBar(bool shown, float fill) {
    HeartTime* bar = _heartTime.Get();
    if (!bar) return;
    bar->SetFill(fill);
    bar->gameObject()->SetActive(shown);
}

// Does nothing for a missing object, an empty name or an unknown clip. Setting the speed on each
// play also restores a clip that PauseDevices had put to speed 0.
void DevicesMedicalRecord::PlayClip(engine::GameObject* object, const std::string& clip, float speed) {
    if (!object || clip.empty()) return;
    auto* clips = object->GetComponent<engine::ClipAnimation>();
    if (!clips || !clips->GetClip(clip)) return;
    clips->Play(clip);
    clips->SetSpeed(clip, speed);
}

void DevicesMedicalRecord::LoadLevelUp() {
    LoadInfo();
    // An old level of 0 is passed on as isCheck false, the case in which the routine also draws
    // the unlocked sprite and sets isUnlock.
    if (NeedsLevelUpShow() && gameObject()->activeInHierarchy())
        StartRoutine(IeDeLayAniUpLevel(_LevelDevices_Old != 0));
}

engine::Routine DevicesMedicalRecord::IeDeLayAniUpLevel(bool isCheck) {
    // Stored before the first wait, so the new level already counts as shown while the effect is
    // still playing.
    StoreShownLevel();
    if (!isCheck) SetUnlock();
    if (auto* clips = gameObject()->GetComponent<engine::ClipAnimation>();
        clips && clips->GetClip("AniDevicesLevelUp"))
        clips->Play("AniDevicesLevelUp");
    co_await engine::WaitForSeconds(0.6f);
    Sound(&AudioManager::Sound_Unlock_Arrow_up);
    if (engine::ParticleSystem* fx = Eff_Buff.Get()) fx->Play();
    if (!isCheck) isUnlock = true;
}

void DevicesMedicalRecord::Update() {
    if (!RunPausePattern()) return;
    // _isFinish shuts this off between Finish and the reset, so one record is not finished twice.
    if (_isReady && !_isFinish) StartDevices();
}

void DevicesMedicalRecord::StartDevices() {
    if (StepWorkTimer()) {
        ShowBar(true, _time / _wordTime);
        return;
    }
    Finish();
    ShowFirstUseBubble();
}

void DevicesMedicalRecord::Finish() {
    Sound(&AudioManager::PlaySoundDocumentMachine);
    if (mask.size() > 0) Show(mask[0], false);
    if (mask.size() > 1) Show(mask[1], true);
    Show(_ItemFinish, true);
    Show(_ItemOrder, false);
    // Set before the reset routine starts, and cleared there once the nurse has been released.
    _isFinish = true;
    if (GameSetting::IDHospital() == 1) {
        // The clip name ends with the level in hospital 1 only; PauseDevices and StartPauseDevices
        // have to build the same name to reach this clip.
        PlayClip(_ItemFinish.Get(), _NameItemFinish + std::to_string(_LevelDevices), 1);
        ShowMask();
    } else {
        PlayClip(_ItemFinish.Get(), _NameItemFinish, 1);
    }
    SetSpriteAt(_ItemFinish.Get(), _SprItemOut, id_Sick);
    _time = 0;
    if (gameObject()->activeInHierarchy()) StartRoutine(ResetMedicalRecord());
}

void DevicesMedicalRecord::ShowMask() {
    if (_LevelDevices < 1 || _LevelDevices > 5) return;
    // Exactly the mask of the current level is shown: level 3 turns on entry 3 and turns off 1, 2,
    // 4 and 5, as far as the list reaches. Entry 0 is not touched.
    for (int i = 1; i <= 5 && i < static_cast<int>(maskFinish.size()); ++i)
        Show(maskFinish[static_cast<std::size_t>(i)], i == _LevelDevices);
}

engine::Routine DevicesMedicalRecord::ResetMedicalRecord() {
    ShowBar(false, 0);
    co_await engine::WaitForSeconds(kReleaseDelay);
    ReleaseNurse();
    // _isWork must be false before LoadOrder below, which otherwise shows nothing.
    _isReady = _isWork = _isFinish = false;
    Id_Medicine = 0;
    if (GameSetting::isEndGame || Lst_IdOrder.empty()) co_return;
    // The front id is the record just finished. With {4, 9} queued, 4 is removed and 9 gets the
    // next bubble; with {4} alone the desk is cleared.
    Lst_IdOrder.erase(Lst_IdOrder.begin());
    if (!Lst_IdOrder.empty())
        LoadOrder();
    else
        HideAll();
}

void DevicesMedicalRecord::PauseDevices() {
    if (Shown(_ItemOrder))
        if (auto* clips = _ItemOrder->GetComponent<engine::ClipAnimation>()) {
            // Either of the two order clips may be running, so both are stopped by speed 0.
            clips->SetSpeed(_NameItemOrder0, 0);
            clips->SetSpeed(_NameItemOrder1, 0);
        }
    if (Shown(_ItemFinish))
        if (auto* clips = _ItemFinish->GetComponent<engine::ClipAnimation>())
            clips->SetSpeed(GameSetting::IDHospital() == 1 ? _NameItemFinish + std::to_string(_LevelDevices)
                                                           : _NameItemFinish,
                            0);
}

void DevicesMedicalRecord::StartPauseDevices() {
    if (Shown(_ItemOrder) && gameObject()->activeInHierarchy()) {
        // The order clips are played again from the first one, with the second following after
        // half a second, while the finished item's clip only gets its speed back.
        PlayClip(_ItemOrder.Get(), _NameItemOrder0, 1);
        // The desk is passed as a parameter because a coroutine keeps its parameters in its own
        // frame. A captured this would belong to the temporary lambda, which is gone when the
        // routine resumes after the wait.
        StartRoutine([](DevicesMedicalRecord* desk) -> engine::Routine {
            co_await engine::WaitForSeconds(0.5f);
            desk->PlayClip(desk->_ItemOrder.Get(), desk->_NameItemOrder1, 1);
        }(this));
    }
    if (Shown(_ItemFinish))
        if (auto* clips = _ItemFinish->GetComponent<engine::ClipAnimation>())
            clips->SetSpeed(GameSetting::IDHospital() == 1 ? _NameItemFinish + std::to_string(_LevelDevices)
                                                           : _NameItemFinish,
                            1);
}

}  // namespace game

#include "engine/fields/TypeRegistry.h"
#include "game/devices/DevicesRegistration.h"

namespace game {
namespace {

const bool kRegistered = [] {
    // Registers the device types first, since the entry below builds on Devices.
    RegisterDeviceTypes();
    engine::TypeRegistry::Register<DevicesMedicalRecord>("DevicesMedicalRecord")
        .Base<Devices>()
        .Field("_heartTime", &DevicesMedicalRecord::_heartTime)
        .Field("mask", &DevicesMedicalRecord::mask)
        .Field("maskFinish", &DevicesMedicalRecord::maskFinish)
        .Field("_ItemOrder", &DevicesMedicalRecord::_ItemOrder)
        .Field("_ItemFinish", &DevicesMedicalRecord::_ItemFinish)
        .Field("_NameItemOrder0", &DevicesMedicalRecord::_NameItemOrder0)
        .Field("_NameItemOrder1", &DevicesMedicalRecord::_NameItemOrder1)
        .Field("_NameItemFinish", &DevicesMedicalRecord::_NameItemFinish)
        .Field("_SpritesDevices", &DevicesMedicalRecord::_SpritesDevices)
        .Field("_SprItemIn", &DevicesMedicalRecord::_SprItemIn)
        .Field("_SprItemOut", &DevicesMedicalRecord::_SprItemOut);
    return true;
}();

}  // namespace
}  // namespace game
