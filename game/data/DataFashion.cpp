/*
 * Keeps the owned fashion items as one list per part, parsed on first use from a single JSON
 * string in the store and cached. A change replaces a part's list, logs that list for syncing and
 * writes the full map back. AddFashion also looks for items of the same clan in other parts; three
 * parts together make a suit, and the suit count drives the clan's bonus through SetFullFashion
 * and PlusFashion. SetRank separately turns the number of gifts received into a rank.
 */
#include "game/data/DataFashion.h"

#include <algorithm>

#include "game/core/ConnectDB.h"
#include "game/core/GameSetting.h"
#include "game/data/DataSyncUtils.h"
#include "game/data/DataUtils.h"
#include "game/profile/FashionQuest.h"

namespace game {
namespace {

// This part stays out of suits: AddFashion neither starts a match from it nor counts its items as
// partners.
constexpr int kAccessory = 4;

engine::OrderedJson ListToJson(const DataFashion::FashionList& list) {
    engine::OrderedJson array = engine::OrderedJson::array();
    for (const auto& record : list) array.push_back(record.ToObject());
    return array;
}

// All or nothing: one part that is not a list, or one item that cannot be read, rejects the whole
// text and sets error, so a partly read map is not returned.
std::optional<DataFashion::Records> ParseRecords(const std::string& text, std::string& error) {
    auto parsed = engine::ParseOrderedJson(text);
    if (!parsed || !parsed->is_object()) {
        error = "not a JSON object";
        return std::nullopt;
    }
    DataFashion::Records records;
    for (const auto& [key, value] : parsed->items()) {
        if (!value.is_array()) {
            error = "part \"" + key + "\" is not a list";
            return std::nullopt;
        }
        DataFashion::FashionList list;
        for (const auto& item : value) {
            auto record = ModelFashionData::FromObject(item);
            if (!record) {
                error = "an item of part \"" + key + "\" cannot be read";
                return std::nullopt;
            }
            list.push_back(*record);
        }
        records.Set(key, std::move(list));
    }
    return records;
}

// Gives nullptr for a clan outside 1..4, on which PlusFashion stops without setting a bonus.
const std::vector<float>* ClanBonuses(int idClan) {
    switch (idClan) {
        case 1:
            return &GameSetting::lstClan1;
        case 2:
            return &GameSetting::lstClan2;
        case 3:
            return &GameSetting::lstClan3;
        case 4:
            return &GameSetting::lstClan4;
        default:
            return nullptr;
    }
}

}  // namespace

void DataFashion::LoadAllDatas(std::string_view intDatas, std::string_view floatDatas,
                               std::string_view stringDatas) {
    DataManagerBase::LoadAllDatas(intDatas, floatDatas, stringDatas);
    // The cached map was parsed from the string data just replaced; dropping it makes the next use
    // read the new data, not write the old items back over it.
    dictModelFashionData.reset();
}

DataFashion::Records& DataFashion::RecordsMap() {
    if (!dictModelFashionData) dictModelFashionData = LoadFashionData();
    return *dictModelFashionData;
}

DataFashion::Records DataFashion::LoadFashionData() {
    std::string text = GetString(kRecordsKey);
    if (text.empty()) return {};
    std::string error;
    auto records = ParseRecords(text, error);
    if (!records) {
        DataUtils::LogException(*this, "cannot read the owned items: " + error);
        return {};
    }
    return std::move(*records);
}

// Returns nullptr for a part with no list. The pointer leads into the cached map, so do not hold
// it across a change to that part or a LoadAllDatas call.
const DataFashion::FashionList* DataFashion::GetListFashionData(int id) {
    return RecordsMap().Find(std::to_string(id));
}

// An item not in the list comes back as a record with zeros after its id and type; it is not added
// to the list.
ModelFashionData DataFashion::GetFashionData(int itemId, int type) {
    if (const FashionList* list = GetListFashionData(type)) {
        for (const auto& record : *list)
            if (record.id == itemId) return record;
    }
    return ModelFashionData(itemId, type, 0, 0, 0, 0);
}

// Works on a copy of the part's list: a record with the same id is replaced in place, otherwise
// the new one is appended, so an id set this way does not appear twice. Here id is the part, not
// the item.
void DataFashion::SetModelFashion(int id, const ModelFashionData& _modeFashion) {
    const FashionList* existing = GetListFashionData(id);
    FashionList list = existing ? *existing : FashionList{};
    auto it = std::find_if(list.begin(), list.end(),
                           [&](const ModelFashionData& r) { return r.id == _modeFashion.id; });
    if (it != list.end()) {
        int keptId = it->id;
        *it = _modeFashion;
        it->id = keptId;
    } else {
        list.push_back(_modeFashion);
    }
    SetData(id, list);
}

// The list given becomes the part's entire list, so callers must pass the unchanged items too.
// SaveFashionData does the same with the log and save steps swapped.
void DataFashion::SetData(int id, const FashionList& _modelFashionData) {
    RecordsMap().Set(std::to_string(id), _modelFashionData);
    AddChangedData(id, _modelFashionData);
    SaveFashionDatas();
}

void DataFashion::SaveFashionData(int id, const FashionList& _modelFashionData) {
    RecordsMap().Set(std::to_string(id), _modelFashionData);
    SaveFashionDatas();
    AddChangedData(id, _modelFashionData);
}

void DataFashion::SaveFashionDatas() { SetString(kRecordsKey, FashionDataToJson()); }

std::string DataFashion::FashionDataToJson() {
    engine::OrderedJson object = engine::OrderedJson::object();
    for (const auto& [part, list] : RecordsMap()) object[part] = ListToJson(list);
    return JsonText::Dump(object);
}

void DataFashion::AddChangedData(int id, const FashionList& modelFashionData) {
    DataSyncUtils::AddChangedKey(kRecordsKey, std::to_string(id), ListToJson(modelFashionData));
}

// Adds an item and, when it completes a suit, marks the three pieces with the clan number in
// Group. An id missing from the table is logged and changes nothing.
void DataFashion::AddFashion(int iD, int intType) {
    const auto* table = ConnectDB::GetTableFashion(intType);
    const TableFashion* row = table ? table->Find(iD) : nullptr;
    if (!row) {
        DataUtils::LogException(
            *this, "no fashion item " + std::to_string(iD) + " of part " + std::to_string(intType));
        return;
    }
    const int idClan = row->Clan;
    // A record already in the list is kept as it is, whatever its Unlock.
    ModelFashionData current(iD, intType, 1, 1, idClan, 0);
    if (const FashionList* owned = GetListFashionData(intType)) {
        auto it =
            std::find_if(owned->begin(), owned->end(), [&](const ModelFashionData& r) { return r.id == iD; });
        if (it != owned->end()) current = *it;
    }

    if (intType != kAccessory) {
        std::optional<ModelFashionData> partner1;
        std::optional<ModelFashionData> partner2;
        // Starts at 1 for the new item and grows by one for each other part that holds a free item
        // of the clan. With a new item in part 1 and matches in parts 2 and 3 it goes 1, 2, 3, and
        // the suit is complete.
        int countItem = 1;
        for (const auto& [part, list] : RecordsMap()) {
            // The item's own part is skipped because a suit needs pieces from different parts.
            if (part == std::to_string(intType) || part == std::to_string(kAccessory)) continue;
            // Group 0 means the piece is not yet in a suit; pieces already marked are passed over
            // and cannot be used twice.
            auto it = std::find_if(list.begin(), list.end(), [&](const ModelFashionData& r) {
                return r.Clan == idClan && r.Group == 0;
            });
            if (it == list.end()) continue;
            if (!partner1) {
                partner1 = GetFashionData(it->id, it->type);
            } else if (!partner2 && it->type != partner1->type) {
                // Partners are copied out and written back after the loop, since SetModelFashion
                // replaces lists in the very map being walked.
                partner2 = *it;
            }
            ++countItem;
        }
        if (countItem > 2) {
            SetFullFashion(idClan);
            // Set before the final SetModelFashion, so the new item is stored once with its suit
            // mark already on it.
            current.Group = idClan;
            for (auto* partner : {&partner1, &partner2}) {
                if (!*partner) continue;
                (*partner)->Group = idClan;
                SetModelFashion((*partner)->type, **partner);
            }
        }
    }
    SetModelFashion(intType, current);
}

// Counts an item as collected only if it is already in the part's list with Unlock 1, so a new
// item has to be added before this call.
void DataFashion::CoutItem(int iD, int intType) {
    const FashionList* list = GetListFashionData(intType);
    if (!list) return;
    auto it = std::find_if(list->begin(), list->end(), [&](const ModelFashionData& r) { return r.id == iD; });
    if (it != list->end() && it->Unlock == 1) countItemCollect(countItemCollect() + 1);
}

// Counts one more gift and derives the rank from the total. The 7th gift gives rank 3 and moves
// the quest to position 5. From the 15th on the gift count still grows, but the rank stays where
// it was.
void DataFashion::SetRank() {
    int gifts = receivingGifts() + 1;
    receivingGifts(gifts);
    int rank = gifts >= 1 && gifts <= 3     ? 1
               : gifts >= 4 && gifts <= 6   ? 2
               : gifts >= 7 && gifts <= 9   ? 3
               : gifts >= 10 && gifts <= 12 ? 4
               : gifts >= 13 && gifts <= 14 ? 5
                                            : 0;
    if (rank == 0) return;
    CurrentRank(rank);
    bool firstOfRank = gifts == 4 || gifts == 7 || gifts == 10 || gifts == 13;
    if (firstOfRank) {
        if (FashionQuest* quest = FashionQuest::Instance()) quest->SetPos(CurrentRank() + 2);
    }
}

// Counts one more suit under the clan's own key, which must be set before SetSuit is read. Each
// fifth suit raises the bonus step: 5 suits give step 1, 10 give step 2, and 7 change nothing.
void DataFashion::SetFullFashion(int idClan) {
    Key("fashion_SetFashion" + std::to_string(idClan));
    int value = SetSuit() + 1;
    SetSuit(value);
    if (value % 5 == 0) PlusFashion(idClan, value / 5);
}

void DataFashion::PlusFashion(int idClan, int plus) {
    Key("fashion_PlusFashion" + std::to_string(idClan));
    const std::vector<float>* bonuses = ClanBonuses(idClan);
    if (!bonuses) return;
    // The step is an index into the clan's bonus list. Past its end the bonus already set is kept:
    // with four entries, step 3 is the last to take effect.
    if (plus >= 0 && static_cast<std::size_t>(plus) < bonuses->size())
        SetPlusFashion((*bonuses)[static_cast<std::size_t>(plus)]);
}

}  // namespace game
