#pragma once
// What the QA panel's buttons do: the rows of its eight windows, the popup cycle of "Next UI" and the
// hospital jumps. The level jump is UIUnlockLevel's. Main thread; no state of its own beyond the
// panel's.
#include <functional>
#include <string>
#include <vector>

namespace game {

class CheatQA;

class CheatQAActions {
public:
    struct Row {
        float y = 20;
        std::function<std::string()> caption;
        std::function<void(CheatQA&)> act;  // empty for a label
        bool label = false;
    };
    // The rows of window 0..7, top to bottom; none for another id.
    static const std::vector<Row>& Window(int id);

    // Closes the current popup and opens the next one of the cycle; past its end only closes.
    static void NextShowUI(CheatQA& panel);
    static void OpenCycle(int index);

    // Completes hospital h - 1's stars, unlocks hospital h (2..5) and loads its map at its first level.
    static void UnlockHos(int hospital);
    // Appends every patient of the patient table to the unlocked list.
    static void UnlockAllPatients();
};

}  // namespace game
