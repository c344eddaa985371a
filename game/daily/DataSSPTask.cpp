/*
 * Holds the daily-quest slots as shared records in a map parsed on first use and dropped on
 * reload. Whole-slot saves go through SaveSSPState; field changes go through Changing, which finds
 * or adds the record, and Commit, which writes it to the entry and logs it. AddQuestScore checks
 * that the pass is open, then feeds AddScore for the slots holding the reported quest.
 */
#include "game/daily/DataSSPTask.h"

#include "game/daily/SeasonPassManager.h"
#include "game/data/DataSyncUtils.h"
#include "game/data/DataUtils.h"

namespace game {

void DataSSPTask::LoadAllDatas(std::string_view intDatas, std::string_view floatDatas,
                               std::string_view stringDatas) {
    DataManagerBase::LoadAllDatas(intDatas, floatDatas, stringDatas);
    dictModelSSPTaskData.reset();
}

OrderedDict<SSPTaskRecord>& DataSSPTask::LoadSSPTaskData() {
    if (dictModelSSPTaskData) return *dictModelSSPTaskData;
    // The map has to exist before ReadSlots, which assigns into it.
    dictModelSSPTaskData.emplace();
    const std::string text = DataUtils::GetString(kRecordsKey, "");
    entry_.Read(kRecordsKey, text.empty() || ReadSlots(text), *dictModelSSPTaskData,
                [](const SSPTaskRecord& slot) { return slot ? slot->ToObject() : engine::OrderedJson(); });
    return *dictModelSSPTaskData;
}

bool DataSSPTask::ReadSlots(const std::string& text) {
    auto parsed = engine::ParseOrderedJson(text);
    if (!parsed || !parsed->is_object()) {
        DataUtils::LogException(*this, "cannot read \"ssp_task\": not a JSON object");
        return false;
    }
    // Slots gather here first, so one unreadable slot leaves the held map empty instead of partly
    // filled.
    OrderedDict<SSPTaskRecord> slots;
    for (const auto& [key, value] : parsed->items()) {
        if (value.is_null()) continue;
        SSPTaskRecord slot = ModelSSPTaskData::FromObject(value);
        if (!slot) {
            DataUtils::LogException(*this, "cannot read \"ssp_task\": slot \"" + key + "\"");
            return false;
        }
        // The key comes from the record's own ID, not the JSON key, and is built before the record
        // is moved away.
        const std::string id = std::to_string(slot->ID);
        slots.Set(id, std::move(slot));
    }
    *dictModelSSPTaskData = std::move(slots);
    return true;
}

void DataSSPTask::AddChangedData(const ModelSSPTaskData& slot) {
    DataSyncUtils::AddChangedKey(StorageSSPKey(), std::to_string(slot.ID), slot.ToObject());
}

SSPTaskRecord DataSSPTask::FindSSPTaskData(int slot) {
    const SSPTaskRecord* held = LoadSSPTaskData().Find(std::to_string(slot));
    // Null means no slot is held. Otherwise the shared pointer is copied, so the record outlives a
    // reset of the map.
    return held ? *held : nullptr;
}

SSPTaskRecord DataSSPTask::GetSSPTaskData(int slot) {
    if (SSPTaskRecord held = FindSSPTaskData(slot)) return held;
    auto fresh = std::make_shared<ModelSSPTaskData>();
    fresh->ID = slot;
    fresh->CurrentQuest = -1;
    SaveSSPState(fresh);
    return fresh;
}

void DataSSPTask::SaveSSPState(const SSPTaskRecord& slot) {
    if (!slot) return;
    LoadSSPTaskData().Set(std::to_string(slot->ID), slot);
    entry_.Write(kRecordsKey, std::to_string(slot->ID), slot->ToObject());
    AddChangedData(*slot);
}

// A slot added here is in memory only until Commit runs, unlike GetSSPTaskData, which stores its
// new slot at once.
ModelSSPTaskData& DataSSPTask::Changing(int slot) {
    if (SSPTaskRecord held = FindSSPTaskData(slot)) return *held;
    auto partial = std::make_shared<ModelSSPTaskData>();
    partial->ID = slot;
    return *LoadSSPTaskData().Set(std::to_string(slot), partial);
}

void DataSSPTask::Commit(const ModelSSPTaskData& slot) {
    entry_.Write(kRecordsKey, std::to_string(slot.ID), slot.ToObject());
    AddChangedData(slot);
}

void DataSSPTask::AddScore(int slot, int amount) {
    ModelSSPTaskData& record = Changing(slot);
    record.Score += amount;
    Commit(record);
}

void DataSSPTask::SetScore(int slot, int amount) {
    ModelSSPTaskData& record = Changing(slot);
    record.Score = amount;
    Commit(record);
}

void DataSSPTask::AddListQuest(int slot, int questId) {
    ModelSSPTaskData& record = Changing(slot);
    record.CurrentQuest = questId;
    record.Score = 0;
    record.ClaimState = 0;
    record.ListQuest.push_back(questId);
    Commit(record);
}

void DataSSPTask::SetClaimState(int slot, int state) {
    ModelSSPTaskData& record = Changing(slot);
    record.ClaimState = state;
    Commit(record);
}

void DataSSPTask::AddQuestScore(int questId, int amount) {
    if (!SeasonPassManager::CanShowButton() || !SeasonPassManager::CanShowDailyTask()) return;
    // Slots are numbered from 1. GetSSPTaskData makes a missing slot, so its result can be
    // dereferenced, and a quest held by two slots adds the amount to both.
    for (int slot = 1; slot <= 3; ++slot)
        if (GetSSPTaskData(slot)->CurrentQuest == questId) AddScore(slot, amount);
}

}  // namespace game
