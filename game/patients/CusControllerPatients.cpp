// The static patient-id lists: the collection, the level's new patients and the draw lists.
#include <algorithm>

#include "engine/io/Random.h"
#include "game/core/GameConfigManager.h"
#include "game/core/GameSetting.h"
#include "game/core/GameUtils.h"
#include "game/daily/PatientData.h"
#include "game/daily/TableUnlockPatient.h"
#include "game/patients/CusController.h"
#include "game/upgrade/GameData.h"

namespace game {
namespace {

bool Contains(const std::vector<int>& list, int id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}

}  // namespace

// Rebuilds the static lists from the stored collection, decides how many new patients this level
// brings, and draws that many ids that are neither unlocked nor drawn already.
void CusController::SetDataNewPatient() {
    lstTotalPatient.clear();
    for (int id = 1; id <= kPatients; ++id) lstTotalPatient.push_back(id);
    newPatientCount = 0;
    lstCurrentPatient = {};
    lstNewPatient = {};
    lstPatientEnabledEffect = {};
    lstUnlockedPatient = PatientData::GetListUnlockedPatient();
    lstPatientSOS = lstUnlockedPatient;
    // The stored count is only the fallback: the first table row for this level with a positive
    // number replaces it, or sets it to 0 in the endless minigame.
    newPatientCount = PatientData::newPatientCount();
    const int level = GameData::OnGetLevel();
    if (GameConfigManager* config = GameConfigManager::Instance())
        for (const auto& row : config->tableUnlockPatient.datas)
            if (row.Level == level && row.Num_patient_unlock > 0) {
                newPatientCount = GameUtils::IsMinigameEndless() ? 0 : row.Num_patient_unlock;
                break;
            }
    // Caps the count at the ids not yet unlocked: with two left, a row asking for five gives two.
    newPatientCount = std::min(newPatientCount, kPatients - static_cast<int>(lstUnlockedPatient.size()));
    // Level 1 returns before the random draw, so its three patients are the same each time.
    if (level == 1) {
        lstNewPatient = {17, 45, 2};
        lstCurrentPatient = lstNewPatient;
        return;
    }
    // `n` is 0, 1 or 2 and limits the draw in endless mode only: a count of 3 with n = 1 gives one
    // new patient there and three elsewhere.
    const int n = engine::Random::Range(0, 3);
    while (static_cast<int>(lstNewPatient.size()) < newPatientCount &&
           (!GameUtils::IsEndLess() || static_cast<int>(lstNewPatient.size()) < n)) {
        // Drawing among the ids left ends even when the stored collection holds odd ids.
        std::vector<int> left;
        for (int id : lstTotalPatient)
            if (!Contains(lstUnlockedPatient, id) && !Contains(lstNewPatient, id)) left.push_back(id);
        if (left.empty()) break;
        lstNewPatient.push_back(
            left[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(left.size())))]);
    }
    // Without new patients the level falls back on the whole unlocked collection.
    lstCurrentPatient = lstNewPatient.empty() ? lstUnlockedPatient : lstNewPatient;
}

}  // namespace game
