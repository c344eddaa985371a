// Rows kept between reads of a table: parsed again only when the table's text changes, and a failing
// text neither served from the kept rows nor replacing them.
#include <gtest/gtest.h>

#include "game/core/KeptTable.h"
#include "tests/game/core/tables/TableTestEnv.h"

namespace game {
namespace {

struct Row {
    int ID = 0;
};
GAME_TABLE_ROW(Row, ID)

using Lists = TableMap<int, std::vector<Row>>;

class KeptTableTest : public ::testing::Test {
protected:
    // The first row's ID under key 1, counting the parses.
    int Read(const std::string& name) {
        const Lists& lists = kept.Get(name, [this](std::string_view table, const TableReader::Doc& doc) {
            ++parses;
            return TableReader::RowListsOf<Row>(table, doc);
        });
        return lists.at(1).at(0).ID;
    }
    static std::string Text(int id) { return R"({"1": [{"ID": )" + std::to_string(id) + "}]}"; }

    test::TableSandbox sandbox{true};
    KeptTable<Lists> kept;
    int parses = 0;
};

TEST_F(KeptTableTest, TheSameTextIsParsedOnceAndAChangedTextAgain) {
    sandbox.WriteBuiltIn("T", Text(1));
    EXPECT_EQ(Read("T"), 1);
    EXPECT_EQ(Read("T"), 1);
    EXPECT_EQ(parses, 1);

    sandbox.WriteBuiltIn("T", Text(2));  // same length: only the text tells
    EXPECT_EQ(Read("T"), 2);
    EXPECT_EQ(parses, 2);

    sandbox.WriteBuiltIn("U", Text(3));  // another table is kept apart
    EXPECT_EQ(Read("U"), 3);
    EXPECT_EQ(Read("T"), 2);
    EXPECT_EQ(parses, 3);
}

TEST_F(KeptTableTest, AFailingTextThrowsEachTimeAndLeavesTheKeptRows) {
    sandbox.WriteBuiltIn("T", Text(1));
    EXPECT_EQ(Read("T"), 1);
    for (const char* broken : {R"({"1": 5})", R"({"1": [{"ID": 1},)", ""}) {
        SCOPED_TRACE(broken);
        sandbox.WriteBuiltIn("T", broken);
        for (int attempt = 0; attempt < 2; ++attempt) {
            try {
                Read("T");
                ADD_FAILURE() << "read";
            } catch (const TableLoadError& e) {
                EXPECT_EQ(e.Table(), "T");
            }
        }
    }
    const int parsesBefore = parses;
    sandbox.WriteBuiltIn("T", Text(1));  // back to the kept text: nothing to parse
    EXPECT_EQ(Read("T"), 1);
    EXPECT_EQ(parses, parsesBefore);

    engine::Files::Delete(sandbox.Path("resources/Data/T.json"));
    EXPECT_THROW(Read("T"), TableLoadError);
}

}  // namespace
}  // namespace game
