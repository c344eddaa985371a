#pragma once
// The lab counter (device 10): samples taken at the beds queue here as 100 + sickness id (a test) or
// 250 + sickness id (a test for the evaluation counter); the nurse puts the raw tube down, the worker
// works the whole batch and leaves one finished tube per sample. Samples taken while the lab works
// wait for the next batch. Game time, main thread only.
#include <vector>

#include "engine/core/Object.h"
#include "game/devices/TubeCounter.h"

namespace game {

class CusOrder;

class DevicesCounterTest final : public engine::ComponentOf<DevicesCounterTest, TubeCounter> {
public:
    const char* TypeName() const override { return "DevicesCounterTest"; }

    static constexpr int kTest = 100;
    static constexpr int kEvaluation = 250;
    static constexpr int kEvaluationCounter = 31;

    // The bubble of the patient of each entry of Lst_IdOrder and Lst_IdOrderIsWork, same index.
    std::vector<engine::Handle<CusOrder>> _LstCusOrder, _LstCusOrderIsWork;

    // Queues a sample (type 100 or 250); `isIdle` is whether the lab is not working.
    void AddOrder(int type, int sicknessId, CusOrder* cusOrder, bool isIdle);
    // The nurse has put a raw tube down: the batch starts.
    void StartQTest();
    void ServeFinishOrderBoost();
    void AddGroup(int Level);
    // Moves the waiting samples into the batch (after a batch) and redraws the queue.
    void LoadIdOrder(bool isCheck);

    void LoadInfo() override;

protected:
    void StartDevices() override;
    void Finish() override;
    void PlayWorkSounds() override;
    void PlayEndSounds() override;
    const engine::Sprite* FinishedSprite(int entry) const override;
    const engine::Sprite* QueuedSprite(int entry) const override;
};

}  // namespace game
