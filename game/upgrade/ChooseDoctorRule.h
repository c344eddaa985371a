#pragma once
// When the map's arrival chain offers the doctor chooser: a first doctor for a kind that arrives at
// this level (kinds 3 and above; the map itself gives kind 1 its doctor), or a second doctor whose
// level is reached while the player still has fewer doctors than the levels entitle. Hospital 4 runs
// the two tests as separate steps, counts a kind's first doctor from its arrival level on, and checks
// every row of the doctor table for the second. Reads the current hospital's doctor table and the
// player's doctors; static, main thread only.
#include <optional>

namespace game {

struct DoctorChoice {
    int Id_Sick = 0;   // the kind whose first doctor is chosen, 0 for a second doctor
    int LvUnlock = 0;  // the second doctor's level, 0 for a first doctor
    bool operator==(const DoctorChoice&) const = default;
};

class ChooseDoctorRule {
public:
    static constexpr int kKinds = 5;

    // The player has fewer doctors of kinds 1..5 than the levels entitle.
    static bool DoctorsOwed(int level, bool hospital4);
    // A first doctor of kind i arriving at this level (test 1).
    static std::optional<DoctorChoice> FirstDoctor(int level, int kind);
    // A second doctor whose level is reached and not handled yet, while doctors are owed (test 2).
    static std::optional<DoctorChoice> SecondDoctor(int level, int levelUnlockBs, bool hospital4);

    // Every hospital but 4: tests 1 and 2 per kind, the first that holds.
    static std::optional<DoctorChoice> Choice(int level);
    // Hospital 4, first step: test 1 alone.
    static std::optional<DoctorChoice> ChoiceHos4First(int level);
    // Hospital 4, second step: test 2 over every row of the doctor table, in key order.
    static std::optional<DoctorChoice> ChoiceHos4Second(int level);
};

}  // namespace game
