#pragma once
// The speed-up pack's rules: a pack of season points sold in the last hours of a season (the season's
// UnlockBonusPoint seconds), any number of times; its row is the first of the spend tier's BonusPass
// list, read at each call. Static, no state of its own; the game clock; main thread.
#include <functional>
#include <string>

#include "game/store/StoreItemData.h"

namespace game {

class SpeedUpPackManager {
public:
    static constexpr const char* kPopupName = "SpeedUpPack";
    static constexpr const char* kSource = "SpeedUpPack";
    static constexpr const char* kDetail = "Buy_SpeedUpPack";

    // The pack's row; an empty row when the catalogue has none.
    static StoreItemData data();
    // The season's end, in the stored time format.
    static std::string Time();
    // The season pass popup's speed-up button may show.
    static bool CanShowButton();
    static bool CanAutoShowPopup() { return false; }
    // Seconds left in the season; -1 without an end time that parses.
    static int GetTimeCountDown();
    // Delivers a bought pack: the points, the reward popup (whose hiding runs onHideCallBack once) and
    // the purchase counters. `location` is not read.
    static void SetPurchased(const std::string& location, std::function<void()> onHideCallBack);
};

}  // namespace game
