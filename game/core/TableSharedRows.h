/*
 * Gives each shared table row a plain struct and, through GAME_TABLE_ROW, a from_json that fills
 * it. The macro turns each listed field name into the JSON key, so renaming a field changes which
 * member is read, and a field left out of the list keeps its default without an error.
 * Whole-number fields refuse decimals and true or false, and one bad value makes TableReader
 * reject the whole table. The structs do not check how their fields relate to one another.
 */
#pragma once
// Rows of the shared tables ConnectDB keeps for the whole run: boosters, decoration stars, minigame
// gates, hospital decorations, country tiers, interstitial rules, player-type campaigns, the
// watch-an-ad offers and the test devices. Plain records read by TableReader (fields absent from a
// file stay zero or empty).
#include <string>
#include <vector>

#include "game/core/TableReader.h"

namespace game {

// The three lists must be JSON arrays even for one value: a bare 5 for Level is refused, while [5]
// gives a list of one.
struct LevelUnlockMiniGame {
    int Map = 0;
    std::vector<int> Level;
    std::vector<int> CountSkep;
    std::vector<int> QuanlityLevel;
};
GAME_TABLE_ROW(LevelUnlockMiniGame, Map, Level, CountSkep, QuanlityLevel)

struct StarDecor {
    // The id and amount lists load independently, so lists of different lengths still make a valid
    // row here. For example, {"Hosp":2,"Star1":null,"Reward_1":[50,3]} gives Hosp 2, Star1 0,
    // Reward_1 with 50 and 3, and the rest zero or empty.
    int Hosp = 0;
    int Star1 = 0;
    int Star2 = 0;
    int Star3 = 0;
    std::vector<int> ListIDReward_1;
    std::vector<int> Reward_1;
    std::vector<int> ListIDReward_2;
    std::vector<int> Reward_2;
    std::vector<int> ListIDReward_3;
    std::vector<int> Reward_3;
};
GAME_TABLE_ROW(StarDecor, Hosp, Star1, Star2, Star3, ListIDReward_1, Reward_1, ListIDReward_2, Reward_2,
               ListIDReward_3, Reward_3)

struct BoostItemData {
    int ID = 0;
    std::string Boost;
    int LevelUnlock = 0;
    int Unlock = 0;
    int ID_Reward = 0;
    int NumReward = 0;
    int Price = 0;
    // The one decimal field: it takes 5 or 0.5, while a Price written as 5.0 is refused.
    float Effect = 0;
    int TimeOfEffect = 0;
    int Pos = 0;
    std::string Note;
    std::string I2_name;
    std::string I2_infor;
};
GAME_TABLE_ROW(BoostItemData, ID, Boost, LevelUnlock, Unlock, ID_Reward, NumReward, Price, Effect,
               TimeOfEffect, Pos, Note, I2_name, I2_infor)

struct ItemDecorCfg {
    int ID = 0;
    std::string Name;
    std::string NameBubble;
    // The achievement book compares this with the player's cards when it looks for a decoration
    // that can be built now.
    int Star = 0;
    int CoinsChange = 0;
    int Options = 0;
    int LevelUnlock = 0;
    std::string Pos_options_1;
    std::string Pos_options_2;
    std::string Pos_options_3;
    int isDone = 0;
};
GAME_TABLE_ROW(ItemDecorCfg, ID, Name, NameBubble, Star, CoinsChange, Options, LevelUnlock, Pos_options_1,
               Pos_options_2, Pos_options_3, isDone)

struct TableCountry {
    std::vector<std::string> ListT0;
    std::vector<std::string> ListT1;
    std::vector<std::string> ListT2;
};
GAME_TABLE_ROW(TableCountry, ListT0, ListT1, ListT2)

// Interstitial rule of one place, per country tier T0, T1, T2 and the rest of the world (WW).
struct AdsInterRemote {
    int LevelUnlockT0 = 0, LevelUnlockT1 = 0, LevelUnlockT2 = 0, LevelUnlockWW = 0;
    int ShowEveryT0 = 0, ShowEveryT1 = 0, ShowEveryT2 = 0, ShowEveryWW = 0;
    int FrequencyT0 = 0, FrequencyT1 = 0, FrequencyT2 = 0, FrequencyWW = 0;
    int TimeDelayT0 = 0, TimeDelayT1 = 0, TimeDelayT2 = 0, TimeDelayWW = 0;
};
GAME_TABLE_ROW(AdsInterRemote, LevelUnlockT0, LevelUnlockT1, LevelUnlockT2, LevelUnlockWW, ShowEveryT0,
               ShowEveryT1, ShowEveryT2, ShowEveryWW, FrequencyT0, FrequencyT1, FrequencyT2, FrequencyWW,
               TimeDelayT0, TimeDelayT1, TimeDelayT2, TimeDelayWW)

struct AdsInterEndLessMode {
    int Hosp = 0;
    std::string Name;
    // A number rather than a flag, so true or false in the file is refused.
    int enabled = 0;
    int frequency = 0;
};
GAME_TABLE_ROW(AdsInterEndLessMode, Hosp, Name, enabled, frequency)

struct TableTypeUser {
    int session_count_non_paying = 0;
    int session_count_paying = 0;
    int session_count_potential_paying = 0;
    int timeplaying_non_paying = 0;
    int timeplaying_paying = 0;
    // A null in place of a whole list leaves it empty, but a null inside the list fails the load,
    // because only fields skip nulls.
    std::vector<std::string> list_network_ios;
    std::vector<std::string> list_campaign_iap_ios;
    std::vector<std::string> list_campaign_iaa_ios;
    std::vector<std::string> list_network_and;
    std::vector<std::string> list_campaign_iap_and;
    std::vector<std::string> list_campaign_iaa_and;
};
GAME_TABLE_ROW(TableTypeUser, session_count_non_paying, session_count_paying, session_count_potential_paying,
               timeplaying_non_paying, timeplaying_paying, list_network_ios, list_campaign_iap_ios,
               list_campaign_iaa_ios, list_network_and, list_campaign_iap_and, list_campaign_iaa_and)

struct TableAdsMore {
    int ID = 0;
    int type = 0;
    std::string Place;
    int LevelUnlock = 0;
    int Limit = 0;
    int RewardGemIAP = 0;
    int RewardGemIAA = 0;
    int RewardGemOganic = 0;
    int Condition = 0;
};
GAME_TABLE_ROW(TableAdsMore, ID, type, Place, LevelUnlock, Limit, RewardGemIAP, RewardGemIAA, RewardGemOganic,
               Condition)

struct TableTestButton {
    std::string DeviceID;
    int State = 0;
    int LevelUnlock = 0;
    std::string Name;
    int MapID = 0;
};
GAME_TABLE_ROW(TableTestButton, DeviceID, State, LevelUnlock, Name, MapID)

}  // namespace game
