#pragma once
// The one global record of the game: the current world map and hospital, the parameters of the level
// being played (filled from the level tables when a level is chosen; a level without a row keeps the
// previous values), the counters, flags and boosters of the running level, the remote feature
// switches with their start values, the player segment and the scene state. Every field is static,
// lives for the process and is read and written directly by the subsystems, on the main thread only.
// Lists start empty and are cleared, not replaced, by their users unless a loader refills them.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/SpriteAtlas.h"
#include "game/core/Enums.h"
#include "game/startup/ChangeProfileParam.h"
#include "game/startup/DateTimeUtils.h"

namespace engine {
class Text;
}

namespace game {

// A loaded content bundle and its name index; provided by the downloads (start-up subsystem).
class AssetBundle;
class AssetBundleData;

class GameSetting {
public:
    struct LoadInfoDoctor {
        int ID = 0;
        int Lv_UnlockBs = 0;
        int LevelUnlockBs = 0;
    };
    struct LoadInfoItem {
        int ID_Item = 0;
        std::string Name_Item;
        int Lv_unlock_Item = 0;
        int ID_Order_Item = 0;
    };
    struct LoadInfoAdsUpgrade {
        int ID = 0;
        int Active = 0;
        std::string Name;
        std::string KeyI2;
        int LevelUnlock = 0;
        int Open = 0;
        int Limit = 0;
        int RewardAds = 0;
    };

    using Atlas = std::shared_ptr<const engine::SpriteAtlas>;

    // --- Remote switches and version information (start values; the version-file reader has its own
    // values for missing keys) ---
    static inline int piggyRemote = 1;
    static inline int LevelUnlock_ASMR = 0;
    static inline int Open_Social = 1;
    static inline int LevelUnlock_Social = 26;
    static inline int LevelUnlock_SSP = 13;
    static inline int Open_SSP = 1;
    static inline int Open_ASMR = 1;
    static inline int Open_IAP_EventRace = 1;
    static inline int Open_IAP_StarterPack = 0;
    static inline int Open_Ads_AutoShow_MySyster = 0;
    static inline int Open_event_Racing = 0;
    static inline int OPEN_EVENT_PHAMARCY = 0;
    static inline int OPEN_EVENT_Endless = 0;
    static inline int TimeWelcomeBack = 432000;
    static inline int TimeDelayShowHandAnim = 0;
    static inline int Open_Event_Happines = 0;
    static inline int LevelUnlock_Event_Happines = 1;
    static inline float TimeLoop_AnimButton_Map = 0;
    static inline int Open_Holiday = 0;
    static inline std::string strVersion;
    static inline std::string strForce;
    static inline std::string strState;
    static inline int ControlThanksfor = 0;

    static inline int StateOnOffGDPR = 1;
    static inline int Open_Hosp2_Map1 = 1;
    static inline bool isUserTest = false;
    static inline int StateTestButton = 0;
    static inline int levelUlockTestbutton = 0;
    static inline STATEDATABASE _stateDatabase = STATEDATABASE::DEV;
    static inline std::string DB_URL;
    static inline std::string AB_Test = "OFF";
    static inline std::string versionDB;
    static inline std::string versionBuildCode;
    static inline TYPE_USER _typeUser = static_cast<TYPE_USER>(0);

    // --- Purchases and prices ---
    static inline bool isLoadIAPDone = false;
    static inline std::string IAP_Currency;
    static inline std::map<std::string, std::string> localPriceDictionary;
    static inline std::map<std::string, float> _priceDictionary;

    // --- Image atlases, loaded on first use and kept for the process ---
    static inline Atlas Avatars;
    static inline Atlas Icons;
    static inline Atlas FashionHair;
    static inline Atlas FashionDresses;
    static inline Atlas FashionShoe;
    static inline Atlas FashionAccessory;
    static inline Atlas IconSsp;
    static inline Atlas iconMinigameEndless;
    static inline Atlas iconMinigameDraw;
    static inline Atlas iconMinigamePullPin;
    static inline Atlas iconMinigameASMR;

    // --- Loaded content bundles ---
    static inline std::shared_ptr<AssetBundle> assetBundleHos;
    static inline std::shared_ptr<AssetBundleData> assetDataHos;
    static constexpr const char* nameBundle = "hos";
    static inline std::shared_ptr<AssetBundle> assetBundleFashion;
    static inline std::shared_ptr<AssetBundleData> assetDataFashion;
    static inline std::shared_ptr<AssetBundle> assetBundleDecorUI;
    static inline std::shared_ptr<AssetBundleData> assetDataDecorUI;

    // --- Scene, map and hospital ---
    static inline StateGame STATE_GAME = StateGame::None;
    static inline std::string CurrentSceneMap;
    static inline std::string sceneLoadingOld;
    static inline float _currentProcessValue = 0;
    static inline bool isCheckAutoShowPopup = false;
    static inline int IDWorldMap = 1;
    static inline int Num_Levels = 1;
    static inline int countAdsInter = 0;
    static inline int countEndLessMode = 0;
    static inline int NotificationGamePlay = 0;

    // --- Level parameters ---
    static inline int Level = 0;
    static inline int Mode = 0;
    static inline int Type = 0;
    static inline int Cus = 0;
    static inline int Condition1 = 0;
    static inline int Condition2 = 0;
    static inline int Goal1 = 0;
    static inline int Goal2 = 0;
    static inline int Goal3 = 0;
    static inline float Time = 0;
    static inline float SpeedCus = 0;
    static inline float TimeFirstCus = 0;
    static inline float SpeedCleanBed = 0;
    static inline std::vector<float> Weather;
    static inline int Difficulty = 0;
    static inline int OpenDifficulty = 0;
    static inline int GoalLevel = 0;
    static inline std::string TypeDatabase = "Normal";
    static inline float TimeWait = 0;
    static inline float TimeInit = 0;
    static inline std::vector<float> ListCusWays;
    static inline std::vector<float> ListTimeInitWay;
    static inline float TimeStartSOS = 0;
    static inline std::vector<float> ListCusSos;
    static inline std::vector<float> Sos_time_init;
    static inline float TimeMachineWaterAuto = 0;
    static inline float StateWaterAuto = 0;
    static inline std::vector<float> TimeWaterAutor;
    static inline int AllCus = 0;
    static inline int Check = 0;
    static inline std::vector<int> TypeCus;
    static inline std::vector<int> List_ID_Order;
    static inline std::vector<int> NumOrder;
    static inline std::vector<int> CusOrder;
    static inline int CoinBed = 0;
    static inline int CoinCusFinishBed = 0;
    static inline float SpeedMove = 0;
    static inline float SpeedDoctorNPC = 0;
    static inline int SmileBedvCheck = 1;
    static inline int CoinCusFinishSos = 0;
    static inline float SpeedHealing_Default = 0;
    static inline int IDDoctor1 = 1;
    static inline int IDDoctor2 = 2;
    static inline int IDDoctor3 = 3;
    static inline int IDDoctor4 = 4;
    static inline int IDDoctor5 = 5;
    static inline std::vector<int> DeviceID;
    static inline std::vector<int> DeviceSlot;
    static inline std::vector<float> DeviceSpeed;
    static inline std::vector<int> RevenueID;
    static inline std::vector<int> RevenueCoin;
    static inline std::vector<int> PatienceID;
    static inline std::vector<int> PatienceUnlockLevel;
    static inline std::vector<int> Lst_Sick;
    static inline std::vector<int> List_ID_OrderCheckUp;
    static inline std::vector<int> Group1;
    static inline std::vector<int> Group2;
    static inline std::vector<int> Group3;
    static inline std::vector<int> List_ID_OrderMedicineStore;
    static inline int Num = 0;
    static inline std::map<int, LoadInfoDoctor> _LoadInfoDoctor;
    static inline std::map<int, LoadInfoItem> _LoadInfoItem;
    static inline std::map<int, LoadInfoAdsUpgrade> _LoadInfoAdsUpgrade;
    static inline float MoreAdsNurseSpeed = 0;
    static inline float MoreAdsDoctorSpeed = 0;
    static inline float MoreAdsCusPatience = 0;
    static inline float MoreAdsCoinEarning = 0;

    // --- Flags and counters of the running level ---
    static inline bool isPlayGame = false;
    static inline bool isPauseGame = false;
    static inline bool isEndGame = false;
    static inline bool IsEndLess = false;
    static inline int INTEndLess = 0;
    static inline int LvEndLessOld = 0;
    static inline int LvEndLessNew = 0;
    static inline int totalSmile = 0;
    static inline bool _CusOut = false;
    static inline bool _CusTrash = false;
    static inline bool hadCusOut = false;
    static inline int _CoinCusFinish = 0;
    static inline int _CusFinishOrder = 0;
    static inline int _CusOutOrder = 0;
    static inline int collectedKey = 0;
    static inline int countServedOrder = 0;
    static inline int countServedOrderUsingFastTravel = 0;
    static inline int countServedOrder1s = 0;
    static inline int countCusFreeze = 0;
    static inline int countTreatPatient = 0;
    static inline int countPlacePatientGreen = 0;
    static inline int countCleanBed = 0;
    static inline int countStopWeather = 0;
    static inline int pointWcbTask2 = 0;
    static inline int pointWcbTask3 = 0;
    static inline int rewardCoin = 0;
    static inline int rewardGem = 0;
    static inline DateTime timeStartCheckup = DateTimeUtils::MinValue();

    // --- Boosters in the level ---
    static inline bool isUsingFreeze = false;
    static inline bool isUsingRocket = false;
    static inline bool isUsingRobotService = false;
    static inline bool isUsingSuperMachine = false;
    static inline bool isUsingDoubleRevenue = false;
    static inline bool isUsingCleanMachine = false;
    static inline bool isUsingDoctorSkill = false;
    static inline float TimeBoostFreeze = 0;
    static inline float TimeBoostRobotService = 0;
    static inline float TimeBoostCleanMachine = 0;
    static inline bool watchedAdsPatience = false;
    static inline bool watchedAdsNMC = false;
    static inline bool watchedAdsNMT = false;
    static inline bool watchedAdsNSC = false;
    static inline bool watchedAdsClose = false;

    // --- Offer streaks and auto-show steps ---
    static inline bool canShowGreatDeal = false;
    static inline bool FirstTimeShowGreatDeal = false;
    static inline int LevelStreakLose = 0;
    static inline int streakLoseDontGiveUp1 = 0;
    static inline int streakLoseDontGiveUp2 = 0;
    static inline int streakLoseNeverGiveUp = 0;
    static inline bool canAutoShowBigSale = false;
    static inline int streakWinMysteriousGift = 0;
    static inline int streakLoseMysteriousGift = 0;
    static inline std::string CurrentStepAutoShowSpecialOffer;
    static inline std::string CurrentStepAutoStarterPack;
    static inline std::string CurrentStepAutoShowGreatDeals;
    static inline std::string CurrentStepAutoShowDontGiveUp;

    // --- Minigames ---
    static inline int LevelMiniGame = 0;
    static inline int RankMiniGame = 0;
    static inline int IDMiniGame = 0;
    static inline int IDGameDraw = 0;
    static inline int PinLevel = 0;
    static inline int PinMode = 0;
    static inline int PinGoal = 0;
    static inline int PinNumReal = 0;
    static inline int PinNumFake = 0;
    static inline int StateOnOff = 0;
    static inline int PlusSpeed = 0;
    static inline int TypeWin = 0;
    static inline std::vector<int> RewardID;
    static inline std::vector<int> RewardNum;
    static inline std::vector<float> ListBonusReward;
    static inline float SpeedRandom = 0;
    static inline bool isCompleted = false;
    static inline int IDLevelMiniGame = 0;
    static inline bool isMiniEndLess = false;
    static inline bool isBuyPlaysMini = false;
    static inline bool isFreePlaysMini = false;
    static inline int isAddCoinGemMinigame = 0;
    static inline int intStartGem = 0;
    static inline int VariablePlus = 0;
    static inline int IDMiniGameHosEndLess = 0;
    static inline int rewardCoinMinigameEndLess1 = 0;
    static inline int rewardCoinMinigameEndLess2 = 0;
    static inline int rewardGemMinigameEndLess = 0;
    static inline int M_Mode = 0;
    static inline int M_Type = 0;
    static inline int M_Condition1 = 0;
    static inline int M_Condition2 = 0;
    static inline int M_Time = 0;
    static inline int M_Goal1 = 0;
    static inline int M_Goal2 = 0;
    static inline int M_Goal3 = 0;
    static inline int NumFree = 0;
    static inline std::string keyData;
    static inline float E_Ratio = 0;
    static inline std::vector<float> E_TimeFirstCus;
    static inline std::vector<float> E_SpeedCus;
    static inline std::vector<float> E_TimeWait;
    static inline std::vector<float> E_TimeInit;
    static inline std::vector<float> E_Weather;
    static inline std::vector<float> E_ListCusWays0;
    static inline std::vector<float> E_ListTimeInitWay0;
    static inline std::vector<float> E_ListCusWays1;
    static inline std::vector<float> E_ListTimeInitWay1;
    static inline std::vector<float> E_ListCusWays2;
    static inline std::vector<float> E_ListTimeInitWay2;

    // --- Emergency rush ---
    static inline bool isEmergencyRush = false;
    static inline bool isWarning = false;
    static inline int ControlPlus = 0;
    static inline int Event_Mode = 0;
    static inline int Event_Type = 0;
    static inline int Event_Condition1 = 0;
    static inline int Event_Condition2 = 0;
    static inline bool AutoEmergencyRush = false;
    static inline float Event_TimeFirstCus = 0;
    static inline DateTime Event_TimePlayNew = DateTimeUtils::MinValue();
    static inline DateTime Event_TimePlayOld = DateTimeUtils::MinValue();
    static inline std::vector<int> Event_Goal;
    static inline std::vector<float> Event_TimeWait;
    static inline std::vector<float> Event_TimeInit;

    // --- Seasonal decoration ("MM/dd/yyyy HH:mm:ss" time texts) ---
    static inline int IDRemote = 0;
    static inline int IDRemoteWeather = 0;
    static inline int IDDecorUI = 0;
    static inline int FlagDownload = 0;
    static inline bool CantLoadEventDecorUI = false;
    static inline std::string Url_DecorUI;
    static inline std::string TimeStartUI;
    static inline std::string TimeEndUI;
    static inline std::string TimeStartWeather;
    static inline std::string TimeEndWeather;

    // --- Profile, avatars and wardrobe ---
    static inline bool unlockNewAvatar = false;
    static inline int idNewAvatar = 0;
    static inline bool is_first_click_fashion = false;
    static inline std::map<int, ChangeProfileParam> DicProfile;
    static inline std::vector<std::string> Accessory;
    static inline std::vector<std::string> Bangs;
    static inline std::vector<std::string> Body;
    static inline std::vector<std::string> Hair;
    static inline std::vector<std::string> Head;
    static inline std::vector<std::string> Leg;
    static inline std::vector<float> lstClan1;
    static inline std::vector<float> lstClan2;
    static inline std::vector<float> lstClan3;
    static inline std::vector<float> lstClan4;

    // --- Win streak's one-day window (the streak counters live in the currency store) ---
    // End of the current window in the stored time format, kept in the purchase store; "" when none.
    static std::string timeinStreak();
    // Opens a window ending that many seconds (a number as text) after now on the game clock.
    static void timeinStreak(const std::string& seconds);
    // Seconds left in the window, negative once it has passed; -1 without a readable window.
    static int GetTimeCountDownWinStreak();
    // Once the window has run out: a new one-day window and the streak counters back to 0.
    static void ResetDataWinStreak();

    // True while the game configuration's streak switch is on and the player's level has reached the
    // win streak's unlock level; the reward popup also needs a claim waiting.
    static bool CanShowButtonWinStreak();
    static bool CanShowPopupWinStreak();
    static bool CanShowPopupWinStreakReward();
    // "+<bonus>%" for a streak bonus above 0, else "+?%".
    static void SetTextRewardWinStreakReward(engine::Text* text);

    // --- Current hospital 1..7 (preference "CurrentHosp"); INTEndLess while an endless-event level runs ---
    static int IDHospital();
    static void IDHospital(int value);

    // --- Properties kept in storage: the device-local preference store unless a store is named ---
    static int CountAdsReward();  // common store: rewarded ads watched
    static void CountAdsReward(int value);
    static int idMC();  // the nurse's skin 1..5; anything from 6 up is stored as 1
    static void idMC(int value);
    static int RankMinigameRun();
    static void RankMinigameRun(int value);
    static int BackGroundMiniGameRunner();
    static void BackGroundMiniGameRunner(int value);
    static int TutDraw();
    static void TutDraw(int value);
    static int Open_Avatar();
    static void Open_Avatar(int value);
    static int DifficultLevel();
    static void DifficultLevel(int value);
    static int DifficultLevelComplete();
    static void DifficultLevelComplete(int value);
    static float TotalBuyIAP();  // purchase store; setting it also tells the player segment changed
    static void TotalBuyIAP(float value);
    static int streakWinRate();
    static void streakWinRate(int value);

    // --- Helpers ---
    // Invariant-culture text of a tracking amount ("2.5").
    static std::string GetExactFormat(float value);
    // Opens the address; a failure is logged and the address opened the ordinary way.
    static void OpenUrlWithIntent(const std::string& url);
    // Country tier 0, 1 or 2 from the country table's three lists (first match wins), else 3.
    static int CheckCountry(const std::string& countryCode);
    static void GetCurrentSceneMap();
    // Global number of the hospital's last level; 0 for hospital 0 or without the hospital table.
    static int TotalLevelHos(int idHos);
    // Levels of every hospital up to the world map's unlocked one.
    static int TotalLevelComplete();
    // The player installed a version before 1.7.1 and now runs 1.7.1 or later; versions compare part by
    // part as numbers, and anything unreadable gives false.
    static bool CheckUserUpdate();
    static std::string getIAPPriceText(const std::string& productId);  // "" when unknown
    static std::string ConvertTimeToString(DateTime time);
    static bool TryParseExactFormat(std::string_view text, DateTime& time);
    // The mouse or any touch is over a UI element.
    static bool IsPointerOverUiElement();
    static bool IsPointerOverGameObject() { return IsPointerOverUiElement(); }
    static void LoadGroup();
    static bool CheckHaveFile(const std::string& fileName);  // in the persistent folder
    // Seasonal themes (IDRemote 1): seconds from now to the end or start text; -1 when off or
    // unreadable. Now is the game clock, or the device's clock for a QA tester.
    static int GetTimeCountDownRemoteUi();
    static int GetTimeStartRemoteUi();
    static int GetTimeCountDownRemoteWeather();
    static int GetTimeStartRemoteWeather();
    static void SaveOneSignalUserID(const std::string& id);
    static void SaveOneSignalUserToken(const std::string& token);
    // A tutorial-store int (0 when unset) and its setter; the map's minigame dot keeps two of them.
    static int GetHasKey(const std::string& key);
    static void SetNoticeMinigame(const std::string& key, int state);
};

}  // namespace game
