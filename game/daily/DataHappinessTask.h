#pragma once
// The happiness tasks' saved state. The base maps (prefix "Happiness") hold the track's day counter
// "Day", "OpenHappiness" and the last completed day "Time"; the three slots are one JSON object
// {"<slot>": record} in the preference entry "Happiness" itself, written whole on every change and
// logged slot by slot under that category. AddTaskScore is the one entry the game's events feed.
// Owned by the data model; main thread only.
#include <optional>
#include <string>

#include "game/daily/ModelHappinessTaskData.h"
#include "game/data/DataManagerBase.h"
#include "game/data/OrderedDict.h"
#include "game/data/RecordEntry.h"

namespace game {

class DataHappinessTask : public DataManagerBase {
public:
    static constexpr const char* kPrefix = "Happiness";
    static constexpr const char* kDay = "Day";
    static constexpr const char* kOpenHappiness = "OpenHappiness";
    static constexpr const char* kTime = "Time";

    std::string StorageKeyPrefix() const override { return kPrefix; }
    std::string StorageHappinessKey() const { return kPrefix; }
    void LoadAllDatas(std::string_view intDatas = {}, std::string_view floatDatas = {},
                      std::string_view stringDatas = {}) override;

    // The slot's record; a slot never written gets a fresh one (no task, DoIt), saved and logged.
    ModelHappinessTaskData GetHappinessTaskData(int id);
    void SetTask(int id, int taskID, int goal);
    void AddScore(int id, int score);
    void SetState(int id, HappinessTaskState claimState);
    void SaveHappinessState(const ModelHappinessTaskData& record);
    void AddChangedData(const ModelHappinessTaskData& record);
    // Counts an event for a slot's task: only while the feature is open, for the task the slot holds,
    // once the player started it and until its goal is reached.
    void AddTaskScore(int id, int idTask, int score);
    // The daily wipe of the slots: the entry is deleted and the map dropped.
    void DropSlots();

private:
    OrderedDict<ModelHappinessTaskData>& Slots();
    ModelHappinessTaskData& Changing(int id);
    void Commit(const ModelHappinessTaskData& record);

    std::optional<OrderedDict<ModelHappinessTaskData>> slots_;
    RecordEntry entry_;
};

}  // namespace game
