/*
 * Applies the date window, the automatic openings and the purchase rules to whichever
 * `HolidayOffer` the caller passes. `CanShowButton` is the gate: it copies the row's end into the
 * store, and the countdown then reads that stored copy. `CanAutoShowPopup` goes through the gate
 * first and uses up the mark or counter that let it open. A purchase marks the offer before the
 * grant adds to the spend.
 */
#include "game/offers/HolidayOffer.h"

#include <chrono>
#include <cmath>

#include "game/core/GameConfigManager.h"
#include "game/core/GameSetting.h"
#include "game/data/DataManager.h"
#include "game/map/MapButtonController.h"
#include "game/offers/OfferKeys.h"
#include "game/offers/OfferRow.h"
#include "game/services/CheatQA.h"
#include "game/startup/APIServerManager.h"
#include "game/startup/TimeUtils.h"

namespace game {
namespace {

constexpr const char* kSwitchOff = "";

// Whole seconds from now to a window date, or -1 for a date that does not parse.
int SecondsTo(const std::string& text) {
    DateTime at;
    if (text.empty() || !DateTimeUtils::TryParseExactFormatMM(text, at)) return -1;
    // Truncation goes toward zero: 0.9 s either side of now gives 0, and 1.5 s ago gives -1, the
    // same value as an unreadable date.
    return static_cast<int>(std::trunc(std::chrono::duration<double>(at - HolidayRules::Now()).count()));
}

}  // namespace

const OfferHolidayItemData* HolidayRules::Row(const HolidayOffer& offer) {
    const GameConfigManager* config = GameConfigManager::Instance();
    if (!config) return nullptr;
    const auto& rows = config->tableOfferHoliday.datas;
    if (offer.row < rows.size()) return &rows[offer.row];
    // The log counts rows from 1, so position 0 is reported as row 1.
    OfferRows::LogOnce(std::string(TableOfferHoliday::TABLE_NAME) + " has no row " +
                       std::to_string(offer.row + 1) + ": " + offer.names.tracking + " stays closed");
    return nullptr;
}

DateTime HolidayRules::Now() {
    const CheatQA* qa = CheatQA::Instance();
    return qa && qa->isDebugAndroid ? TimeUtils::GetStableLocalTime() : TimeUtils::GetStableServerTime();
}

int HolidayRules::GetTimeStart(const HolidayOffer& offer) {
    const OfferHolidayItemData* row = Row(offer);
    // The switch turned off or a missing row also gives -1, which reads as already started, so
    // `CanShowButton` rules both out before it asks.
    if (GameSetting::Open_Holiday != 1 || !row) return -1;
    return SecondsTo(row->Time_Start);
}

int HolidayRules::GetTimeCountDown(const HolidayOffer& offer) {
    if (GameSetting::Open_Holiday != 1) return -1;
    return SecondsTo(OfferTime::Get(offer.endKey));
}

void HolidayRules::CopyEnd(const HolidayOffer& offer) {
    const OfferHolidayItemData* row = Row(offer);
    DataModel* model = DataManager::GetDataModel();
    if (row && model) model->iap.SetString(offer.endKey, row->Time_End);
}

bool HolidayRules::CanShowButton(const HolidayOffer& offer) {
    if (GameSetting::Open_Holiday != 1 || !Row(offer)) return false;
    // Must come before the countdown below, which reads the end key and not the row; a changed
    // `Time_End` takes effect here.
    CopyEnd(offer);
    // A start that does not parse (-1) counts as passed; one under a second ago (0) does not yet.
    return GetTimeStart(offer) < 0 && GetTimeCountDown(offer) > 0 && OfferKeys::Get(offer.boughtKey) == 0;
}

bool HolidayRules::CanAutoShowPopup(const HolidayOffer& offer) {
    if (!CanShowButton(offer)) return false;
    const OfferHolidayItemData& row = *Row(offer);
    if (OfferKeys::Get(offer.firstShowKey) == 0) {
        OfferKeys::Set(offer.firstShowKey, 1);
        OfferKeys::Set(offer.secondMark, 1);
        return true;
    }
    // With `WinShow` 3, two wins give false and the third opens the popup and restarts the count.
    // If losses are due as well, their counter stays and can open it on the next call.
    if (offer.win() >= static_cast<float>(row.WinShow)) {
        offer.setWin(0);
        return true;
    }
    if (offer.lose() >= static_cast<float>(row.LoseShow)) {
        offer.setLose(0);
        return true;
    }
    return false;
}

void HolidayRules::SetPurchased(const HolidayOffer& offer, const StoreItemData& data,
                                std::function<void()> onHideCallBack) {
    const OfferHolidayItemData* row = Row(offer);
    std::vector<GameRewardItem> rewards = OfferPurchase::Copy(data.Rewards);
    // The reward popup leads with the removal of ads, so the grant gives it too.
    if (row && row->Noads == 1)
        rewards.insert(rewards.begin(),
                       GameRewardItem::CreateNew(static_cast<int>(REWARD_TYPE::NO_ADS), 1, 0));
    // Saved before the price counts: a first purchase ever does not close the offer.
    SaveData(offer);
    OfferPurchase::Grant(rewards, rewards, data.Price, offer.names.source, offer.names.detail, kSwitchOff,
                         std::move(onHideCallBack));
}

void HolidayRules::SaveData(const HolidayOffer& offer) {
    const OfferHolidayItemData* row = Row(offer);
    // The first purchase ever finds the spend at 0 and leaves the offer open; a later one finds it
    // non-zero and closes the offer if `BuyInTime` is 0.
    if (row && row->BuyInTime == 0 && GameSetting::TotalBuyIAP() != 0) OfferKeys::Set(offer.boughtKey, 1);
    if (OfferPurchase::MapButtonsShown()) (MapButtonController::Instance()->*offer.refreshButton)();
    if (APIServerManager* server = APIServerManager::Instance()) server->DOPushData();
}

const StoreItemData* HolidayRules::Pack(std::vector<StoreItemData> TableStore::*list, const char* name,
                                        size_t withoutSpend, size_t withSpend) {
    // The spend is read at each call, so the same request can return another pack after the first
    // purchase.
    return OfferRows::Find(list, name, GameSetting::TotalBuyIAP() == 0 ? withoutSpend : withSpend);
}

}  // namespace game
