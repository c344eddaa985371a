#pragma once
// One daily-quest slot of the season pass: the quest in play (-1 before the first draw), its progress,
// the quests drawn since the list last wrapped, the ad refreshes used and whether the reward was taken.
// Held by DataSSPTask and shared with the slot views; the underscore setters save the slot through the
// data model's task store. Main thread only.
#include <memory>
#include <vector>

#include "engine/io/Json.h"

namespace game {

struct ModelSSPTaskData {
    int ID = 0;
    int CurrentQuest = 0;
    int Score = 0;
    std::vector<int> ListQuest;
    int RefreshCount = 0;
    int ClaimState = 0;

    int _ID() const { return ID; }
    int _CurrentQuest() const { return CurrentQuest; }
    int _Score() const { return Score; }
    const std::vector<int>& _ListQuest() const { return ListQuest; }
    int _RefreshCount() const { return RefreshCount; }
    int _ClaimState() const { return ClaimState; }
    void _ID(int v);
    void _CurrentQuest(int v);
    void _Score(int v);
    void _ListQuest(std::vector<int> v);
    void _RefreshCount(int v);
    void _ClaimState(int v);

    engine::OrderedJson ToObject() const;
    // Null for a value that is not a slot of this shape.
    static std::shared_ptr<ModelSSPTaskData> FromObject(const engine::OrderedJson& object);
    bool operator==(const ModelSSPTaskData&) const = default;

private:
    void Save();
};

using SSPTaskRecord = std::shared_ptr<ModelSSPTaskData>;

}  // namespace game
