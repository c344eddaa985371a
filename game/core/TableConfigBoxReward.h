#pragma once
// The reward boxes' rules ("ConfigBoxReward", one record): for each box (ads on the map, mystery
// gifts, level win and loss, the key box, the smile box, the opening gift) its unlock level, free
// count, goals and per-segment odds. Reloaded after purchases by the store and the save-me pack.
#include <vector>

#include "game/core/TableReader.h"

namespace game {

struct ConfigBoxRewardData {
    int LevelUnlock = 0;
    int Free = 0;
    int Num = 0;
    int ResetTime = 0;
    float IndexIAA = 0;
    float IndexIAP = 0;
    float IndexOganic = 0;
    std::vector<int> Goal;
    int Condition = 0;
    int ShowBubble = 0;
    int Status = 0;
    int NumPlusAds = 0;
    int ControlCoin = 0;
};
GAME_TABLE_ROW(ConfigBoxRewardData, LevelUnlock, Free, Num, ResetTime, IndexIAA, IndexIAP, IndexOganic, Goal,
               Condition, ShowBubble, Status, NumPlusAds, ControlCoin)

class TableConfigBoxReward {
public:
    static constexpr const char* TABLE_NAME = "ConfigBoxReward";

    static TableConfigBoxReward LoadLocalCfg();

    ConfigBoxRewardData AdsMap;
    ConfigBoxRewardData MysteryWin;
    ConfigBoxRewardData MysteryLose;
    ConfigBoxRewardData GameWin;
    ConfigBoxRewardData GameLose;
    ConfigBoxRewardData KeyGameWin;
    ConfigBoxRewardData SmileMap;
    ConfigBoxRewardData MySteryOpenGame;
};
GAME_TABLE_ROW(TableConfigBoxReward, AdsMap, MysteryWin, MysteryLose, GameWin, GameLose, KeyGameWin, SmileMap,
               MySteryOpenGame)

}  // namespace game
