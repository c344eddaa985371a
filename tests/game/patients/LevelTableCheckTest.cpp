// The patient-order rows a level may load, and every built-in level's rows.
#include <gtest/gtest.h>

#include <string>

#include "engine/io/Json.h"
#include "game/core/ConnectDB.h"
#include "game/core/TableReader.h"

namespace {

using game::ConnectDB;
using game::TableCusOrder;

// Fills only the four columns that the check is tested with; the row's other fields keep their
// defaults. The lists are taken by value and moved in, so callers can pass braces.
TableCusOrder Row(int allCus, std::vector<int> ids, std::vector<int> numOrder, std::vector<int> cusOrder) {
    TableCusOrder row;
    row.AllCus = allCus;
    row.List_ID_Order = std::move(ids);
    row.NumOrder = std::move(numOrder);
    row.CusOrder = std::move(cusOrder);
    return row;
}

TEST(LevelTableCheck, RowsThatCannotFeedTheSpawnerFailNamingTableAndLevel) {
    struct Case {
        const char* what;
        TableCusOrder row;
        const char* reason;  // empty: the row is fine
    };
    // NumOrder counts draws per group, and each count above 0 needs an id of that group: {2, 1, 0}
    // with ids {1, 3} asks for a group 2 draw that no id can supply. CusOrder is added up and
    // compared with AllCus: 6 + 4 + 1 = 11 is more than 10 and fails, while 4 passes. A NumOrder
    // shorter than three entries is accepted as long as one count is above 0.
    for (const Case& c : {
             Case{"singles only", Row(10, {1, 3}, {1, 0, 0}, {10, 0, 0}), ""},
             Case{"all three groups", Row(10, {1, 201, 301}, {3, 2, 1}, {5, 3, 2}), ""},
             Case{"fewer order counts than patients", Row(10, {1}, {1}, {4, 0, 0}), ""},
             Case{"group 2 drawn without ids", Row(10, {1, 3}, {2, 1, 0}, {6, 4, 0}), "order group 2"},
             Case{"group 3 drawn without ids", Row(10, {1, 201}, {2, 1, 1}, {6, 4, 0}), "order group 3"},
             Case{"200 belongs to no group", Row(10, {200}, {0, 1, 0}, {10, 0, 0}), "order group 2"},
             Case{"no draws", Row(10, {1}, {0, 0, 0}, {10, 0, 0}), "no count above 0"},
             Case{"no NumOrder at all", Row(10, {1}, {}, {10, 0, 0}), "no count above 0"},
             Case{"more order counts than patients", Row(10, {1}, {1, 0, 0}, {6, 4, 1}), "more than AllCus"},
         }) {
        SCOPED_TRACE(c.what);
        if (std::string(c.reason).empty()) {
            EXPECT_NO_THROW(ConnectDB::ValidateCusOrderRow("CusOrderNormal_1", 7, c.row));
            continue;
        }
        // A plain try is used because the table name and the message are examined too. ADD_FAILURE
        // is reached only if nothing was thrown, and an exception of another type leaves the test
        // as a failure.
        try {
            ConnectDB::ValidateCusOrderRow("CusOrderNormal_1", 7, c.row);
            ADD_FAILURE() << "accepted";
        } catch (const game::TableLoadError& e) {
            EXPECT_EQ(e.Table(), "CusOrderNormal_1");
            const std::string message = e.what();
            EXPECT_NE(message.find("level 7"), std::string::npos) << message;
            EXPECT_NE(message.find(c.reason), std::string::npos) << message;
        }
    }
}

// Text that does not parse, or whose top level is not an object, becomes an empty object, so the
// callers' size and key checks fail with a message.
engine::Json Table(const std::string& name) {
    auto json = engine::ParseJson(ConnectDB::LoadFileJson(name));
    return json && json->is_object() ? *json : engine::Json::object();
}

TEST(LevelTableCheck, EveryBuiltInLevelHasItsRowsAndTheyPass) {
    const engine::Json hospitals = Table("Hospital")["1"];
    ASSERT_EQ(hospitals.size(), 7u);
    for (const auto& hospital : hospitals) {
        const int h = hospital["ID"].get<int>();
        // Levels are numbered across hospitals and the range includes both ends: an UnlockLevel of
        // 20 with a TotalLevel of 10 gives levels 21 to 30.
        const int first = hospital["UnlockLevel"].get<int>() + 1,
                  last = first + hospital["TotalLevel"].get<int>() - 1;
        for (const char* variant : {"Normal", "Hard"}) {
            const std::string suffix = std::string(variant) + "_" + std::to_string(h);
            const auto orders = game::TableReader::Rows<TableCusOrder>("CusOrder" + suffix);
            const engine::Json gameplay = Table("GamePlay" + suffix), timing = Table("TimeCus" + suffix);
            for (int level = first; level <= last; ++level) {
                SCOPED_TRACE(suffix + " level " + std::to_string(level));
                const std::string key = std::to_string(level);
                EXPECT_TRUE(gameplay.contains(key));
                EXPECT_TRUE(timing.contains(key));
                const TableCusOrder* row = orders.Find(level);
                // Fatal, because the row is dereferenced next; the first missing row ends the
                // whole test, and the trace names its table and level.
                ASSERT_NE(row, nullptr);
                EXPECT_NO_THROW(ConnectDB::ValidateCusOrderRow("CusOrder" + suffix, level, *row));
            }
        }
    }
}

TEST(LevelTableCheck, PatientTablesHoldEveryPatient) {
    const engine::Json ids = Table("Patient_ID");
    ASSERT_EQ(ids.size(), 45u);
    // Together with the size check this pins the keys to exactly 1 to 45, each agreeing with the
    // ID inside its row.
    for (int id = 1; id <= 45; ++id) {
        const engine::Json& row = ids[std::to_string(id)];
        EXPECT_EQ(row["ID"].get<int>(), id);
        EXPECT_GE(row["idPatient"].get<int>(), 0);
        EXPECT_LT(row["idPatient"].get<int>(), 6) << "one of the six patient templates";
    }
    EXPECT_FALSE(Table("Patient_Unlock").empty());
}

}  // namespace
