#pragma once
// The level-table variant settings ("Game_config_Type_Database", one record): chiefly `LevelUnlock`,
// the player level from which a paying player gets the Hard level tables.
#include "game/core/TableReader.h"

namespace game {

class TableGameConfigTypeDatabase {
public:
    static constexpr const char* TABLE_NAME = "Game_config_Type_Database";

    static TableGameConfigTypeDatabase LoadLocalCfg();

    int Control_On_Off = 0;
    int LevelUnlock = 0;
    int TotalLose = 0;
    int TotalWin1 = 0;
    int TotalWin2 = 0;
    int TotalWin3 = 0;
    int LevelCheck1 = 0;
    int LevelCheck2 = 0;
    float Control_Raise_to = 0;
    int SwitchLevel = 0;
};
GAME_TABLE_ROW(TableGameConfigTypeDatabase, Control_On_Off, LevelUnlock, TotalLose, TotalWin1, TotalWin2,
               TotalWin3, LevelCheck1, LevelCheck2, Control_Raise_to, SwitchLevel)

}  // namespace game
