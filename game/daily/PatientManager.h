#pragma once
// The patient collection's rules: whether a group can be claimed, and the order the book's patients
// tab shows the groups in (most kinds met first, claimed groups last). Static; main thread only.
#include <string>
#include <vector>

#include "game/daily/TablePatient.h"

namespace game {

class PatientManager {
public:
    static constexpr const char* kProgressKey = "progress_patient";

    // The groups in the order the patients tab shows them; rebuilt by SortListPatient.
    static std::vector<PatientItemData> ListPatient;

    static bool CanClaimPatient();
    static void SortListPatient();

    // Whether the group's reward was taken; a missing flag is stored as 0.
    static bool IsClaimed(int groupID);
    static void SetClaimed(int groupID);
    // Every kind of the group has been met (an empty group counts as complete).
    static bool AllUnlocked(const PatientItemData& group, const std::vector<int>& unlocked);
    // The table's groups, empty without a loaded configuration.
    static const std::vector<PatientItemData>& Groups();
};

}  // namespace game
