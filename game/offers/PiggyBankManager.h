#pragma once
// Least form of the piggy bank's manager: only its daily reset.
namespace game {

class PiggyBankManager {
public:
    // With the piggy bank switched on: after three days without a purchase the bank is emptied.
    static void ResetData();
    // The bank never shows outside the map yet, so a win adds nothing to it.
    static bool CanShowButtonGamewin() { return false; }
    static int Gem() { return 0; }
    static bool IsFull() { return false; }
    // No bank window runs yet.
    static int GetTimeCountDown() { return -1; }
    static void AddGem() {}
    // Counts the resets asked for; a bought bank has nothing to empty yet.
    static void ResetDataPurchased() { ++purchasedResets; }
    static inline int purchasedResets = 0;
    static inline int GemCurrent = 0;
    static inline bool CheckAddScore = false;
};

}  // namespace game
