/*
 * Decides when an achievement level can be claimed, pays it out, orders the list and queues the
 * toasts. The rules combine the config table's rows with the player's stored records, and do
 * nothing or answer false when either is absent. One test, Claimable, stands behind the toast, the
 * claim check and the claim itself, so the three agree. SortListAchievement fills ListAchievement
 * and CheckShowNoti fills listIDRecomment, which the list rows and the toast read directly.
 */
#include "game/daily/AchievementManager.h"

#include <algorithm>

#include "game/core/GameConfigManager.h"
#include "game/core/GameUtils.h"
#include "game/core/I18nExtension.h"
#include "game/data/DataManager.h"
#include "game/services/ByteBrewTracking.h"

namespace game {
namespace {

DataAchievement* Store() {
    DataModel* model = DataManager::GetDataModel();
    return model ? &model->achievement : nullptr;
}

const std::vector<AchievementItemData>* Rows() {
    const GameConfigManager* config = GameConfigManager::Instance();
    return config ? &config->tableAchievement.datas : nullptr;
}

// The level is checked before it indexes ListLevel, so a negative or finished level is simply not
// claimable. With MaxLevel 5 but three thresholds, level 3 is already past the end.
bool Claimable(const AchievementItemData& row, const ModelAchievementData& record) {
    return record.Level >= 0 && record.Level < AchievementManager::LevelCount(row) &&
           record.Score >= row.ListLevel[record.Level];
}

}  // namespace

const AchievementItemData* AchievementManager::FindRow(int id) {
    const auto* rows = Rows();
    if (!rows) return nullptr;
    for (const AchievementItemData& row : *rows)
        if (row.ID == id) return &row;
    return nullptr;
}

int AchievementManager::LevelCount(const AchievementItemData& row) {
    return std::min(row.MaxLevel, static_cast<int>(row.ListLevel.size()));
}

// At level 2 the mark handed to the store is 3, and a record whose RecommentState is 3 is turned
// away until its Level reaches 3.
void AchievementManager::CheckShowNoti(const ModelAchievementData& record) {
    const AchievementItemData* row = FindRow(record.ID);
    if (!row || !Claimable(*row, record)) return;
    if (record.Level < record.RecommentState) return;  // this level was announced already
    SetRecommendAchievement(record);
    listIDRecomment.push_back(record.ID);
}

void AchievementManager::SetRecommendAchievement(const ModelAchievementData& record) {
    if (DataAchievement* store = Store()) store->SetRecomment(record.ID, record.Level + 1);
}

bool AchievementManager::CanClaimAchievement() {
    DataAchievement* store = Store();
    const auto* rows = Rows();
    if (!store || !rows) return false;
    for (const AchievementItemData& row : *rows)
        if (Claimable(row, store->GetAchievementData(row.ID))) return true;
    return false;
}

// Clears first, so without a store or table the list stays empty and the rows fall back to the
// config table's order.
void AchievementManager::SortListAchievement() {
    ListAchievement.clear();
    DataAchievement* store = Store();
    const auto* rows = Rows();
    if (!store || !rows) return;
    // Taken by value: percentDone is written to the copy, not to the shared config table.
    for (AchievementItemData row : *rows) {
        const ModelAchievementData record = store->GetAchievementData(row.ID);
        const bool open =
            record.Level >= 0 && record.Level < LevelCount(row) && row.ListLevel[record.Level] != 0;
        // The ratio is not capped: 30 of 10 gives 3.0 and comes before 15 of 10 at 1.5. A zero
        // threshold counts as 1.0, and a finished row gets -1.0.
        row.percentDone =
            open ? static_cast<float>(record.Score) / static_cast<float>(row.ListLevel[record.Level])
                 : (record.Level < LevelCount(row) ? 1.0f : -1.0f);
        ListAchievement.push_back(std::move(row));
    }
    // Stable, so rows with equal ratios keep their table order.
    std::stable_sort(ListAchievement.begin(), ListAchievement.end(),
                     [](const AchievementItemData& a, const AchievementItemData& b) {
                         return a.percentDone > b.percentDone;
                     });
}

void AchievementManager::ClaimAchievementEvent(int id) {
    if (DataAchievement* store = Store()) store->AddLevel(id);
}

bool AchievementManager::CanShowButton() {
    const GameConfigManager* config = GameConfigManager::Instance();
    return config && GameUtils::CheckUnlockFeature(config->tableLevelUnlockFeature.Level_unlock_achivement);
}

void AchievementManager::Claim(int id) {
    DataAchievement* store = Store();
    const AchievementItemData* row = FindRow(id);
    if (!store || !row) return;
    const ModelAchievementData record = store->GetAchievementData(id);
    if (!Claimable(*row, record)) return;
    // The level as it was before ClaimAchievementEvent raises it, used for both the gems and the
    // reported name. With k = 1 and gems 5, 10, 20 the grant is 10; a level without a gem entry
    // grants 0 and still steps up.
    const int k = record.Level;
    const int gems = k < static_cast<int>(row->ListGemReward.size()) ? row->ListGemReward[k] : 0;
    GameUtils::SaveGameRewardType(REWARD_TYPE::GEM, gems, "Reward_Achievement", TYPE_ECONOMY::EARN,
                                  "Reward_Achievement", false);
    ClaimAchievementEvent(id);
    if (DataModel* model = DataManager::GetDataModel()) model->happiness.AddTaskScore(3, 5, 1);
    const std::string name = I18nExtension::GetTextI18n("Achievement/Content" + std::to_string(id),
                                                        {{"0", std::to_string(row->ListLevel[k])}});
    ByteBrewTracking::CustomEventTracking("achievement", {{"achievement_id", std::to_string(id)},
                                                          {"achievement_name", name},
                                                          {"value", std::to_string(gems)},
                                                          {"item_id", "Gem"}});
}

}  // namespace game
