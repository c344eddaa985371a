#pragma once
// The patient collection groups ("Patient_1"): the patient ids a group collects and its rewards.
// Least form: the rows as the owning subsystem reads them; its logic comes with that subsystem.
#include <string>
#include <vector>

#include "game/core/GameRewardItem.h"
#include "game/core/TableReader.h"

namespace game {

struct PatientItemData {
    int ID = 0;
    std::string Content;
    std::vector<int> ListPatient;
    std::vector<int> ListRewardType;
    std::vector<int> ListQuantity;
    int percentDone = 0;
    std::vector<GameRewardItem> Rewards;
};
GAME_TABLE_ROW(PatientItemData, ID, Content, ListPatient, ListRewardType, ListQuantity, percentDone)

class TablePatient {
public:
    static constexpr const char* TABLE_NAME = "Patient_1";

    static TablePatient LoadLocalCfg();

    std::vector<PatientItemData> datas;
};

}  // namespace game
