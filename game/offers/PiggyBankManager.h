#pragma once
// The piggy bank: wins drop gems into it up to its cap; from its first threshold it can be bought for
// one price and buying grants every gem in it. Reaching the threshold or the cap arms a countdown;
// once that is over the bank is no longer offered and a later daily reset empties it. A bought bank is
// renewed on the win screen at a fixed point of the player's progress. Its row is "PiggyBank" row "1";
// a file without that row hides the bank (logged once). State in the IAP store, one device-local flag
// and the run fields below; static, main thread.
#include <functional>
#include <string>

#include "game/offers/OfferPurchase.h"
#include "game/offers/TablePiggyBank.h"

namespace game {

class PiggyBankManager {
public:
    static constexpr const char* kGemKey = "PiggyBank_gem";
    static constexpr const char* kTimeKey = "PiggyBank_time";
    static constexpr const char* kPurchasedKey = "PiggyBank_purchased";
    static constexpr const char* kResetTimeKey = "ResetTimePiggy";
    static constexpr OfferNames kNames{"PiggyBank", "PiggyBank", "Buy_PiggyBank", "PiggyBank"};

    // A win asked for the bank's popup on the map.
    static inline bool autoShow = false;
    // The count the screens last showed, -1 before any; the count-ups move it.
    static inline int GemCurrent = -1;
    // The unlock-level opening ran in this run; a new game clears it.
    static inline bool ischeckshowlvUnlock = false;
    // The win screen added gems (for the map's gem flight).
    static inline bool CheckAddScore = false;
    // Gems added by the last win.
    static inline int AddGemShow = 0;

    static PiggyBankData data();
    // The row is there (thresholds set); else the bank shows nowhere.
    static bool Usable();
    static int Gem();
    static void Gem(int value);
    static std::string Time();
    // `seconds` from now, a number as text.
    static void Time(const std::string& seconds);
    static int ResetTimePiggy();
    static void ResetTimePiggy(int value);
    static int GetRank();
    static int GetMaxGem();
    static bool CanBuyPiggyBank();
    static bool IsFull();
    static bool IsUnlock();
    static bool IsUnlockGameWin() { return IsUnlock(); }
    static int GetAddGem();
    static void AddGem();
    static bool CanShowButton();
    static bool CanShowButtonGamewin();
    static bool CanAutoShowPopup();
    static bool CanAutoShowPopupLevelUnlock();
    static int GetTimeCountDown();
    static int GetCountDown();
    static void ResetData();
    static void ResetDataPurchased();
    static void SetPurchased(std::function<void()> onHideCallBack);
    // Clears the run fields (a new process, tests).
    static void ResetRunState();
};

}  // namespace game
