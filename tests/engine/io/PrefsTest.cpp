/*
 * Checks the key and value store first in memory and then in a file, through the same static
 * calls. Prefs is one shared state for the whole process, so the fixture goes back to an empty
 * memory store before and after each test, and the file tests switch to a path of their own.
 * Closing and reopening, or killing a child process, separates what reached the disk from what was
 * merely held in memory. The version counter is tested as the signal by which a caller knows that
 * its copies are stale.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <utility>

#include "engine/io/Files.h"
#include "engine/io/Prefs.h"
#include "tests/engine/io/JournalMode.h"
#include "tests/engine/io/TempDir.h"

namespace engine {
namespace {

using test::TempDir;

// A key that would break a store that splices keys into SQL.
constexpr const char* kHostileKey = "k'); DELETE FROM prefs; --";

class PrefsTest : public testing::Test {
protected:
    void SetUp() override { Prefs::UseMemory(); }
    void TearDown() override { Prefs::UseMemory(); }

    // Closes the file (as a process exit would) and opens it again, so values come from disk.
    void Reopen() {
        // Switching to memory first drops the values held, so a later read cannot be answered from
        // what was set before.
        Prefs::UseMemory();
        ASSERT_TRUE(Prefs::UseFile(path_));
    }

    TempDir dir_;
    // Lies in a folder that does not exist yet, so UseFile has to create it.
    std::string path_ = dir_ / "prefs/prefs.sqlite";
};

TEST_F(PrefsTest, EachTypeReadsBackAndMissingKeysGiveTheDefault) {
    Prefs::SetInt("coins", -42);
    Prefs::SetFloat("volume", 0.1f);
    // Holds quotes and a two-byte UTF-8 character, so escaping or a change of encoding would show
    // in the comparison.
    Prefs::SetString("name", "Dr. \"Quote\" \xc3\xa9");
    EXPECT_EQ(Prefs::GetInt("coins"), -42);
    EXPECT_EQ(Prefs::GetFloat("volume"), 0.1f);
    EXPECT_EQ(Prefs::GetString("name"), "Dr. \"Quote\" \xc3\xa9");
    EXPECT_EQ(Prefs::GetInt("none", 7), 7);
    EXPECT_EQ(Prefs::GetFloat("none", 1.5f), 1.5f);
    EXPECT_EQ(Prefs::GetString("none", "dflt"), "dflt");
    EXPECT_FALSE(Prefs::HasKey("none"));  // reading with a default stores nothing
}

TEST_F(PrefsTest, AKeyHoldsOneTypeAndOtherTypesReadAsTheDefault) {
    Prefs::SetInt("k", 5);
    EXPECT_EQ(Prefs::GetFloat("k", -1), -1);
    EXPECT_EQ(Prefs::GetString("k", "d"), "d");
    Prefs::SetString("k", "text");
    // The text replaced the integer instead of standing beside it, so the old 5 is not found
    // either.
    EXPECT_EQ(Prefs::GetInt("k", -1), -1);
    EXPECT_EQ(Prefs::GetString("k"), "text");
}

TEST_F(PrefsTest, DeleteKeyAndDeleteAll) {
    Prefs::SetInt("a", 1);
    Prefs::SetString("b", "2");
    Prefs::DeleteKey("a");
    Prefs::DeleteKey("never-set");
    EXPECT_FALSE(Prefs::HasKey("a"));
    EXPECT_TRUE(Prefs::HasKey("b"));
    Prefs::DeleteAll();
    EXPECT_FALSE(Prefs::HasKey("b"));
}

// Callers keep values they read while the version stays; a change that left it would leave them stale.
TEST_F(PrefsTest, TheVersionMovesOnEveryChangeAndNotOnReads) {
    Prefs::SetInt("a", 1);
    // The order matters, as each change works on what the earlier ones left: DeleteKey needs the
    // key that SetInt stored, and DeleteAll still has the float and the text to clear.
    const std::pair<const char*, void (*)()> changes[] = {
        {"SetInt", [] { Prefs::SetInt("a", 2); }},
        {"SetInt to the same value", [] { Prefs::SetInt("a", 2); }},
        {"SetFloat", [] { Prefs::SetFloat("f", 1.5f); }},
        {"SetString", [] { Prefs::SetString("s", "x"); }},
        {"DeleteKey", [] { Prefs::DeleteKey("a"); }},
        {"DeleteAll", [] { Prefs::DeleteAll(); }},
        {"UseMemory", [] { Prefs::UseMemory(); }},
    };
    for (const auto& [what, change] : changes) {
        const std::uint64_t before = Prefs::Version();
        // Writing 2 over 2 has to move the version as well; callers may count on a move for every
        // set, but not on a move meaning that the value differs.
        change();
        EXPECT_NE(Prefs::Version(), before) << what;
    }
    Prefs::SetInt("a", 3);
    const std::uint64_t before = Prefs::Version();
    EXPECT_EQ(Prefs::GetInt("a"), 3);
    EXPECT_TRUE(Prefs::HasKey("a"));
    Prefs::DeleteKey("never-set");
    Prefs::Save();
    EXPECT_EQ(Prefs::Version(), before) << "reads, a delete of nothing and a flush change nothing";
    // The version must not start again with a new backend, or a caller could take a copy from the
    // old one as current.
    ASSERT_TRUE(Prefs::UseFile(path_));
    EXPECT_NE(Prefs::Version(), before) << "another backend";
}

TEST_F(PrefsTest, UseMemoryStartsEmpty) {
    Prefs::SetInt("a", 1);
    Prefs::UseMemory();
    EXPECT_FALSE(Prefs::HasKey("a"));
}

TEST_F(PrefsTest, FileValuesSurviveReopening) {
    ASSERT_TRUE(Prefs::UseFile(path_));
    // The largest 32-bit integer, which would come back changed from a column or a conversion that
    // holds less.
    Prefs::SetInt("coins", 2147483647);
    Prefs::SetFloat("volume", 0.1f);
    // An empty text is a stored value, so the key must still exist after the reopen; only HasKey
    // can tell it from a missing one.
    Prefs::SetString("token", "");
    Prefs::SetString(kHostileKey, "v");
    Prefs::SetInt("replaced", 1);
    Prefs::SetString("replaced", "now text");
    Reopen();
    EXPECT_EQ(Prefs::GetInt("coins"), 2147483647);
    // An exact comparison is right here: a float widened to SQLite's double and narrowed again
    // gives the same float, while text rounded to a few digits might not.
    EXPECT_EQ(Prefs::GetFloat("volume"), 0.1f);
    EXPECT_TRUE(Prefs::HasKey("token"));
    EXPECT_EQ(Prefs::GetString(kHostileKey), "v");
    EXPECT_EQ(Prefs::GetString("replaced"), "now text");
    // The key keeps one type on disk too, so the integer 1 written first does not return.
    EXPECT_EQ(Prefs::GetInt("replaced", -1), -1);
}

TEST_F(PrefsTest, FileDeletesSurviveReopening) {
    ASSERT_TRUE(Prefs::UseFile(path_));
    Prefs::SetInt("a", 1);
    Prefs::SetInt("b", 2);
    Prefs::SetInt(kHostileKey, 3);
    Prefs::DeleteKey(kHostileKey);
    Reopen();
    EXPECT_FALSE(Prefs::HasKey(kHostileKey));
    EXPECT_EQ(Prefs::GetInt("a"), 1);  // the hostile key deleted only itself
    // Reopened again after the clearing, since values gone from memory alone would come back from
    // the file.
    Prefs::DeleteAll();
    Reopen();
    EXPECT_FALSE(Prefs::HasKey("a"));
    EXPECT_FALSE(Prefs::HasKey("b"));
    Prefs::SetInt("after", 9);  // the store still works after delete-all
    Prefs::Save();
    Reopen();
    EXPECT_EQ(Prefs::GetInt("after"), 9);
}

TEST_F(PrefsTest, AWriteSurvivesAKillRightAfterItReturns) {
    // The kill needs a process of its own. The child opens the file itself, so no SQLite
    // connection is carried across the fork.
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (!Prefs::UseFile(path_)) _exit(1);
        Prefs::SetInt("level", 12);
        Prefs::SetString("save", "{\"a\":1}");
        raise(SIGKILL);  // no flush, no close
        _exit(2);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // An exit code of 1 or 2 would mean that the open failed or that the kill did not take effect,
    // and the reads below would then prove nothing.
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;
    ASSERT_TRUE(Prefs::UseFile(path_));
    // The write had already been handed to the system when the call returned, so it outlives the
    // process. This says nothing about a loss of power.
    EXPECT_EQ(Prefs::GetInt("level"), 12);
    EXPECT_EQ(Prefs::GetString("save"), "{\"a\":1}");
}

TEST_F(PrefsTest, TheFileUsesTheWriteAheadLog) {
    ASSERT_TRUE(Prefs::UseFile(path_));
    Prefs::SetInt("a", 1);
    EXPECT_EQ(prefstest::JournalMode(path_), "wal");
}

TEST_F(PrefsTest, AFileThatCannotOpenKeepsThePreviousBackend) {
    Prefs::SetInt("kept", 1);
    EXPECT_FALSE(Prefs::UseFile(dir_.Path()));  // a folder, not a database
    EXPECT_EQ(Prefs::GetInt("kept"), 1);
    // Unlike the folder, this path can be opened as a file and fails only once its content is
    // read, so the previous backend has to survive that later failure too.
    ASSERT_TRUE(Files::WriteText(dir_ / "garbage.sqlite", std::string(4096, 'x')));
    EXPECT_FALSE(Prefs::UseFile(dir_ / "garbage.sqlite"));
    EXPECT_EQ(Prefs::GetInt("kept"), 1);
}

}  // namespace
}  // namespace engine
