#pragma once
// The pull-pin and care-scene hub entries ("Minigame_PullPin"), rows in file order.
#include <string>
#include <vector>

#include "game/core/GameRewardItem.h"
#include "game/core/TableReader.h"

namespace game {

struct ItemGamePullPin {
    int Level = 0;
    int ModePin = 0;
    int LevelMode = 0;
    int Goal = 0;
    int NumReal = 0;
    int NumFake = 0;
    std::vector<int> ListIDReward;
    std::vector<int> NumReward;
    std::string Type;
    std::vector<float> ListBonusReward;
    float SpeedRandom = 0;
    float StateOnOff = 0;
    int PlusSpeed = 0;
    int TypeWin = 0;
    int LevelUnlock = 0;
    std::vector<GameRewardItem> Rewards;
};
GAME_TABLE_ROW(ItemGamePullPin, Level, ModePin, LevelMode, Goal, NumReal, NumFake, ListIDReward, NumReward,
               Type, ListBonusReward, SpeedRandom, StateOnOff, PlusSpeed, TypeWin, LevelUnlock)

class TableGamePullPin {
public:
    static constexpr const char* TABLE_NAME = "Minigame_PullPin";

    static TableGamePullPin LoadLocalCfg();
    // Whether the file has the row `level` now (false when the table cannot be read).
    static bool HasRow(int level);

    std::vector<ItemGamePullPin> datas;
};

}  // namespace game
