// The wardrobe store: owned items per part, outfit sets completed by clan, set bonuses, quest ranks.
#include <gtest/gtest.h>

#include "StoreTestKit.h"
#include "game/core/GameSetting.h"
#include "game/data/DataFashion.h"
#include "game/profile/FashionQuest.h"

namespace {

using datastoretest::StoreTest;
using game::ConnectDB;
using game::DataFashion;
using game::ModelFashionData;

// The part number is also the member name in the saved text, so a head item is filed under "1".
constexpr int kHead = 1, kBody = 2, kShoes = 3, kAccessory = 4;

// Fashion tables where item id n of every part belongs to clan n / 10 (so 31 is clan 3, 5 is clan 0).
game::TableMap<int, game::TableFashion> Table() {
    game::TableMap<int, game::TableFashion> table;
    // Ids 0 to 59 give clans 0 to 5. The id 500 of the unknown-item test has to stay outside this
    // range.
    for (int id = 0; id < 60; ++id) {
        game::TableFashion row;
        row.ID = id;
        row.Clan = id / 10;
        table.Set(id, row);
    }
    return table;
}

class FashionTest : public StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        ConnectDB::dictFashionHair = Table();
        ConnectDB::dictFashionBody = Table();
        ConnectDB::dictFashionShoer = Table();
        ConnectDB::dictFashionAccessory = Table();
        // Bonuses of clan 2, indexed by the number of completed sets divided by five.
        game::GameSetting::lstClan2 = {0.5f, 1.5f, 2.5f};
    }
    void TearDown() override {
        ConnectDB::dictFashionHair.reset();
        ConnectDB::dictFashionBody.reset();
        ConnectDB::dictFashionShoer.reset();
        ConnectDB::dictFashionAccessory.reset();
        // The quest screen is a member of this fixture, so the static pointer to it has to be
        // dropped before the fixture is destroyed.
        game::FashionQuest::SetInstance(nullptr);
        StoreTest::TearDown();
    }

    DataFashion& fashion() { return model().fashion; }
    game::FashionQuest quest;  // the open quest screen of the rank test; TearDown forgets it
    ModelFashionData Owned(int id, int type) { return fashion().GetFashionData(id, type); }
    int Sets(int clan) { return fashion().GetInt("fashion_SetFashion" + std::to_string(clan)); }
};

// Group stays 0 until a head, a body and shoes of one clan are all owned; completing the set then
// writes the clan number into Group.
TEST_F(FashionTest, TheThirdPartOfAClanCompletesTheSet) {
    fashion().AddFashion(31, kBody);
    fashion().AddFashion(32, kShoes);
    EXPECT_EQ(Owned(31, kBody).Group, 0) << "two parts are not a set";
    EXPECT_EQ(Sets(3), 0);

    fashion().AddFashion(35, kHead);
    // All three records are read again, because the last grant also has to change the two that
    // were stored before it.
    for (auto [id, type] : {std::pair{35, kHead}, {31, kBody}, {32, kShoes}}) {
        ModelFashionData r = Owned(id, type);
        EXPECT_EQ(r.Unlock, 1) << id;
        EXPECT_EQ(r.BuyOption, 1) << id;
        EXPECT_EQ(r.Clan, 3) << id;
        EXPECT_EQ(r.Group, 3) << id;
    }
    EXPECT_EQ(Sets(3), 1);
    EXPECT_TRUE(LoggedChange("fashion", "1"));
    EXPECT_TRUE(LoggedChange("fashion_s", "fashion")) << "the saved text is logged as a text key too";
}

// Head 36 is of clan 3 too, but body 31 and shoes 32 already carry Group 3 from the first set. A
// grouped item is used up, so the count stays at 1.
TEST_F(FashionTest, GroupedItemsDoNotCompleteAnotherSet) {
    fashion().AddFashion(31, kBody);
    fashion().AddFashion(32, kShoes);
    fashion().AddFashion(35, kHead);
    fashion().AddFashion(36, kHead);
    EXPECT_EQ(Sets(3), 1);
    EXPECT_EQ(Owned(36, kHead).Group, 0);
}

// Shoes 22 belong to clan 2, which leaves clan 3 with body 31 and head 35. Accessory 37 is of clan
// 3 as well, yet it does not stand in for the missing shoes.
TEST_F(FashionTest, AccessoriesAndOtherClansNeverCompleteASet) {
    fashion().AddFashion(31, kBody);
    fashion().AddFashion(22, kShoes);
    fashion().AddFashion(35, kHead);
    fashion().AddFashion(37, kAccessory);
    EXPECT_EQ(Sets(3), 0);
    EXPECT_EQ(Owned(37, kAccessory).Group, 0);
    ASSERT_NE(fashion().GetListFashionData(kAccessory), nullptr);
    EXPECT_EQ(fashion().GetListFashionData(kAccessory)->size(), 1u);
}

TEST_F(FashionTest, EveryFifthSetOfAClanStoresItsBonus) {
    // Ids are separate for each part, so the same number serves as body, shoes and head. Each pass
    // completes one set of clan 2, five in all.
    for (int n = 0; n < 5; ++n) {
        fashion().AddFashion(20 + n, kBody);
        fashion().AddFashion(20 + n, kShoes);
        fashion().AddFashion(20 + n, kHead);
    }
    EXPECT_EQ(Sets(2), 5);
    EXPECT_FLOAT_EQ(fashion().GetFloat("fashion_PlusFashion2"), 1.5f) << "element 1 of the clan's list";

    // The counter is preset to 9, so one more set makes 10 and asks for element 10 / 5 = 2. The
    // list now has one element, so the 1.5 stored at five sets has to remain.
    game::GameSetting::lstClan2 = {0.5f};
    fashion().SetInt("fashion_SetFashion2", 9);
    fashion().SetFullFashion(2);
    EXPECT_EQ(Sets(2), 10);
    EXPECT_FLOAT_EQ(fashion().GetFloat("fashion_PlusFashion2"), 1.5f) << "no element 2: nothing stored";
}

TEST_F(FashionTest, SavedFormIsNestedInTheTextMap) {
    fashion().AddFashion(0, kHead);
    EXPECT_EQ(fashion().GetString("fashion"),
              R"({"1":[{"id":0,"type":1,"Unlock":1,"BuyOption":1,"Clan":0,"Group":0}]})");
    // A second store object has to find the item through the saved text, which shows that the form
    // written above can also be read back.
    DataFashion reread;
    EXPECT_EQ(reread.GetFashionData(0, kHead).Unlock, 1);
}

TEST_F(FashionTest, UnownedAndCountedItems) {
    // Asking for an item without a record returns one with the given id and type and zeros
    // elsewhere. The null list below shows that the question itself stores nothing.
    ModelFashionData none = Owned(99, kBody);
    EXPECT_EQ(none, ModelFashionData(99, kBody, 0, 0, 0, 0));
    EXPECT_EQ(fashion().GetListFashionData(kBody), nullptr) << "nothing stored";
    // Only an owned item raises the count: 99 leaves it at 0, and 3 brings it to 1 once granted.
    fashion().CoutItem(99, kBody);
    EXPECT_EQ(fashion().countItemCollect(), 0);
    fashion().AddFashion(3, kBody);
    fashion().CoutItem(3, kBody);
    EXPECT_EQ(fashion().countItemCollect(), 1);
}

TEST_F(FashionTest, GrantingARecordedItemKeepsItsRecordWhateverItsUnlock) {
    // Clan 7 differs from the table's clan 3 for item 31, so a grant that rebuilt the record would
    // show. The existing record wins, even with Unlock at 0.
    fashion().SetModelFashion(kBody, ModelFashionData(31, kBody, 0, 0, 7, 0));  // recorded, not owned
    fashion().AddFashion(31, kBody);
    EXPECT_EQ(Owned(31, kBody), ModelFashionData(31, kBody, 0, 0, 7, 0));
    ASSERT_NE(fashion().GetListFashionData(kBody), nullptr);
    EXPECT_EQ(fashion().GetListFashionData(kBody)->size(), 1u);
}

TEST_F(FashionTest, QuestMilestonesSetTheRank) {
    EXPECT_EQ(fashion().CurrentRank(), 1) << "a fresh install's rank is the milestone";
    EXPECT_EQ(fashion().GetInt("fashion_receivingGifts"), 1) << "and both are stored";

    game::FashionQuest::SetInstance(&quest);
    struct Case {
        int from, gifts, rank, pos;
    };
    // SetRank adds one gift and then judges the new count: 3 becomes 4 and moves the screen to
    // position 4, while 4 becomes 5 and changes neither rank nor position.
    const Case cases[] = {{3, 4, 2, 4}, {4, 5, 2, -1}, {12, 13, 5, 7}, {14, 15, 2, -1}};
    for (const Case& c : cases) {
        fashion().receivingGifts(c.from);
        // Rank 2 and position -1 are set afresh for each case, so a count that is no milestone
        // shows up as both left untouched.
        fashion().CurrentRank(2);
        quest.SetPos(-1);
        fashion().SetRank();
        EXPECT_EQ(fashion().receivingGifts(), c.gifts) << c.from;
        EXPECT_EQ(fashion().CurrentRank(), c.rank) << c.from;
        EXPECT_EQ(quest.Pos(), c.pos) << c.from;
    }
}

TEST_F(FashionTest, AnUnknownItemIsNotGranted) {
    // The capture has to exist before the grant, or the one expected error would go uncounted.
    engine::LogCapture log;
    fashion().AddFashion(500, kHead);
    EXPECT_EQ(fashion().GetListFashionData(kHead), nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
}

}  // namespace
