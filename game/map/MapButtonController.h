#pragma once
// The map HUD ("Moulds/UI/Map/UIMapButtons"): the play button with the level number, the two scroll
// columns of feature and offer buttons with their arrows, the fixed buttons, the dots and countdowns,
// the idle hand that points at Play, and the slide-out and slide-in of the button groups when a
// full-screen popup takes over. Also the play button's road into a level and the loaders of the two
// special level modes. One instance, created by the map scene under the popup opener's canvas and
// shown and hidden with the map. The hand, slides and the level-up animation run on game time; the
// countdowns once a second of real time.
#include <any>
#include <functional>
#include <string>
#include <vector>

#include "engine/anim/ClipAnimation.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/core/Enums.h"
#include "game/core/SceneInstance.h"
#include "game/map/MapButtonBase.h"
#include "game/store/StoreItemData.h"

namespace game {

class PopWindowsBase;
class UIController;

class MapButtonController final : public engine::ComponentOf<MapButtonController> {
public:
    const char* TypeName() const override { return "MapButtonController"; }
    static MapButtonController* Instance() { return instance_.Get(); }

    static constexpr float kSlideSeconds = 0.35f;
    static constexpr float kScrollTime = 0.3f;
    static constexpr float kHandEarly = 2.f;
    static constexpr float kHandLater = 5.f;
    static constexpr float kHandDecor = 5.f;
    static constexpr int kNoHandLevel = 7;
    // The season points just earned fly to the season pass button (while it may show).
    void ShowAddPoint();
    // Where that flight starts: two map units right of and one above the button, in the HUD's units.
    static engine::Vec3 AddPointStart(engine::Vec3 button);

    // Buttons with the button view.
    engine::Handle<MapButtonBase> btnHappiness, btnEventPhamarcy, btnWelcomeBack, btnEventEndless,
        btnSeasonPass, btnSummerKickoffPack, btnEventRacing, btnEventFashionWeek, btnEventEmergencyRush,
        btnEventWinStreak, btnDailyReward;
    engine::Handle<MapButtonBase> btnGreatDeals, btnStarterPack, btnNewBeginning, btnDontGiveUp,
        btnNeverGiveUp, btnSpecialOffer, btnNoAds, btnBlackFriday, btnCyberMonday, btnFirstPurchase,
        btnFirstPurchaseNew, btnFashionWeekIAP, btnPickOneOffer;
    // Plain buttons.
    engine::Handle<engine::Button> btnPiggyBank, btnMapNavigation, btnFashion, btnSetting, btnPlay, btnDevice,
        btnSocial, btnMiniGame, btnArrowUpRight, btnArrowDownRight, btnArrowUpLeft, btnArrowDownLeft;
    // Dots and marks.
    engine::Handle<engine::GameObject> imgNoticeSocial, imgNoticeMail, imgNoticeDevice, imgNoticeMinigame,
        objMessage;
    // The hospital icon, which pulses ("iconBtnHos") when a new decoration is announced.
    engine::Handle<engine::ClipAnimation> iconHospital;
    // Play button face and player face.
    engine::Handle<engine::Text> txtLevel;
    engine::Handle<engine::Image> imgIconPlay, imgAvatar, imgFrame;
    engine::Sprite sprIconPlay, sprIconMini;
    engine::Handle<engine::GameObject> aniShowDelayText;
    // Columns.
    engine::Handle<engine::ScrollRect> scrollButtonsRight, scrollButtonsLeft;
    engine::Handle<engine::GameObject> groupLeft, groupRight, objBtnRight;
    std::vector<engine::Handle<engine::GameObject>> lstRightButton, lstLeftButton;
    float scrollTime = kScrollTime;
    float scrollAmount = 0;
    // Slide groups and their recorded positions (array order).
    std::vector<engine::Handle<engine::GameObject>> groupLeftButtons, groupRightButtons, groupBottomButtons,
        groupTopButtons;
    std::vector<engine::Vec2> posGoupLeftButtons, posGroupRightButtons, posGroupBottomButtons,
        posGroupTopButtons;
    bool isShowing = false, procesHiding = false, procesShowing = false;
    // Idle hand.
    engine::Handle<engine::GameObject> objArrow, objArrowDecor;
    float time = 0;
    float timeEndShowHand = kHandEarly;
    // Countdown repeaters.
    engine::RoutineId tcdDailyReward, tcdSeasonPass, tcdEventRacing, tcdEventEmergencyRush, tcdfashionweek,
        tcdWinStreak;
    engine::RoutineId tcdGreatDeals, tcdSpecialOffer, tcdStarterPack, tcdNewBeginning, tcdDontGiveUp,
        tcdBlackFriday, tcdCyberMonday, tcdPickOneOffer, tcdFashionWeekIAP;
    // The don't-give-up offer's store row, read by its last check.
    StoreItemData data;
    // Level label.
    int currentLevel = 0;
    bool ischeckActionsTextLevelup = false;
    bool isPlayMiniGame = false;
    bool isShowDecor = false;
    bool isClickSmile = false;
    int noAdsChecks = 0;

    static inline int mailCount = 0;
    static inline bool canShowHand = false;
    static inline bool checkShowHand = false;
    static inline bool isPlayEndLess = false;

    // --- frame ---
    void OnShow();
    void OnHide();
    void LoadCheckShow();
    void SetUILevelDecor(bool isDecor);
    void LoadDelayTextLevelup();
    void ActionsTextLevelup();
    void SetDataMiniGame();
    void SetUISkipMiniGame();
    void CheckShowNotiMinigame();
    void CheckShowNoticeDevice();
    void CheckShowNoticeMail();
    void SetPlayerAvatar();
    void SetActiveRightButton(engine::GameObject* button, bool active);
    void SetActiveLeftButton(engine::GameObject* button, bool active);
    void CheckArrowRight();
    void CheckArrowLeft();
    void ClickArrow(bool right, bool up);
    void HideNavi();
    // A popup opening over the map asks the HUD, when it is up, to hide its navigation.
    static void HideNaviOverMap();
    void ShowNavi();
    void GetPosComplete();
    void CountTime(float deltaTime, bool touched);
    void CountTimeDecor(float deltaTime, bool touched);
    void ShowArrow();
    void HideArrow();
    // (Re)starts a timed button's countdown in `handle`: at once and then every real second it writes
    // the time left into the button's label, or, once less than a second is left, runs `expired`.
    void StartCountdown(engine::RoutineId& handle, engine::Handle<MapButtonBase> button,
                        std::function<int()> secondsLeft, std::function<void()> expired);
    // Buttons a column holds at once: 3, or 4 on a squarer screen.
    static int ColumnCapacity();

    // --- button checks, in the full check's order ---
    void CheckShowBtnDailyReward();
    void CheckShowBtnPiggyBank();
    void CheckShowBtnGreatDeals();
    void CheckShowBtnNoAds();
    void CheckShowBtnSpecialOffer();
    void CheckShowBtnStarterPack();
    void CheckShowBtnNewBeginning();
    void CheckShowBtnDontGiveUp();
    void CheckShowBtnBlackFriday();
    void CheckShowBtnCyberMonday();
    void CheckShowBtnFashionWeekIAP();
    void CheckShowBtnPickOneOffer();
    void CheckShowBtnHappiness();
    void CheckShowBtnSeasonPass();
    void CheckShowBtnEventRacing();
    void CheckShowBtnSocial();
    void CheckShowBtnFashion();
    void CheckShowBtnEventFashionWeek();
    void CheckShowBtnEventEmergencyRush();
    void CheckShowBtnMiniGame();
    void CheckShowBtnEventWinStreak();
    // While the season's summer packs are on sale (after the full check's listed checks, and again
    // after each pack is delivered).
    void CheckShowBtnSummerKickoffPack();
    // The two first-purchase store buttons (the top bar's loop re-checks them every second).
    void CheckShowButtonFirstPurchase();
    void CheckShowButtonFPE();
    void SetIconNoticeGreatDeal();
    void CheckShowHappinessNoti();
    void SetRankUserEventRacing(int rank);
    void SetRankUserEventEmergencyRush(int rank);
    // The win streak's countdown and marks; run by its check even while the button is hidden.
    void SetRankUserBtnWinStreakh();
    // The wardrobe may open: switched on and the level reached.
    static bool CheckOpenFashion();
    static bool EmergencyRushUnlocked();
    // A sale percentage as the buttons show it: -30%.
    static std::string SaleMark(const std::string& sale);
    // The checks a full check ran, by name, in order (kept for the tests and the QA panel).
    std::vector<std::string> checksRun;

    // --- taps ---
    // Opens the hospital picker with `action` as its hide callback.
    void ClickBtnMap(std::function<void()> action, int idNewHos);
    // Opens the achievement popup (its decoration page).
    void ClickWarningDecor();
    void ClickBtnDevice();
    void ClickEditFashion();
    void ClickButtonSocial();
    void ClickShowEvent();
    void CLickEventEmergencyRush();
    void OnClickBtnHappiness();
    void ClickFirstPurchase();
    // Taps that tutorials and happiness tasks also make: `onHide` goes to the popup that opens.
    void OnClickBtnDailyReward(std::function<void()> onHide = {});
    void ClickMiniGame(std::function<void()> onHide = {});
    void CLickEventEndless(std::function<void()> onHide = {});
    void ClickEventPhamarcy();
    void ClickEventWinStreak();
    // The social sign-in, then the settings once it closes; no button of the layout uses it yet.
    void ClickButtonFaceBook();

    // --- the play button and level entry ---
    void ClickBtnPlay();
    void ClickBtnPlayEndLessLevel();
    void OnClickUpgrade(std::function<void()> onHide);
    static void LoadDBMinigameEndless();
    static void LoadDBEmergencyRush();
    // False (with the player told) when the event's hospital cannot be entered.
    bool StartEmergencyRush();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

private:
    void BindTaps();
    void UnbindTaps();
    void Subscribe();
    void SubscribeEnableEvents();
    void UnsubscribeEnableEvents();
    void OnShowNavi(EventName, std::any);
    void OnHideNavi(EventName, std::any);
    void OnShowHandPlay(EventName, std::any);
    void OnHideHandPlay(EventName, std::any);
    void OnSupportMessage();
    void OnCheckShowNoti();
    void OnChatRedDot();
    void OnMailDot();
    void OnLoadAdsDone();
    void ShowFeature(engine::Handle<MapButtonBase>& button, bool left, bool show);
    // An offer button with a countdown: shown with its countdown (whose end re-runs `check`) or taken
    // out of the column with its countdown stopped.
    void CheckTimedOffer(engine::Handle<MapButtonBase>& button, engine::RoutineId& countdown, bool show,
                         std::function<int()> secondsLeft, void (MapButtonController::*check)());
    void OpenOffer(void (UIController::*opener)(std::function<void(PopWindowsBase*)>, std::any,
                                                std::function<void()>, std::function<void()>),
                   const std::string& name, bool greatDeals);
    void BindOfferTaps();
    void BindFeatureTaps();
    void StartRacingEventCountdown();
    void StartRacingResultCountdown();
    void CheckArrow(engine::ScrollRect* scroll, const std::vector<engine::Handle<engine::GameObject>>& list,
                    engine::Button* up, engine::Button* down, engine::GameObject* frame);
    void SlideGroup(const std::vector<engine::Handle<engine::GameObject>>& group,
                    const std::vector<engine::Vec2>& from, engine::Vec2 offset, bool back);
    engine::Routine LevelUpAnimation();
    static void LoadLevelTables(int level);

    bool created_ = false;
    bool enableEvents_ = false;
    bool positionsRecorded_ = false;
    bool handRepeating_ = false;
    bool decorHand_ = false;
    std::vector<engine::Tween> slides_;
    static inline SceneInstance<MapButtonController> instance_;
};

}  // namespace game
