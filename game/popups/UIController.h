#pragma once
// The popup opener: the single owner of the UI canvas and of every popup on it. It opens a popup from
// its template by resource path, keeps it in a pool under its key (path plus suffix), stacks popups by
// a growing sorting order on the "Popup" layer, remembers the top popup for the back key, covers scene
// changes with a loading screen, and holds the pre-built upgrade screen, the shared main character,
// the reward bubble and the waiting overlay. A persistent singleton placed in the first scene; every
// opening completes synchronously. The back key is read each frame in Update; the replay routine and
// the model's set-up wait frames. Main thread only.
#include <any>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"
#include "engine/templates/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/core/GameRewardItem.h"
#include "game/core/SingletonPersistent.h"
#include "game/core/TableSharedRows.h"
#include "game/popups/PopWindowsBase.h"
#include "game/popups/PopupCatalogue.h"
#include "game/popups/UIConstants.h"
#include "game/popups/WarningController.h"

namespace game {

class McFashions;
class UpgradeController;

enum class BR_DIRECTION_TYPE { BOTTOM = 0, TOP = 1, LEFT = 2, RIGHT = 3 };
enum class BR_CONTENT_TYPE { REWARD = 0, TEXT = 1 };

class UIController final : public SingletonPersistent<UIController> {
public:
    using Callback = std::function<void()>;
    using LoadedCallback = std::function<void(PopWindowsBase*)>;
    using TemplatePtr = std::shared_ptr<const engine::Template>;

    const char* TypeName() const override { return "UIController"; }

    engine::Handle<engine::Canvas> uiCanvas;
    engine::Handle<engine::Component> uiCamera;
    engine::Handle<engine::GameObject> currentPopup;
    // Templates by resource path.
    std::string bubbleReward = UIConstants::UIBubbleReward;
    std::string infoStar = UIConstants::UIInfoStar;
    engine::Handle<engine::GameObject> imgOverlay;
    bool showingBubbleReward = false;
    engine::Handle<engine::RectTransform> parentPreInit;
    engine::Handle<McFashions> _McFashions;
    std::map<std::string, engine::Handle<PopWindowsBase>> uiPopupPool;
    std::vector<engine::Handle<engine::GameObject>> lstPopupShow;
    engine::Handle<UpgradeController> upgradeController;
    bool isLoadingScene = false;
    TemplatePtr objLoading;
    int _cusEndLess = 0, _goalEndLess = 0, _dEndLess = 0, _numEndLess = 0;

    static int popupOrderInLayer() { return m_OrderInLayer; }
    static void popupOrderInLayer(int value) { m_OrderInLayer = value; }
    static int IncreasePopupOrder(int num) { return m_OrderInLayer += num; }
    // The waiting overlay on screen.
    static inline engine::Handle<engine::GameObject> loading;

    // --- Opening and closing ---
    void OpenPopupWindows(const std::string& popupName, LoadedCallback onLoaded = nullptr, std::any args = {},
                          Callback onShowCallBack = nullptr, Callback onHideCallBack = nullptr,
                          const std::string& suffix = {}, TemplatePtr objInit = nullptr,
                          bool isSeasonPass = false);
    void ClosePopupWindows(const std::string& popupName, PopWindowsBase* popup);
    void AddUIPopup(const std::string& popupName, PopWindowsBase* popup);
    void DestroyUIPopup(const std::string& popupName);
    void DestroyUIPopup(const std::string& popupName, PopWindowsBase* popup);
    PopWindowsBase* GetActiveUIPopup(const std::string& popupName) const;
    bool IsActivePopup(const std::string& popupName) const;
    bool IsNoActivePopup() const;
    void ClearAllPopWindows();
    void RemoveFormListPopup(engine::GameObject* object);
    // Puts an object built outside the pool on top of the open list.
    void PushOpenPopup(engine::GameObject* object);
    void PopupInReloadCanvas();
    engine::GameObject* canvasObject() const;

    // --- Upgrade screen ---
    void PreInitUpgrade(bool reload);
    // Builds the screen ahead of its first opening, leaving the map as it was.
    void BuildUpgradeAhead();
    void InitUIUpgrade(LoadedCallback onLoaded = nullptr, std::any args = {},
                       Callback onShowCallBack = nullptr, Callback onHideCallBack = nullptr);

    // --- Scene changes ---
    void CreatLoadingScene(const std::string& sceneName, Callback onHideLoadingCallBack = nullptr,
                           bool isAllowActiveScene = true, bool showTips = false);
    void CreatLoadingSceneGameplay(Callback onHideLoadingCallBack = nullptr);
    void CreatLoadingSceneMap(float time, Callback onHideLoadingCallBack = nullptr);
    void CreatLoadingSceneMiniGame(Callback onHideLoadingCallBack = nullptr);
    void CreatLoadingSceneMiniGameRunner(Callback onHideLoadingCallBack = nullptr);
    void InitMiniGameLevel();

    // --- The plain openers (PopupCatalogue.h) ---
#define UI_OPENER_ALL(op, path, cls)                                                                  \
    void op(LoadedCallback onLoaded = nullptr, std::any args = {}, Callback onShowCallBack = nullptr, \
            Callback onHideCallBack = nullptr);
#define UI_OPENER_LOADED(op, path, cls) void op(LoadedCallback onLoaded = nullptr);
#define UI_OPENER_LOADED_HIDE(op, path, cls) \
    void op(LoadedCallback onLoaded = nullptr, Callback onHideCallBack = nullptr);
#define UI_OPENER_PLAIN(op, path, cls) void op();
    POPUP_FAMILY_ALL(UI_OPENER_ALL)
    POPUP_FAMILY_LOADED(UI_OPENER_LOADED)
    POPUP_FAMILY_LOADED_HIDE(UI_OPENER_LOADED_HIDE)
    POPUP_FAMILY_PLAIN(UI_OPENER_PLAIN)
#undef UI_OPENER_ALL
#undef UI_OPENER_LOADED
#undef UI_OPENER_LOADED_HIDE
#undef UI_OPENER_PLAIN

    // --- Openers with their own logic ---
    void InitUIAchievement(LoadedCallback onLoaded = nullptr, std::any args = {},
                           Callback onShowCallBack = nullptr, Callback onHideCallBack = nullptr);
    void InitUIGamePause();
    void InitUISellectLevel(LoadedCallback onLoaded = nullptr, std::any args = {},
                            Callback onShowCallBack = nullptr, Callback onHideCallBack = nullptr);
    void InitUIMapNavigation(std::any args = {}, Callback onShowCallBack = nullptr,
                             Callback onHideCallBack = nullptr, int idNewHos = 0);
    void InitUIConvert(int insufficientType, int insufficientCurrency, Callback onConvert, bool showAtShop,
                       std::any args = {}, Callback onShowCallBack = nullptr,
                       Callback onHideCallBack = nullptr);
    void InitSocial(LoadedCallback onLoaded = nullptr, std::any args = {}, Callback onShowCallBack = nullptr,
                    Callback onHideCallBack = nullptr);
    void InitUIGreatDeals(LoadedCallback onLoaded = nullptr, std::any args = {},
                          Callback onShowCallBack = nullptr, Callback onHideCallBack = nullptr);
    void InitUIDailyReward(LoadedCallback onLoaded = nullptr, std::any args = {},
                           Callback onShowCallBack = nullptr, Callback onHideCallBack = nullptr);
    void InitUISeasonPass(LoadedCallback onLoaded = nullptr, std::any args = {},
                          Callback onShowCallBack = nullptr, Callback onHideCallBack = nullptr);
    void InitUISSPIntro(LoadedCallback onLoaded = nullptr, std::any args = {},
                        Callback onShowCallBack = nullptr, Callback onHideCallBack = nullptr);
    void InitUISSPGoldPass(LoadedCallback onLoaded = nullptr, std::any args = {},
                           Callback onShowCallBack = nullptr, Callback onHideCallBack = nullptr);
    void InitUISSPInfo(LoadedCallback onLoaded = nullptr, std::any args = {},
                       Callback onShowCallBack = nullptr, Callback onHideCallBack = nullptr);
    void InitUIFashionWeek(LoadedCallback onLoaded = nullptr, std::any args = {},
                           Callback onShowCallBack = nullptr, Callback onHideCallBack = nullptr);
    void InitUIFashionWeekIAP(LoadedCallback onLoaded = nullptr, std::any args = {},
                              Callback onShowCallBack = nullptr, Callback onHideCallBack = nullptr);
    void InitUIFashionWeekIAPEmerald(LoadedCallback onLoaded = nullptr, std::any args = {},
                                     Callback onShowCallBack = nullptr, Callback onHideCallBack = nullptr);
    void InitUIInfoMinigame(std::any args = {}, Callback onShowCallBack = nullptr,
                            Callback onHideCallBack = nullptr);
    void InitUINotificationGamePlay(LoadedCallback onLoaded = nullptr, std::any args = {},
                                    Callback onShowCallBack = nullptr, Callback onHideCallBack = nullptr);
    void InitUIRewardSSP(LoadedCallback onLoaded, std::any args, Callback onShowCallBack, int idpack,
                         Callback onHideCallBack = nullptr);
    void InitUIOnePurchaseOnly(LoadedCallback onLoaded = nullptr, std::any args = {},
                               Callback onShowCallBack = nullptr, Callback onHideCallBack = nullptr);
    void InitUIWantMoreGem() {}
    void ShowAdsInterGamepause();

    // --- Objects built straight under the canvas, outside the pool ---
    void InitNewItemDecor(const ItemDecorCfg& item, Callback nextStep);
    void InitRewardBoxDecor(int Rank, const std::vector<int>& lstID, const std::vector<int>& lstReward,
                            bool isNewStar, Callback callBack);
    void InitUnlockNewHos(int idNewHos, const std::vector<int>& lstID, const std::vector<int>& lstReward,
                          Callback action = nullptr);
    void InitThankUpdate(Callback onHideCallBack);
    void InitUIWarningNoAds();
    void InitUnlockLevel();
    void InitEffectDecor();
    void InitUIGameplay();
    void InitUIGameplayMiniGamePullPin();
    void InitUIMapButtons();
    void InitUIProgressDeco(LoadedCallback onLoaded = nullptr, std::any args = {},
                            Callback onShowCallBack = nullptr, Callback onHideCallBack = nullptr);
    void InitHospital();
    void ShowInfoStar(engine::GameObject* parent, engine::Vec3 posSpawn, engine::Vec3 posEnd,
                      const StarDecor& data, int rank, Callback onHideCallBack);

    // --- Warnings and shared dialogs ---
    // Any number is accepted: one without a message of its own shows the first no-internet text.
    void ShowWarning(int type);
    void ShowWarning(WarningController::WARNING_TYPE type) { ShowWarning(static_cast<int>(type)); }
    // One bubble at a time: a request made while one shows waits for it to go.
    void ShowBubbleReward(BR_DIRECTION_TYPE typeBubble, BR_CONTENT_TYPE typeContent,
                          engine::GameObject* parent, engine::Vec3 posSpawn, engine::Vec2 posEnd,
                          const std::vector<GameRewardItem>& lstReward, const std::string& strContent,
                          Callback onHideCallBack, engine::Vec2 sizeBubble = {});
    // The bubble on screen has gone; the next waiting request shows on the next frame.
    void OnBubbleGone();
    void InitUILoading(float time);
    void InitUIUILoadingFashion(float time);
    static void DestroyLoading();
    void RewardFirstPurchare(const std::string& Offer, Callback onHideCallBack);

    // --- Level replay and endless values ---
    void InitSellectGamePlay();
    void SetInforEndLessLevel();
    void LoadSellectGameLose();

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::GameObject* LoadInResources(const std::string& popupName, const TemplatePtr& objInit,
                                        bool isSeasonPass);
    TemplatePtr FindTemplate(const std::string& popupName, bool isSeasonPass);
    engine::GameObject* BuildUnderCanvas(const std::string& path);
    engine::GameObject* BuildLoadingScreen();
    void EnsureCanvas();
    // The back key (BackKey.cpp).
    bool BackKeyBlocked() const;
    void CleanOpenList();
    void BackKeyOutsideLevel();
    void BackKeyOnMap();
    void BackKeyInSocial();
    void BackKeyInLevel();
    void CloseTopPopup();
    engine::Routine PrepareModel();
    engine::Routine ReplayLevel();
    void OpenLevelStartWithClose();
    void StartLevelOne();
    void OpenBundleTemplate(const std::string& key, TemplatePtr bundle, LoadedCallback onLoaded,
                            std::any args, Callback onShowCallBack, Callback onHideCallBack,
                            bool isSeasonPass);

    struct BubbleRequest {
        BR_DIRECTION_TYPE typeBubble;
        BR_CONTENT_TYPE typeContent;
        engine::Handle<engine::GameObject> parent;
        engine::Vec3 posSpawn;
        engine::Vec2 posEnd;
        std::vector<GameRewardItem> lstReward;
        std::string strContent;
        Callback onHideCallBack;
        engine::Vec2 sizeBubble;
    };
    void ShowBubble(BubbleRequest request);
    void GrantFirstPurchase(const std::vector<GameRewardItem>& rewards);

    static inline int m_OrderInLayer = 0;
    std::deque<BubbleRequest> bubbleQueue_;
    std::map<std::string, TemplatePtr> templateCache_;
    engine::ConnectionId sceneLoaded_ = 0;
};

}  // namespace game
