#pragma once
// The racing event's milestones per event kind ("Event_Racing_Goal"); kind k is row k - 1.
// Least form: the rows as the owning subsystem reads them; its logic comes with that subsystem.
#include <string>
#include <vector>

#include "game/core/TableReader.h"

namespace game {

struct EventRacingGoalData {
    std::string NameEvent;
    int Milestones_1 = 0;
    int Milestones_2 = 0;
    int Milestones_3 = 0;
};
GAME_TABLE_ROW(EventRacingGoalData, NameEvent, Milestones_1, Milestones_2, Milestones_3)

class TableEventRacingGoal {
public:
    static constexpr const char* TABLE_NAME = "Event_Racing_Goal";

    static TableEventRacingGoal LoadLocalCfg();

    std::vector<EventRacingGoalData> datas;
};

}  // namespace game
