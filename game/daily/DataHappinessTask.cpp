/*
 * Keeps the task slots in a map parsed on first use and passes each change on to the preference
 * entry and the change log. Setters edit the record in place through Changing and finish with
 * Commit; without Commit an edit would stay in memory only. Game events enter at AddTaskScore,
 * which moves a slot from Doing to Claim once its score reaches the goal.
 */
#include "game/daily/DataHappinessTask.h"

#include "game/daily/HappinessManager.h"
#include "game/data/DataManagerEvent.h"
#include "game/data/DataSyncUtils.h"
#include "game/data/DataUtils.h"
#include "game/data/RecordJson.h"

namespace game {

void DataHappinessTask::LoadAllDatas(std::string_view intDatas, std::string_view floatDatas,
                                     std::string_view stringDatas) {
    DataManagerBase::LoadAllDatas(intDatas, floatDatas, stringDatas);
    slots_.reset();
}

void DataHappinessTask::DropSlots() {
    // The key goes as well as the map, since the next Slots() call would otherwise parse the old
    // text back.
    DataUtils::DeleteKey(StorageHappinessKey());
    slots_.reset();
}

OrderedDict<ModelHappinessTaskData>& DataHappinessTask::Slots() {
    if (slots_) return *slots_;
    slots_.emplace();
    const std::string text = DataUtils::GetString(StorageHappinessKey(), "");
    std::string error;
    auto parsed = text.empty() ? std::nullopt : RecordJson::ParseMap<ModelHappinessTaskData>(text, &error);
    if (parsed)
        slots_ = std::move(*parsed);
    else if (!text.empty())
        DataUtils::LogException(*this, "cannot read \"Happiness\": " + error);
    // Empty text counts as readable: it is the state before a first save or after DropSlots, not a
    // failure.
    entry_.Read(StorageHappinessKey(), text.empty() || parsed, *slots_,
                [](const ModelHappinessTaskData& r) { return r.ToObject(); });
    return *slots_;
}

void DataHappinessTask::AddChangedData(const ModelHappinessTaskData& record) {
    DataSyncUtils::AddChangedKey(StorageHappinessKey(), std::to_string(record.ID), record.ToObject());
}

void DataHappinessTask::Commit(const ModelHappinessTaskData& record) {
    Slots();  // read before the first write
    const std::string key = StorageHappinessKey(), id = std::to_string(record.ID);
    engine::OrderedJson json = record.ToObject();
    entry_.Write(key, id, json);
    DataSyncUtils::AddChangedKey(key, id, std::move(json));
}

void DataHappinessTask::SaveHappinessState(const ModelHappinessTaskData& record) {
    Commit(Slots().Set(std::to_string(record.ID), record));
}

ModelHappinessTaskData DataHappinessTask::GetHappinessTaskData(int id) {
    if (const ModelHappinessTaskData* held = Slots().Find(std::to_string(id))) return *held;
    ModelHappinessTaskData fresh;
    fresh.ID = id;
    SaveHappinessState(fresh);
    return fresh;
}

// The reference points into the map, so it must not be kept across DropSlots or LoadAllDatas. A
// slot added here is not saved until Commit.
ModelHappinessTaskData& DataHappinessTask::Changing(int id) {
    if (ModelHappinessTaskData* held = Slots().Find(std::to_string(id))) return *held;
    ModelHappinessTaskData fresh;
    fresh.ID = id;
    return Slots().Set(std::to_string(id), fresh);
}

void DataHappinessTask::SetTask(int id, int taskID, int goal) {
    ModelHappinessTaskData& record = Changing(id);
    record.CurrentTask = taskID;
    record.Score = 0;
    record.Goal = goal;
    // AddTaskScore counts only in Doing, so events for a new task are ignored until SetState moves
    // it on.
    record.State = HappinessTaskState::DoIt;
    Commit(record);
}

void DataHappinessTask::AddScore(int id, int score) {
    ModelHappinessTaskData& record = Changing(id);
    record.Score += score;
    Commit(record);
}

void DataHappinessTask::SetState(int id, HappinessTaskState claimState) {
    ModelHappinessTaskData& record = Changing(id);
    record.State = claimState;
    Commit(record);
}

void DataHappinessTask::AddTaskScore(int id, int idTask, int score) {
    if (!HappinessManager::CanShowButton() || !HappinessManager::IsUnlocked()) return;
    const ModelHappinessTaskData record = GetHappinessTaskData(id);
    if (record.CurrentTask != idTask || record.Score >= record.Goal ||
        record.State != HappinessTaskState::Doing)
        return;
    AddScore(id, score);
    // The copy above predates the added score, so the slot is read again. With goal 5 and score 4,
    // adding 3 stores 7 and moves the slot to Claim, after which further events are turned away.
    if (GetHappinessTaskData(id).Score >= record.Goal) {
        SetState(id, HappinessTaskState::Claim);
        DataManagerEvent::RaiseOnHappinessTaskComplete();
    }
}

}  // namespace game
