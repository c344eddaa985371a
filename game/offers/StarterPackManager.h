#pragma once
// Least form of the offer's manager: what the store cards read of it. No offer schedule runs yet, so it
// is not running and has no end time (-1); a purchase is recorded as
// "StarterPack_purchased" = 1 in the purchase store.
namespace game {

class StarterPackManager {
public:
    static inline bool running = false;
    static inline int timeLeft = -1;
    static int GetTimeCountDown() { return timeLeft; }
    static bool CanShowButton() { return running; }
    static void SaveData();
    // Starts the offer over: not bought, not shown yet, no end time.
    static void ResetData();
};

}  // namespace game
