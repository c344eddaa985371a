// A store write survives the process being killed before any flush.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "engine/io/Prefs.h"
#include "game/data/DataManagerBase.h"
#include "game/data/DataSyncUtils.h"

namespace {

TEST(KillSafetyTest, AWriteSurvivesAKillWithoutFlush) {
    const auto folder = std::filesystem::temp_directory_path() / ("store_kill_" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const std::string db = (folder / "prefs.sqlite").string();

    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (!engine::Prefs::UseFile(db)) ::_exit(2);
        game::DataManagerBase store("currency");
        store.SetInt("player_gem", 321);
        store.SetString("name", "nurse");
        ::kill(::getpid(), SIGKILL);  // no flush, no destructors
        ::_exit(3);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "child exited with " << WEXITSTATUS(status);

    ASSERT_TRUE(engine::Prefs::UseFile(db));
    game::DataManagerBase reopened("currency");
    EXPECT_EQ(reopened.GetInt("player_gem"), 321);
    EXPECT_EQ(reopened.GetString("name"), "nurse");
    engine::Prefs::UseMemory();
    game::DataSyncUtils::ClearSyncDatas();
    std::filesystem::remove_all(folder);
}

}  // namespace
