#pragma once
// The interstitial rules: whether a won level, a lost level, the pause or an endless level may show an
// interstitial, from the screen's row of "AdsInterRemote" for the player's country tier, the level
// and the time since the last interstitial's revenue report (server clock). The endless rule needs
// only the hospital's switch of "EndlessMode_AdsInter" and a minute's gap. A no-ads purchase blocks
// them all. Static state for the app run; main thread only.
#include <optional>

#include "game/core/TableSharedRows.h"
#include "game/startup/DateTimeUtils.h"

namespace game {

class ConfigAdsInter {
public:
    static constexpr int kEndlessGapSeconds = 60;

    static inline std::optional<AdsInterRemote> _adsGamewin;
    static inline std::optional<AdsInterRemote> _adsGamelose;
    static inline std::optional<AdsInterRemote> _adsGamepause;
    static inline int StateAdsEndLessMode = 0;
    static inline int LevelfrequencyEndLessMode = 0;
    // The country tier, fixed at the first check of the run; -1 before it.
    static inline int isCheckCountry = -1;
    // Server time of the last interstitial revenue report; the earliest time at start, so the first
    // interstitial of a run never waits.
    static inline DateTime dtBeginShowAds = DateTimeUtils::MinValue();
    // Tests of the screens: every screen rule allows an interstitial.
    static inline bool allowForTest = false;

    static bool CheckShowAdsInterGamewin(int level) { return CheckScreen(_adsGamewin, level); }
    static bool CheckShowAdsInterGamelose(int level) { return CheckScreen(_adsGamelose, level); }
    static bool CheckShowAdsInterGamepause(int level) { return CheckScreen(_adsGamepause, level); }
    static bool CheckShowAdsInterGameEndLess();
    // True (blocked) while fewer than `seconds` have passed since the last interstitial.
    static bool CheckTimeAdsGame(double seconds);
    static void SetTimeShowAds();
    // Back to the state of a new app run.
    static void ResetRun();

private:
    static bool CheckScreen(const std::optional<AdsInterRemote>& row, int level);
};

}  // namespace game
