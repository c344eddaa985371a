/*
 * Saves and loads a season-pass record. Each setter changes one field and calls Save, which passes
 * the whole record to the store; loading builds a new shared record and gives it up as soon as one
 * part has the wrong form.
 */
#include "game/daily/ModelSSPData.h"

#include "game/data/DataManager.h"
#include "game/data/RecordJson.h"

namespace game {
namespace {

// A missing or null list counts as empty and succeeds; another type or a refused element fails.
// Elements are appended, so out should start empty, and after a failure it may hold the ones read
// so far: if the third is refused, the first two remain. FromObject then discards the record.
bool ReadList(const engine::OrderedJson& object, const char* name, std::vector<int>& out) {
    auto it = object.find(name);
    if (it == object.end() || it->is_null()) return true;
    if (!it->is_array()) return false;
    for (const auto& element : *it) {
        auto v = RecordJson::Whole(element);
        if (!v) return false;
        out.push_back(*v);
    }
    return true;
}

}  // namespace

// Looks up the record held under this ID and compares addresses. If it is this very object, the
// same shared pointer goes back to the store. Otherwise, as for a record on the stack, the store
// is given a new shared copy, and later direct changes to this object do not reach that copy.
void ModelSSPData::Save() {
    DataModel* model = DataManager::GetDataModel();
    if (!model) return;
    // The store keeps the shared record; a copy made here would split the holders apart.
    if (SSPRecord held = model->seasonPass.FindSSPData(ID); held && held.get() == this)
        model->seasonPass.SaveSSPState(held);
    else
        model->seasonPass.SaveSSPState(std::make_shared<ModelSSPData>(*this));
}

// The field is assigned before Save runs, so here the lookup already uses the new ID.
void ModelSSPData::_ID(int v) { ID = v, Save(); }
void ModelSSPData::_Level(int v) { Level = v, Save(); }
void ModelSSPData::_Score(int v) { Score = v, Save(); }
void ModelSSPData::_ClaimStateFree(std::vector<int> v) { ClaimStateFree = std::move(v), Save(); }
void ModelSSPData::_ClaimStateFreeAds(std::vector<int> v) { ClaimStateFreeAds = std::move(v), Save(); }
void ModelSSPData::_ClaimStateGold(std::vector<int> v) { ClaimStateGold = std::move(v), Save(); }
void ModelSSPData::_Type(std::string v) { Type = std::move(v), Save(); }
void ModelSSPData::_ShowIntro(int v) { ShowIntro = v, Save(); }

engine::OrderedJson ModelSSPData::ToObject() const {
    engine::OrderedJson object = engine::OrderedJson::object();
    object["id"] = ID;
    object["lv"] = Level;
    object["sc"] = Score;
    object["cs_f"] = ClaimStateFree;
    object["cs_fa"] = ClaimStateFreeAds;
    object["cs_g"] = ClaimStateGold;
    // An unset Type is written as null, which keeps it distinct from an empty string when it is
    // read back.
    object["tp"] = Type ? engine::OrderedJson(*Type) : engine::OrderedJson(nullptr);
    object["si"] = ShowIntro;
    return object;
}

// Returns null on failure. The four numbers are read first, and their indexes below follow the
// order of kNumbers.
std::shared_ptr<ModelSSPData> ModelSSPData::FromObject(const engine::OrderedJson& object) {
    static constexpr std::array<const char*, 4> kNumbers = {"id", "lv", "sc", "si"};
    auto numbers = RecordJson::Members(object, kNumbers);
    if (!numbers) return nullptr;
    auto record = std::make_shared<ModelSSPData>();
    record->ID = (*numbers)[0];
    record->Level = (*numbers)[1];
    record->Score = (*numbers)[2];
    record->ShowIntro = (*numbers)[3];
    if (!ReadList(object, "cs_f", record->ClaimStateFree) ||
        !ReadList(object, "cs_fa", record->ClaimStateFreeAds) ||
        !ReadList(object, "cs_g", record->ClaimStateGold))
        return nullptr;
    // Type is optional: missing or null leaves it unset, but a value that is not a string rejects
    // the whole record.
    if (auto it = object.find("tp"); it != object.end() && !it->is_null()) {
        if (!it->is_string()) return nullptr;
        record->Type = it->get<std::string>();
    }
    return record;
}

}  // namespace game
