#pragma once
// Rows of the wardrobe tables ConnectDB keeps: the items of the four slots ("FashionHair",
// "FashionBody", "FashionShoer", "FashionAccessory"), the collection steps ("FashionReward"), the
// ready-made outfit sets ("FashionsIAP"), the set bonuses ("Fashion") and the skin names
// ("FashionName"). Plain records read by TableReader.
#include <string>
#include <vector>

#include "game/core/TableReader.h"

namespace game {

struct TableFashion {
    int ID = 0;
    std::string Name;
    int Price = 0;
    std::string Collect;
    std::string Name_Item;
    std::string KeyI2;
    std::string KeyI2Lock;
    int IDSeasonPass = 0;
    int IDEvent = 0;
    int Clan = 0;
    int State = 0;
    int MonthSSP = 0;
    int MonthEvent = 0;
    int Year = 0;
};
GAME_TABLE_ROW(TableFashion, ID, Name, Price, Collect, Name_Item, KeyI2, KeyI2Lock, IDSeasonPass, IDEvent,
               Clan, State, MonthSSP, MonthEvent, Year)

struct TableRewardFashion {
    int ID = 0;
    int Piece = 0;
    std::vector<int> ListIDReward;
    std::vector<int> ListReward;
};
GAME_TABLE_ROW(TableRewardFashion, ID, Piece, ListIDReward, ListReward)

struct TableFashionsIAP {
    int ID = 0;
    std::string NamePopUp;
    int F_headIndex = 0;
    int F_bodyIndex = 0;
    int F_shoesIndex = 0;
    int F_accessoryIndex = 0;
};
GAME_TABLE_ROW(TableFashionsIAP, ID, NamePopUp, F_headIndex, F_bodyIndex, F_shoesIndex, F_accessoryIndex)

struct TableClan {
    int ID = 0;
    std::string Name;
    std::vector<float> Reward1;
    std::vector<float> Reward2;
    std::vector<float> Reward3;
    std::vector<float> Reward4;
};
GAME_TABLE_ROW(TableClan, ID, Name, Reward1, Reward2, Reward3, Reward4)

struct TableFashionsName {
    int ID = 0;
    std::string Accessory;
    std::string Bangs;
    std::string Body;
    std::string Hair;
    std::string Head;
    std::string Leg;
};
GAME_TABLE_ROW(TableFashionsName, ID, Accessory, Bangs, Body, Hair, Head, Leg)

}  // namespace game
