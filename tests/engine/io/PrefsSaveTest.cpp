// The save file as a player meets it: damaged, read-only, shared by two copies of the game, locked by
// another process, and written by an older build.
#include <gtest/gtest.h>
#include <pwd.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <vector>

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/Prefs.h"
#include "engine/io/SqlitePrefsStore.h"
#include "tests/engine/io/TempDir.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using test::TempDir;

// A raw connection, as another process or an older build would hold it.
class RawDb {
public:
    // sqlite3_open is lazy: it does not read the file or take a lock yet, so the first statement
    // run is what actually touches the save.
    explicit RawDb(const std::string& path) { sqlite3_open(path.c_str(), &db_); }
    ~RawDb() { sqlite3_close(db_); }
    bool Exec(const char* sql) { return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }
    // The first column of the first row, as text. A failed prepare, a locked file, no row and a
    // NULL all come back as an empty string, so a caller can tell a refused read from a count,
    // which would be at least "0".
    std::string Text(const char* sql) {
        sqlite3_stmt* statement = nullptr;
        std::string out;
        if (sqlite3_prepare_v2(db_, sql, -1, &statement, nullptr) == SQLITE_OK &&
            sqlite3_step(statement) == SQLITE_ROW && sqlite3_column_text(statement, 0))
            out = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        // Runs on every path, since finalizing a null statement does nothing. A statement left
        // open would make sqlite3_close refuse to close the connection.
        sqlite3_finalize(statement);
        return out;
    }

private:
    sqlite3* db_ = nullptr;
};

// Runs `body` in a child process and returns its exit code (-1 when it did not exit).
int InChild(const std::function<int()>& body) {
    pid_t child = fork();
    // _exit skips the static destructors and the flushing of output buffers the child inherited
    // from the test runner, which would otherwise run or print twice.
    if (child == 0) _exit(body());
    int status = 0;
    // The order matters: waitpid runs only if fork worked, and WIFEXITED reads a status only after
    // waitpid filled it. A child killed by a signal gives -1, which no body below returns.
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

class PrefsSaveTest : public testing::Test {
protected:
    void SetUp() override { Prefs::UseMemory(); }
    void TearDown() override {
        Prefs::UseMemory();
        Prefs::HoldFilesAlone(false);
        // A notice is handed out once and then gone, so taking it here keeps one test's warning
        // from showing up in the next.
        Prefs::TakeNotice();
    }

    TempDir dir_;
    // Declared after dir_ because its initializer uses it. The "save" folder does not exist yet,
    // so the tests that open a new save also cover creating its folder.
    std::string path_ = dir_ / "save/prefs.sqlite";
};

TEST_F(PrefsSaveTest, ANewSaveAndItsFolderAreOwnerOnly) {
    ASSERT_TRUE(Prefs::OpenSave(path_));
    Prefs::SetString("onesignal_token", "secret");
    struct stat st {};
    ASSERT_EQ(stat(path_.c_str(), &st), 0);
    // The mask keeps the permission bits and drops the file type bits that st_mode also carries.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    ASSERT_EQ(stat((dir_ / "save").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    // Checked while the save is still open and after a write: SQLite normally removes the log when
    // the last connection closes.
    ASSERT_EQ(stat((path_ + "-wal").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_EQ(Prefs::TakeNotice(), "");
}

TEST_F(PrefsSaveTest, ADamagedSaveIsMovedAsideAndAFreshOneWorks) {
    // A run of 'x' lacks the header every SQLite database starts with, so the file cannot be taken
    // for a database, even an empty one.
    const std::string garbage(4096, 'x');
    ASSERT_TRUE(Files::WriteText(path_, garbage));
    LogCapture log;
    ASSERT_TRUE(Prefs::OpenSave(path_));
    Prefs::SetInt("level", 3);

    std::vector<fs::path> aside;
    for (const auto& entry : fs::directory_iterator(dir_ / "save"))
        if (entry.path().filename().string().starts_with("prefs.sqlite.damaged-"))
            aside.push_back(entry.path());
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(Files::ReadText(aside[0].string()), garbage);  // kept as it was
    const std::string notice = Prefs::TakeNotice();
    EXPECT_NE(notice.find(aside[0].filename().string()), std::string::npos) << notice;
    EXPECT_EQ(Prefs::TakeNotice(), "");  // told once
    EXPECT_TRUE(log.Contains("damaged"));

    // Closing and reopening makes the value come from the new file and not from memory, and shows
    // that the replacement is not itself taken for damaged.
    Prefs::UseMemory();
    ASSERT_TRUE(Prefs::OpenSave(path_));
    EXPECT_EQ(Prefs::GetInt("level"), 3);
    EXPECT_EQ(Prefs::TakeNotice(), "");
}

TEST_F(PrefsSaveTest, ASaveThatCannotBeCreatedRunsInMemoryAndSaysSo) {
    ASSERT_TRUE(Files::WriteText(dir_ / "file", "x"));  // a file where the folder should be
    // A path that runs through a regular file fails for root too, so this case needs no change of
    // user.
    EXPECT_FALSE(Prefs::OpenSave(dir_ / "file/prefs.sqlite"));
    Prefs::SetInt("a", 1);
    EXPECT_EQ(Prefs::GetInt("a"), 1);
    EXPECT_NE(Prefs::TakeNotice().find("not be kept"), std::string::npos);
}

// Root writes anywhere, so a read-only save is met as an unprivileged user when run as root.
bool BecomeReadOnlyUser(const std::string& folder, const std::string& file) {
    // Without write permission on the folder no log or shared-memory file can be created beside
    // the save either. These modes stay on disk after the child exits, so the parent has to
    // restore them.
    if (geteuid() != 0) return chmod(file.c_str(), 0400) == 0 && chmod(folder.c_str(), 0500) == 0;
    const passwd* nobody = getpwnam("nobody");
    if (!nobody) return false;
    // The folder path must be reachable and the file readable by the user, not writable.
    chmod(folder.c_str(), 0755);
    chmod(file.c_str(), 0644);
    // Each parent folder up to the root needs its search bit for the other user to get through. A
    // folder made by mkdtemp has mode 0700 and becomes 0711: it can be passed through but not
    // listed.
    for (fs::path p = fs::path(folder).parent_path(); p != p.root_path(); p = p.parent_path()) {
        struct stat st {};
        if (stat(p.c_str(), &st) == 0 && (st.st_mode & 0001) == 0) chmod(p.c_str(), st.st_mode | 0111);
    }
    // The group goes first, because once the user id is given up the process may no longer change
    // its group. There is no way back from this, so it is called only in a child process.
    return setgid(nobody->pw_gid) == 0 && setuid(nobody->pw_uid) == 0;
}

TEST_F(PrefsSaveTest, AReadOnlySaveLoadsItsValuesAndWarns) {
    ASSERT_TRUE(Prefs::OpenSave(path_));
    Prefs::SetInt("coins", 40);
    Prefs::SetString("name", "Ana");
    Prefs::UseMemory();  // closed as at exit

    // Each step has its own exit code, so the number the parent reports names the check that
    // failed.
    const int code = InChild([this] {
        if (!BecomeReadOnlyUser(dir_ / "save", path_)) return 10;
        if (Prefs::OpenSave(path_)) return 11;  // must not claim to keep progress
        if (Prefs::GetInt("coins") != 40 || Prefs::GetString("name") != "Ana") return 12;
        if (Prefs::TakeNotice().find("not be kept") == std::string::npos) return 13;
        Prefs::SetInt("coins", 41);  // kept for the session only
        return Prefs::GetInt("coins") == 41 ? 0 : 14;
    });
    EXPECT_EQ(code, 0);
    // The modes go back before the file is opened for writing, and so that the temp folder can be
    // removed.
    chmod((dir_ / "save").c_str(), 0700);
    chmod(path_.c_str(), 0600);
    ASSERT_TRUE(Prefs::UseFile(path_));
    // Still 40: the 41 set in the child lived only in its memory.
    EXPECT_EQ(Prefs::GetInt("coins"), 40);
}

TEST_F(PrefsSaveTest, AReadOnlySaveWhoseLogFilesStayWritableOpensReadOnlyAndWarns) {
    ASSERT_TRUE(Prefs::OpenSave(path_));
    Prefs::SetInt("coins", 40);
    Prefs::UseMemory();
    RawDb holder(path_);  // an open reader keeps the -wal and -shm files in place
    // The query is what makes this connection open the log files. It also confirms that the one
    // row written above is in the main database.
    ASSERT_EQ(holder.Text("SELECT count(*) FROM prefs"), "1");
    const std::string wal = path_ + "-wal", shm = path_ + "-shm";
    ASSERT_TRUE(fs::exists(wal) && fs::exists(shm));

    const int code = InChild([&] {
        if (geteuid() != 0) {
            if (chmod(path_.c_str(), 0400) != 0) return 10;
        } else {
            // As root the log files are opened up to everyone first, while the process still has
            // the right to do so; the switch of user comes last.
            const passwd* nobody = getpwnam("nobody");
            if (!nobody || chmod(wal.c_str(), 0666) != 0 || chmod(shm.c_str(), 0666) != 0) return 10;
            if (!BecomeReadOnlyUser(dir_ / "save", path_)) return 10;
        }
        // Checks the premise of the test: the log files are writable at this point, so only the
        // main file can be what makes the save read-only.
        if (access(wal.c_str(), W_OK) != 0 || access(shm.c_str(), W_OK) != 0) return 15;
        if (Prefs::OpenSave(path_)) return 11;
        if (Prefs::GetInt("coins") != 40) return 12;
        if (Prefs::TakeNotice().find("not be kept") == std::string::npos) return 13;
        return 0;
    });
    EXPECT_EQ(code, 0);
    chmod((dir_ / "save").c_str(), 0700);
    chmod(path_.c_str(), 0600);
}

// A file size limit of 0 makes every write to the save fail as a full disk would.
bool LimitFileSize(rlim_t bytes) {
    // Only the soft limit is changed. The hard limit stays where it was, so the same process can
    // raise the soft one again later without privileges.
    rlimit limit{};
    if (getrlimit(RLIMIT_FSIZE, &limit) != 0) return false;
    limit.rlim_cur = bytes;
    return setrlimit(RLIMIT_FSIZE, &limit) == 0;
}

TEST_F(PrefsSaveTest, AFullDiskIsToldOnceAndItsWritesLandWhenThereIsRoom) {
    ASSERT_TRUE(Prefs::OpenSave(path_));
    Prefs::SetInt("coins", 40);
    Prefs::Save();
    const int code = InChild([this] {
        std::signal(SIGXFSZ, SIG_IGN);  // the write fails instead of killing the process
        if (!LimitFileSize(0)) return 10;
        Prefs::SetInt("coins", 41);
        Prefs::SetString("name", "Ana");
        Prefs::DeleteKey("coins");
        Prefs::SetInt("coins", 42);
        if (Prefs::TakeNotice().find("cannot be saved") == std::string::npos) return 11;
        Prefs::SetInt("level", 7);
        if (!Prefs::TakeNotice().empty()) return 12;  // told once
        if (Prefs::GetInt("coins") != 42 || Prefs::GetString("name") != "Ana") return 13;
        if (Prefs::RetryPending()) return 14;  // still no room
        // One entry per write, in order and with repeats: coins set to 41, name, coins deleted,
        // coins set to 42, level. Collapsing them by key would lose the order in which the delete
        // and the last set must be replayed.
        if (Prefs::UnwrittenKeys() != "coins, name, coins, coins, level") return 15;
        if (!LimitFileSize(RLIM_INFINITY) || !Prefs::RetryPending()) return 16;
        if (!Prefs::UnwrittenKeys().empty()) return 17;
        _exit(0);  // no tidy close: whatever reached the file is what the parent reads
    });
    EXPECT_EQ(code, 0);
    ASSERT_TRUE(Prefs::UseFile(path_));
    // 42 shows that the replay kept its order: with the delete applied last the key would be
    // missing, and with the first write last it would be 41.
    EXPECT_EQ(Prefs::GetInt("coins"), 42);
    EXPECT_EQ(Prefs::GetString("name"), "Ana");
    EXPECT_EQ(Prefs::GetInt("level"), 7);
}

TEST_F(PrefsSaveTest, AReadOnlySaveWhoseNewestWritesAreOnlyInItsLogReadsThem) {
    ASSERT_TRUE(Prefs::OpenSave(path_));
    Prefs::SetInt("coins", 40);
    Prefs::Save();               // 40 in the main file
    Prefs::SetInt("coins", 41);  // 41 in the log only
    // The file and its log as they stand, without the shared-memory file, in a folder of their own.
    const std::string copy = dir_ / "copy/prefs.sqlite";
    fs::create_directories(dir_ / "copy");
    // Copied while the save is still open, since closing it would move the log into the main file
    // and remove it.
    fs::copy_file(path_, copy);
    fs::copy_file(path_ + "-wal", copy + "-wal");
    ASSERT_FALSE(fs::exists(copy + "-shm"));
    Prefs::UseMemory();

    const int code = InChild([&] {
        chmod((copy + "-wal").c_str(), 0644);  // readable by the user the child becomes
        if (!BecomeReadOnlyUser(dir_ / "copy", copy)) return 10;
        if (Prefs::OpenSave(copy)) return 11;
        // Reading the main file alone would give 40. The log has to be read although its
        // shared-memory file is absent and cannot be created in this folder.
        return Prefs::GetInt("coins") == 41 ? 0 : 12;
    });
    EXPECT_EQ(code, 0);
    chmod((dir_ / "copy").c_str(), 0700);
}

TEST_F(PrefsSaveTest, TwoCopiesOpeningANewSaveFolderBothKeepTheirWrites) {
    int ready[2], go[2];
    ASSERT_EQ(pipe(ready), 0);
    ASSERT_EQ(pipe(go), 0);
    // Builds the body of one child. The prefix is captured by value because the parameter is gone
    // once the outer lambda returns; the pipes and the path outlive both.
    auto copy = [&](const char* prefix) {
        return [&, prefix] {
            char byte = 0;
            // Reports ready, then blocks until the parent sends a byte. This lines both children
            // up right before the open, where creating the folder and the file can collide.
            if (write(ready[1], "r", 1) != 1 || read(go[0], &byte, 1) != 1) return 20;
            if (!Prefs::OpenSave(path_)) return 21;
            for (int i = 0; i < 50; ++i) Prefs::SetInt(prefix + std::to_string(i), i);
            Prefs::Save();
            return 0;
        };
    };
    pid_t children[2];
    const char* prefixes[2] = {"first", "second"};
    for (int c = 0; c < 2; ++c) {
        children[c] = fork();
        ASSERT_GE(children[c], 0);
        if (children[c] == 0) _exit(copy(prefixes[c])());
    }
    char byte = 0;
    for (int c = 0; c < 2; ++c) ASSERT_EQ(read(ready[0], &byte, 1), 1);
    // Two bytes, one for each child: a child reads a single byte and leaves the other in the pipe.
    ASSERT_EQ(write(go[1], "gg", 2), 2);  // both start at once
    for (pid_t child : children) {
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    }
    for (int fd : {ready[0], ready[1], go[0], go[1]}) close(fd);
    ASSERT_TRUE(Prefs::UseFile(path_));
    // The default of -1 tells a lost key from a stored one, as the first value written under each
    // prefix is 0.
    for (const char* prefix : prefixes)
        for (int i = 0; i < 50; ++i)
            EXPECT_EQ(Prefs::GetInt(prefix + std::to_string(i), -1), i) << prefix << i;
}

// The running game holds its save alone: each write is in the file when it returns, the file is locked
// to that process while it lives, and after a kill it opens, held alone or not, with every write.
TEST_F(PrefsSaveTest, ASaveHeldAloneKeepsEachWriteThroughAKillAndOpensAfterIt) {
    // The write runs in the child that gets killed, and the check runs in the parent on the
    // reopened file. The list is built before the fork, so both sides have it.
    struct Case {
        const char* name;
        std::function<void()> write;
        std::function<bool()> holds;
    };
    const std::vector<Case> cases = {
        {"an int changed",
         [] {
             Prefs::SetInt("coins", 40);
             Prefs::SetInt("coins", 41);
         },
         [] { return Prefs::GetInt("coins") == 41; }},
        {"a float", [] { Prefs::SetFloat("volume", 0.25f); },
         [] { return Prefs::GetFloat("volume") == 0.25f; }},
        {"a text", [] { Prefs::SetString("name", "Ana"); }, [] { return Prefs::GetString("name") == "Ana"; }},
        {"members one by one",
         [] {
             Prefs::SetMember("achievement", "3", "{\"s\":1}");
             Prefs::SetMember("achievement", "19", "{\"s\":4}");
             // Rewriting member 3 keeps its place ahead of 19, as the expected text below shows.
             Prefs::SetMember("achievement", "3", "{\"s\":2}");
         },
         [] { return Prefs::GetString("achievement") == "{\"3\":{\"s\":2},\"19\":{\"s\":4}}"; }},
        {"a key deleted",
         [] {
             Prefs::SetInt("gone", 1);
             Prefs::DeleteKey("gone");
         },
         [] { return !Prefs::HasKey("gone"); }},
        {"a key of another type",
         [] {
             Prefs::SetString("kind", "text");
             Prefs::SetInt("kind", 5);
         },
         [] { return Prefs::GetInt("kind") == 5 && Prefs::GetString("kind", "none") == "none"; }},
    };
    int written[2];
    ASSERT_EQ(pipe(written), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Set before the open, as in the reopening loop below.
        Prefs::HoldFilesAlone(true);
        if (!Prefs::OpenSave(path_)) _exit(10);
        for (const Case& c : cases) c.write();
        // Sent only after the last write has returned, so the kill cannot arrive in the middle of
        // the list.
        if (write(written[1], "w", 1) != 1) _exit(11);
        for (;;) pause();  // killed while it holds the file
    }
    char byte = 0;
    ASSERT_EQ(read(written[0], &byte, 1), 1);
    {
        RawDb other(path_);
        // An unlocked save would answer with a number, so the empty text means the query was
        // refused.
        EXPECT_EQ(other.Text("SELECT count(*) FROM prefs"), "") << "read while another process holds it";
    }
    ASSERT_EQ(kill(child, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // Rules out that the child left by itself with one of its exit codes.
    ASSERT_TRUE(WIFSIGNALED(status));
    close(written[0]);
    close(written[1]);

    for (bool alone : {false, true}) {
        SCOPED_TRACE(alone ? "reopened alone" : "reopened shared");
        Prefs::HoldFilesAlone(alone);
        ASSERT_TRUE(Prefs::OpenSave(path_));
        for (const Case& c : cases) EXPECT_TRUE(c.holds()) << c.name;
        Prefs::UseMemory();
    }
}

// A store with a short busy time-out, and another connection that holds the write lock.
class LockedStoreTest : public testing::Test {
protected:
    void SetUp() override {
        std::string error;
        store_ = SqlitePrefsStore::Open(path_, error, nullptr, 50);
        ASSERT_TRUE(store_) << error;
        ASSERT_TRUE(store_->Put("kept", std::string("old")));
        ASSERT_TRUE(store_->Put("gone", 1));
    }

    PrefMap Reread() {
        PrefMap values;
        std::string error;
        EXPECT_TRUE(SqlitePrefsStore::LoadReadOnly(path_, values, error)) << error;
        return values;
    }

    // Members are destroyed in reverse order, so the store closes its file before the folder is
    // removed.
    TempDir dir_;
    std::string path_ = dir_ / "prefs.sqlite";
    std::unique_ptr<SqlitePrefsStore> store_;
};

TEST_F(LockedStoreTest, WritesMadeWhileLockedLandInOrderOnceTheLockIsReleased) {
    struct Case {
        const char* name;
        bool flushByCheckpoint;  // else by the next write
    };
    for (Case c : {Case{"checkpoint", true}, Case{"next write", false}}) {
        SCOPED_TRACE(c.name);
        // Puts both keys back, since the round before left "kept" at "second" and "gone" removed.
        ASSERT_TRUE(store_->Put("kept", std::string("old")));
        ASSERT_TRUE(store_->Put("gone", 1));
        LogCapture log;
        {
            RawDb other(path_);
            // Takes the write lock at once without changing anything, so writes from the store
            // fail until the COMMIT.
            ASSERT_TRUE(other.Exec("BEGIN IMMEDIATE"));
            // False means not in the file yet, not lost: the write joins the pending ones.
            EXPECT_FALSE(store_->Put("kept", std::string("first")));
            EXPECT_FALSE(store_->Remove("gone"));
            EXPECT_FALSE(store_->Put("kept", std::string("second")));
            // Both writes of "kept" count; a later write does not replace an earlier one in the
            // queue.
            EXPECT_EQ(store_->PendingCount(), 3u);
            EXPECT_FALSE(store_->Checkpoint());  // still locked: nothing dropped
            EXPECT_EQ(store_->PendingCount(), 3u);
            ASSERT_TRUE(other.Exec("COMMIT"));
        }
        EXPECT_TRUE(log.Contains("kept pending"));
        if (c.flushByCheckpoint)
            EXPECT_TRUE(store_->Checkpoint());
        else
            EXPECT_TRUE(store_->Put("after", 2));
        EXPECT_EQ(store_->PendingCount(), 0u);
        // Still 3 when the next write does the flushing: that write is not counted among the
        // pending ones.
        EXPECT_TRUE(log.Contains("3 pending preference writes written"));
        PrefMap values = Reread();
        EXPECT_EQ(values["kept"], PrefValue(std::string("second")));
        EXPECT_EQ(values.count("gone"), 0u);
        EXPECT_EQ(values.count("after"), c.flushByCheckpoint ? 0u : 1u);
        store_->Remove("after");
    }
}

TEST_F(LockedStoreTest, ClosingWritesWhatIsStillPending) {
    {
        RawDb other(path_);
        ASSERT_TRUE(other.Exec("BEGIN IMMEDIATE"));
        EXPECT_FALSE(store_->Put("kept", std::string("new")));
        ASSERT_TRUE(other.Exec("COMMIT"));
    }
    // The lock is already released here, so closing the store is the only step left that can write
    // the value.
    store_.reset();
    EXPECT_EQ(Reread()["kept"], PrefValue(std::string("new")));
}

TEST(PrefsLayoutTest, AFileOfAnEarlierBuildOpensIsMigratedOnceAndMadeOwnerOnly) {
    TempDir dir;
    const std::string path = dir / "prefs.sqlite";
    {
        // Scoped so that this connection is closed before the game opens and migrates the file.
        RawDb old(path);
        ASSERT_TRUE(old.Exec(
            "PRAGMA journal_mode=WAL;"
            "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value)"
            " WITHOUT ROWID;"
            "INSERT INTO prefs VALUES('coins', 0, 12), ('volume', 1, 0.5), ('save', 2, '{\"a\":1}');"));
    }
    ASSERT_EQ(chmod(path.c_str(), 0644), 0);  // as earlier builds left it
    ASSERT_TRUE(Prefs::UseFile(path));
    struct stat st {};
    ASSERT_EQ(stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_EQ(Prefs::GetInt("coins"), 12);
    EXPECT_EQ(Prefs::GetFloat("volume"), 0.5f);
    EXPECT_EQ(Prefs::GetString("save"), "{\"a\":1}");
    // Changed after the migration, so the second open below would show 12 if the old rows were
    // brought in again.
    Prefs::SetInt("coins", 13);
    Prefs::UseMemory();
    {
        RawDb now(path);
        EXPECT_EQ(now.Text("PRAGMA user_version"), std::to_string(SqlitePrefsStore::kLayoutVersion));
        // The table itself was rebuilt: the statement SQLite keeps for it no longer has the old
        // clause.
        EXPECT_EQ(now.Text("SELECT sql FROM sqlite_master WHERE name = 'prefs'").find("WITHOUT ROWID"),
                  std::string::npos);
        // All three old rows came across, and the later write of coins replaced its row without
        // adding one.
        EXPECT_EQ(now.Text("SELECT count(*) FROM prefs"), "3");
    }
    ASSERT_TRUE(Prefs::UseFile(path));  // a second open finds nothing to migrate
    EXPECT_EQ(Prefs::GetInt("coins"), 13);
    EXPECT_EQ(Prefs::GetString("save"), "{\"a\":1}");
    // This test has no fixture to close the file, so it does so before its folder is removed.
    Prefs::UseMemory();
}

}  // namespace
}  // namespace engine
