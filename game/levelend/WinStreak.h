#pragma once
// The win streak's rules for one level's end: a win of a normal or endless level raises the streak and,
// from its third step on, the coin bonus; a loss of such a level clears it. The values live in the
// currency store; the one-day window and its reset are GameSetting's (ResetDataWinStreak). Called by the
// win and lose popups. Static; main thread only.
#include <optional>
#include <utility>

namespace game {

class WinStreak {
public:
    // The streak counts this level: the feature shows and the level is neither an endless minigame
    // nor an emergency rush.
    static bool Counts();
    // One more win; returns the new streak, or nothing when the level does not count.
    static std::optional<int> ApplyWin();
    // Clears the streak after a loss; returns the two steps the lose popup shows as lost (S - 1 and S
    // for a streak above 1, else 1 and 2), or nothing when the level does not count.
    static std::optional<std::pair<int, int>> ApplyLoss();
    // The bonus percent a normal win pays on its coins, as it stands now (before this win's step).
    static float Bonus();
    // Coins with the bonus: trunc(coins * (1 + bonus / 100)) in single precision.
    static int WithBonus(int coins, float bonus);
};

}  // namespace game
