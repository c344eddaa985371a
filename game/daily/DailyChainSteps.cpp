// The arrival queue's rows of the daily features: welcome back, daily bonus, the achievement toast,
// the daily reward (once a day from level 6), and the season pass with its introduction and points.
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "game/daily/AchievementManager.h"
#include "game/daily/DailyBonusManager.h"
#include "game/daily/DailyRewardManager.h"
#include "game/daily/SeasonPassManager.h"
#include "game/daily/WelcombackNew.h"
#include "game/data/DataManager.h"
#include "game/map/AutoPopupSteps.h"
#include "game/map/MapButtonController.h"
#include "game/popups/UIController.h"
#include "game/tutorial/TutorialManage.h"
#include "game/upgrade/GameData.h"

namespace game {
namespace {

// Saved flag: once it is 1, CanAutoShowDailyReward passes over its popup until the flag is 0
// again.
constexpr const char* kShowDailyReward = "Show_DailyReward";
constexpr int kDailyRewardLevel = 6;

DataModel* Model() { return DataManager::GetDataModel(); }

void SetBlock(bool active) {
    if (TutorialManage* tutorial = TutorialManage::Instance())
        if (engine::GameObject* block = tutorial->objBlock.Get()) block->SetActive(active);
}

// The points just earned fly to the HUD first; the pass opens once they have landed.
engine::Routine IeDelay(ChainStep nextStep) {
    if (MapButtonController* hud = MapButtonController::Instance()) hud->ShowAddPoint();
    // The block object is active just for the 0.75 s wait; the two SetBlock calls have to stay
    // paired, or it would stay on.
    SetBlock(true);
    co_await engine::WaitForSeconds(0.75f);
    SetBlock(false);
    // The queue goes on in one of two ways: the popup is handed nextStep, or, with no opener to
    // hand it to, the chain runs it here so that it does not stall.
    if (UIController* opener = UIController::Instance())
        opener->InitUISeasonPass(nullptr, {}, nullptr, nextStep);
    else
        AutoPopupChain::Run(nextStep);
}

}  // namespace

ChainStep AutoPopupSteps::CanAutoWelcomeBack(ChainStep nextStep) {
    // The test goes in uncalled and the popup receives the rest of the queue as next, the pattern
    // the other PopupStep rows share.
    return AutoPopupChain::PopupStep(
        &WelcombackNew::CheckShowWelcomBack,
        [](UIController& opener, ChainStep next) {
            opener.InitUIRewardWelcomeBack(nullptr, {}, nullptr, next);
        },
        std::move(nextStep));
}

ChainStep AutoPopupSteps::CanAutoShowDailyBonus(ChainStep nextStep) {
    return AutoPopupChain::PopupStep(
        &DailyBonusManager::CanAutoShowPopup,
        [](UIController& opener, ChainStep next) { opener.InitUIDailyBonus(nullptr, {}, nullptr, next); },
        std::move(nextStep));
}

ChainStep AutoPopupSteps::CanAutoShowAchievementNoti(ChainStep nextStep) {
    // The list is read when the test is called, so recommendations added after the queue was built
    // still count.
    return AutoPopupChain::PopupStep([] { return !AchievementManager::listIDRecomment.empty(); },
                                     [](UIController& opener, ChainStep next) {
                                         opener.InitUIAchievementNoti(nullptr, {}, nullptr, next);
                                     },
                                     std::move(nextStep));
}

ChainStep AutoPopupSteps::CanAutoShowDailyReward(ChainStep nextStep) {
    return AutoPopupChain::PopupStep(
        [] {
            DataModel* model = Model();
            // CanShowButton comes before the flag and level tests and can save a new gift window
            // as it answers, even when a later test then says no. Level 5 fails, level 6 passes.
            return model && DailyRewardManager::CanShowButton() &&
                   model->common.GetInt(kShowDailyReward, 0) == 0 &&
                   GameData::OnGetLevel() >= kDailyRewardLevel;
        },
        [](UIController& opener, ChainStep next) {
            opener.InitUIDailyReward(nullptr, {}, nullptr, next);
            if (DataModel* model = Model()) model->common.SetInt(kShowDailyReward, 1);
        },
        std::move(nextStep));
}

ChainStep AutoPopupSteps::CanAutoShowSSPIntro(ChainStep nextStep) {
    return AutoPopupChain::PopupStep(
        &SeasonPassManager::CanShowIntro,
        [](UIController& opener, ChainStep next) {
            opener.InitUISSPIntro(nullptr, {}, nullptr, next);
            // The mark is stored with the current season's ID, so it belongs to that season's
            // introduction alone.
            if (DataModel* model = Model()) model->seasonPass.SetShowIntro(SeasonPassManager::ID(), 1);
        },
        std::move(nextStep));
}

ChainStep AutoPopupSteps::CanAutoShowSeasonPass(ChainStep nextStep) {
    return [nextStep = std::move(nextStep)] {
        if (!SeasonPassManager::CanAutoShowPopup()) {
            AutoPopupChain::Run(nextStep);
            return;
        }
        // The same continuation goes to both the routine and StartOnMap, so it is wrapped to let
        // the queue move on a single time whichever of them runs it.
        const ChainStep once = AutoPopupChain::Once(nextStep);
        AutoPopupChain::StartOnMap(IeDelay(once), once);
    };
}

ChainStep AutoPopupSteps::CanAutoShowSeasonPassADD(ChainStep nextStep) {
    return [nextStep = std::move(nextStep)] {
        // Takes a case the step above leaves: points are waiting but the pass will not open by
        // itself. Clearing CheckAddScore keeps the next arrival from flying the same points again,
        // and the queue goes on without waiting for the animation.
        if (!SeasonPassManager::CanAutoShowPopup() && SeasonPassManager::CanShowButton() &&
            SeasonPassManager::CheckAddScore) {
            if (MapButtonController* hud = MapButtonController::Instance()) hud->ShowAddPoint();
            SeasonPassManager::CheckAddScore = false;
        }
        AutoPopupChain::Run(nextStep);
    };
}

}  // namespace game
