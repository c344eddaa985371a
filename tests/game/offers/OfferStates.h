#pragma once
// Puts the timed offers in the states their rules read, the way the game stores them: open feature
// gates, catalogue rows, end times on the game clock and bought marks. For tests of the screens that
// show offers (map buttons, store cards) as well as the offers' own.
#include <string>
#include <vector>

#include "game/core/GameConfigManager.h"
#include "game/core/GameSetting.h"
#include "game/offers/GreatDealsManager.h"
#include "game/offers/OfferKeys.h"
#include "game/offers/OfferTime.h"
#include "game/offers/TableOfferHoliday.h"
#include "game/offers/TablePickOneOffer.h"
#include "game/startup/DateTimeUtils.h"
#include "game/startup/TimeUtils.h"
#include "game/store/StoreItemData.h"

namespace offertest {

inline game::GameConfigManager& Config() { return *game::GameConfigManager::Instance(); }

// Every timed offer's unlock level is 0, and hospital 1's starter pack no longer waits for great deals
// (the special offer still does: once it may run, it arms itself at its first question).
inline void OpenGates() {
    auto& unlock = Config().tableLevelUnlockFeature;
    unlock.Level_unlock_Starting = unlock.Level_unlock_NewBegin = unlock.Level_unlock_SpecialOffer = 0;
    unlock.Level_unlock_DontGiveUp = unlock.Level_unlock_NeverGiveUp = 0;
    game::OfferKeys::Set("GreatDeals_purchased_2", 1);
}

// The offer's period ends `seconds` from now.
inline void EndIn(const char* timeKey, int seconds) {
    game::OfferTime::Set(timeKey, std::to_string(seconds));
}

// An offer runs for `seconds` more, or (running false) is closed by its bought mark.
inline void Running(const char* timeKey, const char* boughtKey, bool running, int seconds = 3600) {
    OpenGates();
    if (running)
        EndIn(timeKey, seconds);
    else
        game::OfferKeys::Set(boughtKey, 1);
}
inline void StarterPack(bool running, int seconds = 3600) {
    Running("StarterPack_time", "StarterPack_purchased", running, seconds);
}
inline void NewBeginning(bool running, int seconds = 3600) {
    Running("NewBeginning_time", "NewBeginning_purchased", running, seconds);
}
inline void SpecialOffer(bool running, int seconds = 3600) {
    game::OfferKeys::Set("GreatDeals_purchased_3", 1);
    Running("SpecialOffer_time", "SpecialOffer_purchased", running, seconds);
}
// The don't-give-up button only reads its period.
inline void DontGiveUp(bool running, int seconds = 3600) {
    OpenGates();
    if (running)
        EndIn("DontGiveUp_time", seconds);
    else
        game::OfferTime::Clear("DontGiveUp_time");
}

// Great deals unlocked on a three-tier table (layout 0, packs 1 to 3, every pack at `sale`), at the tier
// of a player who bought none of its tiers, running `seconds` more (0: its period has just ended). Call it
// after the helpers above, which mark great-deals tiers bought.
inline void GreatDeals(int sale, int seconds = 3600) {
    auto& config = Config();
    config.tableLevelUnlockFeature.Level_unlock_GreatDeal = 0;
    config.tableGreatDealsABTest.datas.clear();
    config.tableStore.GreatDeals.clear();
    for (int tier = 1; tier <= 3; ++tier) {
        config.tableGreatDealsABTest.datas.push_back({"Tier" + std::to_string(tier), 0, tier, 1, 2, 3, tier});
        game::StoreItemData row;
        row.ID = tier;
        row.Name = "GreatDeals";
        row.Bundle = "hospital.flash0" + std::to_string(tier);
        row.Sale = sale;
        row.Time = 86400;
        row.Price = 1.99f;
        config.tableStore.GreatDeals.push_back(row);
    }
    game::OfferKeys::Set("GreatDeals_purchased", 0);
    game::OfferKeys::Set("GreatDeals_purchased_2", 0);
    game::GreatDealsManager::data();  // stores the tier, as arming the period does
    EndIn("GreatDeals_time", seconds);
}
// The great-deals period has ended: the offer waits for its re-activation.
inline void GreatDealsClosed() { EndIn("GreatDeals_time", -60); }

// The pick-one offer unlocked with four packs and both catalogue rows at `sale`, in a cycle with nothing
// bought, its period running `seconds` more (0: just ended).
inline void PickOne(int sale, int seconds = 3600) {
    auto& config = Config();
    config.tableLevelUnlockFeature.Level_unlock_PickOneOffer = 0;
    config.tableStore.PickOne.clear();
    for (int id = 1; id <= 2; ++id) {
        game::StoreItemData row;
        row.ID = id;
        row.Name = "PickOne";
        row.Bundle = "hospital.pickone0" + std::to_string(id);
        row.Sale = sale;
        row.Price = 9.99f;
        config.tableStore.PickOne.push_back(row);
    }
    auto& packs = config.tableRewardPickOneOffer.datas;
    packs.clear();
    for (int id = 1; id <= 4; ++id) {
        game::ItemPickOneOffer pack;
        pack.ID = id;
        pack.Name = "PickOne" + std::to_string(id);
        pack.Sale = id == 4 ? sale : 0;
        pack.Price = 4.99f;
        pack.BundlePack = "hospital.zone0" + std::to_string(id);
        pack.ListRewardID = {2};
        pack.ListReward = {100 * id};
        pack.Rewards = {game::GameRewardItem::CreateNew(2, 100 * id, 0)};
        packs.push_back(pack);
    }
    for (const char* key : {"BuyPickOne1", "BuyPickOne2", "BuyPickOne3", "BuyPickOneAll"})
        game::OfferKeys::Set(key, 0);
    game::OfferTime::Clear("TimePickOneAgain");
    EndIn("TimePickOne", seconds);
}
// A time in the holiday table's month-first form.
inline std::string MonthFirst(game::DateTime time) {
    const std::string t = game::DateTimeUtils::ToStringFormatExact(time);  // yyyy/MM/dd HH:mm:ss
    return t.substr(5, 5) + "/" + t.substr(0, 4) + t.substr(10);
}

// The holiday offers switched on, row 2's window open for `seconds` more with its store card allowed,
// and `HolidayOffer_2` two rows named as the store card reads them.
inline void CyberMonday(bool open, int seconds = 3600) {
    auto& config = Config();
    game::GameSetting::Open_Holiday = open ? 1 : 0;
    auto& rows = config.tableOfferHoliday.datas;
    rows.resize(2);
    const auto now = game::TimeUtils::GetStableServerTime();
    rows[1].ShowStoreShop = 1;
    rows[1].Time_Start = MonthFirst(now - std::chrono::hours(1));
    rows[1].Time_End = MonthFirst(now + std::chrono::seconds(seconds));
    config.tableStore.HolidayOffer_2.clear();
    for (int id = 1; id <= 2; ++id) {
        game::StoreItemData row;
        row.ID = id;
        row.Name = "CyberMonday";
        row.Bundle = "hospital.holiday0" + std::to_string(4 + id);
        row.Sale = 50;
        row.Price = 19.99f;
        row.Rewards = {game::GameRewardItem::CreateNew(2, 900, 0)};
        config.tableStore.HolidayOffer_2.push_back(row);
    }
    game::OfferKeys::Set("CyberMondayPurchased", 0);
}

// The pick-one period has ended: the offer waits for a daily reset.
inline void PickOneClosed() { EndIn("TimePickOne", -60); }

}  // namespace offertest
