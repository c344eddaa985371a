#pragma once
// The 30-day login calendar's rules and saved position (the "daily_bonus" store): whether a claim is due
// today, whether the map's arrival queue opens the calendar, and the step a claim makes. Static; days are
// measured on the game clock. Main thread only.
#include <vector>

#include "game/daily/TableDailyBonus.h"

namespace game {

class DailyBonusManager {
public:
    static constexpr const char* kLastDay = "last_idx";
    static constexpr const char* kRoundLogin = "RoundLogin";
    static constexpr const char* kNextTime = "next_time";
    static constexpr const char* kKeyDailyBonus = "KeyDailyBonus";
    static constexpr int kDaysPerRound = 30;
    static constexpr int kDaysPerPage = 6;

    static int LastDay();
    static void LastDay(int value);
    static int RoundLogin();
    static void RoundLogin(int value);
    static int KeyDailyBonus();
    static void KeyDailyBonus(int value);

    // True when the end of today is a day or more past the end of the day of the last claim.
    static bool GetTimeDailyBonus();
    static bool CanAutoShowPopup();
    // One claim: the cycle position moves on, the 30th claim starts the next round.
    static void SaveDailyBonusState();

    // The calendar rows, empty without a loaded configuration.
    static const std::vector<DailyBonusItemData>& Rows();
};

}  // namespace game
