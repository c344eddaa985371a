/*
 * Runs an examination robot through one patient's check-up. StartDoctorCheckup takes the patient,
 * draws whether an order interrupts the examination and turns the work on; Update then advances
 * the timer through StartDevices while no order is open. An open order raises _isCheckOrder, which
 * holds the timer until it is lowered, for instance by ServeFinishOrder or StartAniBs. When the
 * time is up, Finish pays the patient, draws the verdict and starts the patient's closing routine.
 * The open items live in the patient's own list, so _cus has to be set before orders are read or
 * changed.
 */
#include "game/devices/DevicesMedicalRobot.h"

#include <algorithm>
#include <chrono>

#include "engine/anim/ClipAnimation.h"
#include "engine/core/Time.h"
#include "engine/fields/TypeRegistry.h"
#include "engine/io/Random.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/RectTransform.h"
#include "game/audio/AudioManager.h"
#include "game/audio/Sound.h"
#include "game/core/GameConfigManager.h"
#include "game/core/GameSetting.h"
#include "game/daily/DataAchievement.h"
#include "game/data/DataManager.h"
#include "game/devices/CheckupServing.h"
#include "game/devices/DevicesRegistration.h"
#include "game/devices/DevicesStationArt.h"
#include "game/devices/DoctorMovement.h"
#include "game/events/racing/EventRacingManager.h"
#include "game/patients/CusController.h"
#include "game/patients/CusManager.h"
#include "game/patients/CusObject.h"
#include "game/patients/CusOrder.h"
#include "game/startup/TimeUtils.h"
#include "game/tutorial/TutorialManage.h"
#include "game/upgrade/GameData.h"

namespace game {
namespace {

constexpr int kLeaveAtDiagnosticSeconds = 30;

void SetCollider(engine::GameObject* object, bool on) {
    if (auto* collider = object->GetComponent<engine::Collider2D>()) collider->SetEnabled(on);
}

const TableGameConfig* Config() {
    const GameConfigManager* config = GameConfigManager::Instance();
    return config ? &config->tableGameConfig : nullptr;
}

// Places a part of the patient's bubble.
void PlacePart(CusObject* cus, int part, engine::Vec2 at, engine::Vec3 rotation, bool rotate) {
    // A missing patient, bubble, part or rectangle is skipped quietly, so callers need no checks.
    // With rotate false the part keeps the angle it had.
    CusOrder* bubble = cus ? cus->_CusOrder.Get() : nullptr;
    if (!bubble || part >= static_cast<int>(bubble->_ObjOrder.size())) return;
    engine::GameObject* element = bubble->_ObjOrder[static_cast<std::size_t>(part)].Get();
    if (!element) return;
    if (auto* rect = element->GetComponent<engine::RectTransform>()) rect->SetAnchoredPosition(at);
    if (rotate) element->transform().SetLocalEulerAngles(rotation);
}

}  // namespace

// Returns a reference, so a clear or erase by the caller changes the patient's list itself.
// Without a patient the caller gets a spare vector that is emptied on every call, so nothing
// written to it lasts.
std::vector<int>& DevicesMedicalRobot::Lst_IdOrder() {
    if (CusObject* cus = _cus.Get()) return cus->Lst_OrderCheck;
    noOrders_.clear();
    return noOrders_;
}

// The level-up runs this too, twice when its show plays, so it has to bear repeating. Below the
// unlock level it returns early and leaves the work flags as they were.
void DevicesMedicalRobot::LoadInfo() {
    LoadLevelDevices(true);
    LoadShownLevel();
    if (!ReachedUnlockLevel()) {
        isUnlock = false;
        if (engine::SkeletonAnimation* robot = _animation.Get()) robot->gameObject()->SetActive(false);
        if (engine::GameObject* img = _imgUnLock.Get()) img->SetActive(false);
        SetCollider(gameObject(), false);
        return;
    }
    LoadRevenue();
    LoadWorkTime();
    SetUnlock();
    ResetDevices();
    // Drops a check-up in progress: with _isWork down, Update no longer reaches StartDevices, and
    // the clear below empties the patient's own orders.
    _isCheckOrder = _isWork = _isFinish = isStart = false;
    if (engine::GameObject* img = _imgUnLock.Get()) img->SetActive(true);
    Lst_IdOrder().clear();
    UsingBoostSuperMachine();
}

void DevicesMedicalRobot::SetUnlock() {
    isUnlock = true;
    if (engine::GameObject* img = _imgUnLock.Get()) img->SetActive(true);
    SetCollider(gameObject(), true);
    if (HeartTime* bar = _heartTime.Get())
        if (_LevelDevices >= 0 && _LevelDevices < static_cast<int>(lst_point.size()))
            if (engine::GameObject* point = lst_point[_LevelDevices].Get())
                bar->transform().SetPosition(point->transform().position());
    if (_LevelDevices < 1 || _LevelDevices > 5) return;
    // Level 5 shares the level 4 skin, since min(5, 4) gives "Lv4". Levels outside 1 to 5 have
    // returned above and keep the skin and active state they had.
    currentSkin = "Lv" + std::to_string(std::min(_LevelDevices, 4));
    if (engine::SkeletonAnimation* robot = _animation.Get())
        if (engine::Skeleton* s = robot->skeleton()) s->SetSkin(currentSkin);
    // Device 33 appears from level 2 on; other ids are switched on at any level that gets here.
    gameObject()->SetActive(Id_Devices != 33 || _LevelDevices >= 2);
}

// Goes back to idle with the timer at zero and the collider on, but leaves _isWork, _isFinish and
// _isCheckOrder alone; LoadInfo clears those itself.
void DevicesMedicalRobot::ResetDevices() {
    SetAnim(idle, true);
    _isReady = false;
    _time = 0;
    is1 = is2 = isr1 = isr2 = false;
    SetCollider(gameObject(), true);
}

void DevicesMedicalRobot::LoadLevelUp() {
    LoadInfo();
    // LoadInfo may just have hidden this object, as it does with device 33 at level 1, so activity
    // is tested after it and no routine starts on a hidden robot.
    if (!NeedsLevelUpShow() || !gameObject()->activeInHierarchy()) return;
    StartRoutine(IeDeLayAniUpLevel(_LevelDevices_Old != 0));
}

engine::Routine DevicesMedicalRobot::IeDeLayAniUpLevel(bool) {
    StoreShownLevel();
    co_await engine::WaitForSeconds(1);
    Sound(&AudioManager::Sound_Unlock_Arrow_up);
    if (engine::ParticleSystem* fx = Eff_Buff.Get()) fx->Play();
    LoadInfo();
}

void DevicesMedicalRobot::PauseDevices() {
    if (engine::SkeletonAnimation* robot = _animation.Get())
        if (robot->state()) robot->state()->SetTimeScale(0);
    isPause = true;
}

void DevicesMedicalRobot::StartPauseDevices() {
    if (engine::SkeletonAnimation* robot = _animation.Get())
        if (robot->state()) robot->state()->SetTimeScale(1);
    isPause = false;
}

void DevicesMedicalRobot::StartDoctorCheckup(CusObject* cus) {
    _cus = cus;
    StartDoctorCheckup();
}

// Works on the patient already in _cus. The timer may run at once, since _isWork is set here,
// while the action loop follows 0.8 seconds later so that the on animation can play.
void DevicesMedicalRobot::StartDoctorCheckup() {
    Sound(&AudioManager::Sound_Robot_Start);
    LoadWorkTime();
    SetAnim(on, false);
    if (gameObject()->activeInHierarchy()) StartRoutine(StartActionLater());
    _isFinish = false;
    _isReady = _isWork = true;
    isAudio = false;
    // The upper bound is exclusive, so this gives 1 or 2 draws: the first is made below, the
    // second at half the work time.
    intNumOrder = engine::Random::Range(1, 3);
    const TableGameConfig* config = Config();
    if (config && GameData::OnGetLevel() == config->Lv_random_RobotKham &&
        !TutorialManage::HasTutorial(kTutorialOneDraw))
        intNumOrder = 1;
    RandomOrder(true);
    UsingBoostSuperMachine();
}

engine::Routine DevicesMedicalRobot::StartActionLater() {
    co_await engine::WaitForSeconds(0.8f);
    StartAction();
}

void DevicesMedicalRobot::StartAction() {
    ShowBar(true, 0);
    SetAnim(action, true);
}

void DevicesMedicalRobot::RandomOrder(bool showCoin) {
    CusObject* cus = _cus.Get();
    CusOrder* bubble = cus ? cus->_CusOrder.Get() : nullptr;
    idabc = bubble ? bubble->RobotCheckUp(showCoin, lst_random) : 0;
    // A non-zero result means a bubble was found, and the bubble is reached through cus, so cus is
    // not null in the first two branches. 2 is the doctor's visit, 1 the check-up items; anything
    // else lets the work go on.
    if (idabc == 2) {
        _isCheckOrder = isStart = true;
        cus->startOrderTime = engine::Time::realtimeSinceStartup();
        PlacePart(cus, CusOrder::kDoctor, {0, 0}, _PosBsRotation, true);
    } else if (idabc == 1) {
        _isCheckOrder = true;
        cus->startOrderTime = engine::Time::realtimeSinceStartup();
        PlacePart(cus, CusOrder::kCheckUp, _PosBB, {}, false);
    } else {
        _isCheckOrder = false;
    }
}

// While the level stands still this returns before the timer, so neither the animation nor the
// check-up time moves on. isPause makes the resume run once instead of on every frame.
void DevicesMedicalRobot::Update() {
    if (!LevelRuns()) {
        PauseDevices();
        return;
    }
    if (isPause) StartPauseDevices();
    if (_isWork && !_isCheckOrder) StartDevices();
}

void DevicesMedicalRobot::StartDevices() {
    if (!isAudio) {
        isAudio = true;
        Sound(&AudioManager::Sound_Start_CounterCheckup);
    }
    if (StepWorkTimer()) {
        ShowBar(true, _time / _wordTime);
        // With a work time of 8, the second draw comes on the first step where _time is at least
        // 4. Setting intNumOrder to 0 keeps it from repeating on later steps.
        if (intNumOrder == 2 && _time >= _wordTime / 2) {
            intNumOrder = 0;
            _isCheckOrder = true;
            RandomOrder(false);
        }
    } else if (!_isFinish) {
        Finish();
    }
}

void DevicesMedicalRobot::ShowBar(bool shown, float fill) {
    _fillAmount = fill;
    if (HeartTime* bar = _heartTime.Get()) {
        bar->gameObject()->SetActive(shown);
        bar->SetFill(fill);
    }
}

int DevicesMedicalRobot::DrawVerdict() {
    const TableGameConfig* config = Config();
    const int level = GameData::OnGetLevel();
    // Verdicts are drawn without being put back, so from level Lv_random_RobotKham2 on, a refilled
    // bag {0, 1} gives one healthy and one sick verdict in two draws, unless the rule below
    // replaces it.
    if (lst_randomCus.empty()) {
        lst_randomCus.push_back(0);
        if (config && level >= config->Lv_random_RobotKham2) lst_randomCus.push_back(1);
    }
    // Replaces whatever is left in the bag, so the pick is index 0 and the verdict 1; the erase
    // then leaves the bag empty for a refill.
    if (config && level == config->Lv_random_RobotKham2 && !TutorialManage::HasTutorial(kTutorialSick))
        lst_randomCus = {1};
    const int pick = engine::Random::Range(0, static_cast<int>(lst_randomCus.size()));
    const int verdict = lst_randomCus[static_cast<std::size_t>(pick)];
    lst_randomCus.erase(lst_randomCus.begin() + pick);
    return verdict;
}

void DevicesMedicalRobot::Finish() {
    Sound(&AudioManager::Sound_Robot_End);
    const int verdict = DrawVerdict();
    CusObject* cus = _cus.Get();
    // Added before FinishRobotCheckup starts, so the routine finds the revenue already among the
    // patient's coins.
    if (cus) cus->_CountCoinCus += _Revenue;
    SetAnim(off, false);
    if (cus) cus->StartRoutine(cus->FinishRobotCheckup(_point_FinishCheckup.Get(), Id_Devices, verdict));
    PlacePart(cus, CusOrder::kDoctor, {150, -15}, _PosBsRotation2, true);
    _isWork = false;
    _isFinish = true;
    ShowBar(false, 0);
    SetCollider(gameObject(), false);
    // A healthy verdict frees the robot here and turns the collider on again. After a sick one the
    // collider stays off until ResetDevices or LoadInfo runs.
    if (verdict == 0) ResetDevices();
}

void DevicesMedicalRobot::CountOneSecondServe() const { CheckupServing::CountOneSecondServe(_cus.Get()); }

void DevicesMedicalRobot::ServeFinishOrder() {
    CusObject* cus = _cus.Get();
    if (cus) cus->_CountCoinCus += CusManager::_CoinServer;
    std::vector<int>& orders = Lst_IdOrder();
    // A served item is a 0 in the list. With {0, 12} the coins above are paid but the order stays
    // open; {0, 0} closes it. An empty list passes as well.
    if (!std::all_of(orders.begin(), orders.end(), [](int id) { return id == 0; })) return;
    const auto seated = TimeUtils::GetStableServerTime() - GameSetting::timeStartCheckup;
    if (seated >= std::chrono::seconds(kLeaveAtDiagnosticSeconds))
        if (DataModel* model = DataManager::GetDataModel()) model->achievement.LeaveAPatientAtDiagnostic(1);
    _isCheckOrder = false;
    if (cus) cus->StartRoutine(cus->IeOffCusOrderCheckUP());
    if (CusController* spawner = CusController::Instance()) spawner->CountServedOrder();
    CountOneSecondServe();
    std::erase(orders, 0);
}

void DevicesMedicalRobot::ServeFinishOrderBoost() {
    CheckupServing::ServeAllBoosted(Lst_IdOrder(), _isCheckOrder, _cus.Get());
}

void DevicesMedicalRobot::FinishBs() {
    // The order is closed two seconds later by StartAniBs; until then _isCheckOrder is left as it
    // is, so a held timer stays held.
    if (gameObject()->activeInHierarchy()) StartRoutine(StartAniBsLater());
}

engine::Routine DevicesMedicalRobot::StartAniBsLater() {
    co_await engine::WaitForSeconds(2);
    StartAniBs();
}

void DevicesMedicalRobot::StartAniBs() {
    _isCheckOrder = isStart = false;
    if (DoctorMovement* doctor = _doctor.Get()) doctor->ExitTimeLest();
    CusObject* cus = _cus.Get();
    if (!cus) return;
    if (const TableGameConfig* config = Config()) cus->_CountCoinCus += config->RevenueRobotorderbs;
    if (CusOrder* bubble = cus->_CusOrder.Get()) bubble->isClickOderDoctor = false;
}

void DevicesMedicalRobot::OnMouseUp() {
    // A click on the robot counts as one on the doctor's bubble while that order is open. The base
    // class gets the click in either case.
    if (LevelRuns() && _isCheckOrder && idabc == 2)
        if (CusObject* cus = _cus.Get())
            if (CusOrder* bubble = cus->_CusOrder.Get())
                if (bubble->isOderDoctor) bubble->ClickOderDoctor();
    Devices::OnMouseUp();
}

void DevicesMedicalRobot::SetAnim(const std::string& name, bool loop) {
    currentAnim = name;
    StationArt::Play(_animation.Get(), 0, name, loop);
}

namespace {

// The initializer does the registration as a side effect. Points, animation names and bubble
// placements are registered; working state such as the verdict bag and intNumOrder is not.
const bool kRegistered = [] {
    RegisterDeviceTypes();
    using R = DevicesMedicalRobot;
    engine::TypeRegistry::Register<R>("DevicesMedicalRobot")
        .Base<Devices>()
        .Field("_animation", &R::_animation)
        .Field("action", &R::action)
        .Field("idle", &R::idle)
        .Field("on", &R::on)
        .Field("off", &R::off)
        .Field("_point_CusCheckup", &R::_point_CusCheckup)
        .Field("_point_FinishCheckup", &R::_point_FinishCheckup)
        .Field("_imgUnLock", &R::_imgUnLock)
        .Field("lst_point", &R::lst_point)
        .Field("idBed", &R::idBed)
        .Field("_heartTime", &R::_heartTime)
        .Field("_PosBB", &R::_PosBB)
        .Field("_PosBsRotation", &R::_PosBsRotation)
        .Field("_PosBsRotation2", &R::_PosBsRotation2);
    return true;
}();

}  // namespace
}  // namespace game
