/*
 * Carries a popup from opening to closing. Init stores its name, arguments and callbacks, OnShow
 * sorts the canvas and starts the animation, and OnEnable connects the buttons but leaves them
 * disabled until the delayed SetEnableShow. Both buttons lead to OnHide, which hands the popup to
 * the opener, or pools or releases it when there is none. OnDisable undoes the connections, so a
 * pooled popup can be enabled again.
 */
#include "game/popups/PopWindowsBase.h"

#include "engine/anim/ClipAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Image.h"
#include "game/audio/AudioManager.h"
#include "game/audio/Sound.h"
#include "game/core/EventDispatcher.h"
#include "game/core/GameUtils.h"
#include "game/minigames/MiniGameLevel.h"
#include "game/popups/UIController.h"
#include "game/services/MyFirebaseTracking.h"

namespace game {

void PopWindowsBase::Awake() {
    uiCanvas(gameObject()->GetComponent<engine::Canvas>());
    if (engine::GameObject* content = root.Get()) {
        auto* group = content->GetComponent<engine::CanvasGroup>();
        canvasGroup = group ? group : content->AddComponent<engine::CanvasGroup>();
    }
}

void PopWindowsBase::OnEnable() {
    nameObject = gameObject()->name();
    engine::GameObject* parent = gameObject()->parent();
    // A popup waiting under the pre-init parent is enabled without counting as shown.
    if (!parent || parent->name() != kPreInitParent) isShowPopup = true;
    InitButtonEvents();
    UpdateUI();
    MyFirebaseTracking::TrackShowPopup(nameObject, groupPopup);
}

void PopWindowsBase::InitButtonEvents() {
    // The buttons stay off until SetEnableShow, so a tap during the opening cannot close the
    // popup.
    SetEnableButton(false);
    // Through the virtual operations, so a popup's own close and outside handling applies.
    if (auto* close = btnClose.Get()) close->onClick.Connect([this] { OnClickBtnClose(); });
    if (auto* outside = btnOutside.Get()) outside->onClick.Connect([this] { OnClickBtnOutside(); });
}

void PopWindowsBase::RemoveButtonEvents() {
    if (auto* outside = btnOutside.Get()) outside->onClick.Clear();
    if (auto* close = btnClose.Get()) close->onClick.Clear();
}

void PopWindowsBase::SetEnableButton(bool enable) {
    if (auto* outside = btnOutside.Get()) outside->SetEnabled(enable);
    if (auto* close = btnClose.Get()) close->SetEnabled(enable);
}

void PopWindowsBase::SetEnableShow() {
    SetEnableButton(true);
    // Named with its class, so this runs the base version even where a popup overrides Show.
    PopupBase::Show();
}

void PopWindowsBase::Init(const std::string& name, std::any data, std::function<void()> onShow,
                          std::function<void()> onHide) {
    popupName(name);
    args = std::move(data);
    onShowCallBack = std::move(onShow);
    onHideCallBack = std::move(onHide);
}

void PopWindowsBase::OnShow() {
    if (engine::Canvas* canvas = uiCanvas()) {
        // A popup's canvas sorts on its own, above the popups opened before it.
        canvas->SetOverrideSorting(true);
        canvas->SetSortingOrder(UIController::popupOrderInLayer());
        canvas->SetSortingLayerName("Popup");
        orderInLayer = canvas->sortingOrder();
    }
    OnShowAnimation();
    // Comes after the sorting, so a popup that was inactive first appears at its right order.
    if (!gameObject()->activeSelf()) gameObject()->SetActive(true);
}

void PopWindowsBase::OnShowAnimation() {
    Sound(&AudioManager::PlaySoundShowPopup);
    OnFadeBlurShow();
    if (auto* clips = gameObject()->GetComponent<engine::ClipAnimation>(); clips && clips->GetClip(kShowClip))
        clips->Play(kShowClip);
    // Showing again before the delay is over restarts it, so SetEnableShow does not run twice.
    CancelInvoke("SetEnableShow");
    Invoke(
        "SetEnableShow", [this] { SetEnableShow(); }, kButtonDelay);
    isShow = true;
}

void PopWindowsBase::OnFadeBlurShow() {
    engine::Button* outside = btnOutside.Get();
    if (!outside) return;
    auto* image = outside->gameObject()->GetComponent<engine::Image>();
    if (!image) return;
    image->SetAlpha(0);
    // An earlier fade still running would write the same alpha as the new one.
    tween4.Kill();
    tween4 = engine::UiTweens::Fade(image, fadeBlur(), kFadeDuration).SetAutoKill(true);
}

void PopWindowsBase::OnClickBtnClose() {
    if (!MiniGameLevel::Instance()) Sound(&AudioManager::PlaySoundClickClose);
    OnHide(true);
}

void PopWindowsBase::OnClickBtnOutside() {
    ClickSound();
    OnHide(true);
}

void PopWindowsBase::OnHide(bool close) {
    OnHideAnimation(close, true);
    UpdateTopbar();
}

// Closes the popup whatever the flags say: close only decides whether PopupBase::Hide runs, and
// showNavi whether the navigation event may be sent.
void PopWindowsBase::OnHideAnimation(bool close, bool showNavi) {
    UIController* opener = UIController::Instance();
    if (opener)
        opener->ClosePopupWindows(popupName(), this);
    else if (IsPoolUI())
        gameObject()->SetActive(false);
    else
        Release();
    // Checked after the close above, so this popup has already been handed over. Without an opener
    // it is treated as the last one.
    if (showNavi && (!opener || opener->IsNoActivePopup())) {
        const EventName navi = GameUtils::InSceneMap() ? EventName::ShowNavi : EventName::HideNavi;
        EventDispatcher::Instance().Dispatch(navi, std::any{});
    }
    if (close) PopupBase::Hide();
}

void PopWindowsBase::OnDisable() {
    nameObject.clear();
    isShowPopup = false;
    // Needed because OnEnable connects anew each time; handlers left from the last showing would
    // make one tap close the popup twice.
    RemoveButtonEvents();
    if (UIController* opener = UIController::Instance()) opener->RemoveFormListPopup(gameObject());
}

void PopWindowsBase::OnDestroy() {
    // Covers a popup destroyed without passing through Release, such as one that goes with its
    // parent.
    if (objMcFashions) LoadCLoseFashions();
    for (engine::Tween* tween : {&tween1, &tween2, &tween3, &tween4}) tween->Kill();
}

void PopWindowsBase::Release() {
    if (isReleased) return;
    // Set before deactivation, so a nested or repeated call finds the work already taken.
    isReleased = true;
    engine::GameObject* object = gameObject();
    if (!object || object->IsDestroying()) return;
    // Before the tree is marked: the shared model would otherwise go with it.
    if (objMcFashions) LoadCLoseFashions();
    // Deactivating first runs OnDisable for an active popup, so its buttons are disconnected and
    // the opener drops it before the object is destroyed.
    object->SetActive(false);
    engine::Destroy(object);
}

}  // namespace game
