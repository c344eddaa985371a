// The wardrobe tables: the four slots' items, the collection steps, outfit sets, set bonuses and skin
// names, and the outfit offered at random for watching ads.
#include <algorithm>
#include <array>

#include "engine/io/Random.h"
#include "game/core/ConnectDB.h"
#include "game/core/GameConfigManager.h"
#include "game/core/GameSetting.h"
#include "game/data/DataManager.h"
#include "game/popups/UIController.h"
#include "game/profile/McFashions.h"

namespace game {
namespace {

using FashionTable = TableMap<int, TableFashion>;
using FashionList = DataFashion::FashionList;

// A null list and a missing id both give null. The result points into the list itself, so it holds
// only while that list is unchanged.
const ModelFashionData* FindOwned(const FashionList* owned, int id) {
    if (!owned) return nullptr;
    auto it =
        std::find_if(owned->begin(), owned->end(), [id](const ModelFashionData& m) { return m.id == id; });
    return it == owned->end() ? nullptr : &*it;
}

// Row k of every slot table; a set the tables do not hold whole is a fault of the wardrobe data.
std::array<const TableFashion*, 4> SetParts(int k) {
    std::array<const TableFashion*, 4> parts{};
    for (int part = 1; part <= 4; ++part) {
        const FashionTable* table = ConnectDB::GetTableFashion(part);
        const TableFashion* row = table ? table->Find(k) : nullptr;
        if (!row)
            throw TableLoadError("FashionHair",
                                 "the slot tables do not all hold outfit " + std::to_string(k));
        // Parts run from 1 to 4 but the array from 0, so hair (part 1) lands in slot 0 and
        // accessories (part 4) in slot 3.
        parts[static_cast<std::size_t>(part - 1)] = row;
    }
    return parts;
}

// The current outfit is complete when all four of its parts are owned and unlocked.
bool CurrentSetComplete(int current, const std::array<const FashionList*, 4>& owned, bool& stop) {
    // Two outcomes are reported: stop tells the caller to leave the offer as it is, while the
    // result says whether the set is complete. If current is not among the body rows, both stay
    // false.
    bool complete = false;
    const int rows = ConnectDB::dictFashionBody ? ConnectDB::dictFashionBody->Count() : 0;
    for (int k = 0; k < rows; ++k) {
        // Called for every row, not just the current one, so a gap in any slot table throws here
        // even when the current outfit is whole.
        auto parts = SetParts(k);
        if (std::any_of(owned.begin(), owned.end(), [](const FashionList* l) { return l == nullptr; })) {
            stop = true;
            return false;
        }
        if (k != current) continue;
        bool all = true;
        for (std::size_t p = 0; p < 4; ++p) {
            const ModelFashionData* item = FindOwned(owned[p], parts[p]->ID);
            all = all && item && item->Unlock != 0;
        }
        if (!all) {
            stop = true;
            return false;
        }
        complete = true;
    }
    return complete;
}

// A candidate is offered only when the player owns none of its parts.
bool NoPartOwned(int k, const std::array<const FashionList*, 4>& owned) {
    auto parts = SetParts(k);
    for (std::size_t p = 0; p < 4; ++p) {
        const ModelFashionData* item = FindOwned(owned[p], parts[p]->ID);
        // A listed part counts as owned only when Unlock is 1; a null list holds nothing, so it
        // rules no candidate out.
        if (item && item->Unlock == 1) return false;
    }
    return true;
}

}  // namespace

void ConnectDB::LoadDataFashion() {
    // All five texts first, then the parses, so a bad file fails before any map is replaced.
    const char* names[] = {"FashionHair", "FashionBody", "FashionShoer", "FashionAccessory", "FashionReward"};
    std::vector<TableReader::Doc> docs;
    for (const char* name : names) docs.push_back(TableReader::Parse(name, LoadFileJson(name)));
    // The docs keep the order of names, so these indexes must change together with that array.
    auto hair = TableReader::RowsOf<TableFashion>(names[0], docs[0]);
    auto body = TableReader::RowsOf<TableFashion>(names[1], docs[1]);
    auto shoes = TableReader::RowsOf<TableFashion>(names[2], docs[2]);
    auto accessory = TableReader::RowsOf<TableFashion>(names[3], docs[3]);
    auto reward = TableReader::RowsOf<TableRewardFashion>(names[4], docs[4]);
    dictFashionHair = std::move(hair);
    dictFashionBody = std::move(body);
    dictFashionShoer = std::move(shoes);
    dictFashionAccessory = std::move(accessory);
    DataRewardFashion = std::move(reward);
}

const TableMap<int, TableFashion>* ConnectDB::GetTableFashion(int partType) {
    const std::optional<FashionTable>* table = nullptr;
    switch (partType) {
        case 1:
            table = &dictFashionHair;
            break;
        case 2:
            table = &dictFashionBody;
            break;
        case 3:
            table = &dictFashionShoer;
            break;
        case 4:
            table = &dictFashionAccessory;
            break;
        default:
            return nullptr;
    }
    // Tests the optional first, then gives the address of the table inside it. The pointer refers
    // to shared storage, so do not keep it across ResetTables or another LoadDataFashion.
    return *table ? &**table : nullptr;
}

// Chooses the outfit id to offer and stores it in the player's fashion data. An offer still in
// progress is kept; otherwise candidates are drawn at random until one has no owned part, and 0 is
// stored when none qualifies.
void ConnectDB::RandomIDFashion() {
    GameConfigManager* config = GameConfigManager::Instance();
    DataManager* data = DataManager::GetInstance();
    if (!config || !data || config->tableGameConfig.OpenChangeFahion == 0) return;
    DataFashion& fashion = data->m_DataFashion();
    std::array<const FashionList*, 4> owned{};
    for (int part = 1; part <= 4; ++part)
        owned[static_cast<std::size_t>(part - 1)] = fashion.GetListFashionData(part);

    const int current = fashion.IdFashionRadom();
    bool complete = false;
    // An id of 0 means no current offer, so the completeness check is skipped and a draw follows
    // at once.
    if (current != 0) {
        bool stop = false;
        complete = CurrentSetComplete(current, owned, stop);
        if (stop) return;
        // An incomplete set has already returned through stop, so complete is false here only for
        // an id outside the body rows. Such an id is kept while the ad count is not zero.
        if (fashion.CountAdsFS() != 0 && !complete) return;
    }
    // Keys 0, 1 and 3 to 6 are never offered; key 2 always is, so a wardrobe without it is a data fault.
    std::vector<int> candidates{2};
    const int hairRows = dictFashionHair ? dictFashionHair->Count() : 0;
    // The row count serves as the upper key limit, so hair keys are expected to run from 0 without
    // gaps. With 10 rows the candidates are 2, 7, 8 and 9.
    for (int k = 7; k < hairRows; ++k) candidates.push_back(k);
    int accepted = 0;
    while (!candidates.empty()) {
        const int pick = engine::Random::Range(0, static_cast<int>(candidates.size()));
        const int k = candidates[static_cast<std::size_t>(pick)];
        // Each drawn candidate is removed whether it fits or not, so none is tried twice and the
        // loop ends after at most as many draws as there were candidates.
        candidates.erase(candidates.begin() + pick);
        if (NoPartOwned(k, owned)) {
            accepted = k;
            break;
        }
    }
    fashion.IdFashionRadom(accepted);
}

void ConnectDB::LoadInfoClan() {
    _LoadClan = TableReader::Rows<TableClan>("Fashion");
    // Only the row with key 1 feeds the four clan lists; without it they keep their earlier
    // values, although the table itself has been replaced.
    if (const TableClan* row = _LoadClan->Find(1)) {
        GameSetting::lstClan1 = row->Reward1;
        GameSetting::lstClan2 = row->Reward2;
        GameSetting::lstClan3 = row->Reward3;
        GameSetting::lstClan4 = row->Reward4;
    }
}

void ConnectDB::LoadSetFashionIAP() { loadSetFashion = TableReader::Rows<TableFashionsIAP>("FashionsIAP"); }

void ConnectDB::LoadFashionName() {
    auto rows = TableReader::Rows<TableFashionsName>("FashionName");
    const std::size_t count = rows.size();
    std::vector<std::string> accessory(count), bangs(count), body(count), hair(count), head(count),
        leg(count);
    // Row keys double as list positions, so each must lie below the row count: with 3 rows, keys 0
    // to 2 pass and 5 throws. An empty table skips the loop and gives six empty lists.
    for (const auto& [key, row] : rows) {
        if (key < 0 || static_cast<std::size_t>(key) >= count)
            throw TableLoadError("FashionName", "row key " + std::to_string(key) + " is outside 0.." +
                                                    std::to_string(count == 0 ? 0 : count - 1));
        const auto k = static_cast<std::size_t>(key);
        accessory[k] = row.Accessory;
        bangs[k] = row.Bangs;
        body[k] = row.Body;
        hair[k] = row.Hair;
        head[k] = row.Head;
        leg[k] = row.Leg;
    }
    // Nothing shared is touched until every key has passed, so a bad key leaves the old table and
    // all six name lists in place.
    _LoadName = std::move(rows);
    GameSetting::Accessory = std::move(accessory);
    GameSetting::Bangs = std::move(bangs);
    GameSetting::Body = std::move(body);
    GameSetting::Hair = std::move(hair);
    GameSetting::Head = std::move(head);
    GameSetting::Leg = std::move(leg);
    // The menu character wears parts named by this table: dress it again with the new names.
    if (UIController* opener = UIController::Instance()) {
        if (McFashions* model = opener->_McFashions.Get()) {
            model->LoadIndexSkin(false, 0, 0);
            model->gameObject()->SetActive(true);
        }
    }
}

}  // namespace game
