// The change log: per category the latest writes and the deletions, the device-local keys it never
// holds, and the delta body the sync sender posts.
#include <gtest/gtest.h>

#include "StoreTestKit.h"
#include "game/data/DataManagerBase.h"

namespace {

using datastoretest::StoreTest;
using engine::OrderedJson;
using game::DATA_TYPE;
using game::DataSyncUtils;

using ChangeLogTest = StoreTest;

// A key is pending either as a write or as a deletion, not both: the later call takes it out of
// the other list.
TEST_F(ChangeLogTest, WriteThenDeleteAndDeleteThenWrite) {
    DataSyncUtils::AddChangedKey("cat", "a", OrderedJson(1));
    DataSyncUtils::AddDeletedKey("cat", "a");
    EXPECT_FALSE(LoggedChange("cat", "a"));
    EXPECT_TRUE(LoggedDeletion("cat", "a"));

    DataSyncUtils::AddDeletedKey("cat", "b");
    DataSyncUtils::AddChangedKey("cat", "b", OrderedJson("new"));
    EXPECT_EQ(LoggedChange("cat", "b"), OrderedJson("new"));
    EXPECT_FALSE(LoggedDeletion("cat", "b"));

    // "a" has been listed as deleted since the first block and "b" left the list when it was
    // written, so a repeated deletion must keep the size at 1.
    DataSyncUtils::AddDeletedKey("cat", "a");
    EXPECT_EQ(Logged("cat")->del->size(), 1u) << "a deletion is listed once";
}

TEST_F(ChangeLogTest, DeltaBodyHoldsEachEntryAsJsonText) {
    game::DataManagerBase currency("currency");
    game::DataManagerBase social("social");
    currency.SetInt("player_gem", 40);
    social.SetString("teamName", "x");
    // Deleting takes the pending write out of "ch" but leaves the empty object in place, which is
    // why the expected body shows both "ch":{} and "del".
    social.Delete("teamName");
    EXPECT_EQ(
        DataSyncUtils::ToJsonLite(),
        R"({"currency_i":"{\"ch\":{\"player_gem\":40}}","social_s":"{\"ch\":{},\"del\":[\"teamName\"]}"})");
    // Two parses are needed: the outer one yields a string for each category, and that string is
    // itself JSON.
    auto body = engine::ParseOrderedJson(DataSyncUtils::ToJsonLite());
    auto inner = engine::ParseOrderedJson((*body)["currency_i"].get<std::string>());
    EXPECT_EQ((*inner)["ch"]["player_gem"], 40) << "each member is a string holding JSON";
}

TEST_F(ChangeLogTest, AnEntryListsItsMembersInTheOrderTheyWereMade) {
    // The deletion comes first here, so "del" precedes "ch"; the previous test wrote first and got
    // the opposite order.
    DataSyncUtils::AddDeletedKey("c", "x");
    DataSyncUtils::AddChangedKey("c", "y", OrderedJson(2.5));
    EXPECT_EQ(DataSyncUtils::ToJsonLite(), R"({"c":"{\"del\":[\"x\"],\"ch\":{\"y\":2.5}}"})");
}

TEST_F(ChangeLogTest, DeviceLocalKeysAndCategoriesAreNeverLogged) {
    struct Case {
        const char* category;
        const char* key;
    };
    // Some rows pair a category with one particular key, such as "country"; those with an
    // arbitrary key such as "anything" or "k" stand for categories that are excluded as a whole.
    const Case cases[] = {{"common_s", "country"},   {"daily_task_i", "anything"},
                          {"SyncUserId", "k"},       {"currency_i", "SyncAllDatas"},
                          {"app_request_data", "k"}, {"evtpopup_data_i", "k"}};
    for (const Case& c : cases) {
        DataSyncUtils::AddChangedKey(c.category, c.key, OrderedJson(1));
        DataSyncUtils::AddDeletedKey(c.category, c.key);
        EXPECT_TRUE(DataSyncUtils::IsIgnoredKey(c.category, c.key)) << c.category << "/" << c.key;
    }
    // Ignored calls must not even create an empty category entry, since that would show up in the
    // body.
    EXPECT_FALSE(DataSyncUtils::IsNeedSync());
    EXPECT_EQ(DataSyncUtils::ToJsonLite(), "{}");
    // The key has to match in full: "countryName" only begins with the ignored "country" and is
    // still synchronised.
    EXPECT_FALSE(DataSyncUtils::IsIgnoredKey("common_s", "countryName"));
}

TEST_F(ChangeLogTest, TheDeviceLocalKeyTable) {
    const auto& keys = DataSyncUtils::dictIgnoredKey();
    ASSERT_EQ(keys.size(), 65u);
    EXPECT_EQ(keys.front().first, "GDPR");
    EXPECT_EQ(keys.back().first, "DownloadBundleHos7");
    int ints = 0;
    for (const auto& [key, type] : keys) {
        EXPECT_NE(type, DATA_TYPE::FLOAT) << key;
        if (type == DATA_TYPE::INT) ++ints;
    }
    EXPECT_EQ(ints, 14);
    auto typeOf = [&](const std::string& key) {
        for (const auto& [k, t] : keys)
            if (k == key) return t;
        // FLOAT can serve as the "not found" answer because the loop above proved that no entry in
        // the table has that type.
        return DATA_TYPE::FLOAT;
    };
    EXPECT_EQ(typeOf("CurrentLevel"), DATA_TYPE::INT);
    EXPECT_EQ(typeOf("SeasonPassDownload12"), DATA_TYPE::STRING);
    EXPECT_EQ(DataSyncUtils::dictIgnoredKeySync().size(), 5u);
}

TEST_F(ChangeLogTest, EmptiedEntriesStayUntilTheLogIsCleared) {
    DataSyncUtils::AddChangedKey("c", "a", OrderedJson(1));
    DataSyncUtils::AddDeletedKey("c", "a");
    DataSyncUtils::AddChangedKey("c", "a", OrderedJson(2));
    // Traced: the write gives ch {a:1}, the deletion gives ch {} and del [a], and the second write
    // gives ch {a:2} and del []. The emptied list is kept and sent as it is.
    EXPECT_EQ(DataSyncUtils::ToJsonLite(), R"({"c":"{\"ch\":{\"a\":2},\"del\":[]}"})");
    EXPECT_TRUE(DataSyncUtils::IsNeedSync());
    DataSyncUtils::ClearSyncDatas();
    EXPECT_FALSE(DataSyncUtils::IsNeedSync());
    EXPECT_EQ(DataSyncUtils::ToJsonLite(), "{}");
}

}  // namespace
