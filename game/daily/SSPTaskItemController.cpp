/*
 * Runs one of the three quest slots of the season pass: draws a quest, shows its progress, swaps
 * it after a rewarded ad and pays its points. Start loads the slot's table and stored record, then
 * SetData turns the record into itemData and SetUI draws from both. RefreshTask repeats this with
 * a fresh draw, after an ad or after a claim with the gold pass. An empty itemData means there is
 * no quest to show, and SetUI then blanks the slot. Claims share the popup's claimingReward flag
 * with the reward track.
 */
#include "game/daily/SSPTaskItemController.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/fields/TypeRegistry.h"
#include "engine/io/Random.h"
#include "engine/ui/TextEffect.h"
#include "game/audio/Sound.h"
#include "game/core/GameConfigManager.h"
#include "game/core/GameUtils.h"
#include "game/core/I18nExtension.h"
#include "game/core/ShowObject.h"
#include "game/core/UIUtils.h"
#include "game/daily/SeasonPassController.h"
#include "game/daily/SeasonPassManager.h"
#include "game/data/DataManager.h"
#include "game/popups/UIController.h"
#include "game/popups/WarningController.h"
#include "game/popups/effects/EffectController.h"
#include "game/services/ByteBrewTracking.h"
#include "game/services/MaxController.h"

namespace game {
namespace {

constexpr int kSlots = 3;
// Draws before a slot gives up; far above what any list needs once a quest can be accepted.
constexpr int kMaxDraws = 1000;

DataSSPTask* Store() {
    DataModel* model = DataManager::GetDataModel();
    return model ? &model->sspTask : nullptr;
}

bool Holds(const std::vector<int>& list, int value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

}  // namespace

void SSPTaskItemController::Start() {
    if (const GameConfigManager* config = GameConfigManager::Instance()) {
        const TableSeasonPassQuest& table = config->tableSSPQuest;
        // Any idTask other than 1 or 2 takes the third table. Without a config the list stays
        // empty, so no quest can be drawn and the slot ends up blank.
        lstData = idTask == 1 ? table.Task1 : idTask == 2 ? table.Task2 : table.Task3;
    }
    if (engine::Button* refresh = btnRefresh.Get()) refresh->onClick.Connect([this] { OnClickBtnRefresh(); });
    if (engine::Button* claim = btnClaim.Get()) claim->onClick.Connect([this] { OnClickBtnClaim(); });
    if (DataSSPTask* store = Store()) modelTaskData = store->GetSSPTaskData(idTask);
    started_ = true;
    SetData();
    SetUI();
}

void SSPTaskItemController::OnDestroy() {
    if (engine::Button* refresh = btnRefresh.Get()) refresh->onClick.Clear();
    if (engine::Button* claim = btnClaim.Get()) claim->onClick.Clear();
}

void SSPTaskItemController::RefreshTask() {
    // Before Start neither the table nor the record is loaded, so a draw would have nothing to
    // work on.
    if (!started_) return;  // the first showing draws by itself
    RandomQuest();
    SetData();
    SetUI();
}

void SSPTaskItemController::SetData() {
    if (!modelTaskData) return;
    const int quest = modelTaskData->CurrentQuest;
    // A record from another table (or a partial change, which leaves 0) has no quest at its position.
    if (quest < 1 || quest > static_cast<int>(lstData.size())) {
        RandomQuest();
        return;
    }
    // CurrentQuest counts from 1: a value of 1 picks entry 0. The check above keeps the index
    // inside the list.
    itemData = lstData[static_cast<std::size_t>(quest - 1)];
}

// Quests held by the other two slots, read from the store, so it works whether or not those slots
// are on screen. A slot with no record adds nothing.
std::vector<int> SSPTaskItemController::lstCurrentTask() const {
    std::vector<int> others;
    DataSSPTask* store = Store();
    if (!store) return others;
    for (int slot = 1; slot <= kSlots; ++slot)
        if (slot != idTask)
            if (SSPTaskRecord record = store->FindSSPTaskData(slot)) others.push_back(record->CurrentQuest);
    return others;
}

// Refuses a quest that another slot holds, and the upgrade quest once CheckFullUpgrade reports
// true, as there would be nothing left to do for it.
bool SSPTaskItemController::Acceptable(int questId) const {
    if (Holds(lstCurrentTask(), questId)) return false;
    return questId != kUpgradeQuest || !GameUtils::CheckFullUpgrade();
}

// Draws at random without repeats: ListQuest remembers what this slot has drawn, and drawing goes
// on until a quest is both new and acceptable.
void SSPTaskItemController::RandomQuest() {
    DataSSPTask* store = Store();
    if (!store || !modelTaskData) return;
    // Checked first because with no acceptable quest the loop below would use up all its draws for
    // nothing.
    const bool anyFits =
        std::any_of(lstData.begin(), lstData.end(), [&](const SSPQuestData& q) { return Acceptable(q.ID); });
    if (!anyFits) {
        engine::Log::Warning("daily", "SSPTaskItemController: no quest fits slot " + std::to_string(idTask));
        itemData.reset();
        return;
    }
    const int size = static_cast<int>(lstData.size());
    for (int draw = 0; draw < kMaxDraws; ++draw) {
        // The history is full, so a new round begins. With 10 quests in the table, the tenth entry
        // makes the next draw start from an empty list; without this every draw would be skipped
        // as a repeat.
        if (static_cast<int>(modelTaskData->ListQuest.size()) >= size) {
            modelTaskData->ListQuest.clear();
            store->SaveSSPState(modelTaskData);
        }
        const SSPQuestData& quest = lstData[static_cast<std::size_t>(engine::Random::Range(0, size))];
        if (Holds(modelTaskData->ListQuest, quest.ID)) continue;
        // Entered before the acceptance test, so a refused quest is not drawn again in this round
        // and the history still fills up. The record is then read back so that the next pass sees
        // the new entry.
        store->AddListQuest(idTask, quest.ID);
        modelTaskData = store->GetSSPTaskData(idTask);
        if (!Acceptable(quest.ID)) continue;  // stays in the history
        itemData = quest;
        return;
    }
    engine::Log::Warning("daily",
                         "SSPTaskItemController: gave up drawing for slot " + std::to_string(idTask));
    itemData.reset();
}

void SSPTaskItemController::SetUI() {
    if (!itemData || !modelTaskData) {
        Show(btnRefresh.Get(), false);
        Show(btnClaim.Get(), false);
        for (engine::Text* text : {txtTaskName.Get(), txtPoint.Get(), txtProgress.Get()})
            if (text) text->SetText("");
        if (engine::ProgressBar* bar = progressBar.Get()) bar->SetValue(0);
        return;
    }
    const SSPQuestData& quest = *itemData;
    const ModelSSPTaskData& slot = *modelTaskData;
    I18nExtension::SetTextI18n(txtTaskName.Get(), "SeasonPass/" + quest.Keyi2,
                               {{"0", std::to_string(quest.Goal)}});
    if (engine::Text* point = txtPoint.Get()) point->SetText("x" + std::to_string(quest.Point));
    engine::Text* progress = txtProgress.Get();
    if (slot.ClaimState != 0)
        I18nExtension::SetTextI18n(progress, kCompletedTerm);
    else if (progress)
        progress->SetText(std::to_string(slot.Score) + "/" + std::to_string(quest.Goal));
    // A goal of 0 or less counts as complete, which also avoids dividing by zero.
    const float value =
        quest.Goal > 0 ? static_cast<float>(slot.Score) / static_cast<float>(quest.Goal) : 1.f;
    if (engine::ProgressBar* bar = progressBar.Get()) bar->SetValue(value);
    if (progress) {
        // The second colour starts above one half: 5 of 10 still gives the first, 6 of 10 the
        // second. It tints only the outline and shadow, if the text has them.
        const engine::Color colour = UIUtils::HexToColor(value > 0.5f ? kColorProgress2 : kColorProgress1);
        if (auto* outline = progress->gameObject()->GetComponent<engine::Outline>())
            outline->SetEffectColor(colour);
        if (auto* shadow = progress->gameObject()->GetComponent<engine::Shadow>())
            shadow->SetEffectColor(colour);
    }
    const SeasonPassData* season = SeasonPassManager::data();
    const int refreshes = season ? season->NumAdsOneTask : 0;
    // The two buttons exclude each other, as one needs the score below the goal and the other at
    // or above it. A finished quest therefore cannot be swapped away before its claim. Without
    // season data the limit is 0 and no refresh is offered.
    Show(btnRefresh.Get(), slot.RefreshCount < refreshes && slot.Score < quest.Goal);
    Show(btnClaim.Get(), slot.Score >= quest.Goal && slot.ClaimState == 0);
}

void SSPTaskItemController::OnClickBtnRefresh() {
    Sound(&AudioManager::PlaySoundClickBtn);
    UIController* ui = UIController::Instance();
    if (!GameUtils::CheckHasInternet()) {
        if (ui) ui->ShowWarning(WarningController::WARNING_TYPE::NO_INTERNET);
        return;
    }
    // The slot may be gone when the ad ends, so the callback goes through a handle, and the
    // routine checks it again after its wait.
    engine::Handle<SSPTaskItemController> self(this);
    const bool shown =
        MaxController::ShowRewardedAd("SSPTaskAds", "Click_RefreshTask", [self](bool completed) {
            SSPTaskItemController* slot = self.Get();
            if (!completed || !slot) return;
            slot->StartRoutine([](engine::Handle<SSPTaskItemController> h) -> engine::Routine {
                co_await engine::EndOfFrame();
                SSPTaskItemController* live = h.Get();
                if (!live || !live->modelTaskData) co_return;
                // Counted before the redraw, because SetUI, called from RefreshTask, compares this
                // count with the limit to decide whether the button stays.
                live->modelTaskData->_RefreshCount(live->modelTaskData->RefreshCount + 1);
                live->RefreshTask();
                ByteBrewTracking::TrackAdsRewardComplete(nullptr, "SSPTaskAds");
            }(self));
        });
    if (!shown && ui) ui->ShowWarning(WarningController::WARNING_TYPE::NO_ADS_READY);
}

void SSPTaskItemController::OnClickBtnClaim() {
    SeasonPassController* popup = SeasonPassController::Instance();
    // The flag is shared by the whole popup, so a claim running on the track or in another slot
    // makes this click do nothing.
    if (!popup || popup->claimingReward || !itemData) return;
    Sound(&AudioManager::PlaySoundClickBtn);
    Show(btnClaim.Get(), false);
    popup->claimingReward = true;
    const SSPQuestData quest = *itemData;
    // The points are granted and the claim is stored before the flight starts, so closing the
    // popup during the animation loses nothing.
    GameUtils::SaveGameRewardType(REWARD_TYPE::POINT_SSP, quest.Point, "SSP", TYPE_ECONOMY::EARN,
                                  "SSPItem" + std::to_string(quest.ID), false);
    if (DataSSPTask* store = Store()) store->SetClaimState(idTask, 1);
    engine::Handle<SSPTaskItemController> self(this);
    auto landed = [self] {
        // Lowered before the slot is checked: a slot destroyed during the flight must not leave
        // the popup blocked for other claims.
        if (SeasonPassController* p = SeasonPassController::Instance()) p->claimingReward = false;
        SSPTaskItemController* slot = self.Get();
        if (!slot) return;
        DataModel* model = DataManager::GetDataModel();
        const SSPRecord season = model ? model->seasonPass.FindSSPData(SeasonPassManager::ID()) : nullptr;
        // With the gold pass a claimed slot gets a new quest at once. Otherwise it is only redrawn
        // and keeps its quest.
        if (season && season->Type == DataSeasonPass::SSPTypeGold)
            slot->RefreshTask();
        else
            slot->SetUI();
    };
    EffectController* effects = EffectController::Instance();
    engine::GameObject* from = transformReward.Get();
    engine::Button* target = popup->btnAddPoint.Get();
    // Without a start, a target or the effects there is no flight to call landed, so it is called
    // here to release the flag and update the slot.
    if (!effects || !from || !target) {
        landed();
        return;
    }
    effects->CollectRewards(REWARD_TYPE::POINT_SSP, from->transform().position(),
                            target->gameObject()->transform().position().xy(), landed, true, 1, true);
}

namespace {
// Registers the fields by name when the constant is initialised. The quest list, the record and
// the current quest are left out, as Start and the draw fill them.
const bool kRegistered = [] {
    engine::TypeRegistry::Register<SSPTaskItemController>("SSPTaskItemController")
        .Field("idTask", &SSPTaskItemController::idTask)
        .Field("btnRefresh", &SSPTaskItemController::btnRefresh)
        .Field("btnClaim", &SSPTaskItemController::btnClaim)
        .Field("txtTaskName", &SSPTaskItemController::txtTaskName)
        .Field("txtPoint", &SSPTaskItemController::txtPoint)
        .Field("txtProgress", &SSPTaskItemController::txtProgress)
        .Field("progressBar", &SSPTaskItemController::progressBar)
        .Field("transformReward", &SSPTaskItemController::transformReward);
    return true;
}();
}  // namespace

}  // namespace game
