/*
 * Decides which patient groups can be claimed and builds the sorted list the book shows. Groups
 * come from the configuration table, the ids met so far from PatientData, and the claimed flags
 * from the achievement store, one key per group. ListPatient is a snapshot: it stays as it was
 * after a claim or a new patient until SortListPatient runs again.
 */
#include "game/daily/PatientManager.h"

#include <algorithm>

#include "game/core/GameConfigManager.h"
#include "game/daily/PatientData.h"
#include "game/data/DataManager.h"

namespace game {
namespace {

bool Holds(const std::vector<int>& ids, int id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

}  // namespace

std::vector<PatientItemData> PatientManager::ListPatient;

const std::vector<PatientItemData>& PatientManager::Groups() {
    // The function returns a reference, so the empty fallback must be static to outlive the call.
    static const std::vector<PatientItemData> none;
    GameConfigManager* config = GameConfigManager::Instance();
    return config ? config->tablePatient.datas : none;
}

bool PatientManager::IsClaimed(int groupID) {
    DataModel* model = DataManager::GetDataModel();
    // The key is the prefix followed by the group id, so group 4 uses "progress_patient4". Only a
    // stored 1 counts as claimed.
    return model && model->achievement.GetInt(kProgressKey + std::to_string(groupID), 0) == 1;
}

void PatientManager::SetClaimed(int groupID) {
    if (DataModel* model = DataManager::GetDataModel())
        model->achievement.SetInt(kProgressKey + std::to_string(groupID), 1);
}

bool PatientManager::AllUnlocked(const PatientItemData& group, const std::vector<int>& unlocked) {
    return std::all_of(group.ListPatient.begin(), group.ListPatient.end(),
                       [&](int id) { return Holds(unlocked, id); });
}

bool PatientManager::CanClaimPatient() {
    const std::vector<int> unlocked = PatientData::GetListUnlockedPatient();
    for (const PatientItemData& group : Groups())
        if (!IsClaimed(group.ID) && AllUnlocked(group, unlocked)) return true;
    return false;
}

void PatientManager::SortListPatient() {
    ListPatient.clear();
    const std::vector<int> unlocked = PatientData::GetListUnlockedPatient();
    // Each group is taken by value, so percentDone is written to the copy and the configuration
    // table stays unchanged.
    for (PatientItemData group : Groups()) {
        if (IsClaimed(group.ID))
            group.percentDone = -1;
        else
            group.percentDone =
                static_cast<int>(std::count_if(group.ListPatient.begin(), group.ListPatient.end(),
                                               [&](int id) { return Holds(unlocked, id); }));
        ListPatient.push_back(std::move(group));
    }
    // Stable sorting keeps table order among equal counts: groups A, B, C, D with 2, -1, 0, 2 come
    // out as A, D, C, B.
    std::stable_sort(
        ListPatient.begin(), ListPatient.end(),
        [](const PatientItemData& a, const PatientItemData& b) { return a.percentDone > b.percentDone; });
}

}  // namespace game
