// The limits the patient spawner relies on in a level's patient-order row.
#include <numeric>

#include "game/core/ConnectDB.h"
#include "game/core/TableReader.h"

namespace game {
namespace {

// A list shorter than three entries reads as if it were filled up with zeros.
int At(const std::vector<int>& values, std::size_t i) { return i < values.size() ? values[i] : 0; }

// The spawner's three order groups: single ids up to 199, 201..299 and above 300.
bool InGroup(int id, std::size_t group) {
    // The ids 200 and 300 fall between the ranges and belong to no group.
    switch (group) {
        case 0:
            return id > 0 && id <= 199;
        case 1:
            return id >= 201 && id <= 299;
        default:
            return id > 300;
    }
}

}  // namespace

// Throws TableLoadError at the first broken rule. NumOrder {2, 0, 1} with ids {5, 301} passes;
// with id {5} alone, group 3 has a draw but nothing to draw from, and the row is refused.
void ConnectDB::ValidateCusOrderRow(const std::string& table, int level, const TableCusOrder& row) {
    auto fail = [&](const std::string& reason) {
        throw TableLoadError(table, "level " + std::to_string(level) + ": " + reason);
    };
    bool anyDraw = false;
    for (std::size_t group = 0; group < 3; ++group) {
        // A group without draws needs no ids.
        if (At(row.NumOrder, group) <= 0) continue;
        anyDraw = true;
        bool hasId = false;
        for (int id : row.List_ID_Order) hasId = hasId || InGroup(id, group);
        if (!hasId)
            fail("order group " + std::to_string(group + 1) + " has draws but no ids in List_ID_Order");
    }
    if (!anyDraw) fail("NumOrder has no count above 0");
    // Counts {3, 2, 1} make 6, which fits an AllCus of 6 but not of 5.
    const int orders = At(row.CusOrder, 0) + At(row.CusOrder, 1) + At(row.CusOrder, 2);
    if (orders > row.AllCus)
        fail("CusOrder counts " + std::to_string(orders) + " patients, more than AllCus " +
             std::to_string(row.AllCus));
}

}  // namespace game
