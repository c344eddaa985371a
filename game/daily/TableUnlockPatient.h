#pragma once
// How many new patient kinds each level introduces ("Patient_Unlock"), rows in file order.
// Least form: the rows as the owning subsystem reads them; its logic comes with that subsystem.
#include <string>
#include <vector>

#include "game/core/TableReader.h"

namespace game {

struct UnlockPatientData {
    int ID = 0;
    int Map = 0;
    int Hosp = 0;
    int Level = 0;
    int Num_patient_unlock = 0;
};
GAME_TABLE_ROW(UnlockPatientData, ID, Map, Hosp, Level, Num_patient_unlock)

class TableUnlockPatient {
public:
    static constexpr const char* TABLE_NAME = "Patient_Unlock";

    static TableUnlockPatient LoadLocalCfg();

    std::vector<UnlockPatientData> datas;
};

}  // namespace game
