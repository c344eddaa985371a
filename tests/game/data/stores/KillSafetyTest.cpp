// A store write survives the process being killed before any flush, and one that changes nothing
// does not reach the file.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>

#include "engine/io/Prefs.h"
#include "game/daily/DataAchievement.h"
#include "game/data/DataManagerBase.h"
#include "game/data/DataSyncUtils.h"

namespace {

// A save file in a folder of its own, removed with the store back in memory when the test ends.
class SaveFolder {
public:
    explicit SaveFolder(const std::string& name)
        : folder_(std::filesystem::temp_directory_path() / (name + std::to_string(::getpid()))) {
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
    }
    ~SaveFolder() {
        engine::Prefs::UseMemory();
        game::DataSyncUtils::ClearSyncDatas();
        std::filesystem::remove_all(folder_);
    }
    std::string File() const { return (folder_ / "prefs.sqlite").string(); }

private:
    std::filesystem::path folder_;
};

// Runs `writes` in a child process on the save file `db`, which is then killed: no flush, no destructors.
void WriteThenKill(const std::string& db, const std::function<void()>& writes) {
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (!engine::Prefs::UseFile(db)) ::_exit(2);
        writes();
        ::kill(::getpid(), SIGKILL);
        ::_exit(3);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "child exited with " << WEXITSTATUS(status);
}

TEST(KillSafetyTest, AWriteSurvivesAKillWithoutFlush) {
    const SaveFolder folder("store_kill_");
    const std::string db = folder.File();
    WriteThenKill(db, [] {
        game::DataManagerBase store("currency");
        store.SetInt("player_gem", 321);
        store.SetString("name", "nurse");
    });

    ASSERT_TRUE(engine::Prefs::UseFile(db));
    game::DataManagerBase reopened("currency");
    EXPECT_EQ(reopened.GetInt("player_gem"), 321);
    EXPECT_EQ(reopened.GetString("name"), "nurse");
}

// Each achievement event is in the file when it returns, so a kill after one, before the next event of
// the same frame, loses none that came before; one that changes no record writes nothing, and is
// still logged for the sync, as before.
TEST(KillSafetyTest, EachAchievementEventIsKeptWhenItReturnsAndAnUnchangedOneWritesNothing) {
    const SaveFolder folder("store_events_");
    const std::string db = folder.File();
    WriteThenKill(db, [] {
        game::DataAchievement store;
        store.TheNurseWalk(1);
        store.TheNurseWalk(1);
        store.CompleteLevels(1);
    });

    ASSERT_TRUE(engine::Prefs::UseFile(db));
    game::DataAchievement reopened;
    EXPECT_EQ(reopened.GetAchievementData(3).Score, 2);
    EXPECT_EQ(reopened.GetAchievementData(19).Score, 1);

    // Frames in the log since the last truncation, read through a connection of its own.
    sqlite3* raw = nullptr;
    ASSERT_EQ(sqlite3_open(db.c_str(), &raw), SQLITE_OK);
    auto frames = [raw](const char* mode) {
        sqlite3_stmt* statement = nullptr;
        int logged = -1;
        const std::string sql = std::string("PRAGMA wal_checkpoint(") + mode + ")";
        if (sqlite3_prepare_v2(raw, sql.c_str(), -1, &statement, nullptr) == SQLITE_OK &&
            sqlite3_step(statement) == SQLITE_ROW)
            logged = sqlite3_column_int(statement, 1);
        sqlite3_finalize(statement);
        return logged;
    };
    ASSERT_EQ(frames("TRUNCATE"), 0);
    game::DataSyncUtils::ClearSyncDatas();
    reopened.SetScore(3, 2);
    reopened.AddScore(19, 0);
    EXPECT_EQ(frames("PASSIVE"), 0);
    const auto* logged = game::DataSyncUtils::dictDataSync().Find("achievement");
    ASSERT_TRUE(logged && logged->ch);
    EXPECT_TRUE(logged->ch->Find("3") && logged->ch->Find("19"));
    reopened.SetScore(3, 5);
    EXPECT_GT(frames("PASSIVE"), 0);
    sqlite3_close(raw);
}

}  // namespace
