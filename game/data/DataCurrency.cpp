/*
 * Changes the wallet's balances: each change reads the stored value, writes the new one and, where
 * asked, raises the currency event afterwards, so listeners find the new balance. Gem, booster and
 * timed-boost changes then go to analytics; heart changes do not. Boosters and timed boosts are
 * driven by two constant tables that map an enum value to a storage key, and a type missing from
 * its table writes nothing. Timed boosts hold an end time as text, not a count, so adding to one
 * means parsing, extending and formatting that time again.
 */
#include "game/data/DataCurrency.h"

#include <algorithm>
#include <array>
#include <utility>

#include "game/core/ConnectDB.h"
#include "game/daily/DataSSPTask.h"
#include "game/data/DataManager.h"
#include "game/data/DataManagerEvent.h"
#include "game/data/DataUtils.h"
#include "game/map/HeartController.h"
#include "game/services/ByteBrewTracking.h"
#include "game/services/MyFirebaseTracking.h"
#include "game/startup/DateTimeUtils.h"
#include "game/startup/TimeUtils.h"

namespace game {
namespace {

// One booster's storage key, starting-count row and event type. The position in kBoosters is the
// BOOST_TYPE value, so entries must keep the enum's order: type 0 gives "Boost_Freeze" with table
// row 7.
struct BoosterKey {
    const char* key;
    int tableRow;  // the booster table row whose Unlock is the starting count
    REWARD_TYPE rewardType;
};

// By BOOST_TYPE 0..10.
constexpr std::array<BoosterKey, 11> kBoosters = {{
    {"Boost_Freeze", 7, REWARD_TYPE::FREEZE},
    {"Boost_Rocket", 6, REWARD_TYPE::ROCKET},
    {"Boost_RobotService", 8, REWARD_TYPE::ROBOTSERVICE},
    {"Boost_SuperMachine", 10, REWARD_TYPE::SUPERMACHINE},
    {"Boost_DoubleRevenue", 9, REWARD_TYPE::DOUBLEREVENUE},
    {"Boost_CleanMachine", 12, REWARD_TYPE::CLEANMACHINE},
    {"Boost_DoctorSkill", 11, REWARD_TYPE::DOCTORSKILL},
    {"Boost_NMT", 1, REWARD_TYPE::NMT},
    {"Boost_NMC", 2, REWARD_TYPE::NMC},
    {"Boost_Patience", 4, REWARD_TYPE::PATIENCE},
    {"Boost_NSC", 3, REWARD_TYPE::NSC},
}};

// Bounds-checked lookup that the other booster methods rely on; null means the type has no entry,
// negative values included.
const BoosterKey* Booster(BOOST_TYPE type) {
    int i = static_cast<int>(type);
    return i >= 0 && i < static_cast<int>(kBoosters.size()) ? &kBoosters[static_cast<std::size_t>(i)]
                                                            : nullptr;
}

// Falls back to NONE, so an event raised for an unknown booster carries NONE.
REWARD_TYPE RewardTypeOf(BOOST_TYPE type) {
    const BoosterKey* b = Booster(type);
    return b ? b->rewardType : REWARD_TYPE::NONE;
}

void TrackEarn(const std::string& sourceType, const std::string& changeType, const std::string& item,
               int value) {
    MyFirebaseTracking::TrackEarnSource(sourceType, changeType, item, value, 0);
}

}  // namespace

// The sum passes through the floor in CurrentGem(int), while both trackers receive the requested
// value.
void DataCurrency::AddGem(int value, TYPE_ECONOMY type, const std::string& changeType,
                          const std::string& detail, bool raiseEvents) {
    CurrentGem(CurrentGem() + value);
    if (raiseEvents) DataManagerEvent::RaiseCurrencyEvents(REWARD_TYPE::GEM);
    TrackEarn(EnumToString(type), changeType, "GEM", value);
    ByteBrewTracking::Instance()->TrackGemChange(changeType, type, detail, value);
}

// Overwrites the balance; the trackers receive the new balance as the value, not the difference
// from the old one.
void DataCurrency::SetGem(int value, TYPE_ECONOMY type, const std::string& changeType,
                          const std::string& detail, bool raiseEvents) {
    CurrentGem(value);
    if (raiseEvents) DataManagerEvent::RaiseCurrencyEvents(REWARD_TYPE::GEM);
    TrackEarn(EnumToString(type), changeType, "GEM", value);
    ByteBrewTracking::Instance()->TrackGemChange(changeType, type, detail, value);
}

// The floor hides an overdraft: with 5 gems, taking 8 leaves 0, and the reports still carry 8.
// Callers therefore test the balance first.
void DataCurrency::MinusGem(int value, const std::string& changeType, const std::string& detail,
                            bool raiseEvents) {
    CurrentGem(CurrentGem() - value);
    if (raiseEvents) DataManagerEvent::RaiseCurrencyEvents(REWARD_TYPE::GEM);
    // Spending also feeds the season pass quests. Without a data model only this step is skipped.
    if (DataModel* model = DataManager::GetDataModel()) model->sspTask.AddQuestScore(6, value);
    MyFirebaseTracking::TrackSpentSource(changeType, detail, "GEM", value, 0);
    // This tracker takes signed changes, so the amount is negated here, unlike in the spending
    // report above.
    ByteBrewTracking::Instance()->TrackGemChange(changeType, TYPE_ECONOMY::SPENT, detail, -value);
}

int DataCurrency::CurrentHeart() {
    // The maximum is asked at every read: it changes with the gold pass.
    return GetInt("player_heart", HeartController::GetMaxHeart());
}

// No cap at the maximum is applied here; only the lower bound of 0 holds.
void DataCurrency::AddHeart(int value, bool raiseEvents) {
    CurrentHeart(CurrentHeart() + value);
    if (raiseEvents) DataManagerEvent::RaiseCurrencyEvents(REWARD_TYPE::HEART);
}

// When nothing is stored the subtraction starts from the maximum: with a maximum of 5, taking 1
// stores 4.
void DataCurrency::MinusHeart(int value, bool raiseEvents) {
    CurrentHeart(CurrentHeart() - value);
    if (raiseEvents) DataManagerEvent::RaiseCurrencyEvents(REWARD_TYPE::HEART);
}

void DataCurrency::SetHeart(int value, bool raiseEvents) {
    CurrentHeart(value);
    if (raiseEvents) DataManagerEvent::RaiseCurrencyEvents(REWARD_TYPE::HEART);
}

// The table row is looked up before the store is read, because its Unlock is the default for a
// count not stored yet.
int DataCurrency::GetBoost(BOOST_TYPE type) {
    const BoosterKey* b = Booster(type);
    if (!b) return 0;
    const BoostItemData* row = ConnectDB::dictBooster.Find(b->tableRow);
    if (!row) {
        // Without the booster table the starting count is unknown: read without storing a default, so
        // the right one is stored once the table is loaded. Logged once per booster.
        static std::array<bool, 11> warned{};
        // The index is in range because Booster() returned an entry; the array's size must follow
        // kBoosters.
        bool& once = warned[static_cast<std::size_t>(type)];
        if (!once) DataUtils::LogException(*this, std::string("booster table has no row for ") + b->key);
        once = true;
        return GetInt(b->key);
    }
    return GetInt(b->key, row->Unlock);
}

void DataCurrency::SetBoostCount(BOOST_TYPE type, int value) {
    if (const BoosterKey* b = Booster(type)) SetInt(b->key, Floor(value));
}

// Adding starts from GetBoost, so the starting count is kept: with Unlock 3 and nothing stored,
// adding 2 stores 5.
void DataCurrency::AddBoost(BOOST_TYPE type, const std::string& changeType, const std::string& detail,
                            TYPE_ECONOMY typeEconomy, int value, bool raiseEvents) {
    if (Booster(type)) SetBoostCount(type, GetBoost(type) + value);
    if (raiseEvents) DataManagerEvent::RaiseCurrencyEvents(RewardTypeOf(type));
    TrackEarn(EnumToString(typeEconomy), changeType, EnumToString(type), value);
}

void DataCurrency::MinusBoost(BOOST_TYPE type, const std::string& changeType, const std::string& detail,
                              int value, bool raiseEvents) {
    if (Booster(type)) SetBoostCount(type, GetBoost(type) - value);
    if (raiseEvents) DataManagerEvent::RaiseCurrencyEvents(RewardTypeOf(type));
    MyFirebaseTracking::TrackSpentSource(changeType, detail, EnumToString(type), value, 0);
}

// Replaces the count without reading the old one, and reports the source type as "EARN" in every
// case.
void DataCurrency::SetBoost(BOOST_TYPE type, const std::string& changeType, const std::string& detail,
                            int value, bool raiseEvents) {
    SetBoostCount(type, value);
    if (raiseEvents) DataManagerEvent::RaiseCurrencyEvents(RewardTypeOf(type));
    TrackEarn("EARN", changeType, EnumToString(type), value);
}

std::string DataCurrency::GetBoostName(BOOST_TYPE type) {
    return Booster(type) ? EnumToString(type) : std::string();
}

// Goes through GetBoost, so boosters with nothing stored count with their starting value.
int DataCurrency::TotalBoost() {
    int total = 0;
    for (int i = 0; i < static_cast<int>(kBoosters.size()); ++i)
        total += GetBoost(static_cast<BOOST_TYPE>(i));
    return total;
}

namespace {

// The time-limited boosts' keys; any other reward type has the key "".
constexpr std::array<std::pair<REWARD_TYPE, const char*>, 9> kBoostInfiKeys{{
    {REWARD_TYPE::SUPERMACHINE_INFI, "Boost_SuperMachine_Infi"},
    {REWARD_TYPE::DOUBLEREVENUE_INFI, "Boost_DoubleRevenue_Infi"},
    {REWARD_TYPE::CLEANMACHINE_INFI, "Boost_CleanMachine_Infi"},
    {REWARD_TYPE::DOCTORSKILL_INFI, "Boost_DoctorSkill_Infi"},
    {REWARD_TYPE::FREEZE_INFI, "Boost_Freeze_Infi"},
    {REWARD_TYPE::ROCKET_INFI, "Boost_Rocket_Infi"},
    {REWARD_TYPE::ROBOTSERVICE_INFI, "Boost_RobotService_Infi"},
    {REWARD_TYPE::MOVE_SPEED_INFI, "Move_Speed_Infi"},
    {REWARD_TYPE::PATIENT_PATIENCE_INFI, "Patient_Patient_infi"},
}};

// Linear search; a type without a key gives the table's size, 9, which is a valid slot in the
// ten-element boostInfiEnds_.
std::size_t BoostInfiSlot(REWARD_TYPE type) {
    std::size_t i = 0;
    while (i < kBoostInfiKeys.size() && kBoostInfiKeys[i].first != type) ++i;
    return i;
}

const char* BoostInfiName(std::size_t slot) {
    return slot < kBoostInfiKeys.size() ? kBoostInfiKeys[slot].second : "";
}

}  // namespace

std::string DataCurrency::BoostInfiKey(REWARD_TYPE type) { return BoostInfiName(BoostInfiSlot(type)); }

// Each timed boost has its own kept text, so asking for one does not displace another; types
// without a key share the last slot.
const std::string& DataCurrency::BoostInfiEnd(REWARD_TYPE type) {
    const std::size_t slot = BoostInfiSlot(type);
    return KeptString(boostInfiEnds_[slot], BoostInfiName(slot));
}

// Extends a running boost and restarts an expired one: with 100 seconds left, adding 300 ends it
// 400 seconds from now; if it has ended, 300 from now.
void DataCurrency::AddBoostInfi(REWARD_TYPE type, const std::string& changeType, const std::string& detail,
                                TYPE_ECONOMY typeEconomy, int value, bool raiseEvents) {
    const std::string key = BoostInfiKey(type);
    if (!key.empty()) {
        const std::string text = GetString(key, "");
        const DateTime now = TimeUtils::GetStableServerTime();
        DateTime base = now;
        bool usable = true;
        if (!text.empty()) {
            DateTime end;
            // A stored text that does not parse is left untouched rather than overwritten; the
            // earning is still reported.
            usable = DateTimeUtils::TryParseExactFormat(text, end);
            if (usable) base = std::max(end, now);
        }
        if (usable) SetString(key, DateTimeUtils::ToStringFormatExact(base + std::chrono::seconds(value)));
    }
    TrackEarn(EnumToString(typeEconomy), changeType, EnumToString(type), value);
}

// Counts from the current server time and discards any time left: with 100 seconds remaining,
// setting 300 ends it 300 seconds from now.
void DataCurrency::SetBoostInfi(REWARD_TYPE type, const std::string& changeType, const std::string& detail,
                                int value, bool raiseEvents) {
    const std::string key = BoostInfiKey(type);
    if (!key.empty()) {
        DateTime end = TimeUtils::GetStableServerTime() + std::chrono::seconds(value);
        SetString(key, DateTimeUtils::ToStringFormatExact(end));
    }
    TrackEarn("EARN", changeType, EnumToString(type), value);
}

}  // namespace game
