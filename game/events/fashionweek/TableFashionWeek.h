/*
 * Declares the monthly row and the table class whose loader returns a list of those rows by value.
 */
#pragma once
// The fashion week's monthly rows ("FashionWeek"); the month m uses the row at position m.
#include <string>
#include <vector>

#include "game/core/TableReader.h"

namespace game {

struct FashionWeek {
    int ID = 0;
    std::string Month;
    std::string Name;
    int isStart = 0;
    int ExcFreeze = 0;
    int ExcInstantCare = 0;
    int ExcAutoBed = 0;
    int ExcDoubleSpeed = 0;
    int ExcSuperMachine = 0;
    int ExcDoubleEarning = 0;
    int ExcDoubleSkill = 0;
    int ExcPass1level = 0;
    int IDFashion = 0;
    int LevelUnlock = 0;
};
// Names the same fourteen fields as the struct, in the same order; keep the two lists in step when
// a column is added, renamed or dropped.
GAME_TABLE_ROW(FashionWeek, ID, Month, Name, isStart, ExcFreeze, ExcInstantCare, ExcAutoBed, ExcDoubleSpeed,
               ExcSuperMachine, ExcDoubleEarning, ExcDoubleSkill, ExcPass1level, IDFashion, LevelUnlock)

class TableFashionWeek {
public:
    static constexpr const char* TABLE_NAME = "FashionWeek";

    static TableFashionWeek LoadLocalCfg();

    std::vector<FashionWeek> datas;
};

}  // namespace game
