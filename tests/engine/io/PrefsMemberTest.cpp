// An entry kept member by member: one member's write reaches the file as that member alone, the entry
// still reads back whole and in order after a reopen, and replacing, deleting or clearing it leaves no
// member behind.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cmath>
#include <cstdint>
#include <string>

#include "engine/io/Prefs.h"
#include "engine/io/SqlitePrefsStore.h"
#include "tests/engine/io/TempDir.h"

namespace engine {
namespace {

using test::TempDir;

// A raw connection beside the game's, as another process would hold it.
class RawDb {
public:
    explicit RawDb(const std::string& path) { sqlite3_open(path.c_str(), &db_); }
    ~RawDb() { sqlite3_close(db_); }
    bool Exec(const char* sql) { return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }
    // The column of the first row, as text.
    std::string Text(const std::string& sql, int column = 0) {
        sqlite3_stmt* statement = nullptr;
        std::string out;
        if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &statement, nullptr) == SQLITE_OK &&
            sqlite3_step(statement) == SQLITE_ROW && sqlite3_column_text(statement, column))
            out = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
        sqlite3_finalize(statement);
        return out;
    }
    // Frames the log holds now; after a truncating checkpoint, what the writes since then added.
    int LogFrames() { return std::stoi(Text("PRAGMA wal_checkpoint(PASSIVE)", 1)); }

private:
    sqlite3* db_ = nullptr;
};

class PrefsMemberTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(Prefs::UseFile(path_)); }
    void TearDown() override { Prefs::UseMemory(); }

    // Closes the file and opens it again, as the next start does.
    void Reopen() {
        Prefs::UseMemory();
        ASSERT_TRUE(Prefs::UseFile(path_));
    }

    TempDir dir_;
    std::string path_ = dir_ / "prefs.sqlite";
};

TEST_F(PrefsMemberTest, MembersReadBackWholeAndInOrderAfterAReopen) {
    MemberText members;
    members.Set("20", R"({"a":1})");
    members.Set("4", R"({"a":2})");
    Prefs::SetMembers("records", members);
    Prefs::SetMember("records", "4", R"({"a":3})");       // in place
    Prefs::SetMember("records", "1", R"({"a":"x\"y"})");  // appended
    const std::string whole = R"({"20":{"a":1},"4":{"a":3},"1":{"a":"x\"y"}})";
    EXPECT_EQ(Prefs::GetString("records"), whole);
    Reopen();
    EXPECT_TRUE(Prefs::HoldsMembers("records"));
    EXPECT_EQ(Prefs::GetString("records"), whole);
    Prefs::SetMember("records", "20", "5");  // its place survives the reopen
    EXPECT_EQ(Prefs::GetString("records"), R"({"20":5,"4":{"a":3},"1":{"a":"x\"y"}})");
}

TEST_F(PrefsMemberTest, AMemberWriteAddsOnlyItsOwnPageToTheLog) {
    // Large enough that the whole text fills many pages.
    MemberText members;
    for (int i = 0; i < 3000; ++i)
        members.Set(std::to_string(i), R"({"id":)" + std::to_string(i) + R"(,"sc":0})");
    Prefs::SetMembers("records", members);
    ASSERT_GT(Prefs::GetString("records").size(), 16u * 4096u);
    RawDb raw(path_);
    ASSERT_TRUE(raw.Exec("PRAGMA wal_checkpoint(TRUNCATE)"));
    Prefs::SetMember("records", "1000", R"({"id":1000,"sc":7})");
    EXPECT_LE(raw.LogFrames(), 2);
    // The same change written whole, for contrast: what the member write spares.
    ASSERT_TRUE(raw.Exec("PRAGMA wal_checkpoint(TRUNCATE)"));
    Prefs::SetString("whole", Prefs::GetString("records"));
    EXPECT_GT(raw.LogFrames(), 10);
}

// What the file already holds is not written again: an unchanged write adds no frame to the log, a
// changed one still does, and either reads back after a reopen.
TEST_F(PrefsMemberTest, AWriteOfTheValueHeldAddsNothingToTheLog) {
    MemberText members;
    members.Set("1", "10");
    members.Set("2", "20");
    struct Case {
        const char* name;
        void (*write)();
        bool changes;
    };
    const Case cases[] = {
        {"the same integer", [] { Prefs::SetInt("i", 7); }, false},
        {"another integer", [] { Prefs::SetInt("i", 8); }, true},
        {"the same float", [] { Prefs::SetFloat("f", 0.0f); }, false},
        {"a zero of the other sign", [] { Prefs::SetFloat("f", -0.0f); }, true},
        {"the same text", [] { Prefs::SetString("s", "x"); }, false},
        {"a number where a text was", [] { Prefs::SetInt("s", 0); }, true},
        {"the same member", [] { Prefs::SetMember("records", "2", "20"); }, false},
        {"another member value", [] { Prefs::SetMember("records", "2", "21"); }, true},
        {"a new member with a held value", [] { Prefs::SetMember("records", "3", "21"); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Prefs::SetInt("i", 7);
        Prefs::SetFloat("f", 0.0f);
        Prefs::SetString("s", "x");
        Prefs::SetMembers("records", members);
        RawDb raw(path_);
        ASSERT_TRUE(raw.Exec("PRAGMA wal_checkpoint(TRUNCATE)"));
        const std::uint64_t version = Prefs::Version();
        c.write();
        EXPECT_EQ(raw.LogFrames() > 0, c.changes);
        EXPECT_NE(Prefs::Version(), version) << "a reader's copy is renewed either way";
        const std::string whole = Prefs::GetString("records");
        const int i = Prefs::GetInt("i"), s = Prefs::GetInt("s", -1);
        const bool negative = std::signbit(Prefs::GetFloat("f", 1));
        Reopen();
        EXPECT_EQ(Prefs::GetString("records"), whole);
        EXPECT_EQ(Prefs::GetInt("i"), i);
        EXPECT_EQ(Prefs::GetInt("s", -1), s);
        EXPECT_EQ(std::signbit(Prefs::GetFloat("f", 1)), negative);
        Prefs::DeleteAll();
    }
}

TEST_F(PrefsMemberTest, ReplacingDeletingOrClearingTheEntryLeavesNoMemberBehind) {
    struct Case {
        const char* name;
        void (*change)();
        bool kept;  // the key still there, as a text
    };
    const Case cases[] = {
        {"set as a text", [] { Prefs::SetString("records", "{}"); }, true},
        {"set as a number", [] { Prefs::SetInt("records", 3); }, true},
        {"deleted", [] { Prefs::DeleteKey("records"); }, false},
        {"all cleared", [] { Prefs::DeleteAll(); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Prefs::SetMember("records", "1", "1");
        Prefs::SetMember("records", "2", "2");
        c.change();
        EXPECT_EQ(RawDb(path_).Text("SELECT count(*) FROM members"), "0");
        Reopen();
        EXPECT_FALSE(Prefs::HoldsMembers("records"));
        EXPECT_EQ(Prefs::HasKey("records"), c.kept);
    }
}

TEST_F(PrefsMemberTest, AMemberOfAnEntryHeldAsOneTextJoinsItsMembers) {
    Prefs::SetString("records", R"({"3":{"a":1},"9":[1,2]})");
    Prefs::SetMember("records", "9", "0");
    EXPECT_EQ(Prefs::GetString("records"), R"({"3":{"a":1},"9":0})");
    Prefs::SetString("other", "not an object");  // replaced, as a write of another type is
    Prefs::SetMember("other", "1", "true");
    Reopen();
    EXPECT_EQ(Prefs::GetString("records"), R"({"3":{"a":1},"9":0})");
    EXPECT_EQ(Prefs::GetString("other"), R"({"1":true})");
}

TEST(PrefsMemberStoreTest, AMemberWriteMadeWhileLockedLandsOnceTheLockIsReleased) {
    TempDir dir;
    const std::string path = dir / "prefs.sqlite";
    std::string error;
    auto store = SqlitePrefsStore::Open(path, error, nullptr, 50);
    ASSERT_TRUE(store) << error;
    MemberText members;
    members.Set("1", "1");
    ASSERT_TRUE(store->Put("records", members));
    {
        RawDb other(path);
        ASSERT_TRUE(other.Exec("BEGIN IMMEDIATE"));
        EXPECT_FALSE(store->PutMember("records", "1", "5", 0));
        EXPECT_FALSE(store->PutMember("records", "2", "6", 1));
        ASSERT_TRUE(other.Exec("COMMIT"));
    }
    EXPECT_TRUE(store->Checkpoint());
    store.reset();
    PrefMap values;
    ASSERT_TRUE(SqlitePrefsStore::LoadReadOnly(path, values, error)) << error;
    ASSERT_TRUE(std::holds_alternative<MemberText>(values["records"]));
    EXPECT_EQ(std::get<MemberText>(values["records"]).Text(), R"({"1":5,"2":6})");
}

}  // namespace
}  // namespace engine
