// UIController's loading screens over scene changes and its pre-built upgrade screen.
#include <algorithm>
#include <optional>

#include "engine/anim/ClipAnimation.h"
#include "engine/core/Log.h"
#include "game/audio/AudioManager.h"
#include "game/audio/Sound.h"
#include "game/core/ConnectDB.h"
#include "game/core/EventDispatcher.h"
#include "game/core/GameSetting.h"
#include "game/core/GameUtils.h"
#include "game/map/MapController.h"
#include "game/map/TopbarManager.h"
#include "game/popups/UIController.h"
#include "game/startup/LoadingController.h"
#include "game/tutorial/TutorialManage.h"
#include "game/upgrade/GameData.h"
#include "game/upgrade/UpgradeController.h"

namespace game {

namespace {

// Corner-to-corner anchors with a zero size delta tie the rect to its parent's size, so the object
// fills the canvas at any resolution. It needs its final parent before this call, since the
// anchors are relative to that parent.
void StretchFull(engine::GameObject* object) {
    auto* rect = engine::RectTransform::Ensure(object);
    rect->SetAnchors({0, 0}, {1, 1});
    rect->SetPivot({0.5f, 0.5f});
    rect->SetAnchoredPosition({0, 0});
    rect->SetSizeDelta({0, 0});
    object->transform().SetLocalScale(engine::Vec3::One());
}

// Accepts null so that it can wrap BuildLoadingScreen directly. A null result means either that no
// screen was built or that it has no LoadingController, and the callers treat both alike.
LoadingController* LoadingOf(engine::GameObject* screen) {
    return screen ? screen->GetComponent<LoadingController>() : nullptr;
}

}  // namespace

// Makes a new loading screen under the canvas on each call and keeps no pointer to it. The
// explicit activation also shows a template that was stored inactive.
engine::GameObject* UIController::BuildLoadingScreen() {
    engine::GameObject* screen = engine::Templates::Instantiate(UIConstants::UILoading, canvasObject());
    if (!screen) return nullptr;
    StretchFull(screen);
    screen->SetActive(true);
    return screen;
}

void UIController::CreatLoadingScene(const std::string& sceneName, Callback onHideLoadingCallBack,
                                     bool isAllowActiveScene, bool) {
    // While a scene change is flagged, a second request ends here: nothing is reloaded, the music
    // is left alone and the new callback is dropped without being run.
    if (isLoadingScene) return;
    ConnectDB::LoadDataDecorate();
    // Raised before the screen is built, so a request made during the rest of this method is
    // already refused. This method does not lower it again.
    isLoadingScene = true;
    Sound(&AudioManager::StopAllMusic);
    LoadingController* loading = LoadingOf(BuildLoadingScreen());
    if (loading) {
        loading->ShowTips(true);
        loading->LoadNextScene(sceneName, std::move(onHideLoadingCallBack), isAllowActiveScene);
    } else {
        engine::SceneManager::LoadScene(sceneName);  // no screen to cover it, but the change must happen
    }
    // Reached with or without a loading screen, so the game state and the top bar move to the map
    // on both paths.
    GameSetting::STATE_GAME = StateGame::MAP;
    TopbarManager::ShowTopbarMap(1);
}

// Builds no loading screen, despite its name: the callback, if there is one, runs at once and
// before the map is switched over.
void UIController::CreatLoadingSceneGameplay(Callback onHideLoadingCallBack) {
    if (onHideLoadingCallBack) onHideLoadingCallBack();
    GameSetting::isCheckAutoShowPopup = false;
    MapController::SetAcitve(false, true);
}

// Covers a return to the map for a given time instead of loading a scene by name. It respects
// isLoadingScene but does not set it here, unlike CreatLoadingScene.
void UIController::CreatLoadingSceneMap(float time, Callback onHideLoadingCallBack) {
    if (isLoadingScene) return;
    LoadingController* loading = LoadingOf(BuildLoadingScreen());
    LoadingController::isShow = true;
    if (loading) {
        loading->LoadNextSceneMap(time, std::move(onHideLoadingCallBack));
        loading->ShowTips(true);
    }
    GameSetting::isCheckAutoShowPopup = false;
    MapController::SetAcitve(true, false);
}

void UIController::CreatLoadingSceneMiniGame(Callback onHideLoadingCallBack) {
    // Played ahead of the guard, so the sound is heard even when a running scene change refuses
    // the request.
    Sound(&AudioManager::Sound_Load_MiniGame);
    if (isLoadingScene) return;
    if (LoadingController* loading = LoadingOf(BuildLoadingScreen())) {
        loading->LoadNextScene("MiniGame", std::move(onHideLoadingCallBack), true);
        loading->ShowTips(true);
    }
}

// Follows the same steps as CreatLoadingSceneMiniGame with another scene name, so a change to one
// usually belongs in both.
void UIController::CreatLoadingSceneMiniGameRunner(Callback onHideLoadingCallBack) {
    Sound(&AudioManager::Sound_Load_MiniGame);
    if (isLoadingScene) return;
    if (LoadingController* loading = LoadingOf(BuildLoadingScreen())) {
        loading->LoadNextScene("MiniGameRun", std::move(onHideLoadingCallBack), true);
        loading->ShowTips(true);
    }
}

void UIController::InitMiniGameLevel() {
    // The top bar is hidden from the loading screen's callback, not at the moment of the call. The
    // lambda captures nothing, so it does not depend on this controller staying alive.
    CreatLoadingSceneMiniGame([] { TopbarManager::HideTopbarMap(); });
}

// --- The upgrade screen, built ahead of use so that opening it needs no instantiation ---

void UIController::PreInitUpgrade(bool) {
    // An existing screen is refreshed in place, which keeps the controller to one upgrade screen
    // however often this is called.
    if (UpgradeController* screen = upgradeController.Get()) {
        screen->ReLoaded();
        return;
    }
    // Without a holder the screen is created with no parent. That is enough for now, because
    // InitUIUpgrade moves it under the canvas when it opens.
    engine::RectTransform* holder = parentPreInit.Get();
    engine::GameObject* object =
        engine::Templates::Instantiate(UIConstants::UIUpgrade, holder ? holder->gameObject() : nullptr);
    if (!object) return;
    upgradeController = object->GetComponent<UpgradeController>();
    object->transform().SetLocalPosition({0, 0, 0});
    object->transform().SetLocalScale(engine::Vec3::One());
    // Left inactive so that it stays unseen until InitUIUpgrade activates it.
    object->SetActive(false);
}

void UIController::BuildUpgradeAhead() {
    // Leaves before PreInitUpgrade, which would otherwise reload a screen that is already built.
    if (upgradeController) return;
    // Building it enables it once, which hides the decoration layer and drops a loading screen's flag:
    // both are put back as they were.
    const bool loading = LoadingController::isShow;
    // An empty optional means there is no state to put back. A stored false still counts as a
    // value, so a layer that was hidden before the build is hidden again after it.
    const std::optional<bool> decorShown = UpgradeController::DecorationLayerShown();
    PreInitUpgrade(false);
    LoadingController::isShow = loading;
    if (UpgradeController* screen = upgradeController.Get(); screen && decorShown)
        screen->ShowDecorationLayer(*decorShown);
}

void UIController::InitUIUpgrade(LoadedCallback, std::any, Callback, Callback) {
    ClickSound();
    PopWindowsBase::isShowPopup = true;
    // Uses the screen built ahead when there is one and otherwise builds it now, so building ahead
    // is an optimisation and not a precondition.
    if (!upgradeController) PreInitUpgrade(false);
    UpgradeController* screen = upgradeController.Get();
    if (!screen) {
        engine::Log::Warning("Popup", std::string("Popup not found: ") + UIConstants::UIUpgrade);
        return;
    }
    // The order must rise before popupOrderInLayer() is read below, or the canvas would be sorted
    // at the previous popup's level.
    IncreasePopupOrder(1);
    if (engine::Canvas* canvas = screen->uiCanvas()) {
        canvas->SetOverrideSorting(true);
        canvas->SetSortingLayerName("Popup");
        canvas->SetSortingOrder(popupOrderInLayer());
    }
    engine::GameObject* object = screen->gameObject();
    object->SetActive(true);
    // Moves the screen from its holder to the canvas. StretchFull has to come after this, as its
    // anchors refer to the new parent.
    object->SetParent(canvasObject());
    StretchFull(object);
    TopbarManager::ShowTopbarFull(true, true, true);
    EventDispatcher::Instance().Dispatch(EventName::HideNavi, std::any{});
    screen->LoadUI();
    if (engine::ClipAnimation* blur = screen->imgblur.Get()) blur->Play();
    // At most one tutorial starts. Level 4 without "TutorialsMap14" starts step 40, provided the
    // screen is active; level 5 without "Upgrade6" starts step 5; other levels start none.
    if (!GameUtils::IsControlUpgrade()) {
        TutorialManage* tutorial = TutorialManage::Instance();
        const int level = GameData::OnGetLevel();
        if (tutorial && level == 4 && !TutorialManage::HasTutorial("TutorialsMap14") &&
            screen->isActiveAndEnabled())
            tutorial->InitStepTutorial(true, 40);
        else if (tutorial && level == 5 && !TutorialManage::HasTutorial("Upgrade6"))
            tutorial->InitStepTutorial(true, 5);
    }
    // Already listed (a popup may have opened above it): the top popup stays as it is.
    const bool listed = std::any_of(lstPopupShow.begin(), lstPopupShow.end(),
                                    [object](const auto& entry) { return entry.Get() == object; });
    if (!listed) PushOpenPopup(object);
}

}  // namespace game
