/*
 * Hands out gems once for free and afterwards in return for rewarded ads. Two stored values steer
 * the buttons: Start uses the claim flag to choose between the free button and the ad button, and
 * the stored end time keeps the ad button hidden while a cooldown runs. Init prepares the one
 * reward that both claim paths save, so it must run before either button is pressed. A watched ad
 * leads to GrantAd, which stores a new end time and restarts the countdown that reads it back.
 */
#include "game/store/StoreFreeGemItem.h"

#include <chrono>

#include "engine/fields/TypeRegistry.h"
#include "game/audio/AudioManager.h"
#include "game/audio/Sound.h"
#include "game/core/GameSetting.h"
#include "game/core/GameUtils.h"
#include "game/data/DataManager.h"
#include "game/popups/UIController.h"
#include "game/popups/WarningController.h"
#include "game/popups/effects/EffectController.h"
#include "game/services/MaxController.h"
#include "game/startup/DateTimeUtils.h"
#include "game/startup/TimeUtils.h"
#include "game/store/StoreItemBase.h"
#include "game/store/WatchAdOnce.h"

namespace game {

// Without a data model this yields an empty string, which GetTimeCountDown treats as no cooldown.
std::string StoreFreeGemItem::TimeCountDown() {
    DataModel* model = DataManager::GetDataModel();
    return model ? model->iap.TimeCountDownFreeGem() : std::string();
}

void StoreFreeGemItem::TimeCountDown(const std::string& value) {
    if (DataModel* model = DataManager::GetDataModel()) model->iap.TimeCountDownFreeGem(value);
}

int StoreFreeGemItem::GetTimeCountDown() {
    const std::string stored = TimeCountDown();
    DateTime end;
    if (stored.empty() || !DateTimeUtils::TryParseExactFormat(stored, end)) return -1;
    // The cast drops the fraction, so 90.6 seconds left gives 90 and 0.4 gives 0. An end already
    // in the past gives zero or a negative number, which is why callers test for <= 0 and not for
    // -1.
    const auto left =
        std::chrono::duration_cast<std::chrono::seconds>(end - TimeUtils::GetStableServerTime());
    return static_cast<int>(left.count());
}

// Reads only the first entry of each parallel list; an empty list counts as 0.
void StoreFreeGemItem::Init(const StoreItemData& data) {
    itemData = data;
    const int amount = data.ListReward.empty() ? 0 : data.ListReward[0];
    const int type = data.ListRewardID.empty() ? 0 : data.ListRewardID[0];
    SetLabel(txtRewardQuantity, std::to_string(amount));
    SetLabel(txtRewardQuantityAnim, std::to_string(amount));
    _rewardItem = GameRewardItem{type, amount, 0, GameSetting::IDWorldMap};
    StartCountDown();
}

void StoreFreeGemItem::Start() {
    DataModel* model = DataManager::GetDataModel();
    const bool claimed = model && model->iap.ClaimFreeGem() == 1;
    game::Show(btnBuy, !claimed);
    if (!claimed)
        game::Show(btnBuyAds, false);
    else
        game::Show(btnBuyAds, GetTimeCountDown() <= 0);
}

void StoreFreeGemItem::StartCountDown() {
    // An inactive cell starts no countdown, so Init on a hidden cell only fills in the data and
    // labels.
    if (!gameObject()->activeInHierarchy()) return;
    // The old routine is stopped first so that two loops never write the same label and buttons.
    if (IsRoutineRunning(countdown_)) StopRoutine(countdown_);
    countdown_ = StartRoutine(CountDown());
}

engine::Routine StoreFreeGemItem::CountDown() {
    for (;;) {
        // The time left is worked out again from the stored end on each pass, not counted down
        // locally, so a late tick or a changed end corrects itself on the next pass.
        const int left = GetTimeCountDown();
        if (left <= 0) break;
        SetLabel(txtTime, GameUtils::GetTimeStringUIMap(left));
        game::Show(btnBuyAds, false);
        game::Show(objTime, true);
        co_await engine::WaitForSecondsRealtime(1.f);
    }
    // Reached at once when no cooldown is stored, otherwise on the first pass that finds 0 or less
    // left.
    game::Show(btnBuyAds, true);
    game::Show(objTime, false);
}

// Only plays the effect; the callers save the reward themselves, so a missing effect controller
// costs nothing but the animation.
void StoreFreeGemItem::FlyGems() {
    EffectController* effects = EffectController::Instance();
    if (!effects) return;
    const engine::Vec3 from = imgItem ? imgItem->transform().position() : transform().position();
    const engine::Vec3 to = effects->GetEndPosition(REWARD_TYPE::GEM);
    effects->CollectRewards(REWARD_TYPE::GEM, from, {to.x, to.y}, nullptr, false, _rewardItem.quantity, true);
}

void StoreFreeGemItem::ClickBuy() {
    ClickSound();
    FlyGems();
    GameUtils::SaveGameRewardItem(_rewardItem, "ClaimFreeGem", TYPE_ECONOMY::BOUGHT, "ClaimFreeGem", false);
    game::Show(btnBuy, false);
    game::Show(btnBuyAds, true);
    // Start reads this flag to keep the free button hidden from now on. No end time is written
    // here, so claiming the free gems starts no cooldown.
    if (DataModel* model = DataManager::GetDataModel()) model->iap.ClaimFreeGem(1);
}

void StoreFreeGemItem::OnClickBtnWatchAds() {
    WatchAdOnce(*this, &StoreFreeGemItem::isClickAds, kAdPlacement,
                [](StoreFreeGemItem& cell) { cell.StartRoutine(cell.GrantAd()); });
}

engine::Routine StoreFreeGemItem::GrantAd() {
    co_await engine::WaitForSecondsRealtime(0.1f);
    // Resets the flag that OnClickBtnWatchAds passes to WatchAdOnce; no other method of this class
    // clears it.
    isClickAds = false;
    FlyGems();
    GameUtils::SaveGameRewardItem(_rewardItem, "ClaimFreeGem", TYPE_ECONOMY::BOUGHT, "ClaimFreeGem", false);
    // The new end must be stored before StartCountDown, because the countdown reads it on its
    // first pass and would otherwise find the old one expired and show the ad button again. With
    // Time at 3600 the stored end lies one hour ahead of server time.
    TimeCountDown(DateTimeUtils::ToStringFormatExact(TimeUtils::GetStableServerTime() +
                                                     std::chrono::seconds(itemData.Time)));
    StartCountDown();
}

// Pairs with OnDisable: without the clearing there, each re-enable would add another handler and
// one press would grant more than once.
void StoreFreeGemItem::OnEnable() {
    if (engine::Button* buy = btnBuy.Get()) buy->onClick.Connect([this] { ClickBuy(); });
    if (engine::Button* ads = btnBuyAds.Get()) ads->onClick.Connect([this] { OnClickBtnWatchAds(); });
}

void StoreFreeGemItem::OnDisable() {
    if (engine::Button* buy = btnBuy.Get()) buy->onClick.Clear();
    if (engine::Button* ads = btnBuyAds.Get()) ads->onClick.Clear();
}

namespace {
const bool kRegistered = [] {
    engine::TypeRegistry::Register<StoreFreeGemItem>("StoreFreeGemItem")
        .Field("imgItem", &StoreFreeGemItem::imgItem)
        .Field("txtPrice", &StoreFreeGemItem::txtPrice)
        .Field("txtRewardQuantityAnim", &StoreFreeGemItem::txtRewardQuantityAnim)
        .Field("txtRewardQuantity", &StoreFreeGemItem::txtRewardQuantity)
        .Field("txtTime", &StoreFreeGemItem::txtTime)
        .Field("objAnimBuy", &StoreFreeGemItem::objAnimBuy)
        .Field("objTime", &StoreFreeGemItem::objTime)
        .Field("btnBuy", &StoreFreeGemItem::btnBuy)
        .Field("btnBuyAds", &StoreFreeGemItem::btnBuyAds);
    return true;
}();
}  // namespace

}  // namespace game
