/*
 * Maps one JSON object onto a flat class of public members and adds no logic of its own.
 * LoadLocalCfg passes TABLE_NAME to TableReader, and the from_json template at the bottom does the
 * filling: it insists on an object, then reads the members named in its lists. The record is
 * returned by value, so a change made to one holder's copy does not reach another's. Member names
 * double as JSON keys, so a rename has to be made in the class, in the list and in the table file
 * together.
 */
#pragma once
// The game configuration ("Game_config", one record): volumes, lives, timings, A/B switches, unlock
// levels and offer rules read by nearly every subsystem. A key the file omits keeps the value below,
// so an empty object is a complete configuration. GameConfigManager holds the loaded record; the
// sound service loads its own copy.
#include <string>
#include <vector>

#include "game/core/TableReader.h"

namespace game {

// Numbers carry initializers and the string and lists construct themselves, so a
// default-constructed object holds no indeterminate value.
class TableGameConfig {
public:
    static constexpr const char* TABLE_NAME = "Game_config";

    // Nothing is cached in this class: each call returns a separate object, so code that wants one
    // shared record must hold on to it.
    static TableGameConfig LoadLocalCfg();

    float MusicVolume = 0;
    float SoundVolume = 0;
    int MaxHeart = 0;
    int MaxHeartSSP = 0;
    int RestoreTime = 0;
    int InfinityLimit = 0;
    int HeartPrice = 0;
    int HeartAdsReward = 0;
    int HeartAdsQuantity = 0;
    int HeartAdsTime = 0;
    int convert_GemToCoin = 0;
    // The spelling is part of the file format: respelling the member and its list entry without
    // the table would leave the value at 0.
    int DelayFisrtCus = 0;
    float DelaySOS = 0;
    float DelaySOS2 = 0;
    int AnimWeather = 0;
    float SpeedCus = 0;
    int RevenueDefault = 0;
    int WorldTimeDefault = 0;
    float SpeedDoctorNPC = 0;
    float SpeedDoctor = 0;
    int TimeUseBoost_1 = 0;
    int TimeUseBoost_2 = 0;
    int TimeUseBoost_3 = 0;
    int SpeedHealing_Default = 0;
    int AdsInterstitialTime = 0;
    int RateTimeDelayInDay = 0;
    int Endlessconvertcoin = 0;
    // A file without this key yields 5, while an explicit 0 in the file replaces the 5.
    int StreakWinLevelRate = 5;
    int Reward_Difficult_2 = 0;
    int Reward_Difficult_3 = 0;
    float TimeShowNotiAchivement = 0;
    int TimeCoolDownPackSpecial = 0;
    int MaxLevelMiniGame = 0;
    int LevelLoseShowMinigame = 0;
    float Time_doctor_percent = 0;
    float Time_nurse_percent = 0;
    // Empty when the key is absent, so check the size before indexing.
    std::vector<int> LevelShowBigSale;
    float Time_AutoTut_Show_bubble = 0;
    int TimeReActive_BigSale = 0;
    int UI_BigSale_1 = 0;
    int UI_BigSale_2 = 0;
    int UI_BigSale_3 = 0;
    int ControlUpgrade_ABTest = 0;
    int ControlMiniGame_ABTest = 0;
    // From here to TypeDatabase the defaults are not zero: a file silent on them gives 1, 5, 1, 1,
    // 20, 1, 1 and "Default". Turning one of these off therefore takes an explicit value in the
    // file, not the removal of its key.
    int FirstStepShowNoAds = 1;
    int StepNextShowNoAds = 5;
    int TypeAutoShowNoAds = 1;
    int ControlFirstPurchase = 1;
    int LimitAdsMap = 20;
    int ShowFreeGem = 1;
    int ControlDeleteUser = 1;
    std::string TypeDatabase = "Default";
    int ShowPullpin = 0;
    int ShowASMR = 0;
    int ShowDraw = 0;
    int ShowRunner = 0;
    int ShowEndless = 0;
    int Open_Fashion = 0;
    int LevelUnlock_Fashion = 0;
    int StateBtnMinigame = 0;
    // Twelve separate members rather than a list, because each is read from its own key; a
    // thirteenth needs both a member here and an entry in from_json.
    int IDFashionT1 = 0;
    int IDFashionT2 = 0;
    int IDFashionT3 = 0;
    int IDFashionT4 = 0;
    int IDFashionT5 = 0;
    int IDFashionT6 = 0;
    int IDFashionT7 = 0;
    int IDFashionT8 = 0;
    int IDFashionT9 = 0;
    int IDFashionT10 = 0;
    int IDFashionT11 = 0;
    int IDFashionT12 = 0;
    int Lv_random_RobotKham = 0;
    int Lv_random_RobotKham2 = 0;
    int RevenueFinishRoBot = 0;
    int RevenueRobotorderbs = 0;
    int WordTimeShowClearBed = 15;
    int ControlGameWin_ABTest = 0;
    std::vector<float> ListBonusReward1;
    std::vector<float> ListBonusReward2;
    std::vector<int> ListRandomLucky;
    float SpeedLucky = 0;
    int LevelCusNoTime = 0;
    int Open_EmergencyRush = 0;
    int LevelShowEventEmergencyRush = 0;
    int LevelShowEventEmergencyRushHos2 = 0;
    int LevelShowEventEmergencyRushHos3 = 0;
    int LevelShowEventEmergencyRushHos4 = 0;
    int LevelShowEventEmergencyRushHos5 = 0;
    int LevelShowEventEmergencyRushHos6 = 0;
    int LevelShowEventEmergencyRushHos7 = 0;
    int LevelShowClearBed = 10;
    // This list and the next are read independently and from_json does not compare their lengths.
    // TableReader::BuildRewards is where ids and amounts are paired by position and a short amount
    // list is refused.
    std::vector<int> rewardsTutorialID;
    std::vector<int> rewardsTutorialReward;
    int Control_ABTest_AdsUpgrade = 0;
    float TimeShowPickOne = 0;
    float TimeShowPickOneAgain = 0;
    int GoalAdsFahion1 = 5;
    int GoalAdsFahion2 = 10;
    int LimitAdsFashion = 9999;
    int OpenChangeFahion = 1;
    float remindDuration = 3.0f;
    int GameLoseConvertcoin = 1;
    // The three delays fall back one by one: a file that sets only this one to 15 gives 15, 10 and
    // 20, which no longer rise in order.
    float delayBeforeShow1 = 3.0f;
    float delayBeforeShow2 = 10.0f;
    float delayBeforeShow3 = 20.0f;
    int ControlOnePurchaseOnly = 0;
    std::vector<int> rewardsFirstPurchaseID;
    std::vector<int> rewardsFirstPurchaseReward;
    int ControlDailyBonus = 0;
    int ControlLevelTuttime = 0;
    int ControlObjDifficult = 0;
    int ControlFlowMapGameplay = 0;
    int ControlMaxStreakreward = 0;
    int ControlPlusStreakreward = 0;
    int ControlStreakreward = 0;
    int ControlSeasonPassPack2 = 0;
};

// A template so that it accepts whichever JSON type the reader uses, and therefore defined in the
// header. The object check comes first, so a list or a bare number is refused before a member is
// touched.
template <class J>
void from_json(const J& json_, TableGameConfig& row_) {
    ::game::table::RequireObject(json_, "TableGameConfig");
    // The fields are split into lists of 40, 40 and 37. GAME_TABLE_READ is not given the JSON
    // value or the row, so it depends on the parameter names json_ and row_. A new member must be
    // added to one of the lists, or it keeps its default whatever the file says.
    GAME_TABLE_READ(MusicVolume, SoundVolume, MaxHeart, MaxHeartSSP, RestoreTime, InfinityLimit, HeartPrice,
                    HeartAdsReward, HeartAdsQuantity, HeartAdsTime, convert_GemToCoin, DelayFisrtCus,
                    DelaySOS, DelaySOS2, AnimWeather, SpeedCus, RevenueDefault, WorldTimeDefault,
                    SpeedDoctorNPC, SpeedDoctor, TimeUseBoost_1, TimeUseBoost_2, TimeUseBoost_3,
                    SpeedHealing_Default, AdsInterstitialTime, RateTimeDelayInDay, Endlessconvertcoin,
                    StreakWinLevelRate, Reward_Difficult_2, Reward_Difficult_3, TimeShowNotiAchivement,
                    TimeCoolDownPackSpecial, MaxLevelMiniGame, LevelLoseShowMinigame, Time_doctor_percent,
                    Time_nurse_percent, LevelShowBigSale, Time_AutoTut_Show_bubble, TimeReActive_BigSale,
                    UI_BigSale_1)
    GAME_TABLE_READ(UI_BigSale_2, UI_BigSale_3, ControlUpgrade_ABTest, ControlMiniGame_ABTest,
                    FirstStepShowNoAds, StepNextShowNoAds, TypeAutoShowNoAds, ControlFirstPurchase,
                    LimitAdsMap, ShowFreeGem, ControlDeleteUser, TypeDatabase, ShowPullpin, ShowASMR,
                    ShowDraw, ShowRunner, ShowEndless, Open_Fashion, LevelUnlock_Fashion, StateBtnMinigame,
                    IDFashionT1, IDFashionT2, IDFashionT3, IDFashionT4, IDFashionT5, IDFashionT6, IDFashionT7,
                    IDFashionT8, IDFashionT9, IDFashionT10, IDFashionT11, IDFashionT12, Lv_random_RobotKham,
                    Lv_random_RobotKham2, RevenueFinishRoBot, RevenueRobotorderbs, WordTimeShowClearBed,
                    ControlGameWin_ABTest, ListBonusReward1, ListBonusReward2)
    GAME_TABLE_READ(
        ListRandomLucky, SpeedLucky, LevelCusNoTime, Open_EmergencyRush, LevelShowEventEmergencyRush,
        LevelShowEventEmergencyRushHos2, LevelShowEventEmergencyRushHos3, LevelShowEventEmergencyRushHos4,
        LevelShowEventEmergencyRushHos5, LevelShowEventEmergencyRushHos6, LevelShowEventEmergencyRushHos7,
        LevelShowClearBed, rewardsTutorialID, rewardsTutorialReward, Control_ABTest_AdsUpgrade,
        TimeShowPickOne, TimeShowPickOneAgain, GoalAdsFahion1, GoalAdsFahion2, LimitAdsFashion,
        OpenChangeFahion, remindDuration, GameLoseConvertcoin, delayBeforeShow1, delayBeforeShow2,
        delayBeforeShow3, ControlOnePurchaseOnly, rewardsFirstPurchaseID, rewardsFirstPurchaseReward,
        ControlDailyBonus, ControlLevelTuttime, ControlObjDifficult, ControlFlowMapGameplay,
        ControlMaxStreakreward, ControlPlusStreakreward, ControlStreakreward, ControlSeasonPassPack2)
}

}  // namespace game
