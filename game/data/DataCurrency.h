#pragma once
// The player's wallet (prefix "currency"): gems, in-game dollars, hearts, the eleven booster counts,
// the nine time-limited boosts (end times in the stored time format, judged against the game clock),
// purchase totals, level and win-streak counters and the map's smiles. Gems, boosters and timed boosts
// change through operations that also raise the store change events and report to analytics. Gems,
// dollars, hearts and booster counts never go below 0; spenders test the balance first. Owned by the
// data model (short-lived copies only read a snapshot); main thread only.
#include <array>
#include <string>

#include "game/core/Enums.h"
#include "game/data/DataManagerBase.h"

namespace game {

class DataCurrency : public DataManagerBase {
public:
    std::string StorageKeyPrefix() const override { return "currency"; }

    // Gems: read plain (a fresh install stores nothing).
    int CurrentGem() { return GetInt("player_gem"); }
    void CurrentGem(int value) { SetInt("player_gem", Floor(value)); }
    void AddGem(int value, TYPE_ECONOMY type, const std::string& changeType, const std::string& detail,
                bool raiseEvents);
    void SetGem(int value, TYPE_ECONOMY type, const std::string& changeType, const std::string& detail,
                bool raiseEvents);
    void MinusGem(int value, const std::string& changeType, const std::string& detail, bool raiseEvents);

    // Dollars: no event and no analytics, whatever raiseEvents says.
    int CurrentUSD() { return GetInt("player_usd", 0); }
    void CurrentUSD(int value) { SetInt("player_usd", Floor(value)); }
    void AddUSD(int value, bool raiseEvents) { CurrentUSD(CurrentUSD() + value); }
    void MinusUSD(int value, bool raiseEvents) { CurrentUSD(CurrentUSD() - value); }
    void SetUSD(int value, bool raiseEvents) { CurrentUSD(value); }

    // Hearts: the default is the lives service's maximum, asked on every read.
    int CurrentHeart();
    void CurrentHeart(int value) { SetInt("player_heart", Floor(value)); }
    void AddHeart(int value, bool raiseEvents);
    void MinusHeart(int value, bool raiseEvents);
    void SetHeart(int value, bool raiseEvents);

    // Booster counts: the default is the booster table row's Unlock, looked up on every read.
    int Boost_Freeze() { return GetBoost(BOOST_TYPE::Freeze); }
    int Boost_Rocket() { return GetBoost(BOOST_TYPE::Rocket); }
    int Boost_RobotService() { return GetBoost(BOOST_TYPE::RobotService); }
    int Boost_SuperMachine() { return GetBoost(BOOST_TYPE::SuperMachine); }
    int Boost_DoubleRevenue() { return GetBoost(BOOST_TYPE::DoubleRevenue); }
    int Boost_CleanMachine() { return GetBoost(BOOST_TYPE::CleanMachine); }
    int Boost_DoctorSkill() { return GetBoost(BOOST_TYPE::DoctorSkill); }
    int Boost_NMT() { return GetBoost(BOOST_TYPE::NMT); }
    int Boost_NMC() { return GetBoost(BOOST_TYPE::NMC); }
    int Boost_Patience() { return GetBoost(BOOST_TYPE::PATIENCE); }
    int Boost_NSC() { return GetBoost(BOOST_TYPE::NSC); }
    void Boost_Freeze(int v) { SetBoostCount(BOOST_TYPE::Freeze, v); }
    void Boost_Rocket(int v) { SetBoostCount(BOOST_TYPE::Rocket, v); }
    void Boost_RobotService(int v) { SetBoostCount(BOOST_TYPE::RobotService, v); }
    void Boost_SuperMachine(int v) { SetBoostCount(BOOST_TYPE::SuperMachine, v); }
    void Boost_DoubleRevenue(int v) { SetBoostCount(BOOST_TYPE::DoubleRevenue, v); }
    void Boost_CleanMachine(int v) { SetBoostCount(BOOST_TYPE::CleanMachine, v); }
    void Boost_DoctorSkill(int v) { SetBoostCount(BOOST_TYPE::DoctorSkill, v); }
    void Boost_NMT(int v) { SetBoostCount(BOOST_TYPE::NMT, v); }
    void Boost_NMC(int v) { SetBoostCount(BOOST_TYPE::NMC, v); }
    void Boost_Patience(int v) { SetBoostCount(BOOST_TYPE::PATIENCE, v); }
    void Boost_NSC(int v) { SetBoostCount(BOOST_TYPE::NSC, v); }
    // Writes a booster count (floor 0); a type outside 0..10 changes nothing.
    void SetBoostCount(BOOST_TYPE type, int value);
    void AddBoost(BOOST_TYPE type, const std::string& changeType, const std::string& detail,
                  TYPE_ECONOMY typeEconomy, int value, bool raiseEvents);
    void MinusBoost(BOOST_TYPE type, const std::string& changeType, const std::string& detail, int value,
                    bool raiseEvents);
    void SetBoost(BOOST_TYPE type, const std::string& changeType, const std::string& detail, int value,
                  bool raiseEvents);
    int GetBoost(BOOST_TYPE type);  // 0 for a type outside 0..10
    static std::string GetBoostName(BOOST_TYPE type);
    int TotalBoost();

    // Time-limited boosts by reward type; `value` in seconds. detail and raiseEvents have no effect.
    void AddBoostInfi(REWARD_TYPE type, const std::string& changeType, const std::string& detail,
                      TYPE_ECONOMY typeEconomy, int value, bool raiseEvents);
    void SetBoostInfi(REWARD_TYPE type, const std::string& changeType, const std::string& detail, int value,
                      bool raiseEvents);
    // The key of a time-limited boost, or "" for a reward type without one.
    static std::string BoostInfiKey(REWARD_TYPE type);
    // The stored end time of a time-limited boost: GetString(BoostInfiKey(type), ""), kept while the
    // wallet does not change (the level's HUD asks every frame).
    const std::string& BoostInfiEnd(REWARD_TYPE type);

#define CURRENCY_INT(name, key, def)        \
    int name() { return GetInt(key, def); } \
    void name(int value) { SetInt(key, value); }
#define CURRENCY_FLOAT(name, key)                \
    float name() { return GetFloat(key, 0.0f); } \
    void name(float value) { SetFloat(key, value); }
#define CURRENCY_TEXT(name, key)                      \
    std::string name() { return GetString(key, ""); } \
    void name(const std::string& value) { SetString(key, value); }

    CURRENCY_INT(TotalBuyIAP, "TotalBuyIAP", 0)
    CURRENCY_INT(TotalPoint, "TotalPoint", 0)
    CURRENCY_INT(TotalLevelNormal, "TotalLevelNormal", 0)
    CURRENCY_INT(TotalLevelMiniGamePullPin, "TotalLevelMiniGamePullPin", 1)
    CURRENCY_INT(TotalLevelEndLess, "TotalLevelEndLess", 0)
    CURRENCY_INT(TotalWinLevel, "TotalWinLevel", 0)
    CURRENCY_INT(TotalLoseLevel, "Total_Lose_Level", 0)
    CURRENCY_INT(TotalBoxKey, "TotalBoxKey", 0)
    CURRENCY_INT(TypeDatabase, "TypeDatabase", 0)
    CURRENCY_INT(SwitchLevel, "SwitchLevel", 0)
    CURRENCY_INT(WinStreak, "WinStreak", 0)
    CURRENCY_INT(ClaimWinStreakLv3, "ClaimWinStreakLv3", 0)
    CURRENCY_INT(IsCheckClaimWinStreakReward, "IsCheckClaimWinStreakReward", 0)
    CURRENCY_INT(TotalSmiles, "WorldmapSmile", 0)
    CURRENCY_INT(currentStepSmile, "StepSmile", 0)
    CURRENCY_INT(NoAds, "NoAds", 0)

    CURRENCY_FLOAT(TotalPurchases, "TotalPurchases")
    CURRENCY_FLOAT(TotalGameWinBlackFriday, "TotalGameWinBlackFriday")
    CURRENCY_FLOAT(TotalGameLoseBlackFriday, "TotalGameLoseBlackFriday")
    CURRENCY_FLOAT(TotalGameWinCyberMonday, "TotalGameWinCyberMonday")
    CURRENCY_FLOAT(TotalGameLoseCyberMonday, "TotalGameLoseCyberMonday")
    CURRENCY_FLOAT(Streakreward, "Streakreward")

    CURRENCY_TEXT(TimeCollectSmiles, "TimeCollectSmiles")
    CURRENCY_TEXT(Boost_SuperMachine_Infi, "Boost_SuperMachine_Infi")
    CURRENCY_TEXT(Boost_DoubleRevenue_Infi, "Boost_DoubleRevenue_Infi")
    CURRENCY_TEXT(Boost_CleanMachine_Infi, "Boost_CleanMachine_Infi")
    CURRENCY_TEXT(Boost_DoctorSkill_Infi, "Boost_DoctorSkill_Infi")
    CURRENCY_TEXT(Boost_Freeze_Infi, "Boost_Freeze_Infi")
    CURRENCY_TEXT(Boost_Rocket_Infi, "Boost_Rocket_Infi")
    CURRENCY_TEXT(Boost_RobotService_Infi, "Boost_RobotService_Infi")
    CURRENCY_TEXT(Move_Speed_infi, "Move_Speed_Infi")
    CURRENCY_TEXT(Patient_patience_infi, "Patient_Patient_infi")

#undef CURRENCY_INT
#undef CURRENCY_FLOAT
#undef CURRENCY_TEXT

private:
    static int Floor(int value) { return value < 0 ? 0 : value; }

    std::array<Kept<std::string>, 10> boostInfiEnds_;  // by BoostInfiKeys' order, then "" for the rest
};

}  // namespace game
