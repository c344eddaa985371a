/*
 * Runs one task slot of the happiness popup, from drawing the task to paying it. SetUp restores
 * the stored task or lets RandomQuest draw one, and SetUI shows it. Slot 1 is done by waiting out
 * a countdown that ends in ClaimReward; the other slots lead to a screen through
 * HappinessShortcuts and pay on a later click, once the store holds the Claim state. modelTaskData
 * is a copy of the stored slot, so Refresh has to follow SetState before the button is redrawn.
 * After the payment control passes to the popup, which goes on to the day's chest if this was the
 * last slot.
 */
#include "game/daily/HappinessTaskItemController.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/fields/TypeRegistry.h"
#include "engine/io/Prefs.h"
#include "engine/io/Random.h"
#include "game/audio/Sound.h"
#include "game/core/GameConfigManager.h"
#include "game/core/GameSetting.h"
#include "game/core/GameUtils.h"
#include "game/core/I18nExtension.h"
#include "game/core/MonoExtensions.h"
#include "game/core/ShowObject.h"
#include "game/daily/DailyRewardManager.h"
#include "game/daily/HappinessController.h"
#include "game/daily/HappinessManager.h"
#include "game/daily/HappinessShortcuts.h"
#include "game/daily/SeasonPassManager.h"
#include "game/data/DataManager.h"
#include "game/offers/GreatDealsManager.h"
#include "game/offers/NoAdsManager.h"
#include "game/popups/TextStyle.h"
#include "game/popups/effects/EffectController.h"
#include "game/upgrade/GameData.h"

namespace game {
namespace {

std::string OldKey(int slot) { return "IDTask_" + std::to_string(slot) + "_happiness"; }

DataHappinessTask* Store() {
    DataModel* model = DataManager::GetDataModel();
    return model ? &model->happiness : nullptr;
}

// A slot other than 1 and 2 gets the normal tasks; without a config the pool is empty and no task
// can be drawn.
const std::vector<HappinessTaskData>& Pool(int slot) {
    static const std::vector<HappinessTaskData> none;
    GameConfigManager* config = GameConfigManager::Instance();
    if (!config) return none;
    const TableHappinessTask& table = config->tableHappinessTask;
    return slot == 1 ? table.PersonalTask : slot == 2 ? table.InGameQuickTasks : table.InGameNormalTasks;
}

}  // namespace

int HappinessTaskItemController::IDTaskOld(int slot) { return engine::Prefs::GetInt(OldKey(slot), 0); }

void HappinessTaskItemController::IDTaskOld(int slot, int id) { engine::Prefs::SetInt(OldKey(slot), id); }

void HappinessTaskItemController::Start() { SetUp(); }

void HappinessTaskItemController::OnDisable() { StopCountdownTime(); }

void HappinessTaskItemController::OnDestroy() {
    StopCountdownTime();
    if (engine::Button* button = btnDoIt.Get()) button->onClick.Clear();
}

void HappinessTaskItemController::SetUp() {
    // The click is connected below without clearing it first, so a second run would make one tap
    // act twice.
    if (setUp_) return;
    setUp_ = true;
    lstData = Pool(idItem);
    if (engine::Image* gem = imgGem.Get())
        gem->SetSprite(GameUtils::GetRewardIcon(REWARD_TYPE::GEM, REWARD_SIZE::SMALL));
    if (DataHappinessTask* store = Store()) modelTaskData = store->GetHappinessTaskData(idItem);
    if (engine::Button* button = btnDoIt.Get()) button->onClick.Connect([this] { OnClickBtnDoIt(); });
    // CurrentTask 0 means that no task is stored. A stored task is kept even if ReRandomQuest
    // would refuse it by now, since only RandomQuest asks.
    if (modelTaskData.CurrentTask != 0) {
        const auto row = std::find_if(lstData.begin(), lstData.end(), [&](const HappinessTaskData& r) {
            return r.ID == modelTaskData.CurrentTask;
        });
        if (row != lstData.end()) itemData = *row;
    }
    // A task the table no longer has is drawn anew.
    if (!itemData) RandomQuest();
    remainingTime = itemData ? itemData->Goal : 0;
    SetUI();
}

// True means the task must not be drawn. The task now stored is refused first, then those whose
// feature is not on offer, such as slot 2's task 2 while the daily reward's button cannot show. An
// id not named here is accepted.
bool HappinessTaskItemController::ReRandomQuest(int slot, int taskID, int currentTask) {
    if (taskID == currentTask) return true;
    if (slot == 2) {
        if (taskID == 2) return !DailyRewardManager::CanShowButton();
        if (taskID == 3) return !GreatDealsManager::CanShowButton();
        if (taskID == 4) return !NoAdsManager::CanShowButton();
    }
    if (slot == 3) {
        // The endless level opens once the hospital's levels are passed.
        if (taskID == 1)
            return GameData::OnGetLevel() <= GameSetting::TotalLevelHos(GameSetting::IDHospital());
        if (taskID == 2) return !SeasonPassManager::CanShowButton();
        if (taskID == 8) return GameSetting::Open_Ads_AutoShow_MySyster == 0;
    }
    return false;
}

// Clears itemData first, so a failed draw leaves the slot without a task, the case SetUI handles.
// The id drawn last is skipped as well as the stored one: with acceptable ids 1, 2 and 3, last
// drawn 2 and nothing stored, the choice is between 1 and 3. The new task is written to the store
// and read back, so modelTaskData matches what was saved.
void HappinessTaskItemController::RandomQuest() {
    itemData.reset();
    const int previous = IDTaskOld(idItem);
    std::vector<const HappinessTaskData*> candidates;
    for (const HappinessTaskData& row : lstData)
        if (row.ID != previous && !ReRandomQuest(idItem, row.ID, modelTaskData.CurrentTask))
            candidates.push_back(&row);
    // Choosing among the acceptable tasks draws as redrawing would, and ends when none is left.
    if (candidates.empty()) {
        engine::Log::Warning("daily",
                             "happiness slot " + std::to_string(idItem) + " has no task it can draw");
        return;
    }
    const HappinessTaskData& row =
        *candidates[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(candidates.size())))];
    itemData = row;
    IDTaskOld(idItem, row.ID);
    if (DataHappinessTask* store = Store()) {
        store->SetTask(idItem, row.ID, row.Goal);
        modelTaskData = store->GetHappinessTaskData(idItem);
    }
}

void HappinessTaskItemController::Refresh() {
    if (DataHappinessTask* store = Store()) modelTaskData = store->GetHappinessTaskData(idItem);
}

void HappinessTaskItemController::SetUI() {
    if (!itemData) {
        // No task today: the slot shows itself done and offers nothing.
        game::Show(txtTaskName, false);
        game::Show(progressBar, false);
        SetEnableBtnDoIt(false, true);
        return;
    }
    I18nExtension::SetTextI18n(txtTaskName.Get(), "Happiness/" + itemData->KeysI2,
                               {{"0", std::to_string(itemData->Goal)}});
    if (engine::Text* gem = txtGem.Get())
        gem->SetText(itemData->Rewards.empty() ? "" : std::to_string(itemData->Rewards.front().quantity));
    game::Show(progressBar, true);
    engine::Text* progress = txtProgress.Get();
    engine::Image* bar = progressBar.Get();
    // Slot 1's goal is a waiting time in seconds, so its progress is shown out of 1 and not
    // against the goal.
    if (idItem == 1) {
        if (progress) progress->SetText(std::to_string(modelTaskData.Score) + "/1");
        if (bar) bar->SetFillAmount(std::clamp(static_cast<float>(modelTaskData.Score), 0.f, 1.f));
    } else {
        if (progress)
            progress->SetText(std::to_string(modelTaskData.Score) + "/" + std::to_string(modelTaskData.Goal));
        // A goal of 0 gives an empty bar instead of a division by zero; 3 of 5 gives 0.6, and 7 of
        // 5 is clamped to 1.
        const float fill =
            modelTaskData.Goal > 0 ? static_cast<float>(modelTaskData.Score) / modelTaskData.Goal : 0.f;
        if (bar) bar->SetFillAmount(std::clamp(fill, 0.f, 1.f));
    }
    SetBtnDoItState();
}

// saveState tells a lasting change from a passing one. SetBtnDoItState records its result in
// stateBtnDoIt, while the block during a claim does not, so the slot's own state is still known
// afterwards.
void HappinessTaskItemController::SetEnableBtnDoIt(bool enable, bool saveState) {
    if (engine::Button* button = btnDoIt.Get()) {
        button->SetInteractable(enable);
        if (auto* image = button->gameObject()->GetComponent<engine::Image>()) {
            image->raycastTarget = enable;
            image->SetSprite(enable ? sprBtnGreen : sprBtnGray);
        }
    }
    if (engine::Text* caption = txtDoIt.Get())
        if (TextStyle* styled = caption->gameObject()->GetComponent<TextStyle>())
            styled->ChangeStyleText(enable ? "ButtonGreen" : "ButtonGrey");
    if (saveState) stateBtnDoIt = enable;
}

// Reads modelTaskData, so it shows an outdated state unless Refresh ran first. Only Completed
// disables the button; a state other than the three named gets the DoIt caption.
void HappinessTaskItemController::SetBtnDoItState() {
    const HappinessTaskState state = modelTaskData.State;
    SetEnableBtnDoIt(state != HappinessTaskState::Completed, true);
    const char* term = state == HappinessTaskState::Doing       ? "Happiness/Doing"
                       : state == HappinessTaskState::Claim     ? "Claim"
                       : state == HappinessTaskState::Completed ? "Completed"
                                                                : "Happiness/DoIt";
    I18nExtension::SetTextI18n(txtDoIt.Get(), term);
    const bool completed = state == HappinessTaskState::Completed;
    game::Show(groupIncomplete, !completed);
    game::Show(groupCompleted, completed);
}

void HappinessTaskItemController::StopCountdownTime() {
    if (countdown_ != engine::RoutineId{}) StopRoutine(countdown_);
    countdown_ = {};
}

void HappinessTaskItemController::OnClickBtnDoIt() {
    Sound(&AudioManager::PlaySoundClickBtn);
    HappinessController* popup = HappinessController::Instance();
    if (!itemData) return;
    if (idItem == 1) {
        if (modelTaskData.State == HappinessTaskState::Completed) return;
        // Greys the popup's slots, this one included, so that no other claim starts during the
        // countdown. Leaving early pays nothing, because OnDisable stops the routine before Tick
        // reaches ClaimReward.
        if (popup) popup->SetEnableBtnDoIt(1, false);
        StopCountdownTime();
        countdown_ = MonoExtensions::InvokeRepeatingSafe(
            this, [this] { Tick(); }, engine::WaitForSecondsRealtime(0), engine::WaitForSecondsRealtime(1));
        return;
    }
    if (modelTaskData.State == HappinessTaskState::Claim ||
        modelTaskData.State == HappinessTaskState::Completed) {
        if (popup) popup->SetEnableBtnDoIt(idItem, false);
        // The popup's call covers this slot too; this one still blocks a second tap when there is
        // no popup.
        SetEnableBtnDoIt(false, false);
        ClaimReward();
        return;
    }
    // Stored before leaving, so the slot reads Doing when the popup is opened again. Another click
    // in that state leads to the screen once more.
    if (DataHappinessTask* store = Store()) store->SetState(idItem, HappinessTaskState::Doing);
    Refresh();
    SetBtnDoItState();
    DoIT();
}

// Tests before showing: a goal of 3 shows 3, 2 and 1 on the first three ticks and claims on the
// fourth, about three seconds after the click.
void HappinessTaskItemController::Tick() {
    if (remainingTime < 1) {
        StopCountdownTime();
        ClaimReward();
        return;
    }
    if (engine::Text* caption = txtDoIt.Get()) caption->SetText(GameUtils::GetTimeStringUIMap(remainingTime));
    --remainingTime;
}

void HappinessTaskItemController::DoIT() { HappinessShortcuts::Run(idItem, itemData ? itemData->ID : 0); }

// The order matters. Completed is stored right after the payment, so the test at the top turns
// away a second claim, and CheckAllTaskCompleted, which reads the store, counts this slot.
// SaveData moves the day on before the popup's UpdateData reads it. RefreshView would be wrong
// there, as it turns a finished page before ClaimDailyReward can pay its third chest.
void HappinessTaskItemController::ClaimReward() {
    if (!itemData || modelTaskData.State == HappinessTaskState::Completed) return;
    GameUtils::SaveListGameRewardItem(itemData->Rewards, kSource, TYPE_ECONOMY::EARN, kSource, true);
    DataHappinessTask* store = Store();
    if (store) store->SetState(idItem, HappinessTaskState::Completed);
    Refresh();
    HappinessController* popup = HappinessController::Instance();
    bool completedDay = false;
    if (HappinessManager::CheckAllTaskCompleted()) {
        HappinessManager::SaveData();
        if (popup) popup->UpdateData();
        completedDay = true;
    }
    SetBtnDoItState();
    if (popup) popup->claimingReward = true;
    const int slot = idItem;
    // Handed to the effect and run later, so it captures plain values and looks the popup up
    // again. Completion is tested a second time because the slots may have been reset in the
    // meantime.
    auto landed = [slot, completedDay] {
        HappinessController* p = HappinessController::Instance();
        if (!p) return;
        p->claimingReward = false;
        p->SetEnableBtnDoIt(slot, true);
        if (completedDay && HappinessManager::CheckAllTaskCompleted()) {
            p->ClaimDailyReward();
            p->CheckCompleteDay();
        }
    };
    EffectController* effects = EffectController::Instance();
    engine::Image* from = imgGem.Get();
    // Without an effect the landing step is run directly; otherwise claimingReward would stay set
    // and the close button would be ignored.
    if (!effects || !from) {
        landed();
        return;
    }
    effects->CollectRewards(REWARD_TYPE::GEM, from->gameObject()->transform().position(),
                            effects->GetEndPosition(REWARD_TYPE::GEM).xy(), landed, true, 5, true);
}

namespace {
// Defined for its initialiser, which enters the type and its fields during static initialisation.
const bool kRegistered = [] {
    engine::TypeRegistry::Register<HappinessTaskItemController>("HappinessTaskItemController")
        .Field("idItem", &HappinessTaskItemController::idItem)
        .Field("txtTaskName", &HappinessTaskItemController::txtTaskName)
        .Field("txtGem", &HappinessTaskItemController::txtGem)
        .Field("txtDoIt", &HappinessTaskItemController::txtDoIt)
        .Field("txtProgress", &HappinessTaskItemController::txtProgress)
        .Field("btnDoIt", &HappinessTaskItemController::btnDoIt)
        .Field("imgGem", &HappinessTaskItemController::imgGem)
        .Field("progressBar", &HappinessTaskItemController::progressBar)
        .Field("sprBtnGreen", &HappinessTaskItemController::sprBtnGreen)
        .Field("sprBtnGray", &HappinessTaskItemController::sprBtnGray)
        .Field("groupIncomplete", &HappinessTaskItemController::groupIncomplete)
        .Field("groupCompleted", &HappinessTaskItemController::groupCompleted);
    return true;
}();
}  // namespace

}  // namespace game
