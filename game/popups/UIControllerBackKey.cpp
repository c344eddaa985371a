// UIController's per-frame pointer and back-key handling: the back key closes the top popup, pauses
// a running level when none is open, resumes it from the pause popup, or offers to quit from the map;
// it waits while a loading screen, the waiting overlay, a tutorial or a reward box is on screen.
#include "engine/input/Input.h"
#include "game/core/GameSetting.h"
#include "game/level/UIGameplay.h"
#include "game/levelend/GameLoseController.h"
#include "game/levelend/GamePauseController.h"
#include "game/levelend/GameWinController.h"
#include "game/map/MapButtonController.h"
#include "game/map/TopbarMapController.h"
#include "game/minigames/PullPinGameController.h"
#include "game/minigames/UIGameLosePullPin.h"
#include "game/minigames/UIGameWinPullPin.h"
#include "game/minigames/UIPullPinRestart.h"
#include "game/minigames/WinMiniGameController.h"
#include "game/popups/BoxReward2020.h"
#include "game/popups/LoadSocial.h"
#include "game/popups/UIController.h"
#include "game/popups/UIRewardBox.h"
#include "game/profile/FashionController.h"
#include "game/social/AboutTeamController.h"
#include "game/social/ChooseAreaController.h"
#include "game/social/ChooseLogoController.h"
#include "game/social/EditController.h"
#include "game/social/MemberAbout.h"
#include "game/social/NoticeSocial.h"
#include "game/social/SocialManager.h"
#include "game/startup/LoadingController.h"
#include "game/store/IAPRewardController.h"
#include "game/tutorial/TutorialManage.h"
#include "game/upgrade/SelectOptionController.h"
#include "game/upgrade/UIChooseDoctor.h"
#include "game/upgrade/UnlockNewHos.h"

namespace game {

namespace {

// The doctor choice is compulsory while its close button is hidden.
bool CompulsoryDoctorChoice() {
    UIChooseDoctor* choose = UIChooseDoctor::Instance();
    if (!choose) return false;
    // A choice whose close button reference is missing counts as optional, so a layout without one
    // cannot lock the back key.
    engine::Button* close = choose->btnClose.Get();
    return close && !close->gameObject()->activeInHierarchy();
}

}  // namespace

// The pointer check comes first and does not depend on the back key, so the key-card hint is
// hidden even while BackKeyBlocked would swallow a press.
void UIController::Update() {
    if (engine::Input::GetMouseButton(0))
        if (TopbarMapController* topbar = TopbarMapController::Instance()) topbar->HideInfoKeyCard();
    if (!engine::Input::BackKeyDown() || BackKeyBlocked()) return;
    // The handlers below branch on whether the list is empty or longer than one, so dead entries
    // must go first. With a dead entry beside the pause popup the size would be 2, and
    // BackKeyInLevel would close the popup instead of pressing its play button.
    CleanOpenList();
    if (GameSetting::STATE_GAME != StateGame::GAMEPLAY)
        BackKeyOutsideLevel();
    else
        BackKeyInLevel();
}

// A blocked press is dropped, not kept for later. For most of these screens the mere existence of
// the instance blocks the key, whatever state the screen is in.
bool UIController::BackKeyBlocked() const {
    if (LoadingController::isShow || LoadSocial::Instance()) return true;
    if (MapButtonController* map = MapButtonController::Instance(); map && map->isClickSmile) return true;
    if (TutorialManage* tutorial = TutorialManage::Instance(); tutorial && tutorial->hasTutorial) return true;
    if (UIRewardBox::Instance() || IAPRewardController::Instance() || BoxReward2020::Instance()) return true;
    return UnlockNewHos::Instance() || CompulsoryDoctorChoice();
}

void UIController::CleanOpenList() {
    // Walking from the end means an erase shifts just the entries already checked. With two dead
    // entries at 1 and 2 of four, 2 goes, then 1, and none is skipped. The cast to int makes an
    // empty list start at -1, where an unsigned size minus one would wrap round.
    for (int i = static_cast<int>(lstPopupShow.size()) - 1; i >= 0; --i)
        if (!lstPopupShow[i]) lstPopupShow.erase(lstPopupShow.begin() + i);
}

void UIController::CloseTopPopup() {
    // Closing goes through the popup's own close handler, so its cleanup runs. The target is
    // currentPopup, not the last list entry, and nothing happens if it is gone or carries no
    // PopWindowsBase.
    if (engine::GameObject* top = currentPopup.Get())
        if (auto* popup = top->GetComponent<PopWindowsBase>()) popup->OnClickBtnClose();
}

void UIController::BackKeyOutsideLevel() {
    // The pull-pin minigame runs outside the GAMEPLAY state, so it is handled here, and it takes
    // the press whatever the outcome: nothing falls through to the map code.
    if (PullPinGameController* pullPin = PullPinGameController::Instance()) {
        if (WinMiniGameController::Instance() || UIGameWinPullPin::Instance() ||
            UIGameLosePullPin::Instance())
            return;
        // The first press sets isPause and opens the restart popup; the next one finds isPause set
        // and closes that popup through its own handler.
        if (!pullPin->isPause) {
            pullPin->isPause = true;
            InitUIRestartGameplayMiniGame();
        } else if (UIPullPinRestart* restart = UIPullPinRestart::Instance()) {
            restart->OnClickBtnClose();
        }
        return;
    }
    // Past this test currentPopup is known to exist, which the component lookup further down
    // relies on.
    if (!currentPopup || !PopWindowsBase::isShowPopup) {
        BackKeyOnMap();
        return;
    }
    if (SocialManager::Instance()) {
        BackKeyInSocial();
        return;
    }
    // SelectOptionController has its own way back, so it must be tested before the general close.
    if (auto* option = currentPopup->GetComponent<SelectOptionController>())
        option->OnClickBackUnlock();
    else
        CloseTopPopup();
}

// No popup marked as showing: the top object is closed its own way, or the game offers to quit.
void UIController::BackKeyOnMap() {
    engine::GameObject* top = currentPopup.Get();
    if (top && top->activeSelf()) {
        FashionController* fashion = FashionController::Instance();
        engine::GameObject* buyDone = fashion ? fashion->objBuyDone.Get() : nullptr;
        // The purchase-complete panel is closed before the popup beneath it, which stays for the
        // next press. A doctor choice on top ignores the key here even when its close button is
        // visible, and an object with no PopWindowsBase is simply switched off.
        if (buyDone && buyDone->activeInHierarchy())
            fashion->CloseBuyComplete();
        else if (top->GetComponent<UIChooseDoctor>())
            return;
        else if (auto* popup = top->GetComponent<PopWindowsBase>())
            popup->OnClickBtnClose();
        else
            top->SetActive(false);
        return;
    }
    // Without the map buttons there is nothing to quit from, so the press has no effect.
    if (!MapButtonController::Instance()) return;
    if (lstPopupShow.empty())
        InitUIQuitGame();
    else
        CloseTopPopup();
}

void UIController::BackKeyInSocial() {
    if (lstPopupShow.empty()) return;
    // The chain below is reached with exactly one list entry; with more, the current popup is
    // closed in the ordinary way.
    if (lstPopupShow.size() > 1) {
        CloseTopPopup();
        return;
    }
    AboutTeamController* about = AboutTeamController::Instance();
    // One press closes one thing, and the order of the tests decides which. If a notice and the
    // edit screen both exist, the notice goes first and the edit screen waits for the next press.
    // The team page counts only when it is not shown in the main view.
    if (NoticeSocial* notice = NoticeSocial::Instance())
        notice->OnClose();
    else if (ChooseLogoController* logo = ChooseLogoController::Instance())
        logo->ClosePopup();
    else if (ChooseAreaController* area = ChooseAreaController::Instance())
        area->ClosePopup();
    else if (EditController* edit = EditController::Instance())
        edit->OnClose();
    else if (MemberAbout* member = MemberAbout::Instance())
        member->ClosePopup();
    else if (about && !about->inMain)
        about->ClosePopup();
    else
        CloseTopPopup();
}

void UIController::BackKeyInLevel() {
    if (GameWinController::Instance() || GameLoseController::Instance()) return;
    if (lstPopupShow.empty()) {
        UIGameplay* hud = UIGameplay::Instance();
        // A level that is already paused with no popup listed is left alone, so it is not paused a
        // second time.
        if (!GameSetting::isPauseGame && hud) hud->PauseGame();
        return;
    }
    if (lstPopupShow.size() > 1) {
        CloseTopPopup();
        return;
    }
    // The pause popup answers as if play had been pressed, because a plain close is not the route
    // used here to resume the level.
    if (GamePauseController* pause = GamePauseController::Instance())
        pause->OnClickBtnPlay();
    else
        CloseTopPopup();
}

}  // namespace game
