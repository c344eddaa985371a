#pragma once
// Rows of the per-hospital level tables: the level's mode and goals ("GamePlay<variant>_<h>"), its
// patient orders ("CusOrder<variant>_<h>"), its patient timings ("TimeCus<variant>_<h>"), all keyed by
// the global level number, and the hospital's item unlock list ("LevelUnlock_Hosp<h>"). Plain records
// read by TableReader; ConnectDB holds the maps of the level last chosen.
#include <string>
#include <vector>

#include "game/core/TableReader.h"

namespace game {

struct TableGameplay {
    int Level = 0;
    int Mode = 0;
    int Type = 0;
    int Cus = 0;
    float Time = 0;
    int Condition1 = 0;
    int Condition2 = 0;
    int Goal1 = 0;
    int Goal2 = 0;
    int Goal3 = 0;
    std::vector<float> Weather;
    int Difficulty = 0;
    int DifficultLevel = 0;
    float SpeedCus = 0;
    float TimeFirstCus = 0;
    float SpeedCleanBed = 1.5f;
    std::vector<float> E_Plus;
    std::vector<float> E_Weather;
    std::vector<float> E_SpeedCus;
};
GAME_TABLE_ROW(TableGameplay, Level, Mode, Type, Cus, Time, Condition1, Condition2, Goal1, Goal2, Goal3,
               Weather, Difficulty, DifficultLevel, SpeedCus, TimeFirstCus, SpeedCleanBed, E_Plus, E_Weather,
               E_SpeedCus)

struct TableCusOrder {
    int AllCus = 0;
    int Check = 0;
    std::vector<int> TypeCus;
    std::vector<int> List_ID_Order;
    std::vector<int> NumOrder;
    std::vector<int> CusOrder;
};
GAME_TABLE_ROW(TableCusOrder, AllCus, Check, TypeCus, List_ID_Order, NumOrder, CusOrder)

struct TableinfoCus {
    float TimeWait = 0;
    float TimeInit = 0;
    float TimeStartSOS = 0;
    float DelayFisrtCus = 0;
    float TimeMachineWaterAuto = 0;
    float StateWaterAuto = 0;
    std::vector<float> ListCusWays;
    std::vector<float> ListTimeInitWay;
    std::vector<float> NumSOS;
    std::vector<float> Sos_time_init;
    std::vector<float> Weather;
    std::vector<float> E_TimeWait;
    std::vector<float> E_TimeInit;
    std::vector<float> E_CusWays;
    std::vector<float> E_ListTimeInitWay;
};
GAME_TABLE_ROW(TableinfoCus, TimeWait, TimeInit, TimeStartSOS, DelayFisrtCus, TimeMachineWaterAuto,
               StateWaterAuto, ListCusWays, ListTimeInitWay, NumSOS, Sos_time_init, Weather, E_TimeWait,
               E_TimeInit, E_CusWays, E_ListTimeInitWay)

struct TableLevelUnlock {
    int ID = 0;
    std::string Name;
    int Lv_unlock = 0;
    int ID_Order = 0;
};
GAME_TABLE_ROW(TableLevelUnlock, ID, Name, Lv_unlock, ID_Order)

}  // namespace game
