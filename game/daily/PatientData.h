#pragma once
// Least form of the patient collection's reads: a patient id's row of the patient-id table, the ids
// the player has collected ("list_unlocked_patient" in the achievement store) and the stored count of
// patients still to meet ("new_patient_count"). Static; main thread only.
#include <optional>
#include <vector>

#include "game/daily/TableIDPatient.h"

namespace game {

class PatientData {
public:
    static constexpr const char* kUnlockedKey = "list_unlocked_patient";
    static constexpr const char* kNewCountKey = "new_patient_count";

    // The row of `id`, or none when the table has no such id.
    static std::optional<IDPatientData> GetPatientData(int id);
    // Empty when nothing is stored or the stored text is not a list of ids.
    static std::vector<int> GetListUnlockedPatient();
    static void SetListUnlockedPatient(const std::vector<int>& ids);
    static int newPatientCount();
    static void newPatientCount(int value);
};

}  // namespace game
