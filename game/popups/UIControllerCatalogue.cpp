// UIController's named openers: each fixes its popup's resource path (its key in the pool) and what
// the caller may pass. The plain ones come from PopupCatalogue.h; the rest choose a path, a bundle's
// template or data first.
#include "game/core/GameConfigManager.h"
#include "game/core/GameSetting.h"
#include "game/core/GameUtils.h"
#include "game/daily/RewardSSPController.h"
#include "game/daily/SeasonPassManager.h"
#include "game/data/DataManager.h"
#include "game/events/DataFashionWeek.h"
#include "game/level/ClearBedController.h"
#include "game/map/MapNavigationController.h"
#include "game/minigames/UIInfoMinigame.h"
#include "game/offers/GreatDealsManager.h"
#include "game/popups/UIController.h"
#include "game/services/ConfigAdsInter.h"
#include "game/services/MaxController.h"
#include "game/startup/LoadingController.h"
#include "game/store/ConvertController.h"
#include "game/store/TableSeasonPassIAP.h"
#include "game/upgrade/DecorateManager.h"
#include "game/upgrade/GameData.h"

namespace game {

// Each macro takes three arguments because the family lists pass three; cls is not needed for the
// definitions. An entry becomes one member function whose signature has to match its declaration
// in the class.
#define UI_OPENER_ALL(op, path, cls)                                                                         \
    void UIController::op(LoadedCallback onLoaded, std::any args, Callback onShowCallBack,                   \
                          Callback onHideCallBack) {                                                         \
        OpenPopupWindows(UIConstants::path, std::move(onLoaded), std::move(args), std::move(onShowCallBack), \
                         std::move(onHideCallBack));                                                         \
    }
#define UI_OPENER_LOADED(op, path, cls)                           \
    void UIController::op(LoadedCallback onLoaded) {              \
        OpenPopupWindows(UIConstants::path, std::move(onLoaded)); \
    }
// The empty args and null show callback are placeholders that let the hide callback reach its
// position in OpenPopupWindows.
#define UI_OPENER_LOADED_HIDE(op, path, cls)                                                              \
    void UIController::op(LoadedCallback onLoaded, Callback onHideCallBack) {                             \
        OpenPopupWindows(UIConstants::path, std::move(onLoaded), {}, nullptr, std::move(onHideCallBack)); \
    }
#define UI_OPENER_PLAIN(op, path, cls) \
    void UIController::op() { OpenPopupWindows(UIConstants::path); }
// Each list is expanded with the macro of the matching signature, so moving an entry to another
// family changes the parameters its callers may pass. The macros are undefined straight after,
// which keeps their names out of the rest of the file.
POPUP_FAMILY_ALL(UI_OPENER_ALL)
POPUP_FAMILY_LOADED(UI_OPENER_LOADED)
POPUP_FAMILY_LOADED_HIDE(UI_OPENER_LOADED_HIDE)
POPUP_FAMILY_PLAIN(UI_OPENER_PLAIN)
#undef UI_OPENER_ALL
#undef UI_OPENER_LOADED
#undef UI_OPENER_LOADED_HIDE
#undef UI_OPENER_PLAIN

void UIController::InitUIAchievement(LoadedCallback onLoaded, std::any args, Callback onShowCallBack,
                                     Callback onHideCallBack) {
    // Sorting happens before the opening call, so the decor list is already in order for anything
    // the popup does while it opens.
    DecorateManager::SortListDecor();
    OpenPopupWindows(UIConstants::UIAchievement, std::move(onLoaded), std::move(args),
                     std::move(onShowCallBack), std::move(onHideCallBack));
}

void UIController::InitUIGamePause() {
    // The ad check is passed as the show callback rather than called here, which ties it to the
    // popup being shown and not to the request.
    OpenPopupWindows(UIConstants::UIGamePause, nullptr, {}, [this] { ShowAdsInterGamepause(); });
}

// Nothing is checked or shown without a connection. Endless play has its own condition, while
// ordinary levels are judged by Num_Levels, which LoadSellectGameLose sets only on its ordinary
// path.
void UIController::ShowAdsInterGamepause() {
    if (!GameUtils::CheckHasInternet()) return;
    if (GameUtils::IsEndLess()) {
        if (ConfigAdsInter::CheckShowAdsInterGameEndLess()) MaxController::ShowInterstitial("GamePause");
    } else if (ConfigAdsInter::CheckShowAdsInterGamepause(GameSetting::Num_Levels)) {
        MaxController::ShowInterstitial("Gamepause");
    }
}

void UIController::InitUISellectLevel(LoadedCallback onLoaded, std::any args, Callback onShowCallBack,
                                      Callback onHideCallBack) {
    const int level = GameData::OnGetLevel();
    const char* path = UIConstants::UIGoal;
    // Two rules choose the layout. Under upgrade control the configured unlock level decides: with
    // an unlock at 5, level 4 gets UIGoal and level 5 the new layout. Otherwise the limit is
    // fixed, and level 7 is the first to get the new one.
    if (GameUtils::IsControlUpgrade()) {
        GameConfigManager* config = GameConfigManager::Instance();
        // With no config the unlock level is 0, so any level from 0 up gets the new layout.
        const int unlock = config ? config->tableLevelUnlockFeature.Level_unlock_Upgrade : 0;
        if (level >= unlock) path = UIConstants::UISellectLevelNew;
    } else if (level > 6) {
        path = UIConstants::UISellectLevelNew;
    }
    OpenPopupWindows(path, std::move(onLoaded), std::move(args), std::move(onShowCallBack),
                     std::move(onHideCallBack));
    // BackKeyBlocked tests this flag, so clearing it after the opening call lets the back key
    // reach the popup again.
    LoadingController::isShow = false;
}

void UIController::InitUIMapNavigation(std::any args, Callback onShowCallBack, Callback onHideCallBack,
                                       int idNewHos) {
    // The hospital id travels in the loaded callback, captured by value, because the popup does
    // not exist yet when this method is called. A popup of another type, or a null one, fails the
    // cast and is left unchanged.
    OpenPopupWindows(
        UIConstants::UIMapNavigation,
        [idNewHos](PopWindowsBase* popup) {
            if (auto* navigation = dynamic_cast<MapNavigationController*>(popup))
                navigation->IDNewHos = idNewHos;
        },
        std::move(args), std::move(onShowCallBack), std::move(onHideCallBack));
}

void UIController::InitUIConvert(int insufficientType, int insufficientCurrency, Callback onConvert,
                                 bool showAtShop, std::any args, Callback onShowCallBack,
                                 Callback onHideCallBack) {
    // The callback holds its own copies of the amounts, the flag and onConvert, so it does not
    // depend on this call's parameters still being alive when the popup is ready.
    OpenPopupWindows(
        UIConstants::UIConvert,
        [=](PopWindowsBase* popup) {
            if (auto* convert = dynamic_cast<ConvertController*>(popup))
                convert->SetUIAndData(insufficientType, insufficientCurrency, onConvert, showAtShop);
        },
        std::move(args), std::move(onShowCallBack), std::move(onHideCallBack));
}

void UIController::InitSocial(LoadedCallback onLoaded, std::any args, Callback onShowCallBack,
                              Callback onHideCallBack) {
    // The order is set ahead of the opening call, so the social popup opens with it already in
    // place.
    popupOrderInLayer(1);
    OpenPopupWindows(UIConstants::UISocial, std::move(onLoaded), std::move(args), std::move(onShowCallBack),
                     std::move(onHideCallBack));
}

void UIController::InitUIGreatDeals(LoadedCallback onLoaded, std::any args, Callback onShowCallBack,
                                    Callback onHideCallBack) {
    static constexpr const char* kLayouts[] = {UIConstants::UIGreatDeals1, UIConstants::UIGreatDeals2,
                                               UIConstants::UIGreatDeals3, UIConstants::UIGreatDeals4};
    (void)GreatDealsManager::data();  // chooses the tier, whose row picks the layout
    // The row can be null. Layout then becomes 0, which falls outside the table below and selects
    // the plain UIGreatDeals.
    const TableGreatDealsItem* tier = GreatDealsManager::TierRow();
    const int layout = tier ? tier->TypeUI : 0;
    // TypeUI counts from 1 and the array from 0: type 1 reads kLayouts[0] and type 4 reads
    // kLayouts[3]. Values such as 0 or 5 never index the array and take the default path.
    const char* path = layout >= 1 && layout <= 4 ? kLayouts[layout - 1] : UIConstants::UIGreatDeals;
    OpenPopupWindows(path, std::move(onLoaded), std::move(args), std::move(onShowCallBack),
                     std::move(onHideCallBack));
}

void UIController::InitUIDailyReward(LoadedCallback onLoaded, std::any args, Callback onShowCallBack,
                                     Callback onHideCallBack) {
    GameConfigManager* config = GameConfigManager::Instance();
    // A missing config counts as the old version, the same as a control value of 0.
    const bool newVersion = config && config->tableGameConfigABTest.Control_ABTest_DailyReward != 0;
    OpenPopupWindows(newVersion ? UIConstants::UIDailyRewardNewVer : UIConstants::UIDailyReward,
                     std::move(onLoaded), std::move(args), std::move(onShowCallBack),
                     std::move(onHideCallBack));
}

// The key stays the same whether or not a bundle template is supplied, so callers and the pool see
// one identity for the popup. A null bundle is passed on as it is, leaving the choice of template
// to OpenPopupWindows.
void UIController::OpenBundleTemplate(const std::string& key, TemplatePtr bundle, LoadedCallback onLoaded,
                                      std::any args, Callback onShowCallBack, Callback onHideCallBack,
                                      bool isSeasonPass) {
    OpenPopupWindows(key, std::move(onLoaded), std::move(args), std::move(onShowCallBack),
                     std::move(onHideCallBack), {}, std::move(bundle), isSeasonPass);
}

namespace {
// A season's own template when the season is not the first and its bundle is there.
UIController::TemplatePtr SeasonTemplate(const char* name) {
    // Season 1 returns null without asking about the download. Season 3 returns its own object
    // once its bundle is reported complete, and null before that.
    if (SeasonPassManager::IDSeasonPass() == 1 || !SeasonPassManager::DownDoneSSP()) return nullptr;
    return SeasonPassManager::LoadObject(name);
}
// The bundle id is appended to the popup's name, so UIFashionWeek with bundle 2 is looked up as
// UIFashionWeek2. The openers build the name from the key itself, so renaming a key also changes
// what is looked for in the bundle.
UIController::TemplatePtr FashionWeekTemplate(const std::string& name) {
    if (!DataFashionWeek::DownDoneFashionWeek()) return nullptr;
    return DataFashionWeek::LoadObject(name + std::to_string(DataFashionWeek::IDBundle()));
}
}  // namespace

// The bundle name is separate from the key because the two can differ in case: InitUISSPIntro uses
// the key UISSPIntro but asks the bundle for UISSpIntro. The final true marks the popup as part of
// the season pass.
#define UI_SEASON_OPENER(op, key, bundleName)                                                            \
    void UIController::op(LoadedCallback onLoaded, std::any args, Callback onShowCallBack,               \
                          Callback onHideCallBack) {                                                     \
        OpenBundleTemplate(UIConstants::key, SeasonTemplate(bundleName), std::move(onLoaded),            \
                           std::move(args), std::move(onShowCallBack), std::move(onHideCallBack), true); \
    }
UI_SEASON_OPENER(InitUISeasonPass, UISeasonPass, "UISeasonPass")
UI_SEASON_OPENER(InitUISSPIntro, UISSPIntro, "UISSpIntro")
UI_SEASON_OPENER(InitUISSPGoldPass, UISSPGoldPass, "UISSPGoldPass")
UI_SEASON_OPENER(InitUISSPInfo, UISSPInfo, "UISSPInfo")
#undef UI_SEASON_OPENER

#define UI_FASHION_WEEK_OPENER(op, key, seasonFallback)                                           \
    void UIController::op(LoadedCallback onLoaded, std::any args, Callback onShowCallBack,        \
                          Callback onHideCallBack) {                                              \
        OpenBundleTemplate(UIConstants::key, FashionWeekTemplate(#key), std::move(onLoaded),      \
                           std::move(args), std::move(onShowCallBack), std::move(onHideCallBack), \
                           seasonFallback);                                                       \
    }
UI_FASHION_WEEK_OPENER(InitUIFashionWeek, UIFashionWeek, false)
UI_FASHION_WEEK_OPENER(InitUIFashionWeekIAP, UIFashionWeekIAP, true)
UI_FASHION_WEEK_OPENER(InitUIFashionWeekIAPEmerald, UIFashionWeekIAPEmerald, true)
#undef UI_FASHION_WEEK_OPENER

void UIController::InitUIInfoMinigame(std::any args, Callback onShowCallBack, Callback onHideCallBack) {
    OpenPopupWindows(
        UIConstants::UIInfoMiniGame,
        [](PopWindowsBase* popup) {
            // SetData needs the loaded instance, so it is called from the callback and not after
            // the opening call.
            if (auto* info = dynamic_cast<UIInfoMinigame*>(popup)) info->SetData();
        },
        std::move(args), std::move(onShowCallBack), std::move(onHideCallBack));
}

// The parameters are unnamed because none is used: callbacks passed here do not run, even when the
// notice opens. It opens only in a running, unpaused, unfinished level with no ClearBedController
// present.
void UIController::InitUINotificationGamePlay(LoadedCallback, std::any, Callback, Callback) {
    if (GameSetting::STATE_GAME != StateGame::GAMEPLAY || !GameSetting::isPlayGame ||
        GameSetting::isPauseGame || GameSetting::isEndGame || ClearBedController::Instance())
        return;
    OpenPopupWindows(UIConstants::UINotificationGamePlay);
}

void UIController::InitUIRewardSSP(LoadedCallback onLoaded, std::any args, Callback onShowCallBack,
                                   int idpack, Callback onHideCallBack) {
    // The popup is opened first because the pack is written straight into its controller, found
    // through Instance(). If there is no controller after the call, the pack is not recorded
    // anywhere.
    OpenPopupWindows(UIConstants::UIRewardSSP, std::move(onLoaded), std::move(args),
                     std::move(onShowCallBack), std::move(onHideCallBack));
    RewardSSPController* reward = RewardSSPController::Instance();
    GameConfigManager* config = GameConfigManager::Instance();
    if (!reward) return;
    // The conditional yields a temporary vector, and binding it to a const reference keeps it
    // alive to the end of the method. Without a config it is empty, so no index passes the test
    // below.
    const auto& packs = config ? config->tableSeasonpassIAP.SeasonPass : std::vector<StoreItemData>{};
    // An index outside the table leaves the controller's data as it was, though idPack is still
    // set. With three packs, index 2 copies the last row and index 3 copies nothing.
    if (idpack >= 0 && idpack < static_cast<int>(packs.size())) reward->data = packs[idpack];
    reward->idPack = idpack;
}

// The show callback is accepted but not forwarded; null goes in its place, and only the loaded and
// hide callbacks take effect.
void UIController::InitUIOnePurchaseOnly(LoadedCallback onLoaded, std::any args, Callback,
                                         Callback onHideCallBack) {
    OpenPopupWindows(UIConstants::UIOnePurchaseOnly, std::move(onLoaded), std::move(args), nullptr,
                     std::move(onHideCallBack));
}

}  // namespace game
