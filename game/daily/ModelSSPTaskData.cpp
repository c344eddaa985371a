/*
 * Turns one quest slot into a JSON object with short keys and back, and writes the slot to the
 * task store when a setter is used. Each setter assigns its field and then calls Save, so changing
 * three fields through setters saves three times. ToObject and FromObject must keep the same keys.
 */
#include "game/daily/ModelSSPTaskData.h"

#include "game/data/DataManager.h"
#include "game/data/RecordJson.h"

namespace game {

void ModelSSPTaskData::Save() {
    DataModel* model = DataManager::GetDataModel();
    if (!model) return;
    // If the store's slot for ID is this very object, its own shared pointer is saved, so other
    // holders keep seeing the same slot. Otherwise, as for a local copy, a new shared copy is
    // saved.
    if (SSPTaskRecord held = model->sspTask.FindSSPTaskData(ID); held && held.get() == this)
        model->sspTask.SaveSSPState(held);
    else
        model->sspTask.SaveSSPState(std::make_shared<ModelSSPTaskData>(*this));
}

void ModelSSPTaskData::_ID(int v) { ID = v, Save(); }
void ModelSSPTaskData::_CurrentQuest(int v) { CurrentQuest = v, Save(); }
void ModelSSPTaskData::_Score(int v) { Score = v, Save(); }
void ModelSSPTaskData::_ListQuest(std::vector<int> v) { ListQuest = std::move(v), Save(); }
void ModelSSPTaskData::_RefreshCount(int v) { RefreshCount = v, Save(); }
void ModelSSPTaskData::_ClaimState(int v) { ClaimState = v, Save(); }

engine::OrderedJson ModelSSPTaskData::ToObject() const {
    engine::OrderedJson object = engine::OrderedJson::object();
    object["id"] = ID;
    object["cq"] = CurrentQuest;
    object["sc"] = Score;
    object["lq"] = ListQuest;
    object["rc"] = RefreshCount;
    object["cs"] = ClaimState;
    return object;
}

std::shared_ptr<ModelSSPTaskData> ModelSSPTaskData::FromObject(const engine::OrderedJson& object) {
    static constexpr std::array<const char*, 5> kNumbers = {"id", "cq", "sc", "rc", "cs"};
    // The indexes below follow the order of kNumbers, so a key inserted there shifts the ones
    // after it.
    auto numbers = RecordJson::Members(object, kNumbers);
    if (!numbers) return nullptr;
    auto slot = std::make_shared<ModelSSPTaskData>();
    slot->ID = (*numbers)[0];
    slot->CurrentQuest = (*numbers)[1];
    slot->Score = (*numbers)[2];
    slot->RefreshCount = (*numbers)[3];
    slot->ClaimState = (*numbers)[4];
    // A missing or null list leaves ListQuest empty, but a non-array or one unreadable element
    // rejects the whole slot.
    if (auto it = object.find("lq"); it != object.end() && !it->is_null()) {
        if (!it->is_array()) return nullptr;
        for (const auto& element : *it) {
            auto v = RecordJson::Whole(element);
            if (!v) return nullptr;
            slot->ListQuest.push_back(*v);
        }
    }
    return slot;
}

}  // namespace game
