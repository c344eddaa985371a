/*
 * Screen checks run through CheckScreen in a fixed order: test flag, purchase, country tier,
 * remote row, level, time gap, level rhythm. The endless check uses only the purchase, its own
 * switch and the gap. Both measure the gap from dtBeginShowAds, which SetTimeShowAds stamps.
 */
#include "game/services/ConfigAdsInter.h"

#include <chrono>

#include "game/core/GameSetting.h"
#include "game/data/DataManager.h"
#include "game/startup/DataLoginUtils.h"
#include "game/startup/TimeUtils.h"

namespace game {
namespace {

bool NoAds() {
    DataModel* model = DataManager::GetDataModel();
    return model && model->iap.GetInt("No_ads", 0) == 1;
}

struct TierFields {
    int show, unlock, frequency, delay;
};

std::optional<TierFields> Fields(const AdsInterRemote& r, int tier) {
    switch (tier) {
        case 0:
            return TierFields{r.ShowEveryT0, r.LevelUnlockT0, r.FrequencyT0, r.TimeDelayT0};
        case 1:
            return TierFields{r.ShowEveryT1, r.LevelUnlockT1, r.FrequencyT1, r.TimeDelayT1};
        case 2:
            return TierFields{r.ShowEveryT2, r.LevelUnlockT2, r.FrequencyT2, r.TimeDelayT2};
        case 3:
            return TierFields{r.ShowEveryWW, r.LevelUnlockWW, r.FrequencyWW, r.TimeDelayWW};
    }
    return std::nullopt;
}

}  // namespace

bool ConfigAdsInter::CheckTimeAdsGame(double seconds) {
    const auto since = TimeUtils::GetStableServerTime() - dtBeginShowAds;
    return std::chrono::duration<double>(since).count() < seconds;
}

void ConfigAdsInter::SetTimeShowAds() { dtBeginShowAds = TimeUtils::GetStableServerTime(); }

void ConfigAdsInter::ResetRun() {
    isCheckCountry = -1;
    dtBeginShowAds = DateTimeUtils::MinValue();
}

bool ConfigAdsInter::CheckScreen(const std::optional<AdsInterRemote>& row, int level) {
    if (allowForTest) return true;
    if (NoAds()) return false;
    // The tier is settled before the row is looked at, so even a screen without a row fixes it for
    // the run.
    if (isCheckCountry < 0) isCheckCountry = GameSetting::CheckCountry(DataLoginUtils::PlayerCountryCode());
    if (!row) return false;
    const std::optional<TierFields> f = Fields(*row, isCheckCountry);
    if (!f) return true;
    if (f->show == 0 || level < f->unlock) return false;
    if (CheckTimeAdsGame(f->delay)) return false;
    // Zero must leave here, before it could become the divisor below.
    if (f->frequency == 0) return level == f->unlock;
    if (f->frequency == -1) return true;
    // The level is at least the unlock level here, so the difference is not negative. With unlock
    // 10 and frequency 3, levels 10, 13 and 16 pass, while 11 leaves 1 and fails.
    return (level - f->unlock) % f->frequency == 0;
}

bool ConfigAdsInter::CheckShowAdsInterGameEndLess() {
    if (NoAds() || StateAdsEndLessMode == 0) return false;
    return !CheckTimeAdsGame(kEndlessGapSeconds);
}

}  // namespace game
