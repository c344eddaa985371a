// Where ConnectDB::LoadFileJson takes a table from: the data mode, the downloaded database and its
// app version, the streaming copy (not on phones) and the built-in copy, table by table.
#include <gtest/gtest.h>

#include "game/core/ConnectDB.h"
#include "game/core/EncryptUtils.h"
#include "game/core/TableReader.h"
#include "tests/game/core/tables/TableTestEnv.h"

namespace game {
namespace {

// LoadFileJson returns text without parsing it, so the copies need not be JSON. Most tests here
// store a word naming the source, and the returned string then tells which copy was read.
class TableSource : public ::testing::Test {
protected:
    // Leaves both tables with a built-in copy but records no app version, so a test that wants the
    // downloaded copy must call SetVersionApp itself.
    void SetUp() override {
        sandbox.WriteBuiltIn("Game_config", "built-in");
        sandbox.WriteBuiltIn("Hospital", "built-in hospital");
    }
    test::TableSandbox sandbox{true};
};

// One row of the source table: the first fields set up the surroundings, and expected is the text
// of the copy that must win.
struct SourceCase {
    const char* what;
    STATEDATABASE mode;
    const char* platform;
    const char* versionApp;  // null: never unpacked
    // True writes Game_config into the database folder. When false the folder is not created at
    // all, which differs from a folder lacking this one table.
    bool databaseFolder;
    bool streamingCopy;
    const char* expected;
};

TEST_F(TableSource, PicksTheSourceByModeVersionAndPlatform) {
    // Together the rows fix the order of decisions. LOCAL goes straight to the built-in copy. DEV
    // first needs a recorded version equal to the app's, or it also takes the built-in copy. Then
    // an existing database folder wins, and without one a desktop tries streaming while a phone
    // does not. Built-in is the last resort.
    const SourceCase cases[] = {
        {"LOCAL ignores a complete database", STATEDATABASE::LOCAL, "Linux", test::kAppVersion, true, true,
         "built-in"},
        {"DEV reads the database of this version", STATEDATABASE::DEV, "Linux", test::kAppVersion, true, true,
         "downloaded"},
        {"DEV on desktop without a database reads streaming", STATEDATABASE::DEV, "Linux", test::kAppVersion,
         false, true, "streaming"},
        {"DEV on Android without a database reads built-in", STATEDATABASE::DEV, "Android", test::kAppVersion,
         false, true, "built-in"},
        {"DEV on iOS with a database reads it", STATEDATABASE::DEV, "IPhonePlayer", test::kAppVersion, true,
         true, "downloaded"},
        {"a version one character off ignores the database", STATEDATABASE::DEV, "Linux", "2.0.1", true, true,
         "built-in"},
        {"a version prefix is not the version", STATEDATABASE::DEV, "Linux", "2.0", true, true, "built-in"},
        {"no recorded version ignores every copy", STATEDATABASE::DEV, "Linux", nullptr, true, true,
         "built-in"},
        {"desktop without database or streaming copy", STATEDATABASE::DEV, "Linux", test::kAppVersion, false,
         false, "built-in"},
    };
    for (const auto& c : cases) {
        // A new sandbox for each case keeps files and the recorded version of earlier rows out;
        // the row without a version depends on this. It ends before the fixture's sandbox and puts
        // that one's folders back.
        test::TableSandbox fresh{true};
        fresh.WriteBuiltIn("Game_config", "built-in");
        if (c.databaseFolder) fresh.WriteDownloaded("Game_config", "downloaded");
        if (c.streamingCopy) fresh.WriteStreaming("Game_config", "streaming");
        if (c.versionApp) fresh.SetVersionApp(c.versionApp);
        // Platform and mode must be set after the sandbox is built, because its constructor pins
        // Linux and DEV and would overwrite them.
        ConnectDB::SetPlatformOverride(std::string(c.platform));
        GameSetting::_stateDatabase = c.mode;
        EXPECT_EQ(ConnectDB::LoadFileJson("Game_config"), c.expected) << c.what;
    }
}

TEST_F(TableSource, APartialDatabaseFallsBackTableByTable) {
    sandbox.SetVersionApp(test::kAppVersion);
    sandbox.WriteDownloaded("Game_config", "downloaded");
    sandbox.WriteStreaming("Hospital", "streaming");  // not read: a database folder exists
    EXPECT_EQ(ConnectDB::LoadFileJson("Game_config"), "downloaded");
    // Once a database folder exists, a table missing from it goes directly to the built-in copy.
    // Streaming stands in for a whole absent database, not for single tables.
    EXPECT_EQ(ConnectDB::LoadFileJson("Hospital"), "built-in hospital");
}

TEST_F(TableSource, NothingIsCached) {
    sandbox.SetVersionApp(test::kAppVersion);
    sandbox.WriteDownloaded("Game_config", "first");
    EXPECT_EQ(ConnectDB::LoadFileJson("Game_config"), "first");
    // Replaces the same file with no ResetTables in between, so "second" can only come from
    // reading the disk again.
    sandbox.WriteDownloaded("Game_config", "second");
    EXPECT_EQ(ConnectDB::LoadFileJson("Game_config"), "second");
}

TEST_F(TableSource, ATableNoSourceHasFailsNamingIt) {
    sandbox.SetVersionApp(test::kAppVersion);
    sandbox.WriteDownloaded("Game_config", "downloaded");
    // A database folder exists but Avatar is in none of the folders, so each mode runs out of
    // sources and must throw instead of returning an empty text.
    for (auto mode : {STATEDATABASE::DEV, STATEDATABASE::LIVE, STATEDATABASE::LOCAL}) {
        GameSetting::_stateDatabase = mode;
        try {
            ConnectDB::LoadFileJson("Avatar");
            ADD_FAILURE() << "read a table that does not exist";
        } catch (const TableLoadError& e) {
            EXPECT_EQ(e.Table(), "Avatar");
        }
    }
}

TEST_F(TableSource, AnUnknownModeReadsNothing) {
    // The value 7 matches none of the modes. LoadFileJson then answers with an empty string and
    // does not throw, so a caller that bypasses TableReader has to check for that itself.
    GameSetting::_stateDatabase = static_cast<STATEDATABASE>(7);
    EXPECT_EQ(ConnectDB::LoadFileJson("Game_config"), "");
    EXPECT_THROW(TableReader::Load("Game_config"), TableLoadError);  // and the reader finds no table
}

TEST_F(TableSource, LiveDeciphersEveryCopyAlike) {
    GameSetting::_stateDatabase = STATEDATABASE::LIVE;
    // Enciphered with the settings the sandbox installed, the same ones the loader deciphers with.
    // No version is recorded yet, so this built-in copy is the one read; the later 6 in place of 5
    // shows the switch to the downloaded copy.
    sandbox.WriteBuiltIn("Game_config", EncryptUtils::EncryptStringDefault("{\"MaxHeart\":5}"));
    EXPECT_EQ(ConnectDB::LoadFileJson("Game_config"), "{\"MaxHeart\":5}");
    sandbox.SetVersionApp(test::kAppVersion);
    sandbox.WriteDownloaded("Game_config", EncryptUtils::EncryptStringDefault("{\"MaxHeart\":6}"));
    EXPECT_EQ(ConnectDB::LoadFileJson("Game_config"), "{\"MaxHeart\":6}");
}

TEST_F(TableSource, LiveRefusesAPlainOrForeignCopy) {
    GameSetting::_stateDatabase = STATEDATABASE::LIVE;
    sandbox.SetVersionApp(test::kAppVersion);
    sandbox.WriteDownloaded("Game_config", "{\"MaxHeart\":5}");
    // Plain JSON is an error in LIVE mode even though it would parse. The built-in copy from SetUp
    // is plain as well, so it could not stand in here either.
    EXPECT_THROW(ConnectDB::LoadFileJson("Game_config"), TableLoadError);
    // Properly enciphered, but under a password other than the sandbox's. This must end in the
    // same TableLoadError, naming the table, and not in garbled text handed to the parser.
    sandbox.WriteDownloaded("Game_config", EncryptUtils::EncryptText("{\"MaxHeart\":5}", "NotTheSetting"));
    try {
        ConnectDB::LoadFileJson("Game_config");
        ADD_FAILURE() << "a copy enciphered under another password was read";
    } catch (const TableLoadError& e) {
        EXPECT_EQ(e.Table(), "Game_config");
    }
}

}  // namespace
}  // namespace game
