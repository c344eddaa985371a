#pragma once
// The evaluation counter of hospital 6 (device 31): intermediate tubes 251..255 finished at the lab are
// announced here; the nurse brings them, the worker works the batch and leaves the results 351..355.
// Game time, main thread only.
#include <vector>

#include "engine/anim/ClipAnimation.h"
#include "engine/core/Object.h"
#include "game/devices/HeartTime.h"
#include "game/devices/TubeCounter.h"

namespace game {

class DevicesEvaluateTest final : public engine::ComponentOf<DevicesEvaluateTest, TubeCounter> {
public:
    const char* TypeName() const override { return "DevicesEvaluateTest"; }

    static constexpr int kIntermediate = 250;
    static constexpr int kResultStep = 100;

    engine::Handle<HeartTime> _heartTime;
    // The batch: intermediate tubes the nurse has put down.
    std::vector<int> Lst_IdOrderNurse;
    engine::Handle<engine::ClipAnimation> _AniAnalysis;

    // Announces an intermediate tube; `isIdle` is whether this counter is not working.
    void AddOrder(int entry, bool isIdle);
    // The nurse has put an intermediate tube down (she appends it to Lst_IdOrderNurse).
    void StartETest();
    void ServeFinishOrderBoost();
    void LoadIdOrder(bool isCheck);

    void LoadInfo() override;

protected:
    void StartDevices() override;
    void Finish() override;
    void PlayWorkSounds() override;
    void PlayEndSounds() override;
    void OnWalkBackBegins() override;
    const engine::Sprite* FinishedSprite(int entry) const override;
    const engine::Sprite* QueuedSprite(int entry) const override;

private:
    void ShowBar(bool shown, float fill);
    void PlayAnalysis(const char* clip);
};

}  // namespace game
