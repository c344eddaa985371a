#pragma once
// The interstitial rules: the rows of "AdsInterRemote" for the level win, loss and pause, and the
// endless-mode switch and frequency of the current hospital ("EndlessMode_AdsInter"). Least form: the
// static settings the table loaders write, and ad decisions that allow no ad until the platform
// services come.
#include <optional>

#include "game/core/TableSharedRows.h"

namespace game {

class ConfigAdsInter {
public:
    static inline std::optional<AdsInterRemote> _adsGamewin;
    static inline std::optional<AdsInterRemote> _adsGamelose;
    static inline std::optional<AdsInterRemote> _adsGamepause;
    static inline int StateAdsEndLessMode = 0;
    static inline int LevelfrequencyEndLessMode = 0;

    // False unless a test allows them: no interstitial rule runs yet.
    static inline bool allowForTest = false;
    static bool CheckShowAdsInterGamepause(int level) { return false; }
    static bool CheckShowAdsInterGamewin(int level) { return allowForTest; }
    static bool CheckShowAdsInterGameEndLess() { return false; }
    static bool CheckShowAdsInterGamelose(int level) { return false; }
};

}  // namespace game
