/*
 * Runs a bed from locked to free, occupied, treating, dirty and free again. LoadInfo works out
 * whether the bed is unlocked and automatic, and LoadLevelUp plays what has changed since the last
 * show. StartDevicesBed binds a patient, and once a doctor is set Update calls TreatmentStep,
 * which halts while the patient has an open order. Progress is kept in the patient's timeBed, not
 * in the bed. At the end Reset_Bed clears isReady_Bed, and CleanBlanket has to set it again before
 * the bed counts as ready.
 */
#include "game/devices/DevicesBed.h"

#include <algorithm>

#include "engine/anim/ClipAnimation.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene2d/SpriteRenderer.h"
#include "engine/templates/Template.h"
#include "game/audio/AudioManager.h"
#include "game/audio/Sound.h"
#include "game/core/ConnectDB.h"
#include "game/core/GameConfigManager.h"
#include "game/core/GameSetting.h"
#include "game/core/HospitalTraits.h"
#include "game/core/ManagerLayerSprite.h"
#include "game/core/ShowObject.h"
#include "game/data/DataManager.h"
#include "game/devices/DevicesStationArt.h"
#include "game/devices/DoctorMovement.h"
#include "game/events/racing/EventRacingManager.h"
#include "game/level/GameController.h"
#include "game/patients/CusController.h"
#include "game/patients/CusObject.h"
#include "game/upgrade/GameData.h"
#include "game/upgrade/UpgradeData.h"

namespace game {
namespace {

// Multiplies the treatment's time step: an Effect of 2 finishes a 10-second treatment in 5
// seconds. Without the boost or its table row, time runs at the normal rate.
float DoctorSkillFactor() {
    if (!GameSetting::isUsingDoctorSkill) return 1;
    const BoostItemData* row = ConnectDB::dictBooster.Find(11);
    return row ? row->Effect : 1;
}

}  // namespace

// The key holds the hospital text but no bed id, so the beds of one hospital share a single saved
// value.
std::string DevicesBed::AutomaticKey() { return kShownLevelKey + HospitalText() + "Automatic"; }

// The track argument is ignored; everything plays on track 0.
void DevicesBed::SetAnim(int, const std::string& name, bool loop, float timescale) {
    currentAnim = name;
    engine::SkeletonAnimation* skeleton = _animation.Get();
    StationArt::SetAnim(skeleton, 0, name, loop, timescale);
}

void DevicesBed::SetSkin(const std::string& skin) {
    currentSkin = skin;
    if (engine::SkeletonAnimation* skeleton = _animation.Get())
        if (engine::Skeleton* s = skeleton->skeleton()) s->SetSkin(skin);
}

// LoadUnlock uses index 0 for a locked bed and 1 for an unlocked one. An index outside the list
// keeps the current sprite.
void DevicesBed::SetBedSprite(int index) {
    if (index < 0 || index >= static_cast<int>(_SprBed.size())) return;
    if (auto* renderer = gameObject()->GetComponent<engine::SpriteRenderer>())
        renderer->SetSprite(_SprBed[index]);
}

void DevicesBed::ShowParts(bool shown) {
    Show(_ShelfTube, shown);
    if (engine::SkeletonAnimation* skeleton = _animation.Get()) skeleton->gameObject()->SetActive(shown);
    if (HeartTime* bar = _heartTime.Get()) bar->gameObject()->SetActive(shown);
}

void DevicesBed::LoadInfo() {
    timeWait_Bed = 0;
    isFinish_ECG = isCheckOxi = isDetroy = false;
    if (HeartTime* bar = _heartTime.Get()) bar->SetFill(0);
    Show(_testTube, false);
    LoadTubeOxi(false);
    Show(_OrderEGC, false);
    Show(_ItemEGC, false);
    DestroyObjCleanBed();
    // Beds from 7 up are ready at once and skip the unlock and automatic data below, so isUnlock
    // and isAutomatic keep their earlier values.
    if (Id_Bed >= 7) {
        isReady_Bed = isBedSoS = true;
        return;
    }
    isBedSoS = isStart_Bed = isStart = false;
    if (_ID_TableDevices >= 0 && _ID_TableDevices < static_cast<int>(GameSetting::DeviceID.size()) &&
        _ID_TableDevices < static_cast<int>(GameSetting::DeviceSlot.size())) {
        // The slot value is compared with the bed number: a value of 3 opens beds 1 to 3. A higher
        // bed keeps the isUnlock it had, as nothing here sets it to false.
        const float beds = GameData::GetSlot(
            GameSetting::DeviceID[static_cast<std::size_t>(_ID_TableDevices)],
            static_cast<float>(GameSetting::DeviceSlot[static_cast<std::size_t>(_ID_TableDevices)]));
        if (beds >= static_cast<float>(Id_Bed)) isUnlock = true;
    }
    LoadShownLevel();
    DataModel* model = DataManager::GetDataModel();
    Lv_EffAutoDevice_Old = model ? model->tableDevices.GetInt(AutomaticKey(), 0) : 0;
    GameConfigManager* config = GameConfigManager::Instance();
    // The first AutoDevice entry alone decides the automatic upgrade, with id 0 when there is no
    // config or the list is empty.
    const int autoId =
        config && !config->upgradeData.AutoDevice.empty() ? config->upgradeData.AutoDevice[0].ID : 0;
    Lv_EffAutoDevice = static_cast<int>(GameData::GetDeviceAuto(autoId, 0));
    _LevelDevices = isUnlock ? 1 : 0;
    // Levels other than 0 and 1 leave isAutomatic and its device as they were.
    if (Lv_EffAutoDevice == 1) {
        isAutomatic = true;
        Show(_ActiveAuto, true);
    } else if (Lv_EffAutoDevice == 0) {
        isAutomatic = false;
        Show(_ActiveAuto, false);
    }
    // The state is applied at once when the shown level is already up to date. Otherwise the old
    // look stays, so that UnlockRoutine can call LoadUnlock in the middle of its effect.
    if (_LevelDevices_Old == _LevelDevices) LoadUnlock();
}

// Sets readiness, look and collider together so that they agree. A locked bed has its collider off
// and its automatic device hidden, even if LoadInfo has just shown it.
void DevicesBed::LoadUnlock() {
    auto* collider = gameObject()->GetComponent<engine::Collider2D>();
    if (isUnlock) {
        _LevelDevices = 1;
        isReady_Bed = true;
        ShowParts(true);
        SetSkin(IdSick1);
        SetBedSprite(1);
        SetAnim(0, _empty, true, 1);
        if (collider) collider->SetEnabled(true);
    } else {
        _LevelDevices = 0;
        isReady_Bed = false;
        ShowParts(false);
        SetBedSprite(0);
        SetAnim(0, _empty, true, 1);
        if (collider) collider->SetEnabled(false);
        Show(_ActiveAuto, false);
    }
}

void DevicesBed::LoadLevelUp() {
    if (Id_Bed >= 7) return;
    LoadInfo();
    _LevelDevices = isUnlock ? 1 : 0;
    if (_LevelDevices_Old == 0 && isUnlock) {
        StartRoutine(UnlockRoutine());
        // Stored as soon as the routine starts, not at its end, so a further LoadLevelUp during
        // the effect does not begin a second one.
        StoreShownLevel();
    }
    if (Lv_EffAutoDevice_Old == 0 && Lv_EffAutoDevice != 0) StartRoutine(AutomaticUnlockRoutine());
}

// The locked look is held under the effect for 1 second, then LoadUnlock switches the bed over,
// and the effect goes away half a second later.
engine::Routine DevicesBed::UnlockRoutine() {
    Show(_GrUnlock, true);
    ShowParts(false);
    SetBedSprite(0);
    co_await engine::WaitForSeconds(1.f);
    Sound(&AudioManager::Sound_UnlockBed);
    LoadUnlock();
    co_await engine::WaitForSeconds(0.5f);
    Show(_GrUnlock, false);
}

engine::Routine DevicesBed::AutomaticUnlockRoutine() {
    if (isUnlock) {
        if (engine::ParticleSystem* fx = Eff_Buff.Get()) fx->Play();
        AutomaticShow();
    }
    co_await engine::WaitForSeconds(0.5f);
    // The value is saved for a locked bed too. As the beds share the key, the half-second wait
    // lets other beds that load meanwhile still read 0 and play their own effect.
    if (DataModel* model = DataManager::GetDataModel()) model->tableDevices.SetInt(AutomaticKey(), 1);
}

void DevicesBed::AutomaticShow() {
    if (gameObject()->activeInHierarchy()) StartRoutine(AutomaticShowRoutine());
}

engine::Routine DevicesBed::AutomaticShowRoutine() {
    Sound(&AudioManager::PlaySoundBed);
    if (engine::GameObject* device = _ActiveAuto.Get())
        if (auto* clip = device->GetComponent<engine::ClipAnimation>()) clip->Play("Ani_Auto");
    co_await engine::WaitForSeconds(1.5f);
    Sound(&AudioManager::StopSoundBed);
    // The device is looked up again because it may have been destroyed during the wait.
    if (engine::GameObject* device = _ActiveAuto.Get())
        if (auto* clip = device->GetComponent<engine::ClipAnimation>()) clip->Play("Ani_Auto_off");
    if (engine::ParticleSystem* fx = _effClean.Get()) fx->Play();
}

// Occupies the bed, but treatment does not start until _doctor is set. A null patient still sets
// the flags, and Update then stops at its patient check.
void DevicesBed::StartDevicesBed(CusObject* cus) {
    _cus = cus;
    isStart_Bed = isStart = true;
    if (cus) {
        cus->isInBar = false;
        cus->isSleep = true;
        // The lying patient's collider is turned off; taps are handled by the bed's OnMouseDown.
        if (auto* collider = cus->gameObject()->GetComponent<engine::Collider2D>())
            collider->SetEnabled(false);
    }
    isBedNotClean = true;
    LoadBlanketBed();
}

void DevicesBed::LoadBlanketBed() {
    CusObject* cus = _cus.Get();
    if (!cus) return;
    if (cus->isCheckNewPatient) {
        cus->EnableEffectNewPatient();
        if (engine::GameObject* effect = cus->effectNewPatient.Get())
            if (effect->activeSelf()) effect->transform().SetLocalEulerAngles({-50, 31, 0});
    }
    const std::string* skins[] = {&IdSick1, &IdSick2, &IdSick3, &IdSick4, &IdSick5};
    // id_Sick counts from 1, so 3 picks skins[2], which is IdSick3. A value outside 1 to 5 keeps
    // the skin set before.
    if (cus->id_Sick >= 1 && cus->id_Sick <= 5) SetSkin(*skins[cus->id_Sick - 1]);
    SetAnim(0, _action, false, 1);
}

void DevicesBed::Update() {
    if (!LevelRuns() || !isStart_Bed) return;
    CusObject* cus = _cus.Get();
    if (!cus || cus->isCheckOrder || !_doctor) return;
    TreatmentStep(cus);
}

// Advances the treatment by one frame, opens orders whose time has come, and ends the treatment
// once timeBed reaches the patient's total. With a total of 10 and an order at 4, the bar stops
// near 0.4 until isCheckOrder is cleared, then runs on to 10.
void DevicesBed::TreatmentStep(CusObject* cus) {
    timeWait_Bed = cus->TimeHospitalBed_Cus;
    if (cus->timeBed < timeWait_Bed) {
        cus->timeBed += engine::Time::deltaTime() * DoctorSkillFactor();
        if (HeartTime* bar = _heartTime.Get())
            bar->SetFill(timeWait_Bed > 0 ? cus->timeBed / timeWait_Bed : 1);
        cus->isDoctor = true;
        const float times[] = {cus->_Bed_Order1, cus->_Bed_Order2, cus->_Bed_Order3};
        const bool done[] = {cus->isOrderDone_1, cus->isOrderDone_2, cus->isOrderDone_3};
        for (int n = 0; n < 3; ++n) {
            // A time of 0 means there is no such order. The done flag keeps an answered order from
            // opening again, since timeBed stays past its time for the rest of the treatment.
            if (times[n] == 0 || done[n] || cus->timeBed < times[n]) continue;
            Sound(&AudioManager::StopSoundGreenEnergy);
            // isCheckOrder is what makes Update skip the following frames.
            cus->isCheckOrder = cus->isDoctor = true;
            cus->startOrderTime = engine::Time::realtimeSinceStartup();
            // In oxygen mode the item at the bed takes the place of the patient's bubble, and
            // TakeOrderOxi is what lets treatment go on.
            if (isCheckOxi) {
                LoadTubeOxi(true);
                continue;
            }
            if (CusOrder* bubble = cus->_CusOrder.Get()) bubble->OrderService(n + 1);
        }
        return;
    }
    if (isDetroy) return;
    Sound(&AudioManager::StopSoundGreenEnergy);
    // The doctor is released before Reset_Bed, which clears _doctor.
    if (DoctorMovement* doctor = _doctor.Get()) doctor->ExitTimeLest();
    cus->StartRoutine(cus->CusFinishOrder());
    isDetroy = true;
    // Reset_Bed clears isStart_Bed, so Update does not come back here and finish the same patient
    // twice.
    Reset_Bed();
    if (isCheckOxi) LoadTubeOxi(true);
}

// Ends the treatment and leaves the bed dirty, or cleans it straight away when an automatic bed or
// the clean machine is active. _cus is not cleared.
void DevicesBed::Reset_Bed() {
    if (CusObject* cus = _cus.Get()) cus->timeBed = 0;
    if (HeartTime* bar = _heartTime.Get()) bar->SetFill(0);
    _doctor = nullptr;
    isStart_Bed = isStart = false;
    isBedClean = true;
    isDetroy = false;
    if (isReady_Bed) {
        isReady_Bed = false;
        if (GameController* driver = GameController::Instance()) driver->_time = 0;
        SetAnim(0, _end, false, 1);
        // In mode 0 with NumCus at 1, no dirty marker appears if the first patient in the list is
        // asleep. The bed is still not ready in that case.
        bool lastPatient = false;
        if (GameSetting::Mode == 0 && GameController::Instance() && GameController::Instance()->NumCus == 1)
            if (CusController* spawner = CusController::Instance(); spawner && !spawner->_ListCus.empty())
                if (CusObject* first = spawner->_ListCus.front().Get()) lastPatient = first->isSleep;
        if (!isBedSoS && !lastPatient) ShowDirty();
    }
    if (isAutomatic || GameSetting::isUsingCleanMachine) {
        // This has to follow the block above: CleanBlanket returns early while isReady_Bed is
        // true. It also removes the marker that ShowDirty has just made, and the gray bar is
        // hidden below.
        CleanBlanket();
        AutomaticShow();
        SetAnim(0, _reload, false, 1.5f);
        if (HeartTime* bar = _heartTime.Get())
            if (engine::Image* gray = bar->TimebarGray.Get()) gray->gameObject()->SetActive(false);
    }
    if (isBedSoS)
        if (auto* collider = gameObject()->GetComponent<engine::Collider2D>()) collider->SetEnabled(false);
}

void DevicesBed::ShowDirty() {
    if (isBedSoS) return;
    if (HeartTime* bar = _heartTime.Get())
        if (engine::Image* gray = bar->TimebarGray.Get()) {
            gray->gameObject()->SetActive(true);
            gray->SetFillAmount(1);
        }
    // Removing an earlier marker first keeps the bed from having two, since objCleanBed can hold
    // just one.
    DestroyObjCleanBed();
    engine::GameObject* marker = engine::Templates::Instantiate(kCleanBedTemplate, gameObject()->parent());
    if (!marker) marker = engine::GameObject::Create("objCleanBed", gameObject()->parent());
    // The marker is a sibling of the bed, not its child, so it needs the bed's position. Its
    // sorting order is one higher, for example 6 over a bed at 5, to draw in front.
    marker->transform().SetPosition(transform().position());
    marker->SetActive(true);
    int order = 0;
    if (auto* renderer = gameObject()->GetComponent<engine::SpriteRenderer>())
        order = renderer->sortingOrder();
    auto* layer = marker->GetComponent<ManagerLayerSprite>();
    if (!layer) layer = marker->AddComponent<ManagerLayerSprite>();
    layer->SetLayer("GamePlay", order + 1);
    objCleanBed = marker;
}

void DevicesBed::DestroyObjCleanBed() {
    if (engine::GameObject* marker = objCleanBed.Get()) engine::Destroy(marker);
    objCleanBed = nullptr;
}

// Starts the nurse's cleaning. The marker goes at once, but the bed becomes ready when
// CleanBlanket is called, not when the countdown ends.
void DevicesBed::AniReload(float timesScale, float countdownTime) {
    isNurseClearActive = true;
    Sound(&AudioManager::PlaySoundBed);
    SetAnim(0, _reload, false, timesScale);
    StartRoutine(CountdownRoutine(countdownTime));
    DestroyObjCleanBed();
}

// Drains the gray bar from full to empty: with 4 seconds, 1 second in gives 3 / 4 = 0.75. It
// changes nothing but the bar, and ends early if the image is gone.
engine::Routine DevicesBed::CountdownRoutine(float seconds) {
    HeartTime* bar = _heartTime.Get();
    engine::Image* gray = bar ? bar->TimebarGray.Get() : nullptr;
    if (!gray) co_return;
    gray->gameObject()->SetActive(true);
    for (float left = seconds; left > 0; left -= engine::Time::deltaTime()) {
        gray->SetFillAmount(seconds > 0 ? left / seconds : 0);
        co_await engine::NextFrame();
        if (!(gray = bar->TimebarGray.Get())) co_return;
    }
    gray->gameObject()->SetActive(false);
}

void DevicesBed::CleanBlanket() {
    // A bed that is already ready is left alone, so one cleaning raises the counters and the event
    // score just once.
    if (isReady_Bed) return;
    isBedNotClean = isBedClean = false;
    isReady_Bed = true;
    GameSetting::countCleanBed += 1;
    GameSetting::pointWcbTask2 += 1;
    EventRacingManager::AddScore(2, 1);
    isNurseClearActive = false;
    DestroyObjCleanBed();
    if (GameController* driver = GameController::Instance()) driver->OnUserTap();
}

void DevicesBed::EffCleanBed() {
    if (engine::ParticleSystem* fx = _effClean.Get()) fx->Play();
}

// Drops the doctor and the treatment flags, then cleans. On a bed that is already ready
// CleanBlanket counts nothing, yet the reload animation and effects still play.
void DevicesBed::UsingBoostCleanMachine() {
    if (HeartTime* bar = _heartTime.Get()) bar->SetFill(0);
    _doctor = nullptr;
    isStart_Bed = isStart = isDetroy = false;
    CleanBlanket();
    AutomaticShow();
    SetAnim(0, _reload, false, 1.5f);
    if (HeartTime* bar = _heartTime.Get())
        if (engine::Image* gray = bar->TimebarGray.Get()) gray->gameObject()->SetActive(false);
}

void DevicesBed::OnMouseDown() {
    if (!LevelRuns()) return;
    // Taps do nothing until a patient has been placed on the bed.
    CusObject* cus = isStart_Bed ? _cus.Get() : nullptr;
    if (!cus) return;
    CusOrder* bubble = cus->_CusOrder.Get();
    if (bubble && bubble->isOderDoctor) bubble->ClickOderDoctor();
    const auto& orders = cus->Lst_IdOrder;
    // The front order alone is looked at, and a doctor must be present. Once OrderItemECG has
    // rewritten an 11, it no longer matches here.
    if (_doctor && bubble && orders && !orders->empty() && (orders->front() == 11 || orders->front() == 2))
        bubble->ClickOderDevices();
}

void DevicesBed::LoadBlanketDevices() { SetAnim(0, Waiting, false, 1); }

// The tube is shown even when id_Stick has no sprite; it then keeps its previous one.
void DevicesBed::LoadTubeTest(int id_Stick) {
    engine::GameObject* tube = _testTube.Get();
    if (!tube) return;
    tube->SetActive(true);
    CusController* spawner = CusController::Instance();
    if (spawner && id_Stick >= 0 && id_Stick < static_cast<int>(spawner->_SpritesTube.size()))
        if (auto* renderer = tube->GetComponent<engine::SpriteRenderer>())
            renderer->SetSprite(spawner->_SpritesTube[static_cast<std::size_t>(id_Stick)]);
}

void DevicesBed::OrderItemECG(int id_Stick, bool isShow) {
    Show(_OrderEGC, isShow);
    Show(_ItemEGC, isShow);
    if (engine::GameObject* item = _ItemEGC.Get()) item->transform().SetLocalScale({1.5f, 1.5f, 1.5f});
    CusObject* cus = _cus.Get();
    if (!cus || !cus->Lst_IdOrder) return;
    bool found = false;
    // Each 11 in the list becomes 110 + id_Stick, so stick 3 gives 113. This happens whether the
    // item is being shown or hidden. A repeat call finds no 11 and leaves the sprite alone.
    for (int& id : *cus->Lst_IdOrder)
        if (id == 11) {
            id = 110 + id_Stick;
            found = true;
        }
    CusController* spawner = CusController::Instance();
    if (found && spawner && id_Stick >= 0 && id_Stick < static_cast<int>(spawner->_SpritesECG.size()))
        if (engine::GameObject* item = _ItemEGC.Get())
            if (auto* renderer = item->GetComponent<engine::SpriteRenderer>())
                renderer->SetSprite(spawner->_SpritesECG[static_cast<std::size_t>(id_Stick)]);
}

void DevicesBed::LoadTubeOxi(bool isCheck) {
    Show(_OrderOxi, isCheck);
    isCheckOxiFinish = isCheck;
}

void DevicesBed::OrderOxi(int index) {
    if (!HospitalTraits::HasWaterVending()) return;
    CusObject* cus = _cus.Get();
    if (!cus || !cus->Lst_IdOrder || index < 0 || index >= static_cast<int>(cus->Lst_IdOrder->size())) return;
    // Turns oxygen mode on and never off; TakeOrderOxi and LoadInfo clear it.
    if ((*cus->Lst_IdOrder)[static_cast<std::size_t>(index)] == 22) isCheckOxi = true;
}

void DevicesBed::TakeOrderOxi() {
    if (!isCheckOxi) return;
    isCheckOxi = false;
    LoadTubeOxi(false);
    // Closing the order lets Update carry on with the treatment from the same timeBed.
    if (CusObject* cus = _cus.Get()) cus->isCheckOrder = false;
}

void DevicesBed::DelayClick() {
    if (gameObject()->activeInHierarchy()) StartRoutine(DelayClickRoutine());
}

engine::Routine DevicesBed::DelayClickRoutine() {
    co_await engine::WaitForSeconds(0.5f);
    // isStart alone is cleared; isStart_Bed stays as it is, so a running treatment goes on.
    isStart = false;
}

}  // namespace game
