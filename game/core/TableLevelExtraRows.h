/*
 * Declares flat row types, each followed by a GAME_TABLE_ROW line that repeats its member names so
 * that TableReader can fill it from JSON. The types do not refer to one another and hold no
 * behaviour. A member and its entry in that line have to be changed together, and the name must
 * match the key in the table.
 */
#pragma once
// Rows a level choice reads besides the level tables proper: doctor unlock levels ("UnlockDoctor"),
// pull-pin levels ("Minigame_PullPin"), endless-minigame levels ("MinigameEndless"), emergency-rush
// levels ("Event_EmergencyRush") and the upgrades granted for an ad ("AdsBelongToUpgrade"). Plain
// records read by TableReader; ConnectDB copies them into GameSetting.
#include <string>
#include <vector>

#include "game/core/TableReader.h"

namespace game {

struct TableinfoDoctor {
    int ID = 0;
    int Lv_unlock = 0;
    int LevelUnlockBs = 0;
};
GAME_TABLE_ROW(TableinfoDoctor, ID, Lv_unlock, LevelUnlockBs)

struct TableinfoMiniGamePullPin {
    int Level = 0;
    int LevelMode = 0;
    int ModePin = 0;
    int Goal = 0;
    int NumReal = 0;
    int NumFake = 0;
    // Reward ids, matched by position with the amounts in NumReward; nothing in the row itself
    // enforces equal lengths.
    std::vector<int> ListIDReward;
    std::vector<int> NumReward;
    std::vector<float> ListBonusReward;
    float SpeedRandom = 0;
    int StateOnOff = 0;
    int PlusSpeed = 0;
    int TypeWin = 0;
};
GAME_TABLE_ROW(TableinfoMiniGamePullPin, Level, LevelMode, ModePin, Goal, NumReal, NumFake, ListIDReward,
               NumReward, ListBonusReward, SpeedRandom, StateOnOff, PlusSpeed, TypeWin)

struct TableinfoMiniGameEndless {
    int Mode = 0;
    int Type = 0;
    int Condition1 = 0;
    int Condition2 = 0;
    int Time = 0;
    int Goal1 = 0;
    int Goal2 = 0;
    int Goal3 = 0;
    std::vector<float> E_TimeFirstCus;
    std::vector<float> E_SpeedCus;
    std::vector<float> E_TimeWait;
    std::vector<float> E_TimeInit;
    std::vector<float> E_Weather;
    // This and the next five lists form three pairs, suffixes 0 to 2, each with its own keys; a
    // fourth pair would need new members and new entries below.
    std::vector<float> E_ListCusWays0;
    std::vector<float> E_ListTimeInitWay0;
    std::vector<float> E_ListCusWays1;
    std::vector<float> E_ListTimeInitWay1;
    std::vector<float> E_ListCusWays2;
    std::vector<float> E_ListTimeInitWay2;
    float E_Ratio = 0;
};
GAME_TABLE_ROW(TableinfoMiniGameEndless, Mode, Type, Condition1, Condition2, Time, Goal1, Goal2, Goal3,
               E_TimeFirstCus, E_SpeedCus, E_TimeWait, E_TimeInit, E_Weather, E_ListCusWays0,
               E_ListTimeInitWay0, E_ListCusWays1, E_ListTimeInitWay1, E_ListCusWays2, E_ListTimeInitWay2,
               E_Ratio)

struct TableinfoEvenyEndlessLevel {
    int Event_Mode = 0;
    int Event_Type = 0;
    int Event_Condition1 = 0;
    int Event_Condition2 = 0;
    // A list here, where TableinfoMiniGameEndless has three separate goals, so the row decides how
    // many there are and it may be empty.
    std::vector<int> Event_Goal;
    std::vector<float> Event_TimeInit;
    std::vector<float> Event_TimeWait;
    // A single number, unlike the list E_TimeFirstCus above, so the two tables need different JSON
    // shapes.
    float Event_TimeFirstCus = 0;
};
GAME_TABLE_ROW(TableinfoEvenyEndlessLevel, Event_Mode, Event_Type, Event_Condition1, Event_Condition2,
               Event_Goal, Event_TimeInit, Event_TimeWait, Event_TimeFirstCus)

struct AdsUiUpgrade {
    int ID = 0;
    int Active = 0;
    std::string Name;
    std::string KeyI2;
    int RewardAds = 0;
    int LevelUnlock = 0;
    int Open = 0;
    int Limit = 0;
};
GAME_TABLE_ROW(AdsUiUpgrade, ID, Active, Name, KeyI2, RewardAds, LevelUnlock, Open, Limit)

}  // namespace game
