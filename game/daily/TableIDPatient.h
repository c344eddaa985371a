#pragma once
// The patient kinds ("Patient_ID"): each kind's model index and skin, rows in file order.
// Least form: the rows as the owning subsystem reads them; its logic comes with that subsystem.
#include <string>
#include <vector>

#include "game/core/TableReader.h"

namespace game {

struct IDPatientData {
    int ID = 0;
    int idPatient = 0;
    std::string skinName;
};
GAME_TABLE_ROW(IDPatientData, ID, idPatient, skinName)

class TableIDPatient {
public:
    static constexpr const char* TABLE_NAME = "Patient_ID";

    static TableIDPatient LoadLocalCfg();

    std::vector<IDPatientData> datas;
};

}  // namespace game
