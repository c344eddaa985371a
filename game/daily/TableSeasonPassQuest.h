#pragma once
// The season pass's daily quests ("SeasonPass_dailyQuest", one object with the lists `Task1`, `Task2`,
// `Task3`, one per quest slot, each ordered by quest id from 1, so quest q is at position q - 1).
#include <string>
#include <vector>

#include "game/core/TableReader.h"

namespace game {

struct SSPQuestData {
    int ID = 0;
    int Goal = 0;
    int Point = 0;
    std::string Keyi2;
};
GAME_TABLE_ROW(SSPQuestData, ID, Goal, Point, Keyi2)

class TableSeasonPassQuest {
public:
    static constexpr const char* TABLE_NAME = "SeasonPass_dailyQuest";

    static TableSeasonPassQuest LoadLocalCfg();

    std::vector<SSPQuestData> Task1;
    std::vector<SSPQuestData> Task2;
    std::vector<SSPQuestData> Task3;
};
GAME_TABLE_ROW(TableSeasonPassQuest, Task1, Task2, Task3)

}  // namespace game
