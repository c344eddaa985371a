/*
 * Works batches of tubes: queued numbers are shown as waiting, the ones the nurse put down are
 * worked under a progress bar, and each comes out as a result number 100 higher. AddOrder chooses
 * between two lists by whether the counter is idle, and LoadIdOrder merges the held list into the
 * shown one. StartDevices steps the timer and raises _isFinish at its end; Finish then books the
 * results, resets the batch and takes in the orders that came during the work.
 */
#include "game/devices/DevicesEvaluateTest.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/fields/TypeRegistry.h"
#include "game/audio/AudioManager.h"
#include "game/audio/Sound.h"
#include "game/core/ShowObject.h"
#include "game/devices/DevicesRegistration.h"
#include "game/patients/CusController.h"

namespace game {
namespace {

// The member pointer selects which of the spawner's lists is read. The result points into that
// list, so it must not be kept across a change of the list.
const engine::Sprite* SpriteAt(std::vector<engine::Sprite> CusController::*list, int index) {
    const CusController* spawner = CusController::Instance();
    if (!spawner || index < 0 || index >= static_cast<int>((spawner->*list).size())) return nullptr;
    return &(spawner->*list)[static_cast<std::size_t>(index)];
}

}  // namespace

void DevicesEvaluateTest::ShowBar(bool shown, float fill) {
    HeartTime* bar = _heartTime.Get();
    if (!bar) return;
    bar->SetFill(fill);
    bar->gameObject()->SetActive(shown);
}

void DevicesEvaluateTest::PlayAnalysis(const char* clip) {
    if (engine::ClipAnimation* clips = _AniAnalysis.Get(); clips && clips->GetClip(clip)) clips->Play(clip);
}

void DevicesEvaluateTest::AddOrder(int entry, bool isIdle) {
    if (isIdle) {
        Lst_IdOrder.push_back(entry);
        LoadIdOrder(true);
    } else {
        // An order that comes during the work stays undrawn here until Finish calls
        // LoadIdOrder(false).
        Lst_IdOrderIsWork.push_back(entry);
    }
}

void DevicesEvaluateTest::LoadIdOrder(bool isCheck) {
    // With isCheck true this only redraws. With false the held orders go behind the queued ones in
    // arrival order, and the held list is emptied so that none is added twice.
    if (!isCheck && !Lst_IdOrderIsWork.empty()) {
        Lst_IdOrder.insert(Lst_IdOrder.end(), Lst_IdOrderIsWork.begin(), Lst_IdOrderIsWork.end());
        Lst_IdOrderIsWork.clear();
    }
    DrawQueued(Lst_IdOrder);
    Show(_GrOrder, !Lst_IdOrder.empty());
}

const engine::Sprite* DevicesEvaluateTest::QueuedSprite(int entry) const {
    if (entry >= 251 && entry <= 255)
        return SpriteAt(&CusController::_SpritesTubeEvaluateTest, entry - kIntermediate);
    return nullptr;
}

const engine::Sprite* DevicesEvaluateTest::FinishedSprite(int entry) const {
    // For example 353 gives 353 - 250 - 100 = index 3, the same index its intermediate tube 253
    // has in the other list.
    if (entry >= 351 && entry <= 355)
        return SpriteAt(&CusController::_SpritesTubeFinish, entry - kIntermediate - kResultStep);
    return nullptr;
}

void DevicesEvaluateTest::StartETest() { BeginBatch(); }

void DevicesEvaluateTest::PlayWorkSounds() {
    Sound(&AudioManager::Sound_DevicesCounterTest6_1);
    Sound(&AudioManager::Sound_DevicesEvaluateTest6_1);
    PlayAnalysis("maydanhgiaketqua");
}

void DevicesEvaluateTest::PlayEndSounds() { Sound(&AudioManager::Sound_DevicesEvaluateTest6_2); }

void DevicesEvaluateTest::OnWalkBackBegins() { PlayAnalysis("maydanhgiaketqua2"); }

void DevicesEvaluateTest::StartDevices() {
    // The bar shows the time before this frame's step.
    const float before = _time;
    if (StepWorkTimer())
        ShowBar(true, before / _wordTime);
    else
        _isFinish = true;
}

void DevicesEvaluateTest::Finish() {
    Show(_GrOrder, false);
    Show(_GrFinishOrder, true);
    _time = 0;
    for (int entry : Lst_IdOrderNurse) {
        if (entry == 0) continue;
        // Tube 252 leaves the queue here and becomes result 352.
        Lst_IDMedicine.push_back(entry + kResultStep);
        std::erase(Lst_IdOrder, entry);
    }
    DrawFinished();
    ClearBatchState();
    Lst_IdOrderNurse.clear();
    // The merge comes after the erase loop; done earlier, a held order with the same number as a
    // worked tube would be erased with it.
    LoadIdOrder(false);
    ShowBar(false, 0);
}

// Clears the queue and the batch without booking any results, unlike Finish.
void DevicesEvaluateTest::ServeFinishOrderBoost() {
    Show(_GrOrder, false);
    Show(_GrFinishOrder, true);
    LoadShowImgItemFinish(false, false, false, false);
    _time = 0;
    ClearBatchState();
    PlayAnalysis("maydanhgiaketqua2");
    Lst_IdOrderNurse.clear();
    Lst_IdOrder.clear();
    ShowBar(false, 0);
}

void DevicesEvaluateTest::LoadInfo() {
    Lst_IdOrderNurse.clear();
    if (!LoadCounterInfo()) {
        ShowBar(false, 0);
        return;
    }
    ShowBar(false, 0);
    PlayAnalysis("maydanhgiaketqua2");
}

namespace {

const bool kRegistered = [] {
    RegisterTubeCounter();
    engine::TypeRegistry::Register<DevicesEvaluateTest>("DevicesEvaluateTest")
        .Base<TubeCounter>()
        .Field("_heartTime", &DevicesEvaluateTest::_heartTime)
        .Field("_AniAnalysis", &DevicesEvaluateTest::_AniAnalysis);
    return true;
}();

}  // namespace
}  // namespace game
