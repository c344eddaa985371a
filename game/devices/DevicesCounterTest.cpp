/*
 * Keeps two pairs of parallel lists: the batch (Lst_IdOrder, _LstCusOrder) and the samples waiting
 * behind it (Lst_IdOrderIsWork, _LstCusOrderIsWork). AddOrder() picks the pair, StartQTest()
 * starts the batch, and Finish() turns its entries into finished ones in Lst_IDMedicine, then
 * pulls the waiting pair in through LoadIdOrder(false). An id and its bubble share an index, so
 * both lists of a pair must be changed together.
 */
#include "game/devices/DevicesCounterTest.h"

#include "engine/core/Time.h"
#include "engine/fields/TypeRegistry.h"
#include "game/audio/AudioManager.h"
#include "game/audio/Sound.h"
#include "game/core/GameSetting.h"
#include "game/core/ShowObject.h"
#include "game/devices/DevicesController.h"
#include "game/devices/DevicesEvaluateTest.h"
#include "game/devices/DevicesRegistration.h"
#include "game/patients/CusController.h"
#include "game/patients/CusOrder.h"

namespace game {
namespace {

// The member pointer chooses which sprite list of the spawner is read. The result points into that
// list, so it must not be kept across a change to the list; no spawner or an index out of range
// gives null.
const engine::Sprite* SpriteAt(std::vector<engine::Sprite> CusController::*list, int index) {
    const CusController* spawner = CusController::Instance();
    if (!spawner || index < 0 || index >= static_cast<int>((spawner->*list).size())) return nullptr;
    return &(spawner->*list)[static_cast<std::size_t>(index)];
}

}  // namespace

void DevicesCounterTest::AddOrder(int type, int sicknessId, CusOrder* cusOrder, bool isIdle) {
    const int entry = type + sicknessId;
    if (isIdle) {
        Lst_IdOrder.push_back(entry);
        _LstCusOrder.emplace_back(cusOrder);
        Show(_GrOrder, true);
        // True means redraw alone: the sample is already in the batch and the waiting lists stay
        // untouched.
        LoadIdOrder(true);
    } else {
        Lst_IdOrderIsWork.push_back(entry);
        _LstCusOrderIsWork.emplace_back(cusOrder);
        Show(_GrOrder, false);
    }
}

void DevicesCounterTest::LoadIdOrder(bool isCheck) {
    if (!isCheck && !Lst_IdOrderIsWork.empty()) {
        Lst_IdOrder.insert(Lst_IdOrder.end(), Lst_IdOrderIsWork.begin(), Lst_IdOrderIsWork.end());
        _LstCusOrder.insert(_LstCusOrder.end(), _LstCusOrderIsWork.begin(), _LstCusOrderIsWork.end());
        Show(_GrOrder, true);
        Lst_IdOrderIsWork.clear();
        _LstCusOrderIsWork.clear();
    }
    DrawQueued(Lst_IdOrder);
}

// Both ranges map to index 1 to 5 of the same list: 103 and 253 both give index 3. Other entries,
// 0 included, have no sprite.
const engine::Sprite* DevicesCounterTest::QueuedSprite(int entry) const {
    if (entry >= 101 && entry <= 105) return SpriteAt(&CusController::_SpritesTube, entry - kTest);
    if (entry >= 251 && entry <= 255) return SpriteAt(&CusController::_SpritesTube, entry - kEvaluation);
    return nullptr;
}

const engine::Sprite* DevicesCounterTest::FinishedSprite(int entry) const {
    if (entry >= 101 && entry <= 105) return SpriteAt(&CusController::_SpritesTubeFinish, entry - kTest);
    if (entry >= 251 && entry <= 255)
        return SpriteAt(&CusController::_SpritesTubeEvaluateTest, entry - kEvaluation);
    return nullptr;
}

void DevicesCounterTest::StartQTest() {
    Sound(&AudioManager::Sound_DevicesCounterTest6_5);
    BeginBatch();
}

void DevicesCounterTest::PlayWorkSounds() {
    Sound(&AudioManager::Machine_TestTube_Start);
    Sound(&AudioManager::Machine_TestTube_Working);
}

void DevicesCounterTest::PlayEndSounds() {
    Sound(&AudioManager::Machine_TestTube_End);
    Sound(&AudioManager::ShopMachine_TestTube_Working);
}

void DevicesCounterTest::StartDevices() {
    if (!StepWorkTimer()) _isFinish = true;
}

void DevicesCounterTest::Finish() {
    Show(_GrOrder, false);
    Show(_GrFinishOrder, true);
    _time = 0;
    auto* evaluation = DevicesController::Find<DevicesEvaluateTest>(kEvaluationCounter);
    for (std::size_t i = 0; i < Lst_IdOrder.size(); ++i) {
        const int entry = Lst_IdOrder[i];
        // The full entry, such as 253, is passed on, and the same entry still lands in
        // Lst_IDMedicine below.
        if (entry >= 251 && entry <= 255 && evaluation) evaluation->AddOrder(entry, !evaluation->_isWork);
        if (i < _LstCusOrder.size())
            if (CusOrder* bubble = _LstCusOrder[i].Get()) bubble->OrderTubeTest();
        if (entry != 0) Lst_IDMedicine.push_back(entry);
    }
    DrawFinished();
    ClearBatchState();
    // Must be empty before LoadIdOrder(false), which appends: leftovers would be worked again with
    // the next batch.
    Lst_IdOrder.clear();
    _LstCusOrder.clear();
    LoadIdOrder(false);
}

// Drops the batch without adding to Lst_IDMedicine or notifying the bubbles, unlike Finish(). The
// waiting lists are left alone.
void DevicesCounterTest::ServeFinishOrderBoost() {
    Show(_GrOrder, false);
    Show(_GrFinishOrder, true);
    LoadShowImgItemFinish(false, false, false, false);
    _time = 0;
    ClearBatchState();
    Lst_IdOrder.clear();
    _LstCusOrder.clear();
}

void DevicesCounterTest::AddGroup(int Level) {
    // A missing row 10 or a level below its unlock level adds nothing; repeated calls append the
    // id again.
    auto row = GameSetting::_LoadInfoItem.find(10);
    if (row == GameSetting::_LoadInfoItem.end() || Level < row->second.Lv_unlock_Item) return;
    GameSetting::List_ID_OrderCheckUp.push_back(row->second.ID_Order_Item);
}

void DevicesCounterTest::LoadInfo() { LoadCounterInfo(); }

namespace {

const bool kRegistered = [] {
    RegisterDeviceTypes();
    RegisterTubeCounter();
    engine::TypeRegistry::Register<DevicesCounterTest>("DevicesCounterTest").Base<TubeCounter>();
    return true;
}();

}  // namespace
}  // namespace game
