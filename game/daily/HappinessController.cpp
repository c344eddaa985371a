/*
 * Draws one page of the reward track, counts down to the day's end and pays the chest of a
 * finished day. UpdateData reads the stored day, and RefreshView turns it into a page, a bar fill
 * and the rows in lstDay. A slot's ClaimReward moves the stored day on and calls UpdateData;
 * ClaimDailyReward and CheckCompleteDay follow once the slot's effect has landed, and work on the
 * stage and lstDay left by those calls. The claimingReward flag is shared with the slots and holds
 * back the close button while a payment is running.
 */
#include "game/daily/HappinessController.h"

#include <chrono>

#include "engine/core/GameObject.h"
#include "engine/fields/TypeRegistry.h"
#include "engine/tween/Tweens.h"
#include "game/audio/Sound.h"
#include "game/core/EventDispatcher.h"
#include "game/core/GameConfigManager.h"
#include "game/core/GameUtils.h"
#include "game/core/I18nExtension.h"
#include "game/core/MonoExtensions.h"
#include "game/core/SceneInstance.h"
#include "game/core/ShowObject.h"
#include "game/daily/HappinessManager.h"
#include "game/daily/TableHappinessConfig.h"
#include "game/data/DataManager.h"
#include "game/map/MapButtonController.h"
#include "game/map/TopbarManager.h"
#include "game/popups/LeastPopup.h"
#include "game/popups/UIController.h"
#include "game/startup/TimeUtils.h"
#include "game/store/IAPRewardController.h"

namespace game {
namespace {

SceneInstance<HappinessController> instance;

// Gives the config's own table, or one empty vector while there is no GameConfigManager, so
// callers can index it after HasChest without a null test.
const std::vector<HappinessConfigData>& Chests() {
    static const std::vector<HappinessConfigData> none;
    GameConfigManager* config = GameConfigManager::Instance();
    return config ? config->tableHappinessConfig.datas : none;
}

bool HasChest(int row) { return row >= 0 && row < static_cast<int>(Chests().size()); }

}  // namespace

HappinessController* HappinessController::Instance() { return instance.Get(); }

void HappinessController::Awake() {
    PopWindowsBase::Awake();
    instance.ClaimOrDestroy(this);
}

void HappinessController::Start() {
    PopWindowsBase::Start();
    TopbarManager::ShowTopbarCoinGem(true, true, true);
    // Marks the popup as seen, which removes one of the two grounds CanShowNoti has; ResetData
    // sets it back to 0.
    if (DataModel* model = DataManager::GetDataModel())
        model->happiness.SetInt(DataHappinessTask::kOpenHappiness, 1);
    CheckCompleteDay();
    MapButtonController::HideNaviOverMap();
}

void HappinessController::OnDestroy() {
    // A popup that lost the claim in Awake must leave the live one's registration alone.
    if (instance.Get() == this) instance.Release(this);
    StopCountdown();
    fill_.Kill();
    PopWindowsBase::OnDestroy();
}

void HappinessController::InitButtonEvents() {
    PopWindowsBase::InitButtonEvents();
    for (int i = 0; i < static_cast<int>(btnChest.size()); ++i)
        if (engine::Button* chest = btnChest[static_cast<std::size_t>(i)].Get()) {
            chest->onClick.Clear();
            chest->onClick.Connect([this, i] { OnClickBtnChest(i); });
        }
}

void HappinessController::RemoveButtonEvents() {
    PopWindowsBase::RemoveButtonEvents();
    for (const auto& chest : btnChest)
        if (engine::Button* b = chest.Get()) b->onClick.Clear();
}

void HappinessController::UpdateUI() {
    PopWindowsBase::UpdateUI();
    RefreshView();
}

// Rounds the stored day up to a page: days 1 to 3 give stage 1, day 4 gives 2 and day 0 gives 0. A
// finished page is not turned here, because ClaimDailyReward needs day 3 as the third step of page
// 1.
void HappinessController::UpdateData() {
    DataModel* model = DataManager::GetDataModel();
    currentDay = model ? model->happiness.GetInt(DataHappinessTask::kDay, 0) : 0;
    stage = currentDay / kDaysPerPage + (currentDay % kDaysPerPage != 0 ? 1 : 0);
}

void HappinessController::RefreshView() {
    UpdateData();
    // A page whose three days are done gives way to the next one.
    if (currentDay % kDaysPerPage == 0) ++stage;
    // Days done on this page, 0 to 2 after the step above: day 4 on stage 2 gives 4 - 6 + 3 = 1,
    // while day 3 has moved to stage 2 and gives 0, an empty bar.
    index = currentDay - kDaysPerPage * stage + kDaysPerPage;
    if (engine::Image* bar = progressReward.Get())
        bar->SetFillAmount(static_cast<float>(index) / kDaysPerPage);
    // Zero-based rows of the chest table, so stage 2 holds 3, 4 and 5, and the labels below add 1.
    lstDay = {kDaysPerPage * stage - 3, kDaysPerPage * stage - 2, kDaysPerPage * stage - 1};
    for (int i = 0; i < kDaysPerPage; ++i) {
        const auto at = static_cast<std::size_t>(i);
        // A page reaching past the table shows only the chests it has.
        const bool exists = HasChest(lstDay[at]);
        if (at < txtDay.size()) {
            game::Show(txtDay[at], exists);
            I18nExtension::SetTextI18n(txtDay[at].Get(), kDayTerm, {{"0", std::to_string(lstDay[at] + 1)}});
        }
        const bool done = i < index;
        if (at < goTick.size()) game::Show(goTick[at], exists && done);
        if (at < btnChest.size())
            if (engine::Button* chest = btnChest[at].Get()) {
                chest->gameObject()->SetActive(exists);
                chest->SetInteractable(!done);
                if (auto* image = chest->gameObject()->GetComponent<engine::Image>())
                    image->raycastTarget = !done;
            }
    }
}

// Disabling greys the slot named by idItem along with the others, without saving, so stateBtnDoIt
// keeps what each slot had. Enabling goes through ResetEnableBtnDoIt and skips idItem, whose
// button ClaimReward has already set from its new state.
void HappinessController::SetEnableBtnDoIt(int idItem, bool enabled) {
    for (const auto& slot : lstTaskItems) {
        HappinessTaskItemController* item = slot.Get();
        if (!item) continue;
        if (!enabled)
            item->SetEnableBtnDoIt(false, false);
        else if (item->idItem != idItem)
            item->ResetEnableBtnDoIt();
    }
}

// Runs on start and again after the day's last claim. Stopping first keeps a single countdown
// however often it is called.
void HappinessController::CheckCompleteDay() {
    StopCountdown();
    if (!HappinessManager::CheckAllTaskCompleted()) {
        game::Show(objTime, false);
        return;
    }
    game::Show(objTime, true);
    countdown_ = MonoExtensions::InvokeRepeatingSafe(
        this, [this] { OnCountdown(); }, engine::WaitForSecondsRealtime(0),
        engine::WaitForSecondsRealtime(1));
}

void HappinessController::OnCountdown() {
    // Both ends on the game clock, so a device clock set differently cannot skew the day's end.
    const auto left = std::chrono::duration_cast<std::chrono::seconds>(TimeUtils::GetTomorrowTimeStamp() -
                                                                       TimeUtils::GetStableServerTime());
    const int seconds = static_cast<int>(left.count());
    // Under one second the text stays as it was, so zero or a negative time is not shown.
    if (seconds < 1) return;
    if (engine::Text* text = txtTime.Get()) text->SetText(GameUtils::GetTimeStringUIMap(seconds));
}

void HappinessController::StopCountdown() {
    if (countdown_ != engine::RoutineId{}) StopRoutine(countdown_);
    countdown_ = {};
}

void HappinessController::OnClickBtnChest(int idButton) {
    Sound(&AudioManager::PlaySoundClickBtn);
    const auto at = static_cast<std::size_t>(idButton);
    // A negative id becomes a huge index in the cast and fails the first test; lstDay is empty
    // until RefreshView has run.
    if (at >= btnChest.size() || at >= lstDay.size() || !HasChest(lstDay[at])) return;
    engine::Button* chest = btnChest[at].Get();
    if (!chest) return;
    // Blocks further taps until the callback runs, which is at once when there is no UIController.
    // The callback may outlive the button, so it holds a handle and not the pointer.
    chest->SetInteractable(false);
    engine::Handle<engine::Button> handle(chest);
    auto again = [handle] {
        if (engine::Button* b = handle.Get()) b->SetInteractable(true);
    };
    UIController* ui = UIController::Instance();
    if (!ui) return again();
    ui->ShowBubbleReward(BR_DIRECTION_TYPE::BOTTOM, BR_CONTENT_TYPE::REWARD, chest->gameObject(),
                         chest->gameObject()->transform().position(), {0, 50},
                         Chests()[static_cast<std::size_t>(lstDay[at])].Rewards, "", again);
}

// Expects UpdateData to have run after SaveData, with no RefreshView in between. For day 3 the
// stage is then still 1 and index is 3 - 3 + 3 = 3, so the bar fills to 1 and lstDay[2] is the
// chest's row. RefreshView would have turned the page and made index 0, which selects no row.
void HappinessController::ClaimDailyReward() {
    index = currentDay - kDaysPerPage * stage + kDaysPerPage;
    claimingReward = true;
    engine::Image* bar = progressReward.Get();
    const float from = bar ? bar->fillAmount() : 0.f;
    engine::Handle<HappinessController> self(this);
    fill_.Kill();
    fill_ = engine::Tweens::Float(from, static_cast<float>(index) / kDaysPerPage, kFillDuration,
                                  [self](float v) {
                                      if (HappinessController* p = self.Get())
                                          if (engine::Image* b = p->progressReward.Get()) b->SetFillAmount(v);
                                  })
                .SetClock(engine::Clock::Real)
                .OnComplete([self] {
                    HappinessController* p = self.Get();
                    if (!p) return;
                    p->claimingReward = false;
                    const int row = p->index >= 1 && p->index <= static_cast<int>(p->lstDay.size())
                                        ? p->lstDay[static_cast<std::size_t>(p->index - 1)]
                                        : -1;
                    if (!HasChest(row)) return;
                    const std::vector<GameRewardItem> rewards =
                        Chests()[static_cast<std::size_t>(row)].Rewards;
                    // Paid before the reward popup is asked for, so the payment does not depend on
                    // a UIController being there.
                    GameUtils::SaveListGameRewardItem(rewards, HappinessTaskItemController::kSource,
                                                      TYPE_ECONOMY::EARN,
                                                      HappinessTaskItemController::kSource, true);
                    game::Show(p->goTick[static_cast<std::size_t>(p->index - 1)], true);
                    if (UIController* ui = UIController::Instance())
                        ui->InitUIIAPReward(
                            [rewards](PopWindowsBase* shown) {
                                if (auto* reward = dynamic_cast<IAPRewardController*>(shown))
                                    reward->SetReward(rewards, false);
                            },
                            nullptr);
                });
}

void HappinessController::OnClickBtnClose() {
    // The flag is set from a slot's claim until its effect lands, and again until the bar has
    // filled, so the close button cuts neither short.
    if (claimingReward) return;
    PopWindowsBase::OnClickBtnClose();
}

void HappinessController::UpdateTopbar() {
    PopWindowsBase::UpdateTopbar();
    TopbarManager::UpdateTopBarState();
    if (MapButtonController* map = MapButtonController::Instance(); map && map->isActiveAndEnabled())
        map->CheckShowBtnHappiness();
}

namespace {
const bool kRegistered = [] {
    // Called ahead of the entry below, which names PopWindowsBase as its base.
    RegisterPopupTypes();
    engine::TypeRegistry::Register<HappinessController>("HappinessController")
        .Base<PopWindowsBase>()
        .Field("btnChest", &HappinessController::btnChest)
        .Field("goTick", &HappinessController::goTick)
        .Field("txtDay", &HappinessController::txtDay)
        .Field("lstTaskItems", &HappinessController::lstTaskItems)
        .Field("progressReward", &HappinessController::progressReward)
        .Field("objTime", &HappinessController::objTime)
        .Field("txtTime", &HappinessController::txtTime);
    return true;
}();
}  // namespace

}  // namespace game
