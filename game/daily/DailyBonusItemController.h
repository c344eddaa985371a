#pragma once
// One day of the login calendar: its reward (a single item's icon and amount, or a gift box for
// several), today's look with the claim and double-by-ad buttons, the claimed look, and the claim
// itself. Made from the calendar's cell template and owned by the calendar popup's page. Main thread.
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameRewardItem.h"
#include "game/daily/TableDailyBonus.h"

namespace game {

class DailyBonusController;

class DailyBonusItemController final : public engine::ComponentOf<DailyBonusItemController> {
public:
    const char* TypeName() const override { return "DailyBonusItemController"; }
    static constexpr const char* kSource = "Reward_DailyBonus";
    static constexpr const char* kDayTerm = "DailyBonus/Day";

    engine::Handle<engine::Image> imgBg, imgReward;
    engine::Handle<engine::Text> txtDay, txtReward;
    engine::Handle<engine::Button> btnClaim, btnWatchAds, btnInfoReward;
    engine::Handle<engine::GameObject> goCheck, goBlur, goReward;
    engine::Sprite sprBgUnclaim, sprBgToday, sprBgClaimed, sprGiftBox;
    engine::Vec2 posGoReward1{0, 0}, posGoReward2{0, 20}, posTxtReward1{0, -120}, posTxtReward2{0, -90};

    DailyBonusItemData data;
    engine::Handle<DailyBonusController> controller;
    // This cell's own copy of the day's rewards: doubling it leaves the table alone.
    std::vector<GameRewardItem> lstReward;
    int id = 0;

    void Init(const DailyBonusItemData& row, DailyBonusController* ctrl);
    void SetUITodayOrNot(bool today);
    void SetUIClaimedOrNot(bool claimed, const engine::Sprite& sprBg);
    void SetUIToday();
    void SetUIClaimed();
    void SetUIUnclaim();
    void OnClickBtnClaim(std::function<void()> onClaimFinish);
    void OnClickBtnInfoReward();
    void SetX2();
    void ShowWatchAds(bool show);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Fly(std::function<void()> onClaimFinish);
    void Pulse(bool on);
    std::size_t rowCount_ = 0;
    engine::Tween pulse_;
};

}  // namespace game
