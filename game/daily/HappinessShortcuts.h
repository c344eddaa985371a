#pragma once
// The happiness slots' Do-it shortcuts: each task id of the quick and level slots leads to the screen
// where it can be done, and most of those screens bring the happiness popup back when they close.
// Static; main thread only.

namespace game {

class HappinessShortcuts {
public:
    // Clears the happiness popup's own follow-up, opens the task's screen and closes the popup.
    static void Run(int slot, int taskID);
};

}  // namespace game
