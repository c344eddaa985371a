/*
 * Holds the game's shared state in four static records and exposes it to the rest of the code
 * under flat names. RemoteSwitches, SessionState, LevelParams and LevelRun are comparable structs
 * whose member initialisers are the start state. GameSetting owns one of each and declares
 * constant references into them, so writing GameSetting::Level writes level_.Level. Assigning a
 * fresh record therefore resets what its aliases show without rebinding anything. Values kept in
 * storage are functions instead, with a getter and a setter sharing one name. The record a field
 * sits in decides when it is reset.
 */
#pragma once
// The one global record of the game, split by lifetime: the remote switches, the session, the chosen
// level's parameters and the running level. Each field keeps its old name as a reference into its
// record, so call sites read and write it directly, on the main thread only; the image atlases stay a
// cache of the process.
#include <chrono>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/SpriteAtlas.h"
#include "game/core/Enums.h"
#include "game/core/ProfileParam.h"

namespace engine {
// Declared only, because this header just passes a pointer to it in SetTextRewardWinStreakReward.
// A file that uses the object itself needs the full definition.
class Text;
}

namespace game {

using DateTime = std::chrono::sys_time<std::chrono::milliseconds>;

// A loaded content bundle and its name index; provided by the downloads (start-up subsystem).
class AssetBundle;
// Both bundle types stay incomplete in this header. std::shared_ptr allows that, since it
// remembers how to destroy the object from the place where it was created; the session record can
// be copied, compared and reset here without the definition. A std::unique_ptr member would need
// the full type wherever a record is destroyed.
class AssetBundleData;

namespace GameSettingRows {
// The row types stand outside GameSetting because LevelParams, defined before that class, keeps
// maps of them; GameSetting gives them back under their short names. In this row Lv_UnlockBs and
// LevelUnlockBs are two independent numbers despite their similar names, so setting one leaves the
// other at 0.
struct LoadInfoDoctor {
    int ID = 0;
    int Lv_UnlockBs = 0;
    int LevelUnlockBs = 0;
    bool operator==(const LoadInfoDoctor&) const = default;
};
// An aggregate, so braces fill it by position: {3, "Bed", 5, 2} sets ID_Item 3, Name_Item "Bed",
// Lv_unlock_Item 5 and ID_Order_Item 2. Reordering the members silently changes the meaning of
// such initialisers.
struct LoadInfoItem {
    int ID_Item = 0;
    std::string Name_Item;
    int Lv_unlock_Item = 0;
    int ID_Order_Item = 0;
    bool operator==(const LoadInfoItem&) const = default;
};
// The last four members are neighbouring ints, so a positional initialiser with two of them
// swapped still compiles. Active and Open are separate values; nothing here ties one to the other.
struct LoadInfoAdsUpgrade {
    int ID = 0;
    int Active = 0;
    std::string Name;
    std::string KeyI2;
    int LevelUnlock = 0;
    int Open = 0;
    int Limit = 0;
    int RewardAds = 0;
    bool operator==(const LoadInfoAdsUpgrade&) const = default;
};
}  // namespace GameSettingRows

// 1 January of year 1, the starting value of the run's time stamps. The millisecond unit matters:
// a 64-bit count of nanoseconds spans only about 292 years either side of 1970 and could not
// represent this date.
inline constexpr DateTime kEarliestTime{std::chrono::sys_days(std::chrono::year{1} / 1 / 1)};

// The version file's switches and version texts, as its reader leaves them (the start values are the
// ones used before it has run).
struct RemoteSwitches {
    // The switches are ints and do not share one start value: piggyRemote, Open_Social, Open_SSP,
    // Open_ASMR and Open_IAP_EventRace begin at 1, while Open_event_Racing, OPEN_EVENT_PHAMARCY,
    // OPEN_EVENT_Endless and Open_Holiday begin at 0. Changing an initialiser changes what the
    // game sees until the version file has been read.
    int piggyRemote = 1;
    int LevelUnlock_ASMR = 0;
    int Open_Social = 1;
    int LevelUnlock_Social = 26;
    int LevelUnlock_SSP = 13;
    int Open_SSP = 1;
    int Open_ASMR = 1;
    int Open_IAP_EventRace = 1;
    int Open_IAP_StarterPack = 0;
    int Open_Ads_AutoShow_MySyster = 0;
    int Open_event_Racing = 0;
    int OPEN_EVENT_PHAMARCY = 0;
    int OPEN_EVENT_Endless = 0;
    int TimeWelcomeBack = 432000;
    int TimeDelayShowHandAnim = 0;
    int Open_Event_Happines = 0;
    int LevelUnlock_Event_Happines = 1;
    float TimeLoop_AnimButton_Map = 0;
    int Open_Holiday = 0;
    // Empty until the version file is read. GameConstan::CompareString falls back on it for an
    // empty newVersion, and an empty text is no whole number, so such a call throws
    // std::invalid_argument while this is still unset.
    std::string strVersion;
    std::string strForce;
    std::string strState;
    int ControlThanksfor = 0;
    int StateOnOffGDPR = 1;
    int Open_Hosp2_Map1 = 1;
    int StateTestButton = 0;
    int levelUlockTestbutton = 0;
    STATEDATABASE _stateDatabase = STATEDATABASE::DEV;
    std::string DB_URL;
    // A text, not a flag: the off state is the word "OFF", so an emptiness test does not tell
    // whether it is off, and a plain comparison is case-sensitive.
    std::string AB_Test = "OFF";
    std::string versionDB;
    std::string versionBuildCode;

    bool operator==(const RemoteSwitches&) const = default;
};

// What one signed-in save keeps while it is open: scene, map and hospital, loaded bundles, the player
// segment, profile and wardrobe, offer streaks, purchases and prices, seasonal decoration.
struct SessionState {
    bool isUserTest = false;
    // Value 0 of the enum, whatever name TYPE_USER gives it; reordering that enum changes what the
    // start value means.
    TYPE_USER _typeUser = static_cast<TYPE_USER>(0);
    bool isLoadIAPDone = false;
    std::string IAP_Currency;
    // Price texts and numeric prices are separate maps, so an entry added to one does not appear
    // in the other. Look keys up with find: operator[] on a missing key would insert an empty text
    // here, or 0 in _priceDictionary, which then looks like a known price.
    std::map<std::string, std::string> localPriceDictionary;
    std::map<std::string, float> _priceDictionary;
    // Three pairs follow, each a bundle with its name index, and all six pointers start null. Each
    // pointer shares ownership, so clearing a field frees the object only once no other copy of
    // the pointer is left. Replace both halves of a pair together, or names would be looked up in
    // the index of another bundle.
    std::shared_ptr<AssetBundle> assetBundleHos;
    std::shared_ptr<AssetBundleData> assetDataHos;
    std::shared_ptr<AssetBundle> assetBundleFashion;
    std::shared_ptr<AssetBundleData> assetDataFashion;
    std::shared_ptr<AssetBundle> assetBundleDecorUI;
    std::shared_ptr<AssetBundleData> assetDataDecorUI;
    StateGame STATE_GAME = StateGame::None;
    std::string CurrentSceneMap;
    std::string sceneLoadingOld;
    float _currentProcessValue = 0;
    bool isCheckAutoShowPopup = false;
    // Starts at 1, not 0. GameRewardItem::map_id uses 0 for the current map, so 0 has to stay free
    // of a real map number.
    int IDWorldMap = 1;
    int Num_Levels = 1;
    int countAdsInter = 0;
    int countEndLessMode = 0;
    int NotificationGamePlay = 0;
    bool canShowGreatDeal = false;
    bool FirstTimeShowGreatDeal = false;
    // Plain memory that starts at 0 in a new process, unlike the win streak's counters, which the
    // currency store keeps.
    int LevelStreakLose = 0;
    int streakLoseDontGiveUp1 = 0;
    int streakLoseDontGiveUp2 = 0;
    int streakLoseNeverGiveUp = 0;
    bool canAutoShowBigSale = false;
    int streakWinMysteriousGift = 0;
    int streakLoseMysteriousGift = 0;
    // Starts empty, which equals none of the entries of GameConstan::StepAutoShowSpecialOffer,
    // "UIUpgrade" and "BackMap". A stored step has to match those spellings exactly if it is
    // compared with the list.
    std::string CurrentStepAutoShowSpecialOffer;
    std::string CurrentStepAutoStarterPack;
    std::string CurrentStepAutoShowGreatDeals;
    std::string CurrentStepAutoShowDontGiveUp;
    bool isWarning = false;
    int IDRemote = 0;
    int IDRemoteWeather = 0;
    int IDDecorUI = 0;
    int FlagDownload = 0;
    bool CantLoadEventDecorUI = false;
    std::string Url_DecorUI;
    // The four period bounds are kept as text with the month first, so 03/04 is the fourth of
    // March. Comparing two of them as strings would order by month before year; they have to be
    // parsed first.
    std::string TimeStartUI;
    std::string TimeEndUI;
    std::string TimeStartWeather;
    std::string TimeEndWeather;
    bool unlockNewAvatar = false;
    int idNewAvatar = 0;
    bool is_first_click_fashion = false;
    // Profiles by user id. EventManager::ParseResulToObject replaces the whole map with each
    // readable reply, so an id missing here may just have been absent from the latest one;
    // pointers to entries do not survive that replacement.
    std::map<int, ChangeProfileParam> DicProfile;
    std::vector<std::string> Accessory;
    std::vector<std::string> Bangs;
    std::vector<std::string> Body;
    std::vector<std::string> Hair;
    std::vector<std::string> Head;
    std::vector<std::string> Leg;
    std::vector<float> lstClan1;
    std::vector<float> lstClan2;
    std::vector<float> lstClan3;
    std::vector<float> lstClan4;

    // The bundle pointers compare by address, not by content: two records holding separately
    // loaded copies of the same bundle are unequal. The profile map makes equality depend on
    // ChangeProfileParam having its own operator.
    bool operator==(const SessionState&) const = default;
};

// The chosen level's parameters, overwritten from its rows when a level is chosen (a level without a
// row keeps the previous values), and the minigame and rush settings picked with it.
struct LevelParams {
    int Level = 0;
    int Mode = 0;
    int Type = 0;
    int Cus = 0;
    int Condition1 = 0;
    int Condition2 = 0;
    int Goal1 = 0;
    int Goal2 = 0;
    int Goal3 = 0;
    float Time = 0;
    float SpeedCus = 0;
    float TimeFirstCus = 0;
    float SpeedCleanBed = 0;
    std::vector<float> Weather;
    int Difficulty = 0;
    int OpenDifficulty = 0;
    int GoalLevel = 0;
    std::string TypeDatabase = "Normal";
    float TimeWait = 0;
    float TimeInit = 0;
    std::vector<float> ListCusWays;
    std::vector<float> ListTimeInitWay;
    float TimeStartSOS = 0;
    std::vector<float> ListCusSos;
    std::vector<float> Sos_time_init;
    float TimeMachineWaterAuto = 0;
    float StateWaterAuto = 0;
    std::vector<float> TimeWaterAutor;
    int AllCus = 0;
    int Check = 0;
    std::vector<int> TypeCus;
    std::vector<int> List_ID_Order;
    std::vector<int> NumOrder;
    std::vector<int> CusOrder;
    int CoinBed = 0;
    int CoinCusFinishBed = 0;
    float SpeedMove = 0;
    float SpeedDoctorNPC = 0;
    int SmileBedvCheck = 1;
    int CoinCusFinishSos = 0;
    float SpeedHealing_Default = 0;
    // The five ids start as 1 to 5, so until rows set them they still refer to five different ids.
    // Initialising them all to 0 would make them equal.
    int IDDoctor1 = 1;
    int IDDoctor2 = 2;
    int IDDoctor3 = 3;
    int IDDoctor4 = 4;
    int IDDoctor5 = 5;
    // DeviceID, DeviceSlot and DeviceSpeed are separate vectors, and nothing in the record keeps
    // them equally long. Code that walks them with one index has to stop at the shortest of them.
    std::vector<int> DeviceID;
    std::vector<int> DeviceSlot;
    std::vector<float> DeviceSpeed;
    std::vector<int> RevenueID;
    std::vector<int> RevenueCoin;
    std::vector<int> PatienceID;
    std::vector<int> PatienceUnlockLevel;
    std::vector<int> Lst_Sick;
    std::vector<int> List_ID_OrderCheckUp;
    std::vector<int> Group1;
    std::vector<int> Group2;
    std::vector<int> Group3;
    std::vector<int> List_ID_OrderMedicineStore;
    int Num = 0;
    // In these three maps operator[] on an absent key inserts a default row, whose id is 0, and
    // that row then counts in size() and shows up in loops. Use find or at for reading.
    std::map<int, GameSettingRows::LoadInfoDoctor> _LoadInfoDoctor;
    std::map<int, GameSettingRows::LoadInfoItem> _LoadInfoItem;
    std::map<int, GameSettingRows::LoadInfoAdsUpgrade> _LoadInfoAdsUpgrade;
    float MoreAdsNurseSpeed = 0;
    float MoreAdsDoctorSpeed = 0;
    float MoreAdsCusPatience = 0;
    float MoreAdsCoinEarning = 0;
    bool IsEndLess = false;
    // IDHospital() answers with this number while an endless-event level runs, so it has to be set
    // before code asks for the hospital of such a level. IsEndLess is a separate flag and does not
    // follow it.
    int INTEndLess = 0;
    int LvEndLessOld = 0;
    int LvEndLessNew = 0;
    int LevelMiniGame = 0;
    int RankMiniGame = 0;
    int IDMiniGame = 0;
    int IDGameDraw = 0;
    int PinLevel = 0;
    int PinMode = 0;
    int PinGoal = 0;
    int PinNumReal = 0;
    int PinNumFake = 0;
    int StateOnOff = 0;
    int PlusSpeed = 0;
    int TypeWin = 0;
    std::vector<int> RewardID;
    std::vector<int> RewardNum;
    std::vector<float> ListBonusReward;
    float SpeedRandom = 0;
    bool isCompleted = false;
    int IDLevelMiniGame = 0;
    bool isMiniEndLess = false;
    bool isBuyPlaysMini = false;
    bool isFreePlaysMini = false;
    int intStartGem = 0;
    int IDMiniGameHosEndLess = 0;
    int rewardCoinMinigameEndLess1 = 0;
    int rewardCoinMinigameEndLess2 = 0;
    int rewardGemMinigameEndLess = 0;
    // The M_ fields stand beside the level's own Mode, Type, conditions and goals, so filling one
    // set leaves the other alone. M_Time is an int although Time is a float: assigning 12.5 to it
    // keeps 12.
    int M_Mode = 0;
    int M_Type = 0;
    int M_Condition1 = 0;
    int M_Condition2 = 0;
    int M_Time = 0;
    int M_Goal1 = 0;
    int M_Goal2 = 0;
    int M_Goal3 = 0;
    int NumFree = 0;
    std::string keyData;
    float E_Ratio = 0;
    // A list where the level's TimeFirstCus is a single float, and empty at the start. Element 0
    // does not exist until the list has been filled, so check the size before indexing one of the
    // E_ lists.
    std::vector<float> E_TimeFirstCus;
    std::vector<float> E_SpeedCus;
    std::vector<float> E_TimeWait;
    std::vector<float> E_TimeInit;
    std::vector<float> E_Weather;
    std::vector<float> E_ListCusWays0;
    std::vector<float> E_ListTimeInitWay0;
    std::vector<float> E_ListCusWays1;
    std::vector<float> E_ListTimeInitWay1;
    std::vector<float> E_ListCusWays2;
    std::vector<float> E_ListTimeInitWay2;
    bool isEmergencyRush = false;
    int Event_Mode = 0;
    int Event_Type = 0;
    int Event_Condition1 = 0;
    int Event_Condition2 = 0;
    float Event_TimeFirstCus = 0;
    std::vector<int> Event_Goal;
    std::vector<float> Event_TimeWait;
    std::vector<float> Event_TimeInit;

    // Floats compare exactly, inside the lists too, so a rounding difference makes two records
    // unequal and a NaN makes a record unequal to itself.
    bool operator==(const LevelParams&) const = default;
};

// The running level: its flags, counters, boosters and tallies; a level load starts from a default one.
struct LevelRun {
    // A counter added to this struct is cleared by the fresh record of each level load; the same
    // counter placed in LevelParams would carry over into the next level.
    bool isPlayGame = false;
    bool isPauseGame = false;
    bool isEndGame = false;
    int totalSmile = 0;
    bool _CusOut = false;
    bool _CusTrash = false;
    bool hadCusOut = false;
    int _CoinCusFinish = 0;
    int _CusFinishOrder = 0;
    int _CusOutOrder = 0;
    int collectedKey = 0;
    int countServedOrder = 0;
    int countServedOrderUsingFastTravel = 0;
    int countServedOrder1s = 0;
    int countCusFreeze = 0;
    int countTreatPatient = 0;
    int countPlacePatientGreen = 0;
    int countCleanBed = 0;
    int countStopWeather = 0;
    int pointWcbTask2 = 0;
    int pointWcbTask3 = 0;
    int rewardCoin = 0;
    int rewardGem = 0;
    // Holds kEarliestTime until a time is set. Subtracting that from the present gives roughly
    // 2,000 years, over 60 billion seconds, which does not fit a 32-bit int, so test for the start
    // value before computing a duration.
    DateTime timeStartCheckup = kEarliestTime;
    bool isUsingFreeze = false;
    bool isUsingRocket = false;
    bool isUsingRobotService = false;
    bool isUsingSuperMachine = false;
    bool isUsingDoubleRevenue = false;
    bool isUsingCleanMachine = false;
    bool isUsingDoctorSkill = false;
    // The three boost times are plain numbers without a link to isUsingFreeze, isUsingRobotService
    // and isUsingCleanMachine: setting a time to 0 does not clear its flag.
    float TimeBoostFreeze = 0;
    float TimeBoostRobotService = 0;
    float TimeBoostCleanMachine = 0;
    bool watchedAdsPatience = false;
    bool watchedAdsNMC = false;
    bool watchedAdsNMT = false;
    bool watchedAdsNSC = false;
    bool watchedAdsClose = false;
    int isAddCoinGemMinigame = 0;
    int VariablePlus = 0;
    int ControlPlus = 0;
    bool AutoEmergencyRush = false;
    // Both stamps start equal, so New minus Old is 0 until one of them is set; setting only New
    // yields a span of about 2,000 years.
    DateTime Event_TimePlayNew = kEarliestTime;
    DateTime Event_TimePlayOld = kEarliestTime;
    // The spawner's patient waits and the id lists patients are drawn from.
    float TimeWait_Cus = 0;
    // From TimeWait_Cus to the end of the record the fields have no alias in GameSetting. Call
    // sites reach them as GameSetting::run_.TimeWait_CusSos and so on; they are cleared with the
    // rest of the run.
    float TimeWait_CusSos = 0;
    // Six independent lists follow: putting an id into one does not take it out of another, so
    // code that moves a patient has to update both lists itself.
    std::vector<int> lstTotalPatient;
    std::vector<int> lstUnlockedPatient;
    std::vector<int> lstNewPatient;
    std::vector<int> lstCurrentPatient;
    std::vector<int> lstPatientSOS;
    std::vector<int> lstPatientEnabledEffect;
    int newPatientCount = 0;
    // Not the same field as watchedAdsNMC above. That one has an alias in GameSetting, this one is
    // reached through run_, and setting either leaves the other unchanged.
    bool watchAdsNMC = false;
    // The driver's per-level booster use counters.
    int numUsingFreeze = 0;
    int numUsingInstantCare = 0;
    int numUsingClearMachine = 0;
    int numUsingNMC = 0;
    int numUsingNMT = 0;
    int numUsingChance = 0;
    int numUsingPatience = 0;
    // The pre-level panel's infinite boosters.
    bool isInfinityBoost1 = false;
    bool isInfinityBoost2 = false;
    bool isInfinityBoost3 = false;
    bool isInfinityBoost4 = false;

    bool operator==(const LevelRun&) const = default;
};

// A holder of static members; no object of it is needed. The references are constant expressions:
// only the address of a record has to be known at compile time, not its contents, which is why
// records with strings and maps qualify. They are bound before any start-up code runs, so the
// binding does not depend on the order in which static objects are built.
class GameSetting {
public:
    // The four records have to be declared ahead of the aliases below, because a static member's
    // initialiser can only name members already declared. inline gives the whole program one copy
    // of each, however many files include the header.
    static inline RemoteSwitches remote_;
    static inline SessionState session_;
    static inline LevelParams level_;
    // Assign a whole record to reset it, as in run_ = LevelRun{}. With auto& n =
    // GameSetting::collectedKey and n at 3, n reads 0 afterwards, because the storage stays and
    // only its contents change; a plain auto copy would still hold 3.
    static inline LevelRun run_;

    using LoadInfoDoctor = GameSettingRows::LoadInfoDoctor;
    using LoadInfoItem = GameSettingRows::LoadInfoItem;
    using LoadInfoAdsUpgrade = GameSettingRows::LoadInfoAdsUpgrade;

    using Atlas = std::shared_ptr<const engine::SpriteAtlas>;

    // --- Remote switches and version information (start values; the version-file reader has its own
    // values for missing keys) ---
    static constexpr int& piggyRemote = remote_.piggyRemote;
    // An alias is only another name for the member, and its type must match the member's. A new
    // record member needs its own line here before call sites can use the short name; without one
    // it is reachable only through the record.
    static constexpr int& LevelUnlock_ASMR = remote_.LevelUnlock_ASMR;
    static constexpr int& Open_Social = remote_.Open_Social;
    static constexpr int& LevelUnlock_Social = remote_.LevelUnlock_Social;
    static constexpr int& LevelUnlock_SSP = remote_.LevelUnlock_SSP;
    static constexpr int& Open_SSP = remote_.Open_SSP;
    static constexpr int& Open_ASMR = remote_.Open_ASMR;
    static constexpr int& Open_IAP_EventRace = remote_.Open_IAP_EventRace;
    static constexpr int& Open_IAP_StarterPack = remote_.Open_IAP_StarterPack;
    static constexpr int& Open_Ads_AutoShow_MySyster = remote_.Open_Ads_AutoShow_MySyster;
    static constexpr int& Open_event_Racing = remote_.Open_event_Racing;
    static constexpr int& OPEN_EVENT_PHAMARCY = remote_.OPEN_EVENT_PHAMARCY;
    static constexpr int& OPEN_EVENT_Endless = remote_.OPEN_EVENT_Endless;
    static constexpr int& TimeWelcomeBack = remote_.TimeWelcomeBack;
    static constexpr int& TimeDelayShowHandAnim = remote_.TimeDelayShowHandAnim;
    static constexpr int& Open_Event_Happines = remote_.Open_Event_Happines;
    static constexpr int& LevelUnlock_Event_Happines = remote_.LevelUnlock_Event_Happines;
    static constexpr float& TimeLoop_AnimButton_Map = remote_.TimeLoop_AnimButton_Map;
    static constexpr int& Open_Holiday = remote_.Open_Holiday;
    static constexpr std::string& strVersion = remote_.strVersion;
    static constexpr std::string& strForce = remote_.strForce;
    static constexpr std::string& strState = remote_.strState;
    static constexpr int& ControlThanksfor = remote_.ControlThanksfor;

    static constexpr int& StateOnOffGDPR = remote_.StateOnOffGDPR;
    static constexpr int& Open_Hosp2_Map1 = remote_.Open_Hosp2_Map1;
    // Sits among the remote switches but belongs to session_, so assigning a fresh RemoteSwitches
    // leaves it as it is, while a fresh SessionState sets it back to false.
    static constexpr bool& isUserTest = session_.isUserTest;
    static constexpr int& StateTestButton = remote_.StateTestButton;
    static constexpr int& levelUlockTestbutton = remote_.levelUlockTestbutton;
    static constexpr STATEDATABASE& _stateDatabase = remote_._stateDatabase;
    static constexpr std::string& DB_URL = remote_.DB_URL;
    static constexpr std::string& AB_Test = remote_.AB_Test;
    static constexpr std::string& versionDB = remote_.versionDB;
    static constexpr std::string& versionBuildCode = remote_.versionBuildCode;
    static constexpr TYPE_USER& _typeUser = session_._typeUser;

    // --- Purchases and prices ---
    static constexpr bool& isLoadIAPDone = session_.isLoadIAPDone;
    static constexpr std::string& IAP_Currency = session_.IAP_Currency;
    static constexpr std::map<std::string, std::string>& localPriceDictionary = session_.localPriceDictionary;
    static constexpr std::map<std::string, float>& _priceDictionary = session_._priceDictionary;

    // --- Image atlases, loaded on first use and kept for the process ---
    static inline Atlas Avatars;
    // Atlases are held directly in the class, not in a record, so resetting any of the four
    // records leaves them loaded. Each pointer is null until it is first assigned, and const in
    // the type keeps readers from altering an image set that others share.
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
    static constexpr std::shared_ptr<AssetBundle>& assetBundleHos = session_.assetBundleHos;
    static constexpr std::shared_ptr<AssetBundleData>& assetDataHos = session_.assetDataHos;
    static constexpr const char* nameBundle = "hos";
    static constexpr std::shared_ptr<AssetBundle>& assetBundleFashion = session_.assetBundleFashion;
    static constexpr std::shared_ptr<AssetBundleData>& assetDataFashion = session_.assetDataFashion;
    static constexpr std::shared_ptr<AssetBundle>& assetBundleDecorUI = session_.assetBundleDecorUI;
    static constexpr std::shared_ptr<AssetBundleData>& assetDataDecorUI = session_.assetDataDecorUI;

    // --- Scene, map and hospital ---
    static constexpr StateGame& STATE_GAME = session_.STATE_GAME;
    static constexpr std::string& CurrentSceneMap = session_.CurrentSceneMap;
    static constexpr std::string& sceneLoadingOld = session_.sceneLoadingOld;
    static constexpr float& _currentProcessValue = session_._currentProcessValue;
    static constexpr bool& isCheckAutoShowPopup = session_.isCheckAutoShowPopup;
    static constexpr int& IDWorldMap = session_.IDWorldMap;
    static constexpr int& Num_Levels = session_.Num_Levels;
    static constexpr int& countAdsInter = session_.countAdsInter;
    static constexpr int& countEndLessMode = session_.countEndLessMode;
    static constexpr int& NotificationGamePlay = session_.NotificationGamePlay;

    // --- Level parameters ---
    static constexpr int& Level = level_.Level;
    // The aliases of this group are backed by level_, and no alias remembers an earlier value.
    // Copy a field into a local first if the old level's number is needed after new rows have been
    // written.
    static constexpr int& Mode = level_.Mode;
    static constexpr int& Type = level_.Type;
    static constexpr int& Cus = level_.Cus;
    static constexpr int& Condition1 = level_.Condition1;
    static constexpr int& Condition2 = level_.Condition2;
    static constexpr int& Goal1 = level_.Goal1;
    static constexpr int& Goal2 = level_.Goal2;
    static constexpr int& Goal3 = level_.Goal3;
    static constexpr float& Time = level_.Time;
    static constexpr float& SpeedCus = level_.SpeedCus;
    static constexpr float& TimeFirstCus = level_.TimeFirstCus;
    static constexpr float& SpeedCleanBed = level_.SpeedCleanBed;
    static constexpr std::vector<float>& Weather = level_.Weather;
    static constexpr int& Difficulty = level_.Difficulty;
    static constexpr int& OpenDifficulty = level_.OpenDifficulty;
    static constexpr int& GoalLevel = level_.GoalLevel;
    static constexpr std::string& TypeDatabase = level_.TypeDatabase;
    static constexpr float& TimeWait = level_.TimeWait;
    static constexpr float& TimeInit = level_.TimeInit;
    static constexpr std::vector<float>& ListCusWays = level_.ListCusWays;
    static constexpr std::vector<float>& ListTimeInitWay = level_.ListTimeInitWay;
    static constexpr float& TimeStartSOS = level_.TimeStartSOS;
    static constexpr std::vector<float>& ListCusSos = level_.ListCusSos;
    static constexpr std::vector<float>& Sos_time_init = level_.Sos_time_init;
    static constexpr float& TimeMachineWaterAuto = level_.TimeMachineWaterAuto;
    static constexpr float& StateWaterAuto = level_.StateWaterAuto;
    static constexpr std::vector<float>& TimeWaterAutor = level_.TimeWaterAutor;
    static constexpr int& AllCus = level_.AllCus;
    static constexpr int& Check = level_.Check;
    static constexpr std::vector<int>& TypeCus = level_.TypeCus;
    static constexpr std::vector<int>& List_ID_Order = level_.List_ID_Order;
    static constexpr std::vector<int>& NumOrder = level_.NumOrder;
    static constexpr std::vector<int>& CusOrder = level_.CusOrder;
    static constexpr int& CoinBed = level_.CoinBed;
    static constexpr int& CoinCusFinishBed = level_.CoinCusFinishBed;
    static constexpr float& SpeedMove = level_.SpeedMove;
    static constexpr float& SpeedDoctorNPC = level_.SpeedDoctorNPC;
    static constexpr int& SmileBedvCheck = level_.SmileBedvCheck;
    static constexpr int& CoinCusFinishSos = level_.CoinCusFinishSos;
    static constexpr float& SpeedHealing_Default = level_.SpeedHealing_Default;
    static constexpr int& IDDoctor1 = level_.IDDoctor1;
    static constexpr int& IDDoctor2 = level_.IDDoctor2;
    static constexpr int& IDDoctor3 = level_.IDDoctor3;
    static constexpr int& IDDoctor4 = level_.IDDoctor4;
    static constexpr int& IDDoctor5 = level_.IDDoctor5;
    static constexpr std::vector<int>& DeviceID = level_.DeviceID;
    static constexpr std::vector<int>& DeviceSlot = level_.DeviceSlot;
    static constexpr std::vector<float>& DeviceSpeed = level_.DeviceSpeed;
    static constexpr std::vector<int>& RevenueID = level_.RevenueID;
    static constexpr std::vector<int>& RevenueCoin = level_.RevenueCoin;
    static constexpr std::vector<int>& PatienceID = level_.PatienceID;
    static constexpr std::vector<int>& PatienceUnlockLevel = level_.PatienceUnlockLevel;
    static constexpr std::vector<int>& Lst_Sick = level_.Lst_Sick;
    static constexpr std::vector<int>& List_ID_OrderCheckUp = level_.List_ID_OrderCheckUp;
    static constexpr std::vector<int>& Group1 = level_.Group1;
    static constexpr std::vector<int>& Group2 = level_.Group2;
    static constexpr std::vector<int>& Group3 = level_.Group3;
    static constexpr std::vector<int>& List_ID_OrderMedicineStore = level_.List_ID_OrderMedicineStore;
    static constexpr int& Num = level_.Num;
    static constexpr std::map<int, LoadInfoDoctor>& _LoadInfoDoctor = level_._LoadInfoDoctor;
    static constexpr std::map<int, LoadInfoItem>& _LoadInfoItem = level_._LoadInfoItem;
    static constexpr std::map<int, LoadInfoAdsUpgrade>& _LoadInfoAdsUpgrade = level_._LoadInfoAdsUpgrade;
    static constexpr float& MoreAdsNurseSpeed = level_.MoreAdsNurseSpeed;
    static constexpr float& MoreAdsDoctorSpeed = level_.MoreAdsDoctorSpeed;
    static constexpr float& MoreAdsCusPatience = level_.MoreAdsCusPatience;
    static constexpr float& MoreAdsCoinEarning = level_.MoreAdsCoinEarning;

    // --- Flags and counters of the running level ---
    static constexpr bool& isPlayGame = run_.isPlayGame;
    static constexpr bool& isPauseGame = run_.isPauseGame;
    static constexpr bool& isEndGame = run_.isEndGame;
    // IsEndLess and the three numbers after it belong to level_, although the fields around them
    // belong to run_. The fresh LevelRun of a level load does not clear them; they last until the
    // level parameters are written.
    static constexpr bool& IsEndLess = level_.IsEndLess;
    static constexpr int& INTEndLess = level_.INTEndLess;
    static constexpr int& LvEndLessOld = level_.LvEndLessOld;
    static constexpr int& LvEndLessNew = level_.LvEndLessNew;
    static constexpr int& totalSmile = run_.totalSmile;
    static constexpr bool& _CusOut = run_._CusOut;
    static constexpr bool& _CusTrash = run_._CusTrash;
    static constexpr bool& hadCusOut = run_.hadCusOut;
    static constexpr int& _CoinCusFinish = run_._CoinCusFinish;
    static constexpr int& _CusFinishOrder = run_._CusFinishOrder;
    static constexpr int& _CusOutOrder = run_._CusOutOrder;
    static constexpr int& collectedKey = run_.collectedKey;
    static constexpr int& countServedOrder = run_.countServedOrder;
    static constexpr int& countServedOrderUsingFastTravel = run_.countServedOrderUsingFastTravel;
    static constexpr int& countServedOrder1s = run_.countServedOrder1s;
    static constexpr int& countCusFreeze = run_.countCusFreeze;
    static constexpr int& countTreatPatient = run_.countTreatPatient;
    static constexpr int& countPlacePatientGreen = run_.countPlacePatientGreen;
    static constexpr int& countCleanBed = run_.countCleanBed;
    static constexpr int& countStopWeather = run_.countStopWeather;
    static constexpr int& pointWcbTask2 = run_.pointWcbTask2;
    static constexpr int& pointWcbTask3 = run_.pointWcbTask3;
    static constexpr int& rewardCoin = run_.rewardCoin;
    static constexpr int& rewardGem = run_.rewardGem;
    static constexpr DateTime& timeStartCheckup = run_.timeStartCheckup;

    // --- Boosters in the level ---
    static constexpr bool& isUsingFreeze = run_.isUsingFreeze;
    static constexpr bool& isUsingRocket = run_.isUsingRocket;
    static constexpr bool& isUsingRobotService = run_.isUsingRobotService;
    static constexpr bool& isUsingSuperMachine = run_.isUsingSuperMachine;
    static constexpr bool& isUsingDoubleRevenue = run_.isUsingDoubleRevenue;
    static constexpr bool& isUsingCleanMachine = run_.isUsingCleanMachine;
    static constexpr bool& isUsingDoctorSkill = run_.isUsingDoctorSkill;
    static constexpr float& TimeBoostFreeze = run_.TimeBoostFreeze;
    static constexpr float& TimeBoostRobotService = run_.TimeBoostRobotService;
    static constexpr float& TimeBoostCleanMachine = run_.TimeBoostCleanMachine;
    static constexpr bool& watchedAdsPatience = run_.watchedAdsPatience;
    static constexpr bool& watchedAdsNMC = run_.watchedAdsNMC;
    static constexpr bool& watchedAdsNMT = run_.watchedAdsNMT;
    static constexpr bool& watchedAdsNSC = run_.watchedAdsNSC;
    static constexpr bool& watchedAdsClose = run_.watchedAdsClose;

    // --- Offer streaks and auto-show steps ---
    static constexpr bool& canShowGreatDeal = session_.canShowGreatDeal;
    static constexpr bool& FirstTimeShowGreatDeal = session_.FirstTimeShowGreatDeal;
    static constexpr int& LevelStreakLose = session_.LevelStreakLose;
    static constexpr int& streakLoseDontGiveUp1 = session_.streakLoseDontGiveUp1;
    static constexpr int& streakLoseDontGiveUp2 = session_.streakLoseDontGiveUp2;
    static constexpr int& streakLoseNeverGiveUp = session_.streakLoseNeverGiveUp;
    static constexpr bool& canAutoShowBigSale = session_.canAutoShowBigSale;
    static constexpr int& streakWinMysteriousGift = session_.streakWinMysteriousGift;
    static constexpr int& streakLoseMysteriousGift = session_.streakLoseMysteriousGift;
    static constexpr std::string& CurrentStepAutoShowSpecialOffer = session_.CurrentStepAutoShowSpecialOffer;
    static constexpr std::string& CurrentStepAutoStarterPack = session_.CurrentStepAutoStarterPack;
    static constexpr std::string& CurrentStepAutoShowGreatDeals = session_.CurrentStepAutoShowGreatDeals;
    static constexpr std::string& CurrentStepAutoShowDontGiveUp = session_.CurrentStepAutoShowDontGiveUp;

    // --- Minigames ---
    static constexpr int& LevelMiniGame = level_.LevelMiniGame;
    static constexpr int& RankMiniGame = level_.RankMiniGame;
    static constexpr int& IDMiniGame = level_.IDMiniGame;
    static constexpr int& IDGameDraw = level_.IDGameDraw;
    static constexpr int& PinLevel = level_.PinLevel;
    static constexpr int& PinMode = level_.PinMode;
    static constexpr int& PinGoal = level_.PinGoal;
    static constexpr int& PinNumReal = level_.PinNumReal;
    static constexpr int& PinNumFake = level_.PinNumFake;
    static constexpr int& StateOnOff = level_.StateOnOff;
    static constexpr int& PlusSpeed = level_.PlusSpeed;
    static constexpr int& TypeWin = level_.TypeWin;
    static constexpr std::vector<int>& RewardID = level_.RewardID;
    static constexpr std::vector<int>& RewardNum = level_.RewardNum;
    static constexpr std::vector<float>& ListBonusReward = level_.ListBonusReward;
    static constexpr float& SpeedRandom = level_.SpeedRandom;
    static constexpr bool& isCompleted = level_.isCompleted;
    static constexpr int& IDLevelMiniGame = level_.IDLevelMiniGame;
    static constexpr bool& isMiniEndLess = level_.isMiniEndLess;
    static constexpr bool& isBuyPlaysMini = level_.isBuyPlaysMini;
    static constexpr bool& isFreePlaysMini = level_.isFreePlaysMini;
    // Backed by run_, while the minigame fields around it are backed by level_; a fresh LevelRun
    // puts it back to 0, and the same holds for VariablePlus below.
    static constexpr int& isAddCoinGemMinigame = run_.isAddCoinGemMinigame;
    static constexpr int& intStartGem = level_.intStartGem;
    static constexpr int& VariablePlus = run_.VariablePlus;
    static constexpr int& IDMiniGameHosEndLess = level_.IDMiniGameHosEndLess;
    static constexpr int& rewardCoinMinigameEndLess1 = level_.rewardCoinMinigameEndLess1;
    static constexpr int& rewardCoinMinigameEndLess2 = level_.rewardCoinMinigameEndLess2;
    static constexpr int& rewardGemMinigameEndLess = level_.rewardGemMinigameEndLess;
    static constexpr int& M_Mode = level_.M_Mode;
    static constexpr int& M_Type = level_.M_Type;
    static constexpr int& M_Condition1 = level_.M_Condition1;
    static constexpr int& M_Condition2 = level_.M_Condition2;
    static constexpr int& M_Time = level_.M_Time;
    static constexpr int& M_Goal1 = level_.M_Goal1;
    static constexpr int& M_Goal2 = level_.M_Goal2;
    static constexpr int& M_Goal3 = level_.M_Goal3;
    static constexpr int& NumFree = level_.NumFree;
    static constexpr std::string& keyData = level_.keyData;
    static constexpr float& E_Ratio = level_.E_Ratio;
    static constexpr std::vector<float>& E_TimeFirstCus = level_.E_TimeFirstCus;
    static constexpr std::vector<float>& E_SpeedCus = level_.E_SpeedCus;
    static constexpr std::vector<float>& E_TimeWait = level_.E_TimeWait;
    static constexpr std::vector<float>& E_TimeInit = level_.E_TimeInit;
    static constexpr std::vector<float>& E_Weather = level_.E_Weather;
    static constexpr std::vector<float>& E_ListCusWays0 = level_.E_ListCusWays0;
    static constexpr std::vector<float>& E_ListTimeInitWay0 = level_.E_ListTimeInitWay0;
    static constexpr std::vector<float>& E_ListCusWays1 = level_.E_ListCusWays1;
    static constexpr std::vector<float>& E_ListTimeInitWay1 = level_.E_ListTimeInitWay1;
    static constexpr std::vector<float>& E_ListCusWays2 = level_.E_ListCusWays2;
    static constexpr std::vector<float>& E_ListTimeInitWay2 = level_.E_ListTimeInitWay2;

    // --- Emergency rush ---
    static constexpr bool& isEmergencyRush = level_.isEmergencyRush;
    // Backed by session_, so neither a fresh LevelParams nor a fresh LevelRun clears it; of its
    // neighbours, isEmergencyRush is in level_ and ControlPlus in run_.
    static constexpr bool& isWarning = session_.isWarning;
    static constexpr int& ControlPlus = run_.ControlPlus;
    static constexpr int& Event_Mode = level_.Event_Mode;
    static constexpr int& Event_Type = level_.Event_Type;
    static constexpr int& Event_Condition1 = level_.Event_Condition1;
    static constexpr int& Event_Condition2 = level_.Event_Condition2;
    // In run_, with the two time stamps below, whereas the Event_ numbers and lists are in level_.
    // A fresh run therefore clears the stamps but keeps the rush settings.
    static constexpr bool& AutoEmergencyRush = run_.AutoEmergencyRush;
    static constexpr float& Event_TimeFirstCus = level_.Event_TimeFirstCus;
    static constexpr DateTime& Event_TimePlayNew = run_.Event_TimePlayNew;
    static constexpr DateTime& Event_TimePlayOld = run_.Event_TimePlayOld;
    static constexpr std::vector<int>& Event_Goal = level_.Event_Goal;
    static constexpr std::vector<float>& Event_TimeWait = level_.Event_TimeWait;
    static constexpr std::vector<float>& Event_TimeInit = level_.Event_TimeInit;

    // --- Seasonal decoration ("MM/dd/yyyy HH:mm:ss" time texts) ---
    static constexpr int& IDRemote = session_.IDRemote;
    static constexpr int& IDRemoteWeather = session_.IDRemoteWeather;
    static constexpr int& IDDecorUI = session_.IDDecorUI;
    static constexpr int& FlagDownload = session_.FlagDownload;
    static constexpr bool& CantLoadEventDecorUI = session_.CantLoadEventDecorUI;
    static constexpr std::string& Url_DecorUI = session_.Url_DecorUI;
    static constexpr std::string& TimeStartUI = session_.TimeStartUI;
    static constexpr std::string& TimeEndUI = session_.TimeEndUI;
    static constexpr std::string& TimeStartWeather = session_.TimeStartWeather;
    static constexpr std::string& TimeEndWeather = session_.TimeEndWeather;

    // --- Profile, avatars and wardrobe ---
    static constexpr bool& unlockNewAvatar = session_.unlockNewAvatar;
    static constexpr int& idNewAvatar = session_.idNewAvatar;
    static constexpr bool& is_first_click_fashion = session_.is_first_click_fashion;
    static constexpr std::map<int, ChangeProfileParam>& DicProfile = session_.DicProfile;
    static constexpr std::vector<std::string>& Accessory = session_.Accessory;
    static constexpr std::vector<std::string>& Bangs = session_.Bangs;
    static constexpr std::vector<std::string>& Body = session_.Body;
    static constexpr std::vector<std::string>& Hair = session_.Hair;
    static constexpr std::vector<std::string>& Head = session_.Head;
    static constexpr std::vector<std::string>& Leg = session_.Leg;
    static constexpr std::vector<float>& lstClan1 = session_.lstClan1;
    static constexpr std::vector<float>& lstClan2 = session_.lstClan2;
    static constexpr std::vector<float>& lstClan3 = session_.lstClan3;
    static constexpr std::vector<float>& lstClan4 = session_.lstClan4;

    // A logout, an account's deletion or a switch of save: the session record starts over, except for
    // the scene on screen and what the start-up loaders filled once per process (bundles, prices,
    // wardrobe and profile tables, seasonal decoration), which no later step would fill again.
    static void ResetSession();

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
    // The setter half of a pair told apart by its argument: IDHospital() reads, IDHospital(3)
    // writes. Unlike the aliases above this is a function, so = and += do not work on it; an
    // increment reads first and then writes.
    static void IDHospital(int value);

    // --- Properties kept in storage: the device-local preference store unless a store is named ---
    static int CountAdsReward();  // common store: rewarded ads watched
    static void CountAdsReward(int value);
    static int idMC();  // the nurse's skin 1..5; anything from 6 up is stored as 1
    // Only the upper end wraps: 5 stays 5, while 6 and 9 are both stored as 1.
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
    // Forwards to IsPointerOverUiElement, so both names give the same answer and a change of the
    // test belongs there.
    static bool IsPointerOverGameObject() { return IsPointerOverUiElement(); }
    static void LoadGroup();
    static bool CheckHaveFile(const std::string& fileName);  // in the persistent folder
    // Seasonal themes (IDRemote 1): seconds from now to the end or start text; -1 when off or
    // unreadable. Now is the game clock, or the device's clock for a QA tester.
    static int GetTimeCountDownRemoteUi();
    // A start that has already passed gives a negative number too, so a caller that sees -1 cannot
    // tell from the value alone whether the theme is off or has just begun.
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
