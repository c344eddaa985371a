/*
 * Declares the game's shared enumerations, each from one list that is expanded twice: with
 * GAME_ENUM_VALUE to make the enumerators, then with GAME_ENUM_NAME to make the matching EnumNames
 * table. That table is what lets EnumToString, EnumParse and EnumCount accept the type, so a value
 * added to a list gets its name without a second edit. Each entry spells out its number, so the
 * order of entries sets the order of the name table but not the values. Lists and helper macros
 * are undefined at the end to keep them out of including files; a new list needs its own #undef
 * there.
 */
#pragma once
// The enumerations shared across the game's subsystems. Their numeric values are stored in saves and
// tables and sent to the server, so they never change; their names are used in icon names, scene
// settings and logs (see EnumText.h).
#include "game/core/EnumText.h"

namespace game {

// Each list below is written once and expands into the enumeration and its name table.
#define GAME_ENUM_VALUE(name, value) name = value,
// Makes one row of the name table. E is the alias declared inside the EnumNames specialisation, so
// the macro needs such an alias in scope. The # operator turns the enumerator's spelling into the
// text, so renaming an enumerator also changes what EnumToString writes and what EnumParse
// accepts. The value goes unused because E::name already carries it. For example, X(COIN, 1)
// becomes COIN = 1 in the enumeration and a pair of E::COIN and "COIN" in the table.
#define GAME_ENUM_NAME(name, value) std::pair{E::name, std::string_view(#name)},
// LIST is the name of a list macro, called with another macro as its X, which is how one list
// yields both expansions. The comma left after the last entry is legal in the enumeration and in
// the braced initialiser alike. std::array deduces its element type and length from the rows, so
// no count is kept by hand, but a list must have at least one entry. The expansion has to sit
// inside namespace game, where the primary EnumNames template lives.
#define GAME_DECLARE_ENUM(Type, LIST)                            \
    enum class Type : int { LIST(GAME_ENUM_VALUE) };             \
    template <>                                                  \
    struct EnumNames<Type> {                                     \
        using E = Type;                                          \
        static constexpr std::array items{LIST(GAME_ENUM_NAME)}; \
    };

// clang-format off
#define REWARD_TYPE_LIST(X)                                                                            \
    X(NO_ADS, -1) X(NONE, 0) X(COIN, 1) X(GEM, 2) X(HEART, 3) X(INFINITY_HEART, 4) X(FREEZE, 5)       \
    X(ROCKET, 6) X(ROBOTSERVICE, 7) X(HEAD, 8) X(BODY, 9) X(SHOES, 10) X(ACCESSORY, 11)               \
    X(SUPERMACHINE, 12) X(DOUBLEREVENUE, 13) X(CLEANMACHINE, 14) X(DOCTORSKILL, 15) X(NMT, 16)        \
    X(NMC, 17) X(PATIENCE, 18) X(NSC, 19) X(FASHION, 20) X(SUPERMACHINE_INFI, 21)                     \
    X(DOUBLEREVENUE_INFI, 22) X(CLEANMACHINE_INFI, 23) X(DOCTORSKILL_INFI, 24) X(FREEZE_INFI, 25)     \
    X(ROCKET_INFI, 26) X(ROBOTSERVICE_INFI, 27) X(SKIP_LOSE, 28) X(MOVE_SPEED_INFI, 29)               \
    X(PATIENT_PATIENCE_INFI, 30) X(AVATAR, 31) X(FRAME, 41) X(DECO, 51) X(POINT_SSP, 52)              \
    X(RANK_SSP, 53) X(DOLA, 61) X(SMILE, 62) X(KEY, 63)
// The values start at -1 and jump from 31 to 41, 41 to 51 and 53 to 61, so a value is not a
// position in the name table: COIN is 1 but sits at index 2, and EnumCount gives 40 although KEY
// is 63. A number in a gap, such as 32, reads as "32" from EnumToString. BOOST_TYPE below has its
// own numbers (FREEZE is 5 here, Freeze is 0 there), so a cast does not convert between the two,
// and an exact name lookup works only for entries spelled alike, such as NMT.
GAME_DECLARE_ENUM(REWARD_TYPE, REWARD_TYPE_LIST)

// The kind of a currency change, for tracking.
#define TYPE_ECONOMY_LIST(X) \
    X(EARN, 0) X(BOUGHT, 1) X(SPENT, 2) X(FORCESET, 3) X(BALANCE, 4) X(BOUGHTGEM, 5) X(ADS, 6)
GAME_DECLARE_ENUM(TYPE_ECONOMY, TYPE_ECONOMY_LIST)

#define BOOST_TYPE_LIST(X)                                                                          \
    X(Freeze, 0) X(Rocket, 1) X(RobotService, 2) X(SuperMachine, 3) X(DoubleRevenue, 4)             \
    X(CleanMachine, 5) X(DoctorSkill, 6) X(NMT, 7) X(NMC, 8) X(PATIENCE, 9) X(NSC, 10)
GAME_DECLARE_ENUM(BOOST_TYPE, BOOST_TYPE_LIST)

// Player segment; 0 (no segment yet) has no name.
#define TYPE_USER_LIST(X) X(ORGANIC, 1) X(IAA, 2) X(IAP, 3)
GAME_DECLARE_ENUM(TYPE_USER, TYPE_USER_LIST)

// The keys of the event bus.
#define EVENT_NAME_LIST(X)                                                                          \
    X(NONE, 0) X(ClickBtnSetting, 1) X(DestroyPopup, 2) X(ClickBtnPlay, 3) X(ChangeLanguage, 4)     \
    X(PlusCoin, 5) X(PlusGem, 6) X(PlusHeart, 7) X(ShowNavi, 8) X(HideNavi, 9)                      \
    X(AnimCoinTopbar, 10) X(AnimGemTopbar, 11) X(AnimHeartTopbar, 12) X(HideCombo, 13)              \
    X(SwitchScene, 14) X(RunEffectGemPiggyBank, 15) X(ClickClaimDailyBonus, 16)                     \
    X(DisableNoAdsIcon, 17) X(ShowHelpPerPack, 18) X(GetPositionTut, 19) X(AnimSmileTopbar, 20)     \
    X(InitSmile, 21) X(KickMember, 22) X(HandOverMember, 23) X(ClickDetails, 24)                    \
    X(DeSelectMail, 25) X(ClaimMail, 26) X(ShowHandPlay, 27) X(UpdateUIScoreEventRacing, 28)        \
    X(UpgradeFocusItem, 29) X(HideHandPlay, 30) X(ScaleIcontyleTopbar, 31) X(AnimSSP, 32)           \
    X(ReloadFisrtPurchase, 33) X(UpdateUIScoreEventEmergencyRush, 34)                               \
    X(SetUIRevenueWhenUpgradeDevice, 35) X(ResetUIConvert, 36)
GAME_DECLARE_ENUM(EventName, EVENT_NAME_LIST)

// The build's data mode: plain tables, enciphered tables, or the built-in copy only.
#define STATEDATABASE_LIST(X) X(DEV, 0) X(LIVE, 1) X(LOCAL, 2)
GAME_DECLARE_ENUM(STATEDATABASE, STATEDATABASE_LIST)

#define GROUP_POPUP_LIST(X) X(NORMAL, 0) X(MAIN, 1) X(IAP, 2)
GAME_DECLARE_ENUM(GROUP_POPUP, GROUP_POPUP_LIST)

#define NAME_POPUPS_LIST(X)                                                                         \
    X(None, 0) X(UISetting, 1) X(UIGameplay, 2) X(UIUpgrade, 3) X(UIGoal, 4) X(UIGamePause, 5)      \
    X(UIGameLose, 6) X(UIGameWin, 7) X(UIDailyBonus, 8) X(UILostHeart, 9) X(UINeedMore, 10)         \
    X(UIEditProfile, 11) X(UIAchievement, 12) X(UIChooseDoctor, 13) X(UIFashion, 14)                \
    X(UIRestartGameplay, 15) X(UIQuitGameplay, 16) X(UIMapNavigation, 17) X(UIStore, 18)            \
    X(UILanguage, 19) X(UITopbarMap, 20) X(HelperPack, 21) X(UIEditName, 22) X(UIGemWarning, 23)    \
    X(UIWarning, 24) X(UISpecialOffer, 25) X(UIStarterPack, 26) X(UIPrivacyPolicy, 27)              \
    X(UIContactUs, 28) X(UILoginFB, 29) X(UIIAPReward, 30) X(UIPiggyBank, 31)                       \
    X(UIPiggyBankInfo, 32) X(UIConvert, 33) X(UIDetail, 34) X(UIDontGiveUp, 35) X(UIBuyBoost, 36)   \
    X(UINewBeginning, 37) X(Rate, 38) X(UINeverGiveUp, 39) X(UIGreatDeals, 40) X(UINoAds, 41)       \
    X(UIDailyReward, 42) X(UIRate, 43) X(UIMysteriousGift, 44) X(UINewAvatar, 45)                   \
    X(UIGameWinMiniGame, 46) X(UIComingSoon, 47) X(UISeasonPass, 48) X(UISSPIntro, 49)              \
    X(UISpeedUpPack, 50) X(UISSPGoldPass, 51) X(UISSPInfo, 52) X(UIMailbox, 53)                     \
    X(UISummerKickoffPack, 54) X(UIWelcomeBack, 55) X(UIEventRacingIntro, 56)                       \
    X(UIEventRacingInfo, 57) X(UIEventRacing, 58) X(UIHappiness, 59)                                \
    X(UIGameWinMiniGamePullPin, 60) X(UIWelcomebackNew, 61) X(UIAreYouSure, 62)                     \
    X(UIBlackFriday, 63) X(UICyberMonday, 64) X(UIInforFashion, 65) X(FashionQuest, 66)             \
    X(UIFashionWeek, 67) X(UIFashionWeekIAP, 68) X(UIFashionWeekIAPEmerald, 69)                     \
    X(UIEmergencyRush, 70) X(UIEmergencyRushIntro, 71) X(StoreSmall, 72) X(UIPickOneOffer, 73)      \
    X(UIDailyRewardNewVerController, 74) X(UIWinStreak, 75) X(UIWinStreakInfo, 76)
GAME_DECLARE_ENUM(NamePopups, NAME_POPUPS_LIST)

// Size of a reward icon; the icon's name is the reward type's name, "_" and this name.
#define REWARD_SIZE_LIST(X) X(SMALL, 0) X(LARGE, 1) X(STORE, 2)
GAME_DECLARE_ENUM(REWARD_SIZE, REWARD_SIZE_LIST)

// Type of a device-local preference key.
#define DATA_TYPE_LIST(X) X(INT, 0) X(FLOAT, 1) X(STRING, 2)
GAME_DECLARE_ENUM(DATA_TYPE, DATA_TYPE_LIST)

// Which kind of scene is showing.
#define STATE_GAME_LIST(X) X(None, 0) X(GAMEPLAY, 1) X(MAP, 2) X(MAINMENU, 3) X(MINIGAME, 4) X(DOWNLOAD, 5)
GAME_DECLARE_ENUM(StateGame, STATE_GAME_LIST)
// clang-format on

#undef REWARD_TYPE_LIST
#undef TYPE_ECONOMY_LIST
#undef BOOST_TYPE_LIST
#undef TYPE_USER_LIST
#undef EVENT_NAME_LIST
#undef STATEDATABASE_LIST
#undef GROUP_POPUP_LIST
#undef NAME_POPUPS_LIST
#undef REWARD_SIZE_LIST
#undef DATA_TYPE_LIST
#undef STATE_GAME_LIST
#undef GAME_DECLARE_ENUM
#undef GAME_ENUM_NAME
#undef GAME_ENUM_VALUE

}  // namespace game
