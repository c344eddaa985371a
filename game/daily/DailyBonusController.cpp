/*
 * Builds the calendar page and steers the claim of today's reward. UpdateUI resets the two claim
 * flags and creates one cell per day from the manager's rows. The claim button and an early close
 * both end in ClaimToday, which lets today's cell do the claiming and closes the popup from the
 * cell's callback. The cell reports back through SetClaimingReward and SetClaimedReward, and these
 * flags decide what the next tap does. A watched ad only doubles the amounts held by today's cell,
 * so it has to land before the claim.
 */
#include "game/daily/DailyBonusController.h"

#include "engine/core/GameObject.h"
#include "engine/fields/TypeRegistry.h"
#include "engine/tween/Tweens.h"
#include "game/audio/Sound.h"
#include "game/core/EventDispatcher.h"
#include "game/core/GameUtils.h"
#include "game/core/SceneInstance.h"
#include "game/core/ShowObject.h"
#include "game/daily/DailyBonusManager.h"
#include "game/data/DataManager.h"
#include "game/map/MapButtonController.h"
#include "game/map/TopbarManager.h"
#include "game/popups/LeastPopup.h"
#include "game/popups/UIController.h"
#include "game/popups/WarningController.h"
#include "game/services/MaxController.h"

namespace game {
namespace {

SceneInstance<DailyBonusController> instance;

void Warn(WarningController::WARNING_TYPE type) {
    if (UIController* ui = UIController::Instance()) ui->ShowWarning(type);
}

}  // namespace

DailyBonusController* DailyBonusController::Instance() { return instance.Get(); }

void DailyBonusController::Awake() {
    PopWindowsBase::Awake();
    if (!instance.ClaimOrDestroy(this)) return;
    // The prototype is only a template: it stays off, and each copy is switched on after
    // Instantiate.
    if (engine::GameObject* prototype = dailyBonusItem.Get()) prototype->SetActive(false);
    // Calendar positions of earlier installations are wiped once.
    if (DailyBonusManager::KeyDailyBonus() == 0) {
        if (DataModel* model = DataManager::GetDataModel()) model->dailyBonus.DeleteAll();
        DailyBonusManager::KeyDailyBonus(1);
    }
}

void DailyBonusController::Start() {
    PopWindowsBase::Start();
    TopbarManager::ShowTopbarFull(true, true, true);
    MapButtonController::HideNaviOverMap();
}

void DailyBonusController::OnDestroy() {
    // A duplicate turned away in Awake also ends here and must not release the live instance.
    if (instance.Get() == this) instance.Release(this);
    PopWindowsBase::OnDestroy();
}

void DailyBonusController::InitButtonEvents() {
    PopWindowsBase::InitButtonEvents();
    if (engine::Button* claim = btnClaim.Get()) {
        claim->onClick.Clear();
        claim->onClick.Connect([this] { Claim(); });
    }
    if (engine::Button* ads = btnWatchAds.Get()) {
        ads->onClick.Clear();
        ads->onClick.Connect([this] { OnClickBtnWatchAds(); });
    }
}

void DailyBonusController::RemoveButtonEvents() {
    PopWindowsBase::RemoveButtonEvents();
    if (engine::Button* claim = btnClaim.Get()) claim->onClick.Clear();
    if (engine::Button* ads = btnWatchAds.Get()) ads->onClick.Clear();
}

void DailyBonusController::UpdateUI() {
    PopWindowsBase::UpdateUI();
    // Reset before the page is built: CanShowBtnWatchAds reads claimedReward, and a true left from
    // an earlier claim would hide the ad offer.
    claimedReward = false;
    claimingReward = false;
    InitDailyBonusItems();
}

void DailyBonusController::UpdateTopbar() {
    PopWindowsBase::UpdateTopbar();
    TopbarManager::UpdateTopBarState();
}

void DailyBonusController::ClearPage() {
    for (const auto& cell : dailyBonusItemControllers)
        if (DailyBonusItemController* c = cell.Get()) {
            c->gameObject()->SetActive(false);
            engine::Destroy(c->gameObject());
        }
    dailyBonusItemControllers.clear();
    itemToday = {};
    listDayData.clear();
}

void DailyBonusController::InitDailyBonusItems() {
    ClearPage();
    const auto& rows = DailyBonusManager::Rows();
    const int lastDay = DailyBonusManager::LastDay();
    // With six days to a page and a last day of 7, today is 8 and the page is 1, so rows 6 to 11
    // are listed: day 7 is drawn as claimed, 8 as today and 9 to 12 as unclaimed.
    idToday = lastDay + 1;
    const int page = lastDay / DailyBonusManager::kDaysPerPage;
    // A short table shows the days it has; a page past its end stays empty.
    for (int i = page * DailyBonusManager::kDaysPerPage;
         i < (page + 1) * DailyBonusManager::kDaysPerPage && i < static_cast<int>(rows.size()); ++i)
        listDayData.push_back(rows[static_cast<std::size_t>(i)].Day);
    engine::GameObject* prototype = dailyBonusItem.Get();
    engine::GameObject* parent = dailyBonusItemParent.Get();
    if (!prototype || !parent) return;
    for (int d : listDayData) {
        // The day number doubles as an index, day n being read from rows[n - 1], so a Day outside
        // the table gets no cell.
        if (d < 1 || d > static_cast<int>(rows.size())) continue;
        engine::GameObject* object = engine::Instantiate(prototype, parent);
        object->SetName("Day" + std::to_string(d));
        object->SetActive(true);
        auto* cell = object->GetComponent<DailyBonusItemController>();
        if (!cell) continue;
        dailyBonusItemControllers.emplace_back(cell);
        cell->Init(rows[static_cast<std::size_t>(d - 1)], this);
        if (d == idToday) {
            // Must be set before SetUITodayOrNot(true), which asks CanShowBtnWatchAds; that looks
            // at itemToday and would refuse the ad button while it is empty.
            itemToday = engine::Handle<DailyBonusItemController>(cell);
            cell->SetUITodayOrNot(true);
            cell->SetUIClaimedOrNot(false, cell->sprBgToday);
        } else {
            cell->SetUITodayOrNot(false);
            const bool claimed = d < idToday;
            cell->SetUIClaimedOrNot(claimed, claimed ? cell->sprBgClaimed : cell->sprBgUnclaim);
        }
    }
    ShowPopupButtons(itemToday.Get() != nullptr);
}

void DailyBonusController::ShowPopupButtons(bool shown) {
    game::Show(btnClaim, shown);
    game::Show(btnWatchAds, shown && CanShowBtnWatchAds());
}

// A gift of several rewards gets no ad offer. Doubling does not change the answer, which is why
// the ad path hides the buttons itself.
bool DailyBonusController::CanShowBtnWatchAds() const {
    const DailyBonusItemController* today = itemToday.Get();
    if (!today || claimedReward || today->lstReward.size() != 1) return false;
    const auto type = static_cast<REWARD_TYPE>(today->lstReward.front().type);
    return type == REWARD_TYPE::COIN || type == REWARD_TYPE::INFINITY_HEART;
}

void DailyBonusController::ClaimToday() {
    DailyBonusItemController* today = itemToday.Get();
    if (!today) {
        CLose();
        return;
    }
    // The callback comes after the reward popup or the flying icons, when this popup may be gone,
    // so it holds a handle and not this.
    engine::Handle<DailyBonusController> self(this);
    today->OnClickBtnClaim([self] {
        if (DailyBonusController* popup = self.Get()) popup->CLose();
    });
}

void DailyBonusController::Claim() {
    ShowPopupButtons(false);
    if (claimedReward) {
        CLose();
        return;
    }
    ClaimToday();
}

void DailyBonusController::CLose() { OnHide(true); }

// While the reward is flying the tap is ignored, since the landing ends that state. After a claim
// it closes normally; before one it claims first, and the cell's callback closes the popup.
void DailyBonusController::OnClickBtnClose() {
    if (claimingReward) return;
    if (claimedReward) {
        PopWindowsBase::OnClickBtnClose();
        return;
    }
    ShowPopupButtons(false);
    ClaimToday();
}

void DailyBonusController::OnClickBtnWatchAds() {
    if (claimedReward) {
        CLose();
        return;
    }
    Sound(&AudioManager::PlaySoundClickBtn);
    if (!GameUtils::CheckHasInternet()) {
        Warn(WarningController::WARNING_TYPE::NO_INTERNET);
        return;
    }
    engine::Handle<DailyBonusController> self(this);
    // Reached from the cell's ad button too. An ad that was not completed gives nothing, and a
    // false result means no ad was shown, so the player is told.
    const bool shown = MaxController::ShowRewardedAd(kAdPlacement, kAdLocation, [self](bool completed) {
        if (!completed || !self.Get()) return;
        engine::Tweens::DelayedCall(
            kAdRewardDelay,
            [self] {
                DailyBonusController* popup = self.Get();
                // Checked again because the player can close or claim during the delay. After a
                // claim the amounts are already handed over, and doubling would change only the
                // label.
                if (!popup || popup->claimedReward) return;
                if (DailyBonusItemController* today = popup->itemToday.Get()) {
                    today->ShowWatchAds(false);
                    today->SetX2();
                }
                game::Show(popup->btnWatchAds, false);
            },
            engine::Clock::Real);
    });
    if (!shown) Warn(WarningController::WARNING_TYPE::NO_ADS_READY);
}

namespace {
// C++ leaves the order of static initializers in different files open, so RegisterPopupTypes is
// called explicitly before the registration that names PopWindowsBase as its base.
const bool kRegistered = [] {
    RegisterPopupTypes();
    engine::TypeRegistry::Register<DailyBonusController>("DailyBonusController")
        .Base<PopWindowsBase>()
        .Field("dailyBonusItem", &DailyBonusController::dailyBonusItem)
        .Field("dailyBonusItemParent", &DailyBonusController::dailyBonusItemParent)
        .Field("btnClaim", &DailyBonusController::btnClaim)
        .Field("btnWatchAds", &DailyBonusController::btnWatchAds);
    return true;
}();
}  // namespace

}  // namespace game
