// Catalogue files must sell each row under its own product id: a purchase restored after a restart is
// granted from the row its id names.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "game/store/TableSeasonPassIAP.h"
#include "game/store/TableStore.h"
#include "tests/game/core/tables/TableTestEnv.h"

namespace {

using game::TableLoadError;

// Builds one catalogue row as JSON. The ID is 1 in both rows of a file, so the product id is the
// only identifier that can differ; Row("p.one", 10) carries Bundle "p.one" and ListReward [10].
std::string Row(const char* bundle, int gems) {
    return std::string(R"({"ID": 1, "Bundle": ")") + bundle + R"(", "ListRewardID": [2], "ListReward": [)" +
           std::to_string(gems) + "]}";
}

TEST(CatalogueIds, AFileSellingTwoRowsUnderOneProductIdIsRefused) {
    struct Case {
        const char* table;
        // The lists the two rows go into. The same name twice puts both rows in one list;
        // different names spread the repeat across two lists.
        const char* lists[2];
        std::function<void()> load;
    };
    const Case cases[] = {
        {"IAP_Type_1", {"GreatDeals", "SaveMe"}, [] { game::TableStore::LoadLocalCfg(1); }},
        {"IAP_SSP7", {"SeasonPass", "SeasonPass"}, [] { game::TableSeasonPassIAP::LoadLocalCfg(7); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.table);
        game::test::TableSandbox sandbox(true);
        auto file = [&](const char* second) {
            // One side is a std::string, so this compares the text and not the two pointers.
            const bool oneList = std::string(c.lists[0]) == c.lists[1];
            const std::string rows[2] = {Row("p.one", 10), Row(second, 20)};
            return oneList ? "{\"" + std::string(c.lists[0]) + "\": [" + rows[0] + ", " + rows[1] + "]}"
                           : "{\"" + std::string(c.lists[0]) + "\": [" + rows[0] + "], \"" + c.lists[1] +
                                 "\": [" + rows[1] + "]}";
        };
        sandbox.WriteBuiltIn(c.table, file("p.one"));
        try {
            c.load();
            ADD_FAILURE() << "a repeated product id was accepted";
        } catch (const TableLoadError& e) {
            EXPECT_EQ(e.Table(), c.table);
            EXPECT_NE(e.Reason().find("p.one"), std::string::npos) << e.Reason();
        }
        // Only the second product id changes here, so a clean load shows that the repeat alone
        // caused the refusal above.
        sandbox.WriteBuiltIn(c.table, file("p.two"));
        EXPECT_NO_THROW(c.load());
    }
}

}  // namespace
