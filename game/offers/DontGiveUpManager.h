#pragma once
// Least form of the offer's manager: its daily reset, which changes nothing.
namespace game {

class DontGiveUpManager {
public:
    // What the store cards read of the offer. No offer schedule runs yet: it has no end time (-1).
    static inline bool running = false;
    static inline int timeLeft = -1;
    static int GetTimeCountDown() { return timeLeft; }
    static bool CanShowButton() { return running; }
    // The arrival queue asks whether it is due; no offer schedule runs yet, so never.
    static bool CanAutoShowPopup() { return false; }
    static void ResetData() {}
    // Which broken condition led to the rescue (6 a patient left angry, 5 an item thrown away).
    static inline int typeLose = 0;
};

}  // namespace game
