/*
 * Reads a hospital's upgrade table, refuses one whose lists are too short for its ranks, and
 * copies base values into GameSetting. ReadTable parses and checks, with ShortField applying the
 * length rules of each kind of row, and LoadLocalCfg builds on it to refill the global lists. A
 * failed check throws before those lists are touched.
 */
#include "game/upgrade/UpgradeData.h"

#include "game/core/GameConfigManager.h"
#include "game/core/GameSetting.h"
#include "game/core/KeptTable.h"

namespace game {
namespace {

// First entry of a list, 0 when the list is empty (a row without base values).
int FirstOf(const std::vector<int>& values) { return values.empty() ? 0 : values.front(); }

// Turns a count into a size; without this a negative number would become a huge unsigned one and
// fail every comparison.
std::size_t Need(int n) { return n > 0 ? static_cast<std::size_t>(n) : 0; }

// The first field of `row` too short for what its ranks read, or nullptr.
const char* ShortField(const char* list, const UpgradeItemData& row) {
    const std::string kind = list;
    const std::size_t ranks = Need(row.MaxRank);
    const std::size_t a = row.Property1.size(), b = row.Property2.size();
    const bool listPriced = kind == "Patience" || kind == "AutoDevice";
    // List-priced rows need one price for each rank below the last, so MaxRank 5 needs four. Other
    // rows need just one price, and none when there is no rank to buy.
    if (listPriced ? row.Price.size() < Need(row.MaxRank - 1) : (row.MaxRank > 1 && row.Price.empty()))
        return "Price";
    if (kind == "Nurse") {
        if (row.ID == 1 ? a < ranks : a == 0) return "Property1";
    } else if (kind == "Doctor") {
        if (a == 0) return "Property1";
        if (b == 0) return "Property2";
    } else if (kind == "Device") {
        if (a == 0) return "Property1";
        if (b == 0) return "Property2";
        // The list with several entries carries the ranks and must cover them all. When both have
        // several, Property1 serves the first ranks and Property2 the rest: with three slots and
        // MaxRank 5, Property2 needs 5 - 3 + 1 = 3 entries, its first being the base value.
        if (a < 2 && b > 1) {
            if (b < ranks) return "Property2";
        } else if (a >= 2 && b <= 1) {
            if (a < ranks) return "Property1";
        } else if (ranks > a && b < ranks - a + 1) {
            return "Property2";  // the ranks past the slot list cut the time with Property2[r - a]
        }
    } else if (kind == "Revenue") {
        if (a < ranks) return "Property1";
        if (b == 0) return "Property2";
    } else if (kind == "Patience") {
        // The chairs read the first list; other rows the second, or the first when they are set to.
        if (row.ID == 1 ? a < ranks : (a < ranks && b < ranks))
            return row.ID == 1 ? "Property1" : "Property2";
    }
    return nullptr;
}

}  // namespace

// Stops at the first short field and reports the row by its place counted from 1, along with its
// ID.
std::string UpgradeData::Check() const {
    const std::pair<const char*, const std::vector<UpgradeItemData>*> lists[] = {
        {"Nurse", &Nurse},   {"Doctor", &Doctor},   {"AutoDevice", &AutoDevice},
        {"Device", &Device}, {"Revenue", &Revenue}, {"Patience", &Patience}};
    for (const auto& [name, rows] : lists)
        for (std::size_t i = 0; i < rows->size(); ++i)
            if (const char* field = ShortField(name, (*rows)[i]))
                return std::string(name) + " row " + std::to_string(i + 1) + " (ID " +
                       std::to_string((*rows)[i].ID) + "): " + field + " is shorter than MaxRank " +
                       std::to_string((*rows)[i].MaxRank) + " needs";
    return {};
}

UpgradeData UpgradeData::ReadTable(int hospitalID) {
    static KeptTable<UpgradeData> kept;
    return kept.Get(TABLE_NAME + std::to_string(hospitalID),
                    [](std::string_view name, const TableReader::Doc& doc) {
                        auto table = TableReader::RecordOf<UpgradeData>(name, doc);
                        // The check sits inside the reader, so a table with a short row throws
                        // here instead of being handed to a caller.
                        if (std::string problem = table.Check(); !problem.empty())
                            throw TableLoadError(std::string(name), problem);
                        return table;
                    });
}

// The table is read before anything is cleared, so a throw leaves GameSetting's lists as they
// were.
UpgradeData UpgradeData::LoadLocalCfg(int hospitalID) {
    UpgradeData table = ReadTable(hospitalID);
    if (GameConfigManager* manager = GameConfigManager::Instance())
        GameSetting::SpeedHealing_Default = static_cast<float>(manager->tableGameConfig.SpeedHealing_Default);
    // These lists are parallel: one index means the same device in all three. They are cleared
    // together because the loop appends, and leftovers from an earlier load would shift the rows.
    GameSetting::DeviceID.clear();
    GameSetting::DeviceSlot.clear();
    GameSetting::DeviceSpeed.clear();
    for (const auto& row : table.Device) {
        GameSetting::DeviceID.push_back(row.ID);
        GameSetting::DeviceSlot.push_back(FirstOf(row.Property1));
        GameSetting::DeviceSpeed.push_back(static_cast<float>(FirstOf(row.Property2)));
    }
    GameSetting::RevenueID.clear();
    GameSetting::RevenueCoin.clear();
    for (const auto& row : table.Revenue) {
        GameSetting::RevenueID.push_back(row.ID);
        GameSetting::RevenueCoin.push_back(FirstOf(row.Property2));
    }
    GameSetting::PatienceID.clear();
    GameSetting::PatienceUnlockLevel.clear();
    for (const auto& row : table.Patience) {
        GameSetting::PatienceID.push_back(row.ID);
        GameSetting::PatienceUnlockLevel.push_back(row.LevelUnlock);
    }
    return table;
}

}  // namespace game
