/*
 * Runs the medicine store's customer queue from arrival to payment. Update makes customers from
 * the level's patient prototypes, and SetPath gives them the route to their place in line.
 * OrderStore shows the ordered items; a served entry of Lst_IdOrder becomes 0, and once all are 0
 * FinishRoutine pays, waits and takes the customer out through RemoveFront, which moves the rest
 * up. The front of _ListCus is the customer being served, and MinCusInit has to follow the length
 * of that list. MaxCusInit belongs to CusController, so customers made here count toward the same
 * total.
 */
#include "game/devices/DevicesMedicineStore.h"

#include <algorithm>

#include "engine/fields/TypeRegistry.h"
#include "engine/io/Random.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"
#include "game/audio/AudioManager.h"
#include "game/audio/Sound.h"
#include "game/core/GameSetting.h"
#include "game/core/ShowObject.h"
#include "game/data/DataManager.h"
#include "game/devices/DevicesRegistration.h"
#include "game/devices/DevicesStationArt.h"
#include "game/devices/MedicineStorePoint.h"
#include "game/events/racing/EventRacingManager.h"
#include "game/level/ManagerHospital.h"
#include "game/level/UIGameplay.h"
#include "game/patients/CusController.h"
#include "game/patients/CusManager.h"
#include "game/patients/CusMedicineStore.h"
#include "game/patients/CusObject.h"
#include "game/patients/CusOrder.h"
#include "game/patients/OrderIds.h"

namespace game {
namespace {

// One fewer than the queue points, as the routes in SetPath all begin at point 0 and stop at a
// later one.
constexpr int kMaxCustomers = DevicesMedicineStore::kQueuePoints - 1;

}  // namespace

void DevicesMedicineStore::Awake() { instance_.Claim(this); }

void DevicesMedicineStore::OnEnable() {
    Devices::OnEnable();
    // The connection is kept so that OnDisable can remove this very handler. Without that, each
    // disable and enable would add another, and one click would call ClickNurse several times.
    if (engine::Button* button = Btn_ClickNurse.Get())
        clickConnection_ = button->onClick.Connect([this] { ClickNurse(); });
}

void DevicesMedicineStore::OnDisable() {
    if (engine::Button* button = Btn_ClickNurse.Get()) button->onClick.Disconnect(clickConnection_);
    clickConnection_ = 0;
    Devices::OnDisable();
}

void DevicesMedicineStore::Start() {
    Devices::Start();
    // As long as _timeCreateCus stays 0, the interval test in Update passes on its first try once
    // _isCheckStart is set.
    _timeCus = _timeCreateCus = 0;
    _isCheckInsFisrtCus = _isCusOrder = _isCheckStart = false;
    Show(_CusOrder, false);
    _ListCus.clear();
}

// A restart reaches the shop only here, so every piece of customer state starts over with the list.
void DevicesMedicineStore::LoadInfo() {
    for (const auto& cus : _ListCus)
        if (CusMedicineStore* c = cus.Get()) engine::Destroy(c->gameObject());
    _ListCus.clear();
    // A FinishRoutine still in its two-second wait would otherwise wake after the restart and
    // remove the first customer of the new queue.
    StopAllRoutines();
    MinCusInit = 0;
    _timeCus = 0;
    // With _isCheckStart down, Update makes no customers until it is set again.
    _isCheckInsFisrtCus = _isCheckStart = false;
    _isCusOrder = false;
    Lst_IdOrder.clear();
    _CountCoinItem = 0;
    _cusStore = {};
    Show(_CusOrder, false);
    if (engine::Animator* door = _AniDoor.Get()) door->SetBool(IsBool, false);
}

void DevicesMedicineStore::PauseDevices() {
    if (engine::SkeletonAnimation* a = _animation.Get())
        if (a->state()) a->state()->SetTimeScale(0);
    isPause = true;
}

void DevicesMedicineStore::StartPauseDevices() {
    if (engine::SkeletonAnimation* a = _animation.Get())
        if (a->state()) a->state()->SetTimeScale(1);
    isPause = false;
}

void DevicesMedicineStore::Update() {
    if (!LevelRuns()) {
        PauseDevices();
        return;
    }
    if (isPause) StartPauseDevices();
    if (!_isCheckStart) return;
    CusController* spawner = CusController::Instance();
    const int created = spawner ? spawner->MaxCusInit : 0;
    // Mode 0 works with a fixed total: with Cus at 20, the store makes no more customers once
    // MaxCusInit has reached 20.
    if (GameSetting::Mode == 0 && created >= GameSetting::Cus) return;
    _timeCus += engine::Time::deltaTime();
    // The clock keeps running while the line is full, so a freed place may be filled on the next
    // frame. An attempt that fails inside CreateCustomer does not reset the clock and is repeated
    // on the next frame.
    if (_timeCreateCus <= _timeCus && MinCusInit < kMaxCustomers) CreateCustomer();
}

void DevicesMedicineStore::CreateCustomer() {
    if (MinCusInit >= kMaxCustomers) return;
    CusController* spawner = CusController::Instance();
    if (!spawner || spawner->_cusInit.size() < 2) return;
    // Prototype 0 is never picked, which is why at least two entries are needed: with four in the
    // list, k is 1, 2 or 3.
    const int k = engine::Random::Range(1, static_cast<int>(spawner->_cusInit.size()));
    engine::GameObject* prototype = spawner->_cusInit[static_cast<std::size_t>(k)].Get();
    if (!prototype) return;
    // Counted after the last early return, so a failed attempt changes neither the line nor the
    // level total.
    MinCusInit += 1;
    spawner->MaxCusInit += 1;
    _timeCus = 0;
    _isCheckInsFisrtCus = true;
    engine::GameObject* object = engine::Instantiate(prototype);
    if (engine::GameObject* start = _PointStart.Get())
        object->transform().SetPosition(start->transform().position());
    // Narrow screens get smaller figures: an aspect of 1.25 gives 0.55, while 16:9, about 1.78,
    // gives 0.7.
    const float scale = engine::Screen::aspect() < 1.3f ? 0.55f : 0.7f;
    object->transform().SetLocalScale({scale, scale, 1});
    auto* cus = object->GetComponent<CusMedicineStore>();
    if (!cus) cus = object->AddComponent<CusMedicineStore>();
    _cusStore = cus;
    _ListCus.push_back(cus);
    // The patient script stays off before the object wakes, so it never runs as a patient.
    if (auto* manager = object->GetComponent<CusManager>())
        manager->SetCusScript(false, true);
    else if (auto* patient = object->GetComponent<CusObject>())
        patient->SetEnabled(false);
    object->SetActive(true);
    // The patient script is off for a customer, so its order is put on the figure here.
    if (auto* patient = object->GetComponent<CusObject>()) {
        patient->sortingOrder = GameSetting::IDHospital() == 5 ? 16 : 1;
        patient->ApplySortingOrder();
    }
    // The new customer is already in the list, so the size is its place in line, counted from 1.
    SetPath(cus, static_cast<int>(_ListCus.size()));
}

// Row present - 1 holds the route to that place: the first in line walks points 0 to 4, the third
// walks 0, 1, 2 and repeats 2 to fill the five slots. A null customer or a place outside 1 to 4
// changes nothing, and a missing point leaves the zero position in its slot.
void DevicesMedicineStore::SetPath(CusMedicineStore* cus, int present) {
    static constexpr int kPaths[4][5] = {{0, 1, 2, 3, 4}, {0, 1, 2, 3, 3}, {0, 1, 2, 2, 2}, {0, 1, 1, 1, 1}};
    if (!cus || present < 1 || present > 4) return;
    engine::Vec3 at[5]{};
    for (int i = 0; i < 5; ++i) {
        const int p = kPaths[present - 1][i];
        if (p < static_cast<int>(_NextPoint.size()))
            if (engine::GameObject* point = _NextPoint[static_cast<std::size_t>(p)].Get())
                at[i] = point->transform().position();
    }
    cus->SetPointStore(at[0], at[1], at[2], at[3], at[4]);
}

void DevicesMedicineStore::OpenDoor() {
    if (engine::Animator* door = _AniDoor.Get()) door->SetBool(IsBool, true);
}

void DevicesMedicineStore::CloseDoor() {
    if (engine::Animator* door = _AniDoor.Get()) door->SetBool(IsBool, false);
}

void DevicesMedicineStore::OrderStore(int id) { StartRoutine(OrderRoutine(id)); }

engine::Routine DevicesMedicineStore::OrderRoutine(int id) {
    SetAnim(_animation.Get(), 0, _Work, true, 1);
    co_await engine::WaitForSeconds(2);
    SetAnim(_animation.Get(), 0, _Idle, true, 1);
    // Raised after the wait, together with the bubble. UseBoostRobotService tests both, so it does
    // nothing while the order is still being prepared.
    _isCusOrder = true;
    Show(_CusOrder, true);
    SetShowObj(true, false, 0, id == 11 || id == 12 ? 0.f : id == 7 || id == 8 ? -0.2f : 0.3f);
    isUnlock = true;
    const CusController* spawner = CusController::Instance();
    const int n = static_cast<int>(Lst_IdOrder.size());
    SetShowImgCheckUp(n >= 1, n >= 2, n >= 3);
    // There are three images, so a longer order shows its first three entries; the others stay in
    // the list and have to be served too.
    for (int i = 0; i < std::min(n, 3); ++i) {
        engine::Image* img = OrderImage(i);
        if (!img) continue;
        const int entry = Lst_IdOrder[static_cast<std::size_t>(i)];
        if (spawner && entry >= 0 && entry < static_cast<int>(spawner->_SpritesService.size()))
            img->SetSprite(spawner->_SpritesService[static_cast<std::size_t>(entry)]);
        // The native size comes from the sprite, so this has to follow SetSprite. An entry outside
        // the sprite table keeps the sprite the image had.
        img->SetNativeSize();
        if (n < 3) img->transform().SetLocalScale({1.5f, 1.5f, 1});
    }
}

engine::Image* DevicesMedicineStore::OrderImage(int index) const {
    const engine::Handle<engine::Image>* images[] = {&_imgOrder1, &_imgOrder2, &_imgOrder3};
    return index >= 0 && index < 3 ? images[index]->Get() : nullptr;
}

// Here id is the image's index, 0 to 2, not an order entry, and other values do nothing. This
// clears the picture alone; Lst_IdOrder is not touched.
void DevicesMedicineStore::LoadNurseServe(int id) {
    if (engine::Image* img = OrderImage(id)) {
        img->SetSprite(engine::Sprite{});
        img->gameObject()->SetActive(false);
    }
}

void DevicesMedicineStore::NurseServeFinish() {
    // A call pays one _CoinServer if at least one entry is 0: {0, 5} pays and waits for the rest,
    // {0, 0} pays and finishes. The empty test matters because 0 served out of 0 would count as
    // complete, and FinishRoutine empties the list before its wait.
    const auto served = std::count(Lst_IdOrder.begin(), Lst_IdOrder.end(), 0);
    if (served >= 1) _CountCoinItem += CusManager::_CoinServer;
    if (served != static_cast<std::ptrdiff_t>(Lst_IdOrder.size()) || Lst_IdOrder.empty()) return;
    Show(_CusOrder, false);
    StartRoutine(FinishRoutine());
    if (CusController* spawner = CusController::Instance()) spawner->CountServedOrder();
    EventRacingManager::AddScore(3, 1);
}

void DevicesMedicineStore::UseBoostRobotService(engine::Vec3) {
    const engine::GameObject* bubble = _CusOrder.Get();
    if (!bubble || !bubble->activeSelf() || !_isCusOrder) return;
    // Every entry is paid, however long the order is.
    for (int entry : Lst_IdOrder) {
        // _CoinServer is shared and read on the next line, so LoadRevenue has to run for this
        // entry first.
        CusManager::LoadRevenue(entry);
        _CountCoinItem += CusManager::_CoinServer;
        if (OrderIds::IsShelfMedicine(entry)) EventRacingManager::AddScore(1, 1);
        if (CusController* spawner = CusController::Instance()) spawner->CountServedOrder();
    }
    StartRoutine(FinishRoutine());
}

engine::Routine DevicesMedicineStore::FinishRoutine() {
    // Raised before ShowObjCoinFinishOrder, which passes this count to the HUD when Type is 2.
    GameSetting::_CusFinishOrder += 1;
    GameSetting::countTreatPatient += 1;
    if (DataModel* model = DataManager::GetDataModel()) {
        model->achievement.HealPatients(1);
        model->happiness.AddTaskScore(3, 7, 1);
    }
    // Payment reads _CountCoinItem, which RemoveFront sets to 0, so it has to come first. The
    // two-second wait below leaves the coin bubble and the front customer's finish animation on
    // screen before the figure is destroyed.
    ShowObjCoinFinishOrder();
    if (!_ListCus.empty())
        if (CusMedicineStore* front = _ListCus.front().Get()) front->AniFinish();
    Lst_IdOrder.clear();
    co_await engine::WaitForSeconds(2);
    RemoveFront();
}

// Takes the front customer out at once, with no wait, no payment and no addition to the finished
// count.
void DevicesMedicineStore::CusLeaveWithoutOrder() {
    Lst_IdOrder.clear();
    RemoveFront();
    // A customer who could order nothing was never served nor lost: it no longer counts toward the
    // level's total, so a level counted in patients still reaches its end.
    if (CusController* spawner = CusController::Instance(); spawner && spawner->MaxCusInit > 0)
        spawner->MaxCusInit -= 1;
}

void DevicesMedicineStore::RemoveFront() {
    // The entry is erased even when its handle is already dead, so MinCusInit and the list length
    // go down together. With an empty list the coins, the door and the order flag are still reset.
    if (!_ListCus.empty()) {
        MinCusInit -= 1;
        if (CusMedicineStore* front = _ListCus.front().Get()) engine::Destroy(front->gameObject());
        _ListCus.erase(_ListCus.begin());
    }
    MoveQueueUp();
    _CountCoinItem = 0;
    CloseDoor();
    _isCusOrder = false;
}

void DevicesMedicineStore::MoveQueueUp() {
    for (int i = 0; i < static_cast<int>(_ListCus.size()) && i < kMaxCustomers; ++i) {
        CusMedicineStore* cus = _ListCus[static_cast<std::size_t>(i)].Get();
        if (!cus) continue;
        // The route has to match the new place: a customer moving from second to first changes
        // from points 0, 1, 2, 3, 3 to 0, 1, 2, 3, 4. The flags set after it are four trues for i
        // = 0 and two for i = 2.
        SetPath(cus, i + 1);
        // The front walks only its last leg, each place behind it one leg more.
        cus->SetNextPoint(1 <= 4 - i, 2 <= 4 - i, 3 <= 4 - i, 4 <= 4 - i, false);
    }
}

// _ShowOrder[0] is the view with the items and _ShowOrder[1] the one with the coins, both switched
// by the flags. The bubble is moved in either case, while the sound goes with the items.
void DevicesMedicineStore::SetShowObj(bool isObjOrder, bool isShowObjCoinWin, float posx, float posy) {
    if (isObjOrder) Sound(&AudioManager::PlaySoundShowBubble);
    if (!_ShowOrder.empty()) Show(_ShowOrder[0], isObjOrder);
    if (_ShowOrder.size() > 1) Show(_ShowOrder[1], isShowObjCoinWin);
    if (engine::GameObject* bubble = _CusOrder.Get())
        if (auto* rect = bubble->GetComponent<engine::RectTransform>())
            rect->SetAnchoredPosition({posx, posy});
}

void DevicesMedicineStore::SetShowImgCheckUp(bool a, bool b, bool c) {
    const bool shown[] = {a, b, c};
    for (int i = 0; i < 3; ++i)
        if (engine::Image* img = OrderImage(i)) {
            img->gameObject()->SetActive(shown[i]);
            if (shown[i]) img->SetNativeSize();
        }
}

void DevicesMedicineStore::ShowObjCoinFinishOrder() {
    Sound(&AudioManager::PlaySoundCoin);
    Show(_CusOrder, true);
    SetShowObj(false, true, 0, 0);
    // Item coins and the finishing amount are summed before DoubleRevenue: 30 and 20 pass 50 to
    // it, and its result goes into both the level total and the label.
    _CountCoinFinish = CusOrder::DoubleRevenue(_CountCoinItem + GameSetting::CoinCusFinishBed);
    GameSetting::_CoinCusFinish += _CountCoinFinish;
    if (engine::Image* smile = _imgIconSmile.Get()) smile->gameObject()->SetActive(false);
    const int mode = GameSetting::Mode, type = GameSetting::Type;
    // The coins are already credited at this point; other modes leave without a new label, icon or
    // HUD value.
    if (mode != 0 && mode != 1 && mode != 5) return;
    std::string label = "+" + std::to_string(_CountCoinFinish);
    // The HUD gets the coin total by default, finished customers for type 2 and smiles for type 3.
    // The label keeps the coins just earned except in mode 5, where type 2 reads "+1" and type 3
    // shows SmileBedvCheck. So mode 0, type 2 and 40 coins give "+40" beside a HUD count of
    // customers.
    bool smileIcon = type == 3;
    int hud = GameSetting::_CoinCusFinish;
    if (type == 2) hud = GameSetting::_CusFinishOrder;
    if (type == 3) {
        if (mode == 5) {
            label = "+" + std::to_string(GameSetting::SmileBedvCheck);
        } else {
            // Counted before hud is read below, so the HUD includes this smile. In mode 5 this
            // method leaves totalSmile as it is.
            GameSetting::totalSmile += 1;
        }
        hud = GameSetting::totalSmile;
    }
    if (mode == 5 && type == 2) label = "+1";
    if (engine::Text* text = _txtCoinWin.Get()) text->SetText(label);
    if (const CusController* spawner = CusController::Instance())
        if (engine::Image* icon = _imgIconFinishOrder.Get())
            if (!spawner->_SpritesIconFinishOrder.empty()) {
                icon->SetSprite(spawner->_SpritesIconFinishOrder[0]);
                icon->SetNativeSize();
            }
    if (smileIcon)
        if (engine::Image* smile = _imgIconSmile.Get()) smile->gameObject()->SetActive(true);
    if (UIGameplay* hudUi = UIGameplay::Instance()) hudUi->SetTextComplete(hud, true);
}

void DevicesMedicineStore::SetAnim(engine::SkeletonAnimation* animation, int track, const std::string& name,
                                   bool loop, float timescale) {
    // currentAnim follows the store's own skeleton; a call for another one plays without changing
    // it.
    if (animation == _animation.Get()) currentAnim = name;
    StationArt::SetAnim(animation, track, name, loop, timescale);
}

namespace {

// This initializer registers MedicineStorePoint as well, so changes to that type's fields have to
// be carried over here.
const bool kRegistered = [] {
    RegisterDeviceTypes();
    using S = DevicesMedicineStore;
    engine::TypeRegistry::Register<S>("DevicesMedicineStore")
        .Base<Devices>()
        .Field("_animation", &S::_animation)
        .Field("_Idle", &S::_Idle)
        .Field("_Work", &S::_Work)
        .Field("Btn_ClickNurse", &S::Btn_ClickNurse)
        .Field("_AniDoor", &S::_AniDoor)
        .Field("_PointStart", &S::_PointStart)
        .Field("_NextPoint", &S::_NextPoint)
        .Field("_CusOrder", &S::_CusOrder)
        .Field("_ShowOrder", &S::_ShowOrder)
        .Field("_imgOrder1", &S::_imgOrder1)
        .Field("_imgOrder2", &S::_imgOrder2)
        .Field("_imgOrder3", &S::_imgOrder3)
        .Field("_txtCoinWin", &S::_txtCoinWin)
        .Field("_imgIconFinishOrder", &S::_imgIconFinishOrder)
        .Field("_imgIconSmile", &S::_imgIconSmile);
    engine::TypeRegistry::Register<MedicineStorePoint>("MedicineStorePoint")
        .Field("isReady", &MedicineStorePoint::isReady)
        .Field("idPoint", &MedicineStorePoint::idPoint);
    return true;
}();

}  // namespace
}  // namespace game
