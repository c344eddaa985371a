// The rescue popup's actions: Buy (held booster, gems, else the small store), the rescue by ad with its
// daily count, and the way of declining through the warning pages to the end of the level.
#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "game/audio/AudioManager.h"
#include "game/audio/Sound.h"
#include "game/core/GameSetting.h"
#include "game/core/GameUtils.h"
#include "game/core/I18nExtension.h"
#include "game/core/ShowObject.h"
#include "game/data/DataManager.h"
#include "game/events/racing/EventRacingManager.h"
#include "game/events/racing/EventRacingWarning.h"
#include "game/level/GameController.h"
#include "game/levelend/NeedMoreController.h"
#include "game/map/TopbarManager.h"
#include "game/patients/CusController.h"
#include "game/popups/UIController.h"
#include "game/services/ByteBrewTracking.h"
#include "game/services/MaxController.h"
#include "game/store/StoreSmallStores.h"

namespace game {

namespace {

// The season-pass quest a rescue counts for; none for the second chance.
int SeasonPassQuest(DGU_TYPE type) {
    // 0 stands for no quest; ApplyRescue tests for it before adding to a quest score.
    switch (type) {
        case DGU_TYPE::PATIENCE:
            return 4;
        case DGU_TYPE::NMT:
            return 3;
        case DGU_TYPE::NMC:
            return 5;
        default:
            return 0;
    }
}

void AddHappiness(int task) {
    if (DataModel* model = DataManager::GetDataModel()) model->happiness.AddTaskScore(3, task, 1);
}

}  // namespace

// The ways to pay are tried in a fixed order and each one returns, so a single press never spends
// both a booster and gems.
void NeedMoreController::OnClickBtnBuy() {
    ClickSound();
    Quantity = BoosterCount(dguType);
    DataModel* model = DataManager::GetDataModel();
    if (Quantity >= 1) {
        UseBoost();
        const BOOST_TYPE boost = BoosterOf(dguType);
        const std::string name = EnumToString(boost);
        if (model) model->currency.MinusBoost(boost, "Using_Gameplay", "PopupNeedMore", 1, true);
        // Read after MinusBoost, so the earlier stock is rebuilt as one more: with 3 held, after
        // is 2 and the event reports 3, then 2.
        const int after = BoosterCount(dguType);
        ByteBrewTracking::Instance()->TrackBoostChange("Boost_" + name, "NeedMore", TYPE_ECONOMY::SPENT,
                                                       {{"valueBefor", std::to_string(after + 1)},
                                                        {"valueAfter", std::to_string(after)},
                                                        {"valueChange", "1"},
                                                        {"BoostName", name}});
        return;
    }
    int shortfall = 0;
    if (GameUtils::CheckEnoughGem(data.PriceGem, shortfall)) {
        if (model)
            model->currency.MinusGem(data.PriceGem, "BuyNeedMore", "BuyBoost_" + EnumToString(dguType), true);
        UseBoost();
        ByteBrewTracking::Instance()->TrackEventEmergencyRush(data.PriceGem);
        return;
    }
    UIController* opener = UIController::Instance();
    if (!opener) return;
    // The rescue stays open below the store, which offers packs for the shortfall.
    opener->InitUIStoreSmall([shortfall](PopWindowsBase* popup) {
        // shortfall is captured by value, so the callback stays valid even if the store is built
        // after this method has returned.
        if (auto* store = dynamic_cast<StoreSmallController*>(popup)) store->SetData(shortfall);
    });
    ByteBrewTracking::Instance()->TrackIAPPopupShow("STORE_Small", 0, "Click_NeedMore");
}

void NeedMoreController::UseBoost() { ApplyRescue(data.indexGem, false); }

// Puts the level back in play and gives the kind's help. amount is the row's indexGem for a
// booster or gems and its AdsIndex for an ad; no payment is taken here, that is left to the
// callers. An ad raises the daily count and sets the kind's watched flag, while a paid rescue
// raises the kind's use counter.
void NeedMoreController::ApplyRescue(int amount, bool byAd) {
    GameController* driver = GameController::Instance();
    CusController* cus = CusController::Instance();
    if (driver) driver->ResumeGame();
    GameSetting::isEndGame = false;
    if (cus) cus->_timeCus = 0;
    DataModel* model = DataManager::GetDataModel();
    if (const int quest = SeasonPassQuest(dguType); quest && model) model->sspTask.AddQuestScore(quest, 1);
    if (!byAd) AddHappiness(4);  // a rescue by booster or gems counts twice on this task
    auto countAd = [model] {
        if (model) model->common.SetInt(kDguAdsCount, model->common.GetInt(kDguAdsCount, 0) + 1);
    };
    // What amount means depends on the kind: it is passed to UseNMP for PATIENCE and NSC, added to
    // the play time for NMT and added to the customer count for NMC.
    switch (dguType) {
        case DGU_TYPE::PATIENCE:
            if (byAd) {
                GameSetting::watchedAdsPatience = true;
                countAd();
            } else {
                // Only a paid rescue clears hadCusOut; after an ad it keeps its value, while
                // _CusOut is cleared either way.
                GameSetting::hadCusOut = false;
                ++GameController::numUsingPatience;
            }
            GameSetting::_CusOut = false;
            if (cus) cus->UseNMP(amount);
            break;
        case DGU_TYPE::NMT:
            if (byAd) {
                GameSetting::watchedAdsNMT = true;
                countAd();
            } else {
                ++GameController::numUsingNMT;
            }
            if (cus) cus->_timeCreateCus = 0;
            if (driver) driver->_TimePlay += static_cast<float>(amount);
            break;
        case DGU_TYPE::NMC:
            if (byAd) {
                GameSetting::watchedAdsNMC = true;
                CusController::watchAdsNMC = true;
                countAd();
            } else {
                ++GameController::numUsingNMC;
            }
            if (cus) cus->_timeCreateCus = 0;
            GameSetting::Cus += amount;
            break;
        case DGU_TYPE::NSC:
            if (byAd) {
                GameSetting::watchedAdsNSC = true;
                countAd();
            } else {
                ++GameController::numUsingChance;
            }
            if (cus) cus->_timeCreateCus = 0;
            GameSetting::_CusTrash = false;
            if (cus) cus->UseNMP(amount);
            break;
    }
    if (byAd) {
        ByteBrewTracking::Instance()->TrackBoostChange("Boost_" + EnumToString(dguType), "Watch_Ads_NeedMore",
                                                       TYPE_ECONOMY::SPENT, {});
        isClickAds = false;
        ByteBrewTracking::Instance()->TrackAdsRewardComplete(nullptr, loaction);
        AddHappiness(4);
        AddHappiness(6);
    } else {
        AddHappiness(4);
    }
    // Hides the popup directly instead of through OnClickBtnClose, whose path leads to the end of
    // the level.
    OnHide(false);
    TopbarManager::HideTopbarMap();
}

void NeedMoreController::OnClickBtnWatchAds() {
    ClickSound();
    if (!GameUtils::CheckHasInternet()) {
        if (UIController* opener = UIController::Instance())
            opener->ShowWarning(WarningController::WARNING_TYPE::NO_INTERNET);
        return;
    }
    if (isClickAds) return;
    // The lock only covers an ad that is actually on screen: with none ready, nothing would ever lift it.
    if (!MaxController::IsRewardedAdReady()) return;
    // Taken before the ad is requested, so further presses are ignored while it runs. Every
    // outcome has to release it: the line after the call when no ad was shown, AfterAd when there
    // was no reward, ApplyRescue when there was one.
    isClickAds = true;
    engine::Handle<NeedMoreController> self(this);
    const bool shown = MaxController::ShowRewardedAd("Ads_" + data.Name, loaction, [self](bool rewarded) {
        // The popup may be gone by the time the ad ends; the handle is then empty and the result
        // is dropped.
        if (NeedMoreController* popup = self.Get()) popup->StartRoutine(popup->AfterAd(rewarded));
    });
    if (!shown) isClickAds = false;
}

engine::Routine NeedMoreController::AfterAd(bool rewarded) {
    // Moves the rest out of the ad service's callback to the end of the frame, so the popup is not
    // changed or hidden while that callback is still running.
    co_await engine::EndOfFrame();
    if (!rewarded) {
        // Failed or closed early: the player may try again.
        isClickAds = false;
        co_return;
    }
    ApplyRescue(data.AdsIndex, true);
}

// With a win streak to protect, the first press shows the streak page and the second goes on to
// CloseLogic, with no ad page on this route. Otherwise the ad page may come first, and the press
// after it goes on.
void NeedMoreController::OnClickBtnClose() {
    const bool streak =
        GameSetting::CanShowButtonWinStreak() && !GameSetting::isMiniEndLess && !GameSetting::isEmergencyRush;
    if (streak) {
        if (!isCloseLogic) {
            isCloseLogic = true;
            ShowStreakPage();
        } else {
            CloseLogic();
        }
        return;
    }
    // The flag is a static of GameSetting, not of this popup, so closing the popup does not reset
    // it. A held booster also skips the ad page, since the rescue could be had without an ad.
    if (!GameSetting::watchedAdsClose && BoosterCount(dguType) < 1) {
        ShowAdsPage();
        return;
    }
    CloseLogic();
}

void NeedMoreController::ShowStreakPage() {
    DataModel* model = DataManager::GetDataModel();
    const int streak = model ? model->currency.WinStreak() : 0;
    // From no streak at all the page counts 0, 1, 2 rather than naming 0 twice.
    const int now = std::max(streak, 1);
    // A streak of 4 gives the labels 0, 4 and 5. A missing data model counts as no streak, and the
    // loop stops at whichever is shorter, the label list or these three.
    const std::string labels[] = {"0", std::to_string(now), std::to_string(now + 1)};
    for (std::size_t i = 0; i < txtNeedStreak.size() && i < 3; ++i)
        if (engine::Text* text = txtNeedStreak[i].Get()) text->SetText(labels[i]);
    for (const auto* group : {&objBuy, &objBuy1, &objBuy2, &objBuy3, &objReviveNow})
        game::Show(*group, false);
    // The streak page stands alone: the offer's two pages (by gems, by an ad) step aside.
    if (engine::GameObject* panel = root.Get())
        for (const char* page : {"PageGems", "PageAds"})
            if (engine::GameObject* shown = panel->Find(page)) shown->SetActive(false);
    game::Show(objBuy4, true);
}

// Setting the flag is what makes this page appear once: the next press on close fails the test in
// OnClickBtnClose and reaches CloseLogic. With fewer than two backgrounds the current one stays.
void NeedMoreController::ShowAdsPage() {
    GameSetting::watchedAdsClose = true;
    for (const auto* group : {&objBuy1, &objBuy2, &objReviveNow}) game::Show(*group, false);
    game::Show(objBuy3, true);
    if (engine::Image* back = bg.Get(); back && sprbg.size() > 1) back->SetSprite(sprbg[1]);
    I18nExtension::SetTextI18n(txtHeader.Get(), "Boost/Ads_new_Header");
}

void NeedMoreController::CloseLogic() {
    // The modes are tested in order and the first match decides. The endless minigame ends as a
    // win only if isAddCoinGemMinigame is not zero, while the emergency rush always ends as a win.
    if (GameUtils::IsMinigameEndless()) {
        EndLevel(GameSetting::isAddCoinGemMinigame != 0);
        return;
    }
    if (GameUtils::IsEventEmergencyRush()) {
        EndLevel(true);
        return;
    }
    if (!GameUtils::IsEndLess() && !GameUtils::IsLevelNormal()) return;
    const bool racing = EventRacingManager::CanPlayEvent();
    // The warning needs a running race and a score of at least 1, and comes once per popup. The
    // flag is set before the opener is looked up, so even without one the next press ends the
    // level instead of stopping here again.
    if (racing && EventRacingManager::score >= 1 && !isShowWarning) {
        isShowWarning = true;
        if (UIController* opener = UIController::Instance())
            opener->InitUIWarningEventRacing([](PopWindowsBase* popup) {
                if (auto* warning = dynamic_cast<EventRacingWarning*>(popup))
                    warning->typeWarning = TYPE_SHOW_RACING_WARNING::NEEDMORE;
            });
        return;
    }
    EndLevel(false);
}

void NeedMoreController::EndLevel(bool win) {
    GameSetting::isEndGame = true;
    // CloseLogic has to test the score before this reset, or the racing warning would never come
    // up.
    EventRacingManager::score = 0;
    if (GameController* driver = GameController::Instance()) {
        if (win)
            driver->InitGameWin();
        else
            driver->InitGameLose();
    }
    // The qualified call is needed: the popup's own override would lead back through CloseLogic to
    // this method without end.
    PopWindowsBase::OnClickBtnClose();
}

// Unlike EndLevel, this leaves isEndGame alone and asks the level driver for neither a win nor a
// loss.
void NeedMoreController::ClosePopupNeedMore() {
    EventRacingManager::score = 0;
    PopWindowsBase::OnClickBtnClose();
}

}  // namespace game
