// The arrival queue's rows that the map owns: the top bar's key box, the hospital picker after a
// download, the hospital unlock, the mysterious gift, the sign-in invitation and the play-button hint.
#include "engine/core/Routine.h"
#include "game/core/GameConfigManager.h"
#include "game/core/GameSetting.h"
#include "game/data/DataManager.h"
#include "game/levelend/GameWinController.h"
#include "game/map/AutoPopupSteps.h"
#include "game/map/MapButtonController.h"
#include "game/map/MapController.h"
#include "game/map/MysteriousGiftController.h"
#include "game/map/TopbarMapController.h"
#include "game/popups/BoxReward2020.h"
#include "game/popups/UIController.h"
#include "game/startup/DataLoginUtils.h"
#include "game/upgrade/GameData.h"

namespace game {
namespace {

constexpr const char* kCountShowFacebook = GameWinController::kCountLevelShowFaceBook;

// Read afresh at each use, because the state can change between building a step and running it.
bool InMap() { return GameSetting::STATE_GAME == StateGame::MAP; }

// The top bar, when there is one, is given the rest of the queue; without one the rest runs at
// once, so a missing top bar does not stop the queue.
void HandOverKey(const ChainStep& nextStep) {
    if (TopbarMapController* topbar = TopbarMapController::Instance())
        topbar->CheckShowRewardKey(nextStep);
    else
        AutoPopupChain::Run(nextStep);
}

// Waits for the map (a fresh arrival, which clears the guard, builds its own queue instead) and for a
// reward box already on screen to close, so the rest of the queue is not lost behind it.
engine::Routine WaitThenHandOverKey(ChainStep nextStep) {
    // The wait ends on either condition, and the test after it tells them apart: a cleared guard
    // ends the routine without running nextStep, even if the map is showing by then.
    co_await engine::WaitUntil([] { return InMap() || !GameSetting::isCheckAutoShowPopup; });
    if (!GameSetting::isCheckAutoShowPopup) co_return;
    co_await engine::WaitUntil([] { return BoxReward2020::Instance() == nullptr; });
    HandOverKey(nextStep);
}

int CountShowFacebook() {
    DataModel* model = DataManager::GetDataModel();
    return model ? model->common.GetInt(kCountShowFacebook, 0) : 0;
}

}  // namespace

// The returned closure owns the rest of the queue, and its checks are made when the queue reaches
// it, not when the queue is built.
ChainStep AutoPopupSteps::CanAutoCheckRewardKey(ChainStep nextStep) {
    return [nextStep = std::move(nextStep)] {
        if (InMap() && !BoxReward2020::Instance()) {
            HandOverKey(nextStep);
            return;
        }
        AutoPopupChain::StartOnMap(WaitThenHandOverKey(nextStep), nullptr);
    };
}

ChainStep AutoPopupSteps::CanShowPopupNavi(ChainStep nextStep) {
    return [nextStep = std::move(nextStep)] {
        MapButtonController* hud = MapButtonController::Instance();
        if (!MapController::CanShowPopupNaviDownload || !hud) {
            AutoPopupChain::Run(nextStep);
            return;
        }
        // Cleared before the tap, so one request opens the picker once. Without a HUD the flag is
        // left set and the request waits for a later pass.
        MapController::CanShowPopupNaviDownload = false;
        hud->ClickBtnMap(AutoPopupChain::Once(nextStep), 3);
    };
}

ChainStep AutoPopupSteps::CanAutoShowRewardHos(ChainStep nextStep) {
    return [nextStep = std::move(nextStep)] {
        // CheckShowRewardHos calls the continuation only when it has no unlock to show; after an
        // unlock the steps behind this one are not run from here.
        if (MapController* map = MapController::Instance())
            map->CheckShowRewardHos(AutoPopupChain::Once(nextStep));
        else
            AutoPopupChain::Run(nextStep);
    };
}

ChainStep AutoPopupSteps::CanAutoShowMysteriousGift(ChainStep nextStep) {
    return AutoPopupChain::PopupStep(
        [] {
            return GameSetting::Open_Ads_AutoShow_MySyster != 0 &&
                   MysteriousGiftController::CanAutoShowPopup();
        },
        [](UIController& opener, ChainStep next) { opener.InitUIMysteriousGift(nullptr, {}, nullptr, next); },
        std::move(nextStep));
}

ChainStep AutoPopupSteps::CanAutoLoginFacebook(ChainStep nextStep) {
    return AutoPopupChain::PopupStep(
        [] {
            const GameConfigManager* config = GameConfigManager::Instance();
            // Both tests below are for equality, so a value already past its mark does not count.
            // With Level_unlock_Facebook at 10, level 11 can open the invitation only through the
            // count.
            if (!config || DataLoginUtils::SyncLoginType() != 0) return false;
            const auto& unlock = config->tableLevelUnlockFeature;
            return GameData::OnGetLevel() == unlock.Level_unlock_Facebook ||
                   CountShowFacebook() == unlock.Num_Level_show_Fb;
        },
        [](UIController& opener, ChainStep next) {
            opener.InitUILoginFB(nullptr, next);
            const GameConfigManager* config = GameConfigManager::Instance();
            DataModel* model = DataManager::GetDataModel();
            // The count restarts only when it stands at the configured number, so an invitation
            // opened by the level alone keeps a partial count.
            if (config && model && CountShowFacebook() == config->tableLevelUnlockFeature.Num_Level_show_Fb)
                model->common.SetInt(kCountShowFacebook, 0);
        },
        std::move(nextStep));
}

ChainStep AutoPopupSteps::CanShowHandButtonPlay(ChainStep nextStep) {
    return [nextStep = std::move(nextStep)] {
        // The hand is asked for and not waited on, so the rest of the queue follows in the same
        // call.
        MapController::ShowHandButtonPlay();
        AutoPopupChain::Run(nextStep);
    };
}

}  // namespace game
