#pragma once
// The achievement counters: one ModelAchievementData per achievement id, kept as one JSON object
// {"<id>": record} in the preference entry "achievement", written record by record on every change and
// logged record by record under that category. The counting operations below are what the game's events call;
// each count runs the toast's announcement test. The base maps hold the patient collection's keys. Owned by
// the data model; main thread only.
#include <optional>
#include <string>

#include "game/daily/ModelAchievementData.h"
#include "game/data/DataManagerBase.h"
#include "game/data/RecordEntry.h"

namespace game {

class DataAchievement : public DataManagerBase {
public:
    static constexpr const char* kRecordsKey = "achievement";
    static constexpr int kPlayTimeAchievement = 20;
    static constexpr int kNurseNoStopAchievement = 10;

    std::string StorageKeyPrefix() const override { return kRecordsKey; }
    std::string StorageAchievementKey() const { return kRecordsKey; }
    std::string GetAchievementStorageKey() const { return kRecordsKey; }
    void LoadAllDatas(std::string_view intDatas = {}, std::string_view floatDatas = {},
                      std::string_view stringDatas = {}) override;

    // The stored record, or zeros for the id (not stored).
    ModelAchievementData GetAchievementData(int id);
    void AddScore(int id, int score);
    void SetScore(int id, int score);
    void SetRecomment(int id, int value);
    void AddLevel(int id);
    void SetLevel(int id, int level);
    void SetData(const ModelAchievementData& record);
    void SaveAchievementState(const ModelAchievementData& record);
    // "" when it cannot be written.
    std::string AchievementDataToJson();
    void AddChangedData(const ModelAchievementData& record);

    void TakeCareOfPatients(int n) { AddScore(1, n); }
    void CollectKey(int n) { AddScore(2, n); }
    void TheNurseWalk(int n) { AddScore(3, n); }
    void HealPatients(int n) { AddScore(4, n); }
    void CompleteDiagnosticOrders(int n) { AddScore(5, n); }
    void EarnCoins(int n) { AddScore(6, n); }
    void SpendCoinOnUpgrade(int n) { AddScore(7, n); }
    void PreventWeatherEffects(int n) { AddScore(8, n); }
    void LeaveAPatientAtDiagnostic(int n) { AddScore(9, n); }
    // Keeps the best run: a value not above the stored one changes nothing.
    void DoNotLetTheNusreStop(int n);
    void UnlockDevices(int n) { AddScore(11, n); }
    void UseFreezeOnTheLastPatient(int n) { AddScore(12, n); }
    // The current hospital's own achievement; nothing outside hospitals 1 to 7.
    void CompleteLevelsInWorld(int n);
    void CompleteLevelWithoutLosingPatient(int n) { AddScore(16, n); }
    void TreatmentStartsInGreenPatientMeter(int n) { AddScore(17, n); }
    void CompleteOrders(int n) { AddScore(18, n); }
    void CompleteLevels(int n) { AddScore(19, n); }
    void PlayForXHour(int n) { AddScore(kPlayTimeAchievement, n); }
    void FreezePatientAndWinLevel(int n) { AddScore(21, n); }
    void UsingBoostFastTravel(int n) { AddScore(22, n); }
    void CompleteAnOrderWithinASecond(int n) { AddScore(23, n); }
    void FinishArchiveCenter(int n) { AddScore(24, n); }
    void StartAmbulanceTreatment(int n) { AddScore(25, n); }
    void CollectKeysInEndlessMode(int n) { AddScore(26, n); }

private:
    OrderedDict<ModelAchievementData>& Records();
    // Stores the record, writes it to the entry and logs it, from one JSON of it.
    void Put(const ModelAchievementData& record);

    std::optional<OrderedDict<ModelAchievementData>> records_;
    RecordEntry entry_;
};

}  // namespace game
