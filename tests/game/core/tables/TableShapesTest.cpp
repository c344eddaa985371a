// The table shapes and the record defaults, read from a sandboxed built-in folder.
#include <gtest/gtest.h>

#include "game/core/GameRewardItem.h"
#include "game/core/TableGameConfig.h"
#include "game/core/TableLevelRows.h"
#include "game/core/TableLevelUnlockFeature.h"
#include "game/core/TableReader.h"
#include "game/core/TableRewardSmile.h"
#include "game/core/TableSharedRows.h"
#include "tests/game/core/tables/TableTestEnv.h"

namespace game {
namespace {

// Each test writes JSON text into the sandbox under a table name, reads that name back through
// `TableReader` or a record's `LoadLocalCfg`, and checks the typed result or the `TableLoadError`.
// GoogleTest builds a new fixture object for each test, so no table carries over from one to the
// next. Within a test, writing the same name again replaces the text, which the number and smile
// reward tests rely on.
class TableShapes : public ::testing::Test {
protected:
    test::TableSandbox sandbox{true};
};

// The object is valid but has no keys, so what is read is what the record itself starts with. The
// expected values repeat the record's defaults: changing one there means changing it here too.
TEST_F(TableShapes, EmptyGameConfigGivesEveryDefault) {
    sandbox.WriteBuiltIn("Game_config", "{}");
    const TableGameConfig config = TableGameConfig::LoadLocalCfg();
    EXPECT_EQ(config.StreakWinLevelRate, 5);
    EXPECT_EQ(config.LimitAdsMap, 20);
    EXPECT_EQ(config.TypeDatabase, "Default");
    EXPECT_EQ(config.LimitAdsFashion, 9999);
    EXPECT_FLOAT_EQ(config.remindDuration, 3.0f);
    EXPECT_FLOAT_EQ(config.delayBeforeShow1, 3.0f);
    EXPECT_FLOAT_EQ(config.delayBeforeShow2, 10.0f);
    EXPECT_FLOAT_EQ(config.delayBeforeShow3, 20.0f);
    EXPECT_EQ(config.FirstStepShowNoAds, 1);
    EXPECT_EQ(config.StepNextShowNoAds, 5);
    EXPECT_EQ(config.TypeAutoShowNoAds, 1);
    EXPECT_EQ(config.ControlFirstPurchase, 1);
    EXPECT_EQ(config.ShowFreeGem, 1);
    EXPECT_EQ(config.ControlDeleteUser, 1);
    EXPECT_EQ(config.WordTimeShowClearBed, 15);
    EXPECT_EQ(config.LevelShowClearBed, 10);
    EXPECT_EQ(config.GoalAdsFahion1, 5);
    EXPECT_EQ(config.GoalAdsFahion2, 10);
    EXPECT_EQ(config.OpenChangeFahion, 1);
    EXPECT_EQ(config.GameLoseConvertcoin, 1);
    // A sample of the fields without a default.
    EXPECT_EQ(config.MaxHeart, 0);
    // Fields without a default must still come out as zero or empty, not indeterminate.
    EXPECT_FLOAT_EQ(config.MusicVolume, 0);
    EXPECT_TRUE(config.LevelShowBigSale.empty());
    EXPECT_EQ(config.ControlSeasonPassPack2, 0);
}

TEST_F(TableShapes, GivenKeysReplaceDefaultsAndUnknownKeysAreIgnored) {
    sandbox.WriteBuiltIn("Game_config", R"({"MaxHeart": 5, "remindDuration": 4, "NoSuchField": "x",
                                            "LevelShowBigSale": [3, 5], "LimitAdsMap": null})");
    const TableGameConfig config = TableGameConfig::LoadLocalCfg();
    EXPECT_EQ(config.MaxHeart, 5);
    EXPECT_FLOAT_EQ(config.remindDuration, 4.0f);  // an integer in the file reads into a float field
    EXPECT_EQ(config.LevelShowBigSale, (std::vector<int>{3, 5}));
    EXPECT_EQ(config.LimitAdsMap, 20);  // null keeps the default
}

TEST_F(TableShapes, UnlockFeatureHasFiftyLevelsThatDefaultToZero) {
    sandbox.WriteBuiltIn("LevelUnlock_Feature", R"({"Level_unlock_Upgrade": 3, "LevelUnlockWinStreak": 8})");
    const auto levels = TableLevelUnlockFeature::LoadLocalCfg();
    // Checked at compile time: adding or removing an `int` field stops the build until the 50 is
    // updated. With the size pinned, the three reads below are only a sample, the last one for a
    // key the text leaves out.
    static_assert(sizeof(TableLevelUnlockFeature) == 50 * sizeof(int));
    EXPECT_EQ(levels.Level_unlock_Upgrade, 3);
    EXPECT_EQ(levels.LevelUnlockWinStreak, 8);
    EXPECT_EQ(levels.Level_UnlockBoost_1, 0);
}

TEST_F(TableShapes, IntegerKeyedRowsKeepFileOrder) {
    // The keys are chosen so that no sorting gives the same result: by number they would run 1, 2,
    // 10 and as text "1", "10", "2". Only a container that keeps insertion order passes.
    sandbox.WriteBuiltIn("StarDeco", R"({"2": {"Hosp": 2}, "10": {"Hosp": 10}, "1": {"Hosp": 1}})");
    const auto rows = TableReader::Rows<StarDecor>("StarDeco");
    std::vector<int> order;
    for (const auto& [key, row] : rows) order.push_back(key);
    EXPECT_EQ(order, (std::vector<int>{2, 10, 1}));
    EXPECT_EQ(rows.at(10).Hosp, 10);
}

TEST_F(TableShapes, EachShapeReads) {
    sandbox.WriteBuiltIn("Named", R"({"GameWin": {"FrequencyT0": 2}, "GameLose": {}})");
    sandbox.WriteBuiltIn("Lists", R"({"1": [{"ID": 5, "Name": "Bed"}, {"ID": 6}], "3": []})");
    sandbox.WriteBuiltIn("Array", R"([{"ID": 1}, {"ID": 2}])");
    sandbox.WriteBuiltIn("Prices", R"({"hospital.gem01": 0.99, "hospital.gem02": 4})");
    sandbox.WriteBuiltIn("Audio", R"({"audio_loop": ["Music_map"], "audio_music": []})");

    auto named = TableReader::NamedRows<AdsInterRemote>("Named");
    EXPECT_EQ(named.at("GameWin").FrequencyT0, 2);
    // `ItemAt` goes by position from 0, so 1 is the second entry; a row written as `{}` still
    // counts as one.
    EXPECT_EQ(named.ItemAt(1).first, "GameLose");
    auto lists = TableReader::RowLists<TableLevelUnlock>("Lists");
    ASSERT_EQ(lists.at(1).size(), 2u);
    EXPECT_EQ(lists.at(1)[0].Name, "Bed");
    // An empty list stays as an entry under its key and is not dropped.
    EXPECT_TRUE(lists.at(3).empty());
    // A bare array has no keys, so the index is the position: [1] is the row whose ID is 2.
    EXPECT_EQ(TableReader::RowArray<TableLevelUnlock>("Array")[1].ID, 2);
    EXPECT_FLOAT_EQ(TableReader::NamedValues<float>("Prices").at("hospital.gem02"), 4.0f);
    EXPECT_EQ(TableReader::NamedValues<std::vector<std::string>>("Audio").at("audio_loop")[0], "Music_map");
}

// The cases fail at different depths: no file, text that does not parse, a wrong outermost shape,
// a key that is no integer, a row that is no object, and a field of the wrong type. All must
// surface as the same error type.
TEST_F(TableShapes, FaultsNameTheTable) {
    struct Case {
        const char* name;
        const char* text;  // null: no file at all
    } cases[] = {
        {"Missing", nullptr},
        {"BadJson", "{\"1\": {"},
        {"BadKey", R"({"one": {"Hosp": 1}})"},
        {"NotObjectRow", R"({"1": [1, 2]})"},
        {"WrongType", R"({"1": {"Hosp": "one"}})"},
        {"ArrayForRows", R"([{"Hosp": 1}])"},
        {"Empty", ""},
    };
    for (const auto& c : cases) {
        // A null text skips the write, so the file is absent, while "" writes a file with nothing
        // in it.
        if (c.text) sandbox.WriteBuiltIn(c.name, c.text);
        try {
            TableReader::Rows<StarDecor>(c.name);
            ADD_FAILURE() << c.name << " was read";
        } catch (const TableLoadError& e) {
            EXPECT_EQ(e.Table(), c.name);
            EXPECT_NE(std::string(e.what()).find(c.name), std::string::npos);
        }
    }
}

// A number that does not fit its field is a fault of the table, never a wrapped, truncated or infinite
// value; the error names the table, the row and the field.
TEST_F(TableShapes, ANumberThatDoesNotFitItsFieldFailsNamingTableRowAndField) {
    // The values are picked for what a careless conversion would make of them. 4294967326 is 2^32
    // + 30 and would wrap to 30, 18446744073709551615 would become -1, and 2.9 would be cut to 2.
    // The wording depends on the field too: 1e300 is "not a whole number" for the integer `Goal2`
    // but "out of range" for the float `Time`. List elements are counted from 0, so "element 1" is
    // the second.
    struct Case {
        const char* value;
        const char* field;  // of TableGameplay
        const char* says;
    } cases[] = {
        {"4294967326", "Cus", "out of range"},
        {"18446744073709551615", "Cus", "out of range"},
        {"-2147483649", "Goal1", "out of range"},
        {"true", "Cus", "not a whole number"},
        {"2.9", "Cus", "not a whole number"},
        {"1e300", "Goal2", "not a whole number"},
        {"1e300", "Time", "out of range"},
        {"\"5\"", "Time", "not a number"},
        {"false", "Time", "not a number"},
        {"[1, 1e39]", "Weather", "element 1"},
        {"[1, true]", "Weather", "element 1"},
        // Bare tokens the JSON parser itself refuses.
        {"1e999", "Time", "'1e999' is out of range"},
        {"12abc", "Cus", "'12abc' is not a number"},
        {"0x10", "Cus", "'0x10' is not a number"},
        {"NaN", "Time", "'NaN' is not a number"},
        {"", "Cus", "has no value"},
        {"[1, 2x]", "Weather", "element 1: '2x'"},
    };
    for (const auto& c : cases) {
        // The value is spliced in unquoted, so a case that wants a string brings its own quotes,
        // and the empty one leaves `"Cus": }`. The bad row is second but keyed 7, which shows that
        // the error names the key, not the position.
        const std::string text =
            std::string(R"({"1": {"Cus": 3}, "7": {"Level": 7, ")") + c.field + "\": " + c.value + "}}";
        sandbox.WriteBuiltIn("GamePlayNormal_1", text);
        try {
            TableReader::Rows<TableGameplay>("GamePlayNormal_1");
            ADD_FAILURE() << text << " was read";
        } catch (const TableLoadError& e) {
            const std::string what = e.what();
            EXPECT_EQ(e.Table(), "GamePlayNormal_1");
            EXPECT_NE(what.find("row \"7\""), std::string::npos) << what;
            EXPECT_NE(what.find(std::string("field \"") + c.field + "\""), std::string::npos) << what;
            EXPECT_NE(what.find(c.says), std::string::npos) << what;
            // The places nest outward in, each closed by ": ".
            EXPECT_NE(what.find(std::string("row \"7\": field \"") + c.field + "\": "), std::string::npos)
                << what;
        }
    }
    // The limits themselves are accepted: both ends of a 32-bit `int`, and 3.4e38, just under the
    // largest float.
    sandbox.WriteBuiltIn("GamePlayNormal_1", R"({"7": {"Cus": 2147483647, "Goal1": -2147483648, "Time": 5,
                                                        "Weather": [0, 2.5, 3.4e38]}})");
    const auto rows = TableReader::Rows<TableGameplay>("GamePlayNormal_1");
    EXPECT_EQ(rows.Find(7)->Cus, 2147483647);
    // Written as a subtraction because 2147483648 does not fit an `int`, so negating that literal
    // would give a wider type.
    EXPECT_EQ(rows.Find(7)->Goal1, -2147483647 - 1);
    EXPECT_FLOAT_EQ(rows.Find(7)->Time, 5.0f) << "a whole number is a number for a decimal field";
    EXPECT_EQ(rows.Find(7)->Weather.size(), 3u);
}

TEST_F(TableShapes, SmileRewardsAreBuiltInFileOrder) {
    // Types and amounts pair up by index: [1, 2] with [100, 5] gives 100 of type 1 and 5 of type
    // 2. Key "2" comes first in the text, so it becomes `datas[0]`.
    sandbox.WriteBuiltIn("Reward_Smile", R"({"2": {"ID": 2, "ListIDreward": [1, 2], "NunReward": [100, 5]},
                                             "1": {"ID": 1, "ListIDreward": [63], "NunReward": [1, 9]}})");
    const auto table = TableRewardSmile::LoadLocalCfg();
    ASSERT_EQ(table.datas.size(), 2u);
    EXPECT_EQ(table.datas[0].ID, 2);
    EXPECT_EQ(table.datas[0].Rewards, (std::vector<GameRewardItem>{{1, 100, 0, 0}, {2, 5, 0, 0}}));
    EXPECT_EQ(table.datas[1].Rewards, (std::vector<GameRewardItem>{{63, 1, 0, 0}}));

    // Type 2 has no amount here; the whole load fails instead of yielding a reward with a made-up
    // amount.
    sandbox.WriteBuiltIn("Reward_Smile", R"({"1": {"ListIDreward": [1, 2], "NunReward": [100]}})");
    EXPECT_THROW(TableRewardSmile::LoadLocalCfg(), TableLoadError);  // fewer amounts than types
}

}  // namespace
}  // namespace game
