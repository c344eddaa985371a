/*
 * Keeps the gem count, the countdown and the purchased flag of the piggy bank and derives from
 * them what may be shown or bought. AddGem fills the bank, arms the countdown and raises autoShow,
 * which CanAutoShowPopup later uses up. SetPurchased pays out the count and sets the purchased
 * flag, which hides the bank until ResetDataPurchased empties and reopens it. ResetData instead
 * empties a bank that was left unbought. Most entry points ask Usable first, since the other
 * values mean nothing without valid thresholds.
 */
#include "game/offers/PiggyBankManager.h"

#include <chrono>

#include "game/core/GameConfigManager.h"
#include "game/core/GameSetting.h"
#include "game/core/GameUtils.h"
#include "game/data/DataManager.h"
#include "game/data/DataUtils.h"
#include "game/map/MapButtonController.h"
#include "game/offers/OfferKeys.h"
#include "game/offers/OfferRow.h"
#include "game/offers/OfferTime.h"
#include "game/popups/UIController.h"
#include "game/startup/DateTimeUtils.h"
#include "game/startup/TimeUtils.h"
#include "game/store/IAPRewardController.h"
#include "game/upgrade/GameData.h"

namespace game {

PiggyBankData PiggyBankManager::data() {
    const GameConfigManager* config = GameConfigManager::Instance();
    return config ? config->tablePiggyBank.data : PiggyBankData{};
}

// Equal thresholds are accepted: the bank then becomes buyable and full at the same count.
bool PiggyBankManager::Usable() {
    const PiggyBankData row = data();
    if (row.Rank1 > 0 && row.Rank2 >= row.Rank1) return true;
    OfferRows::LogOnce("the piggy bank has no usable \"PiggyBank\" row \"1\": it stays hidden");
    return false;
}

// Free is passed as the fallback, so a bank with no stored count starts from that number.
int PiggyBankManager::Gem() { return OfferKeys::Get(kGemKey, data().Free); }

void PiggyBankManager::Gem(int value) { OfferKeys::Set(kGemKey, value); }

std::string PiggyBankManager::Time() { return OfferTime::Get(kTimeKey); }

void PiggyBankManager::Time(const std::string& seconds) { OfferTime::Set(kTimeKey, seconds); }

int PiggyBankManager::ResetTimePiggy() { return DataUtils::GetInt(kResetTimeKey, 0); }

void PiggyBankManager::ResetTimePiggy(int value) { DataUtils::SetInt(kResetTimeKey, value); }

// There are only two ranks, split at Rank1; a full bank is still rank 2.
int PiggyBankManager::GetRank() { return Gem() < data().Rank1 ? 1 : 2; }

int PiggyBankManager::GetMaxGem() { return data().Rank2; }

bool PiggyBankManager::CanBuyPiggyBank() { return Usable() && Gem() >= data().Rank1; }

bool PiggyBankManager::IsFull() {
    // Before the screens showed a count (a fresh run) the stored count tells.
    return (GemCurrent < 0 ? Gem() : GemCurrent) >= data().Rank2;
}

bool PiggyBankManager::IsUnlock() {
    return OfferKeys::Unlocked(&TableLevelUnlockFeature::Level_unlock_Piggy);
}

// The rank before the win selects the base amount, and the product is cut to a whole number: a
// factor of 1.5 on a base of 5 adds 7.
int PiggyBankManager::GetAddGem() {
    const PiggyBankData row = data();
    const int difficulty = GameSetting::DifficultLevel();
    const float factor = difficulty == 3 ? row.SuperHard : difficulty == 2 ? row.Hard : row.Regular;
    const int base = GetRank() == 1 ? row.GemLevel1 : row.GemLevel2;
    return static_cast<int>(factor * static_cast<float>(base));
}

// With thresholds 300 and 600, 290 plus 20 gives 310 and arms Time1, unless a countdown is already
// stored or piggyRemote is not 1. 590 plus 20 is cut to 600 and arms Time2, replacing any
// countdown in progress.
void PiggyBankManager::AddGem() {
    if (!Usable()) return;
    const PiggyBankData row = data();
    const int oldRank = GetRank();
    int gems = Gem() + GetAddGem();
    if (gems >= row.Rank2) {
        autoShow = true;
        Time(std::to_string(row.Time2));
        gems = row.Rank2;
    } else if (gems >= row.Rank1 && Time().empty() && GameSetting::piggyRemote == 1) {
        Time(std::to_string(row.Time1));
        autoShow = true;
    }
    Gem(gems);
    // GetRank reads the stored count, so this has to follow the store above. It asks for the popup
    // on crossing Rank1 even when no countdown was armed.
    if (GetRank() > oldRank) autoShow = true;
}

bool PiggyBankManager::CanShowButtonGamewin() {
    if (!Usable() || !IsUnlockGameWin() || OfferKeys::Get(kPurchasedKey) == 1) return false;
    const std::optional<double> left = OfferTime::Remaining(kTimeKey);
    // No countdown counts as open; one that has run out hides the bank.
    return !left || *left > 0;
}

// This check also writes. Below Rank1 it drops the countdown, and at or above it the device-local
// flag, while still 0, makes it arm a new countdown once, even over a stored one.
bool PiggyBankManager::CanShowButton() {
    if (!Usable()) return false;
    const PiggyBankData row = data();
    const int gems = Gem();
    if (gems < row.Rank1) {
        OfferTime::Clear(kTimeKey);
    } else if (ResetTimePiggy() == 0) {
        Time(std::to_string(gems < row.Rank2 ? row.Time1 : row.Time2));
        ResetTimePiggy(1);
    }
    return CanShowButtonGamewin();
}

bool PiggyBankManager::CanAutoShowPopup() {
    // These checks come before the request is taken, so a request made while the bank is locked
    // stays pending.
    if (!Usable() || !IsUnlock() || OfferKeys::Get(kPurchasedKey) == 1) return false;
    const bool asked = autoShow;
    autoShow = false;
    return asked;
}

bool PiggyBankManager::CanAutoShowPopupLevelUnlock() {
    const GameConfigManager* config = GameConfigManager::Instance();
    if (!Usable() || !config || ischeckshowlvUnlock ||
        GameData::OnGetLevel() != config->tableLevelUnlockFeature.Level_unlock_Piggy)
        return false;
    ischeckshowlvUnlock = true;
    return true;
}

int PiggyBankManager::GetTimeCountDown() { return OfferTime::CountDown(kTimeKey); }

int PiggyBankManager::GetCountDown() {
    const int left = GetTimeCountDown();
    return left > 0 ? left : 0;
}

void PiggyBankManager::ResetData() {
    if (GameSetting::piggyRemote == 0 || !DataManager::GetDataModel()) return;
    DateTime end = DateTimeUtils::MinValue();  // unset or unreadable: the earliest date
    DateTimeUtils::TryParseExactFormat(Time(), end);
    const auto today = std::chrono::floor<std::chrono::days>(TimeUtils::GetStableServerTime());
    const DateTime dayEnd = DateTime(today) + std::chrono::days(1) - std::chrono::seconds(1);
    // Measured from the countdown's end to 23:59:59 today. An end at noon on the 10th gives about
    // 2.5 days on the 12th, which keeps the gems, and about 3.5 on the 13th, which clears them.
    const double days = std::chrono::duration<double, std::ratio<86400>>(dayEnd - end).count();
    if (days >= 3 && OfferKeys::Get(kPurchasedKey) == 0) {
        OfferTime::Clear(kTimeKey);
        Gem(0);
    }
}

void PiggyBankManager::ResetDataPurchased() {
    if (GameSetting::piggyRemote == 0) return;
    OfferTime::Clear(kTimeKey);
    Gem(0);
    OfferKeys::Set(kPurchasedKey, 0);
}

void PiggyBankManager::SetPurchased(std::function<void()> onHideCallBack) {
    if (!Usable()) return;
    const int gems = Gem();
    const std::vector<GameRewardItem> rewards{
        GameRewardItem::CreateNew(static_cast<int>(REWARD_TYPE::GEM), gems, 0)};
    // The grant pushes the stores; the reward popup hands on to the first-purchase bonus, then the caller.
    OfferPurchase::Grant(rewards, rewards, data().Price, kNames.source, kNames.detail, kNames.firstPurchase,
                         std::move(onHideCallBack));
    // The count itself is not cleared here; the flag alone keeps the bank from being offered until
    // ResetDataPurchased.
    OfferKeys::Set(kPurchasedKey, 1);
    if (OfferPurchase::MapButtonsShown()) MapButtonController::Instance()->CheckShowBtnPiggyBank();
}

void PiggyBankManager::ResetRunState() {
    autoShow = false;
    // A count of -1 makes IsFull use the stored one.
    GemCurrent = -1;
    ischeckshowlvUnlock = false;
    CheckAddScore = false;
    AddGemShow = 0;
}

}  // namespace game
