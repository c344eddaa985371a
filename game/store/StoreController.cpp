/*
 * Runs the store popup: its tabs, top bar, scrolling and lifetime. A tab tap either scrolls the
 * full view already on screen or has the cells rebuilt, with isShowFull telling the two cases
 * apart and idCurrentTab naming the highlighted tab. isPlayAnim is the shared lock: a tap raises
 * it, taps and closing are ignored while it is up, and it falls when a scroll is requested or when
 * the pop-in ends. Every path out of a tab tap therefore has to reach one of those points, or the
 * store stops responding.
 */
#include "game/store/StoreController.h"

#include "engine/fields/TypeRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/audio/AudioManager.h"
#include "game/audio/Sound.h"
#include "game/core/EventDispatcher.h"
#include "game/core/GameConfigManager.h"
#include "game/core/GameSetting.h"
#include "game/core/GameUtils.h"
#include "game/data/DataManager.h"
#include "game/map/MapButtonController.h"
#include "game/map/TopbarLayout.h"
#include "game/map/TopbarManager.h"
#include "game/map/TopbarMapController.h"
#include "game/popups/LeastPopup.h"
#include "game/popups/TextStyle.h"
#include "game/popups/UIController.h"
#include "game/popups/decor/ScrollViewFocusFunctions.h"
#include "game/services/OnesignalManager.h"
#include "game/store/StoreItemBase.h"
#include "game/store/TableStore.h"
#include "game/upgrade/DecorateController.h"
#include "game/upgrade/GameData.h"
#include "game/upgrade/UpgradeController.h"

namespace game {

namespace {
constexpr float kScrollSpeed = 1.5f;
constexpr int kTabCount = 3;
}  // namespace

void StoreController::Awake() {
    PopWindowsBase::Awake();
    // A second store gives up here, before it can replace the catalogue or touch the shared
    // top-bar flag.
    if (!instance_.ClaimOrDestroy(this)) return;
    // The catalogue is read again for each store, ahead of any cell being built from it.
    if (GameConfigManager* config = GameConfigManager::Instance())
        config->tableStore = TableStore::LoadLocalCfg();
    game::Show(objFP, false);
    SetNoAds();
    TopbarMapController::showShop = true;
}

void StoreController::OnEnable() {
    PopWindowsBase::OnEnable();
    // The map's walkers stand still behind the store.
    if (DecorateController* layer = DecorateController::Instance()) layer->SetActiveAnimMap(false);
}

// The badge needs all conditions at once: no ad removal owned, the two configuration switches at 0
// and 1, and no real-money purchase so far. An absent No_ads entry reads as 0, which counts as not
// owned. Without player data or configuration the badge stays hidden.
void StoreController::SetNoAds() {
    DataModel* model = DataManager::GetDataModel();
    const GameConfigManager* config = GameConfigManager::Instance();
    const bool show = model && config && model->iap.GetInt("No_ads", 0) != 1 &&
                      config->tableGameConfig.ControlFirstPurchase == 0 &&
                      config->tableGameConfig.ControlOnePurchaseOnly == 1 &&
                      model->currency.TotalBuyIAP() == 0;
    game::Show(objNoads, show);
}

void StoreController::Start() {
    PopWindowsBase::Start();
    if (engine::GameObject* content = objcontent.Get())
        if (auto* layout = content->GetComponent<engine::HorizontalLayoutGroup>()) {
            // The general left margin; the tablet branch below overwrites it with 0, so the order
            // of the two matters.
            layout->padding.left = 75;
            if (GameUtils::IsScreenIpad()) {
                layout->padding.left = 0;
                layout->padding.right = 100;
                layout->spacing = 0;
            }
        }
    if (GameUtils::IsScreenIpad()) {
        if (engine::GameObject* pack = groupPack.Get())
            if (auto* grid = pack->GetComponent<engine::GridLayoutGroup>()) grid->spacing = {0, 0};
        if (engine::GameObject* boost = groupBoost.Get()) {
            if (auto* grid = boost->GetComponent<engine::GridLayoutGroup>()) grid->padding.left = 100;
            boost->transform().SetLocalScale({0.95f, 0.95f, 1});
        }
        if (engine::GameObject* banner = objFP.Get()) {
            auto* rect = engine::RectTransform::Of(banner);
            // Added to the current position, so this shift must run only once per banner; Start
            // provides that.
            rect->SetAnchoredPosition(rect->anchoredPosition() + engine::Vec2{0, 100});
            if (auto* caption = banner->GetComponentInChildren<engine::Text>(true)) {
                caption->SetFontSize(50);
                caption->SetResizeTextMaxSize(50);
            }
        }
    }
    TopbarManager::ShowTopbarCoinGem(true, true, true);
    // Done after the bar is switched, the same order as in Update, so that the layout just shown
    // does not leave the picture over the close button.
    HideWeather();
    // Players far enough in to be buyers are tagged for the push service.
    if (GameData::OnGetLevel() > 24) OnesignalManager::SendTag("User_IAP", "UserIAP");
    if (MapButtonController* buttons = MapButtonController::Instance();
        buttons && buttons->gameObject()->activeInHierarchy())
        EventDispatcher::Instance().Dispatch(EventName::HideNavi, std::any{});
    // The close button draws above the cells that pop in over it.
    if (engine::Button* close = btnClose.Get()) {
        engine::Canvas* own = gameObject()->GetComponentInParent<engine::Canvas>();
        engine::GameObject* button = close->gameObject();
        engine::Canvas* raised = button->GetComponent<engine::Canvas>();
        // An existing canvas on the button is reused, and one is added only when there is none.
        if (!raised) raised = button->AddComponent<engine::Canvas>();
        raised->SetOverrideSorting(true);
        if (own) raised->SetSortingLayerName(own->sortingLayerName());
        // One above the store's own canvas: order 10 gives 11. With no canvas found, the button
        // gets order 1.
        raised->SetSortingOrder((own ? own->sortingOrder() : 0) + 1);
    }
    // OnDestroy removes this with the same object and method; the two calls have to be kept
    // matching.
    EventDispatcher::Instance().AddListener(
        EventName::ReloadFisrtPurchase, EventDispatcher::Handler(this, &StoreController::ReloadFirstPurchase),
        0);
}

void StoreController::OnDestroy() {
    PopWindowsBase::OnDestroy();
    // The waiting routines write to this object when they resume, so they are stopped before it
    // goes away.
    StopAllRoutines();
    isShowFull = false;
    twen1.Kill();
    twen2.Kill();
    twen3.Kill();
    EventDispatcher::Instance().RemoveListener(
        EventName::ReloadFisrtPurchase,
        EventDispatcher::Handler(this, &StoreController::ReloadFirstPurchase));
    // A duplicate turned away in Awake also passes through here; it must not trigger the follow-up
    // popup, which belongs to the closing of the real store.
    if (!instance_.Holds(this)) return;
    if (typeShow == TYPE_POPUP::CLICK_OPEN && GameUtils::InSceneMap())
        if (UIController* ui = UIController::Instance()) ui->InitUIWantMoreGem();
}

void StoreController::InitButtonEvents() {
    PopWindowsBase::InitButtonEvents();
    // The index is captured by value, so each button keeps its own tab number after the loop has
    // moved on.
    for (int i = 0; i < static_cast<int>(btnTabs.size()); ++i)
        if (engine::Button* tab = btnTabs[i].Get()) tab->onClick.Connect([this, i] { OnClickBtnTab(i); });
}

void StoreController::RemoveButtonEvents() {
    PopWindowsBase::RemoveButtonEvents();
    for (const auto& tab : btnTabs)
        if (engine::Button* b = tab.Get()) b->onClick.Clear();
}

void StoreController::OnClickBtnClose() {
    if (DecorateController* layer = DecorateController::Instance()) layer->SetActiveAnimMap(true);
    // While cells pop in, a close tap goes no further than this.
    if (isPlayAnim) return;
    PopWindowsBase::OnClickBtnClose();
    UIController* ui = UIController::Instance();
    UpgradeController* upgrade = ui ? ui->upgradeController.Get() : nullptr;
    // The full bar returns only if the upgrade screen is active and sits directly on the UI
    // canvas, meaning it is what the player sees once the store is gone.
    if (upgrade && upgrade->gameObject()->activeInHierarchy() &&
        upgrade->gameObject()->parent() == ui->canvasObject())
        TopbarManager::ShowTopbarFull(false, false, true);
}

void StoreController::Update() {
    // A popup that closed over the store (a purchase's reward, the first-purchase bonus) pops its
    // top-bar state, which brings the map's full layout back over the store's tabs and close button.
    UIController* ui = UIController::Instance();
    // Another popup on top owns the bar for as long as it is current, so the store waits for its
    // turn, and during gameplay it leaves the bar alone.
    if (!ui || ui->currentPopup.Get() != gameObject() || GameSetting::STATE_GAME == StateGame::GAMEPLAY)
        return;
    engine::GameObject* bar = TopbarManager::Bar();
    TopbarLayout* layout = bar ? bar->GetComponent<TopbarLayout>() : nullptr;
    // A visible heart group is the sign that the full layout has come back. The check is made each
    // frame, but the bar is switched only when that sign is present.
    if (layout && TopbarLayout::Shows(layout->groupHeart)) {
        TopbarManager::ShowTopbarCoinGem(true, false, true);
        HideWeather();
    }
}

// The bar's weather picture sits where the store's close button is.
void StoreController::HideWeather() {
    engine::GameObject* bar = TopbarManager::Bar();
    if (TopbarLayout* layout = bar ? bar->GetComponent<TopbarLayout>() : nullptr)
        layout->ControlWeatherDecor(false);
}

void StoreController::UpdateTopbar() {
    PopWindowsBase::UpdateTopbar();
    TopbarManager::UpdateTopBarState();
}

void StoreController::UpdateUI() {
    PopWindowsBase::UpdateUI();
    if (!imgTabIcon.empty() && imgTabIcon[0])
        imgTabIcon[0]->SetSprite(GameUtils::GetRewardIcon(REWARD_TYPE::GEM, REWARD_SIZE::SMALL));
    if (imgTabIcon.size() > 1 && imgTabIcon[1])
        imgTabIcon[1]->SetSprite(GameUtils::GetRewardIcon(REWARD_TYPE::COIN, REWARD_SIZE::SMALL));
}

// --- Opening operations and tabs ---

void StoreController::OpenStoreGems(int) {
    UpdateUIFull(true);
    SetUITabs(1);
    isShowFull = true;
}

void StoreController::OpenStoreCoins(int) {
    // Built without the pop-in, since the view is about to scroll away from the start. The
    // highlight is set later, by ScrollToCoin.
    UpdateUIFull(false);
    isShowFull = true;
    // A repeated call restarts the wait, so only one delayed scroll is pending at a time.
    if (IsRoutineRunning(coinsLater_)) StopRoutine(coinsLater_);
    coinsLater_ = StartRoutine(ScrollToCoinLater());
}

// UpdateUIFull has just created the cells and moved the view to its start; the scroll begins a
// tenth of a second later instead of within the same call. When a tab tap led here, ScrollToCoin
// also releases isPlayAnim.
engine::Routine StoreController::ScrollToCoinLater() {
    co_await engine::WaitForSeconds(0.1f);
    ScrollToCoin();
}

void StoreController::SetTabInteractable(int idTab, bool interactable) {
    // An index without a button is ignored, so callers may loop over the fixed tab count whatever
    // the template holds.
    if (idTab < 0 || idTab >= static_cast<int>(btnTabs.size())) return;
    if (engine::Button* tab = btnTabs[idTab].Get()) tab->SetInteractable(interactable);
}

void StoreController::OnClickBtnTab(int idTab) {
    ClickSound();
    if (isPlayAnim) return;
    // Raised before the branches; each of them lowers it again, at once through a scroll or later
    // through a timed routine.
    isPlayAnim = true;
    game::Show(objFP, false);
    // All tabs are enabled first, then the branch that builds a view disables its own. In the
    // order reversed, the chosen tab would stay tappable.
    for (int i = 0; i < kTabCount; ++i) SetTabInteractable(i, true);
    if (idTab == 2) {
        OpenTabBoost();
        SetTabInteractable(2, false);
    } else if (idTab == 1) {
        // Coins and gems share the full view, so with it on screen a tap only scrolls. Coming from
        // the boost tab, isShowFull is false and the cells have to be built again.
        if (isShowFull) {
            ScrollToGem();
            return;
        }
        UpdateUIFull(true);
        SetUITabs(1);
        isShowFull = true;
        SetTabInteractable(1, false);
    } else if (idTab == 0) {
        if (isShowFull) {
            ScrollToCoin();
            return;
        }
        // The lock is held until ScrollToCoinLater finishes, about 0.1 seconds, as this path has
        // no pop-in to release it.
        OpenStoreCoins(0);
        SetTabInteractable(0, false);
    }
}

// Changes only the highlight and idCurrentTab; building and scrolling are left to the caller. The
// scroll methods compare against idCurrentTab, so setting it beforehand suppresses their scroll.
void StoreController::SetUITabs(int idTab) {
    idCurrentTab = idTab;
    const int last = static_cast<int>(imgTabs.size()) - 1;
    for (int i = 0; i < static_cast<int>(txtTabNames.size()); ++i) {
        engine::Text* caption = txtTabNames[i].Get();
        auto* style = caption ? caption->gameObject()->GetComponent<TextStyle>() : nullptr;
        if (!style) continue;
        if (i == idTab)
            style->ChangeTextColor(colorSelect, "", "");
        else
            style->ChangeTextColor("FFFFFF", colorDeselect, "");
    }
    for (int i = 0; i <= last; ++i) {
        engine::Image* background = imgTabs[i].Get();
        const auto& sprites = i == idTab ? sprTabSelect : sprTabDeselect;
        // The sprite lists hold left end, middle and right end. With three tabs, indices 0, 1 and
        // 2 map to 0, 1 and 2; with five, tabs 1 to 3 all use element 1. A list too short leaves
        // the image unchanged.
        const size_t element = i == 0 ? 0 : (i == last ? 2 : 1);
        if (background && element < sprites.size()) background->SetSprite(sprites[element]);
    }
}

// --- Scrolling ---

void StoreController::ScrollTo(engine::GameObject* target) {
    engine::ScrollRect* view = scrollRect.Get();
    auto* item = target ? engine::RectTransform::Of(target) : nullptr;
    if (!view || !item) return;
    // A newer target replaces the running scroll, so two routines never pull the view in different
    // directions.
    if (IsRoutineRunning(scroll_)) StopRoutine(scroll_);
    scroll_ = StartRoutine(ScrollViewFocusFunctions::FocusOnItemRoutine(view, item, kScrollSpeed));
}

void StoreController::ScrollToGem() {
    if (idCurrentTab != 1) {
        SetUITabs(1);
        // Without a big cell the gem packs are the place to show.
        engine::GameObject* first = listBigItem.empty() ? nullptr : listBigItem.front().Get();
        // Offers and packs are created ahead of the gem cells, so the first big cell marks the
        // start of this section. If it has been destroyed, its handle gives null and the gem group
        // is used.
        ScrollTo(first ? first : groupGem.Get());
    }
    isPlayAnim = false;
}

void StoreController::ScrollToCoin() {
    if (idCurrentTab != 0) {
        SetUITabs(0);
        ScrollTo(groupCoin.Get());
    }
    // Released even when the tab was already current and nothing moved, and without waiting for
    // the scroll to end, so a new tap can redirect it.
    isPlayAnim = false;
}

namespace {
const bool kRegistered = [] {
    // Called explicitly because the language does not fix the order in which static objects of
    // different source files are initialised, and the registration below names PopWindowsBase as
    // its base.
    RegisterPopupTypes();
    engine::TypeRegistry::Register<StoreController>("StoreController")
        .Base<PopWindowsBase>()
        .Field("scrollRect", &StoreController::scrollRect)
        .Field("groupPack", &StoreController::groupPack)
        .Field("groupGem", &StoreController::groupGem)
        .Field("groupCoin", &StoreController::groupCoin)
        .Field("groupBoost", &StoreController::groupBoost)
        .Field("groupSSPPoint", &StoreController::groupSSPPoint)
        .Field("groupUSD", &StoreController::groupUSD)
        .Field("groupHeart", &StoreController::groupHeart)
        .Field("prefabBigItem", &StoreController::prefabBigItem)
        .Field("prefabSmallItem", &StoreController::prefabSmallItem)
        .Field("prefabBoostItem", &StoreController::prefabBoostItem)
        .Field("prefabMoreIAP", &StoreController::prefabMoreIAP)
        .Field("prefabHearItem", &StoreController::prefabHearItem)
        .Field("prefabFreeGemAndMore", &StoreController::prefabFreeGemAndMore)
        .Field("prefabFreeItem", &StoreController::prefabFreeItem)
        .Field("prefabHearBigItem", &StoreController::prefabHearBigItem)
        .Field("btnTabs", &StoreController::btnTabs)
        .Field("imgTabs", &StoreController::imgTabs)
        .Field("imgTabIcon", &StoreController::imgTabIcon)
        .Field("txtTabNames", &StoreController::txtTabNames)
        .Field("sprTabSelect", &StoreController::sprTabSelect)
        .Field("sprTabDeselect", &StoreController::sprTabDeselect)
        .Field("colorSelect", &StoreController::colorSelect)
        .Field("colorDeselect", &StoreController::colorDeselect)
        .Field("objMore", &StoreController::objMore)
        .Field("objcontent", &StoreController::objcontent)
        .Field("objMoreFreeGem", &StoreController::objMoreFreeGem)
        .Field("objFP", &StoreController::objFP)
        .Field("objNoads", &StoreController::objNoads);
    return true;
}();
}  // namespace

}  // namespace game
