#pragma once
// The piggy bank's button, on the map HUD and on the win screen: the count over the next threshold
// (or "FULL"), the fill, the notice shake while the bank can be bought, the pig's idle loop and the
// count-up after a win. The fill below the first threshold is the share of it, from it on the share
// between the two thresholds, both at once and animated. A component on the button; main thread.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Timers.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

class ButtonPiggyBank final : public engine::ComponentOf<ButtonPiggyBank> {
public:
    const char* TypeName() const override { return "ButtonPiggyBank"; }

    engine::Handle<engine::Text> txtGem, txtGemButtonMap, txtAddGem;
    engine::Handle<engine::GameObject> imgPiggyBankNoti, imgPig, effectLight, bubbleAddGem, addGemButtonMap;
    engine::Handle<engine::Image> imgProcessPiggy;
    engine::Tween tween;
    std::string NameAnim, NameAnimCollect;

    // One stretch of the animated fill: `seconds` from `from` to `to`, the label over `over`, the fill
    // the share of the first threshold (`belowFirst`) or of the span between the thresholds.
    struct FillStep {
        float seconds;
        int from, to, over;
        bool belowFirst;
    };
    // The animated fill from the count `start` to `end`.
    static std::vector<FillStep> FillPlan(int start, int end);
    // The fill of `value`, clamped to 0..1.
    static float FillOf(int value, bool belowFirst);
    // The label of a count: the count over the next threshold.
    static std::string Label(int value);
    // The localized "Full" in capitals.
    static std::string FullText();

    void PlayAnimation();
    void SetTextGem();
    void SetProcessGem();
    void PlayCollectGemAnimation();
    void PlayCountGemAnimation(bool ischeck);
    void PlaySetProcessGem();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void SetFill(float value);
    void PlayPig(const std::string& name);
    engine::TimerHandle idle_, later_;
    engine::Tween count_, fill_;
};

}  // namespace game
