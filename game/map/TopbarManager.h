#pragma once
// Least form of the top bar's manager: the stack of top-bar states that popups push when they show
// and pop when they hide, and its visibility flag; it draws no bar and keeps no counters.
// Static; main thread only.
#include <vector>

namespace game {

class TopbarManager {
public:
    struct State {
        bool showCoin = false, showGem = false, showHeart = false;
        bool blockClick = false;
    };

    static void ShowTopbarFull(bool blockClick, bool addToLists, bool updateCoinGem);
    static void ShowTopbarCoinGem(bool blockClick, bool addToLists, bool updateCoinGem);
    // Scale 1 unless scaleSize is 0.
    static void ShowTopbarMap(int scaleSize);
    static void HideTopbarMap();
    // Drops the top state.
    static void UpdateTopBarState();

    static const std::vector<State>& States() { return states_; }
    static bool Shown() { return shown_; }
    static void Reset();

private:
    static inline std::vector<State> states_;
    static inline bool shown_ = false;
};

}  // namespace game
