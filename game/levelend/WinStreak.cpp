/*
 * Moves the streak and its coin bonus in the currency store when a level ends. A win raises the
 * count and, from 3 on, the bonus; a loss sets both back to zero along with the two claim flags.
 * Levels that do not count leave the store untouched.
 */
#include "game/levelend/WinStreak.h"

#include <cmath>

#include "game/core/GameConfigManager.h"
#include "game/core/GameSetting.h"
#include "game/core/GameUtils.h"
#include "game/data/DataManager.h"

namespace game {

bool WinStreak::Counts() {
    return !GameUtils::IsMinigameEndless() && !GameUtils::IsEventEmergencyRush() &&
           GameSetting::CanShowButtonWinStreak();
}

std::optional<int> WinStreak::ApplyWin() {
    DataModel* model = DataManager::GetDataModel();
    if (!model || !Counts()) return std::nullopt;
    DataCurrency& currency = model->currency;
    const int n = currency.WinStreak() + 1;
    currency.WinStreak(n);
    if (n < 3) {
        currency.Streakreward(0);
        return n;
    }
    // Both flags go up from 0 only, so a later win does not overwrite a value such as the 2 that
    // the announcement popup writes.
    if (currency.ClaimWinStreakLv3() == 0) currency.ClaimWinStreakLv3(1);
    if (currency.IsCheckClaimWinStreakReward() == 0) currency.IsCheckClaimWinStreakReward(1);
    const GameConfigManager* config = GameConfigManager::Instance();
    // Without a configuration both numbers are 0, so the bonus stays as it is. With ceiling 10 and
    // step 4 it runs 4, 8, 12 and then stops.
    const float ceiling = config ? static_cast<float>(config->tableGameConfig.ControlMaxStreakreward) : 0.f;
    const float step = config ? static_cast<float>(config->tableGameConfig.ControlPlusStreakreward) : 0.f;
    // Raised while below the ceiling, unclamped: the last step may pass it.
    if (currency.Streakreward() < ceiling) currency.Streakreward(currency.Streakreward() + step);
    return n;
}

std::optional<std::pair<int, int>> WinStreak::ApplyLoss() {
    DataModel* model = DataManager::GetDataModel();
    if (!model || !Counts()) return std::nullopt;
    DataCurrency& currency = model->currency;
    const int s = currency.WinStreak();
    // Worked out from s before the reset below: a streak of 5 gives 4 and 5, a streak of 0 or 1
    // gives 1 and 2.
    const std::pair<int, int> lost = s > 1 ? std::pair{s - 1, s} : std::pair{1, 2};
    currency.WinStreak(0);
    currency.Streakreward(0);
    currency.ClaimWinStreakLv3(0);
    currency.IsCheckClaimWinStreakReward(0);
    return lost;
}

float WinStreak::Bonus() {
    DataModel* model = DataManager::GetDataModel();
    return model ? model->currency.Streakreward() : 0.f;
}

int WinStreak::WithBonus(int coins, float bonus) {
    const float c = static_cast<float>(coins);
    // The fraction is dropped: 250 coins at 15 percent make 287.5, paid as 287.
    return static_cast<int>(std::trunc(bonus / 100.f * c + c));
}

}  // namespace game
