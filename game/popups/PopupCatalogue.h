#pragma once
// The plain popup openers of UIController, by the parameters they pass on: (opener, UIConstants path,
// popup class). The class column names the component a popup's template carries; None marks a popup
// without a class of its own. UIController.h expands the lists into its openers, the template
// generator (tools/popupgen) and the template test read them too.

// Openers passing a loaded callback, arguments, a show and a hide callback.
#define POPUP_FAMILY_ALL(X)                                                                     \
    X(InitUIAchievementNoti, UIAchievementNoti, AchievementNotiController)                      \
    X(InitUIEventEndless, UIEventEndLessTrain, EventEndLessController)                          \
    X(InitUISelectDecor, UISelectDecor, SelectOptionController)                                 \
    X(InitUIAreyouSure, UIAreYouSure, AreYouSure)                                               \
    X(InitUIDailyBonus, UIDailyBonus, DailyBonusController)                                     \
    X(InitEventPhamarcy, UIPhamarcy, None)                                                      \
    X(InitUIChooseDoctor, UIChooseDoctor, UIChooseDoctor)                                       \
    X(InitUIFashion, UIFashion, FashionController)                                              \
    X(InitUIFashionQuest, UIFashionQuest, FashionQuest)                                         \
    X(InitUIStore, UIStore, StoreController)                                                    \
    X(InitUIStoreSmall, UIStoreSmall, StoreSmallController)                                     \
    X(InitUIStoreAISmall, UIStoreAISmall, StoreAISmallController)                               \
    X(InitUIInforBoost, UIInforBoost, InforBoost)                                               \
    X(InitUILanguage, UILanguage, LanguageController)                                           \
    X(InitUIInfoGame, UIInfoGame, InfoGame)                                                     \
    X(InitUISpecialOffer, UISpecialOffer, SpecialOfferController)                               \
    X(InitUIStarterPack, UIStarterPack, StarterPackController)                                  \
    X(InitUIPiggyBank, UIPiggyBank, PiggyBankController)                                        \
    X(InitUIWinStreak, UIWinStreak, WinStreakController)                                        \
    X(UIWinStreakReward, UIWinStreakReward, WinStreakReward)                                    \
    X(InitUIRewardWelcomeBack, UIWelcomeBackNew, WelcombackNew)                                 \
    X(InitUIRewardWelcomeBackEvent, UIRewardWelcomeBack, RewardWelcomeBackController)           \
    X(InitUIDontGiveUp, UIDontGiveUp, DontGiveUpController)                                     \
    X(InitUINeverGiveUp, UINeverGiveUp, NeverGiveUpController)                                  \
    X(InitUINewBeginning, UINewBeginning, NewBeginningController)                               \
    X(InitUIRate, UIRate, RateController)                                                       \
    X(InitUINoAds, UINoAds, NoAdsController)                                                    \
    X(InitUIBlackFriday, UIBlackFriday, BlackFridayController)                                  \
    X(InitUICyberMonday, UICyberMonday, CyberMondayController)                                  \
    X(InitUIMysteriousGift, UIMysteriousGift, MysteriousGiftController)                         \
    X(InitUINewAvatar, UINewAvatar, NewAvatarController)                                        \
    X(InitUISpeedUpPack, UISpeedUpPack, SpeedUpPackController)                                  \
    X(InitUISummerKickoffPack, UISummerKickoffPack, SummerKickoffPackController)                \
    X(InitUIEventRacingIntro, UIEventRacingIntro, EventRacingIntroController)                   \
    X(InitUIEventRacingInfo, UIEventRacingInfo, EventRacingInfoController)                      \
    X(InitUIEventEmergencyRushInfo, UIEventEmergencyRushInfo, EventEmergencyRushInfoController) \
    X(InitUIEventRacing, UIEventRacing, EventRacingController)                                  \
    X(InitUIHappiness, UIHappiness, HappinessController)                                        \
    X(InitUIEventEmergencyRush, UIEventEmergencyRush, EventEmergencyRushController)             \
    X(InitUIEventEmergencyRushWarning, UIEventEmergencyRushWarning, EventEmergencyRushWarning)  \
    X(InitUIPickOneOffer, UIPickOneOffer, PickOneOfferController)                               \
    X(InitUISelectMiniGame, UISelectMiniGame, SelectMiniGameController)                         \
    X(InitUIFashionChange, UIFashionChange, ChangeFahionController)                             \
    X(InitUiInforKeyCardStar, UIInforKeyCardStar, UiInforKeyCardStar)

// Openers passing only a loaded callback.
#define POPUP_FAMILY_LOADED(X)                                            \
    X(InitUINeedMoreCard, UINeedMoreCard, NeedMoreCard)                   \
    X(InitSticker, UIStickers, StickerController)                         \
    X(InitUISetting, UISetting, SettingController)                        \
    X(InitUIAccountProgress, UIAccountProgress, UIAccountProgress)        \
    X(InitUIInfoUser, UIInfoUser, AboutUser)                              \
    X(InitUIConfirmDelete, UIConfirmDelete, UIConfirmDeleteData)          \
    X(InitUIAccountDeleted, UIAccountDeleted, UIAccountDeleted)           \
    X(InitUISpeedUp, UISpeedUp, UISpeedUp)                                \
    X(InitNoticeSocial, UINoticeSocial, NoticeSocial)                     \
    X(InitHandOverPopup, UIHandOverPopup, NoticeSocial)                   \
    X(InitAboutTeam, UIAboutTeam, AboutTeamController)                    \
    X(InitInfoMyTeam, UIInfoMyTeam, InfoMyTeam)                           \
    X(InitUIFindTeam, UIFindTeam, FindTeamController)                     \
    X(InitUIChooseLogo, UIChooseLogo, ChooseLogoController)               \
    X(InitUIMemberAbout, UIMemberAbout, MemberAbout)                      \
    X(InitUIGameMiniLose, UIGameLoseMiniGamePullPin, UIGameLosePullPin)   \
    X(InitUIGameLose, UIGameLose, GameLoseController)                     \
    X(InitUINeedMore, UINeedMore, NeedMoreController)                     \
    X(InitUIUIEditName, UIEditName, EditNameController)                   \
    X(InitUIWarning, UIWarning, WarningController)                        \
    X(UIWarningLockMinigame, UIWarningLockMinigame, WarningLockMinigame)  \
    X(InitUIWarningFB, UIWarningFB, WarningLogoutFBController)            \
    X(InitUIWarningEventRacing, UIWarningEventRacing, EventRacingWarning) \
    X(InitUIDetail, UIDetail, DetailController)

// Openers passing a loaded callback and a hide callback.
#define POPUP_FAMILY_LOADED_HIDE(X)                      \
    X(InitRewardBox, UIRewardBox, UIRewardBox)           \
    X(InitUILoginFB, UILoginFB, LoginFBController)       \
    X(InitUIIAPReward, UIIAPReward, IAPRewardController) \
    X(InitUIBuyBoost, UIBuyBoost, BuyBoostController)

// Openers without parameters.
#define POPUP_FAMILY_PLAIN(X)                                                     \
    X(InitMailPopup, UIMail, MailManage)                                          \
    X(InitUIEditTeam, UIEditTeam, EditController)                                 \
    X(InitUIIllnessDifficulty, UIIllnessDifficulty, UIIllnessDifficulty)          \
    X(InitUIComingSoon, UIComingSoon, UICComingSoon)                              \
    X(InitUIRestartGameplayMiniGame, UIRestartGameplayMiniGame, UIPullPinRestart) \
    X(InitUIQuitGame, UIQuitGame, QuitGameController)                             \
    X(InitUIGameWin, UIGameWin, GameWinController)                                \
    X(InitUIGameWinMiniGame, UIGameWinMiniGame, WinMiniGameController)            \
    X(InitUIGameWinMiniGamePullPin, UIGameWinMiniGamePullPin, UIGameWinPullPin)   \
    X(InitUILostHeart, UILostHeart, LostHeartController)                          \
    X(InitUIEditProfile, UIEditProfile, EditProfileController)                    \
    X(InitUIRestartGameplay, UIRestartGameplay, RestartGameplayController)        \
    X(InitUIQuitGameplay, UIQuitGameplay, QuitGameplayController)                 \
    X(InitUIQuitMinigame, UIQuitMinigame, None)                                   \
    X(InitUINextMinigameRun, UINextMiniGameRun, NextMinigameRun)                  \
    X(InitUILoseMiniGameRun, UILoseMiniGameRun, LoseMinigameRun)                  \
    X(InitUILoseGameDraw, UILoseDraw, LoseDrawController)                         \
    X(InitUIWinGameDraw, UIWinDraw, WinDrawControl)                               \
    X(InitUIPrivacyPolicy, UIPrivacyPolicy, PrivacyPolicyController)              \
    X(InitUIPiggyBankInfo, UIPiggyBankInfo, PiggyBankInfoController)              \
    X(InitUIWinStreakInfo, UIWinStreakInfo, WinStreakInfoController)              \
    X(InitUIinforFashion, UIInforFashion, InforFashion)                           \
    X(InitUIWelcomeBack, UIWelcomeBack, WelcomeBackController)
