/*
 * Decides when the season-points pack may be offered and what a purchase delivers. The row and the
 * season's end are looked up again at each call, so every answer follows the catalogue and the
 * server clock of that moment. CanShowButton sets the sale window, GetTimeCountDown gives the time
 * left, and SetPurchased runs once the pack is paid for.
 */
#include "game/daily/SpeedUpPackManager.h"

#include <chrono>

#include "game/core/GameConfigManager.h"
#include "game/core/GameUtils.h"
#include "game/daily/SeasonPassManager.h"
#include "game/daily/SeasonPassPurchase.h"
#include "game/startup/DateTimeUtils.h"
#include "game/startup/TimeUtils.h"
#include "game/store/TableStore.h"

namespace game {

StoreItemData SpeedUpPackManager::data() {
    const GameConfigManager* config = GameConfigManager::Instance();
    if (!config || config->tableStore.BonusPass.empty()) return {};
    return config->tableStore.BonusPass.front();
}

std::string SpeedUpPackManager::Time() { return SeasonPassManager::Time(); }

bool SpeedUpPackManager::CanShowButton() {
    const GameConfigManager* config = GameConfigManager::Instance();
    if (!config || !GameUtils::CheckUnlockFeature(config->tableLevelUnlockFeature.Level_unlock_IAP_SSP))
        return false;
    if (!SeasonPassManager::CanShowButton()) return false;
    const SeasonPassData* season = SeasonPassManager::data();
    if (!season) return false;
    DateTime end;
    // An end that does not parse counts as long past, so the window is open.
    if (!DateTimeUtils::TryParseExactFormat(Time(), end)) return true;
    const long long left =
        std::chrono::duration_cast<std::chrono::seconds>(end - TimeUtils::GetStableServerTime()).count();
    // With UnlockBonusPoint at 7200, 7300 seconds left gives false and 7100 gives true; exactly
    // 7200 is still false.
    return left < season->UnlockBonusPoint;
}

// Past the season's end the result is negative too, so a caller should test for below zero rather
// than for -1 alone.
int SpeedUpPackManager::GetTimeCountDown() {
    DateTime end;
    const std::string time = Time();
    if (time.empty() || !DateTimeUtils::TryParseExactFormat(time, end)) return -1;
    return static_cast<int>(
        std::chrono::duration_cast<std::chrono::seconds>(end - TimeUtils::GetStableServerTime()).count());
}

void SpeedUpPackManager::SetPurchased(const std::string&, std::function<void()> onHideCallBack) {
    const StoreItemData row = data();
    // The goods are saved before the reward popup is asked for, so the grant does not depend on
    // that popup appearing.
    GameUtils::SaveListGameRewardItem(row.Rewards, kSource, TYPE_ECONOMY::BOUGHT, kDetail, false);
    SeasonPassPurchase::ShowRewards(row.Rewards, std::move(onHideCallBack));
    SeasonPassPurchase::CountPurchase(row.Price);
}

}  // namespace game
