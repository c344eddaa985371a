// A save file written before the record stores wrote record by record: each record map one text in
// the preference table. It loads, moves to the record form on first read, and one event then writes
// its own record; every record survives the next start.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <functional>
#include <string>

#include "StoreTestKit.h"
#include "game/daily/DataAchievement.h"

namespace {

using datastoretest::StoreTest;
using engine::Prefs;

std::string Query(const std::string& path, const std::string& sql) {
    sqlite3* db = nullptr;
    sqlite3_stmt* statement = nullptr;
    std::string out;
    if (sqlite3_open(path.c_str(), &db) == SQLITE_OK &&
        sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) == SQLITE_OK &&
        sqlite3_step(statement) == SQLITE_ROW && sqlite3_column_text(statement, 0))
        out = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return out;
}

// The file as the earlier build left it: its layout, each map one text (type 2).
void WriteOldSave(const std::string& path) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    const char* sql =
        "PRAGMA journal_mode=WAL; PRAGMA user_version = 1;"
        "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value);"
        "INSERT INTO prefs VALUES"
        R"(('achievement', 2, '{"4":{"ID":4,"Score":9,"Level":1,"RecommentState":0},"20":{"ID":20,"Score":5}}'),)"
        R"(('decorate_hospital1', 2, '{"7":{"id":7,"Unlock":1,"ShowOption":0,"IDOption":2},"3":null}'),)"
        R"(('ssp_task', 2, '{"1":{"id":1,"cq":3,"sc":2,"lq":[3],"rc":0,"cs":0}}'),)"
        R"(('Happiness', 2, '{"2":{"ID":2,"CurrentTask":5,"Score":1,"Goal":4,"State":0}}'),)"
        "('coins', 0, 40);";
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

class OldSaveTest : public StoreTest {
protected:
    void TearDown() override {
        Prefs::UseMemory();
        StoreTest::TearDown();
    }

    // The save opened and every store read again, as a start does.
    void Start() {
        Prefs::UseMemory();
        ASSERT_TRUE(Prefs::UseFile(path_));
        model().LoadAllDatas();
        manager().GetDataHospital(1).dataDecorate.ReloadRecords();
    }

    std::string path_ =
        (std::filesystem::temp_directory_path() / ("old_save_" + std::to_string(::getpid()) + ".sqlite"))
            .string();
};

TEST_F(OldSaveTest, EachStoreMovesToRecordRowsAndAnEventWritesItsOwnRecord) {
    struct Case {
        const char* key;
        std::function<int(game::DataManager&)> read;    // a record loaded from the old text
        std::function<void(game::DataManager&)> event;  // one change of another record
        std::function<int(game::DataManager&)> changed;
        int readValue, changedValue, records;  // records: rows after the event
    };
    const Case cases[] = {
        {"achievement", [](auto& m) { return m.Model().achievement.GetAchievementData(4).Score; },
         [](auto& m) { m.Model().achievement.AddScore(20, 3); },
         [](auto& m) { return m.Model().achievement.GetAchievementData(20).Score; }, 9, 8, 2},
        {"decorate_hospital1",
         [](auto& m) { return m.GetDataHospital(1).dataDecorate.GetDecorateData(7).IDOption; },
         [](auto& m) {
             m.GetDataHospital(1).dataDecorate.SetData({12, 1, 1, 0});
         },
         [](auto& m) { return m.GetDataHospital(1).dataDecorate.GetDecorateData(12).ShowOption; }, 2, 1, 2},
        {"ssp_task", [](auto& m) { return m.Model().sspTask.GetSSPTaskData(1)->CurrentQuest; },
         [](auto& m) { m.Model().sspTask.AddScore(1, 4); },
         [](auto& m) { return m.Model().sspTask.GetSSPTaskData(1)->Score; }, 3, 6, 1},
        {"Happiness", [](auto& m) { return m.Model().happiness.GetHappinessTaskData(2).Goal; },
         [](auto& m) { m.Model().happiness.AddScore(2, 2); },
         [](auto& m) { return m.Model().happiness.GetHappinessTaskData(2).Score; }, 4, 3, 1},
    };
    WriteOldSave(path_);
    Start();
    EXPECT_EQ(Prefs::GetInt("coins"), 40);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        const std::string where = std::string(" WHERE key = '") + c.key + "'";
        EXPECT_EQ(c.read(manager()), c.readValue);
        // Moved on first read: the key's row marks the record form, its records are rows of their own.
        EXPECT_EQ(Query(path_, "SELECT type FROM prefs" + where), "3");
        const std::string before = Prefs::GetString(c.key);
        c.event(manager());
        EXPECT_EQ(Query(path_, "SELECT count(*) FROM members" + where), std::to_string(c.records));
        EXPECT_NE(Prefs::GetString(c.key), before);
    }
    Start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(c.read(manager()), c.readValue);
        EXPECT_EQ(c.changed(manager()), c.changedValue);
    }
    std::filesystem::remove(path_);
}

TEST_F(OldSaveTest, AnUnreadableOldTextIsReplacedByTheNextWriteAlone) {
    WriteOldSave(path_);
    {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(path_.c_str(), &db), SQLITE_OK);
        sqlite3_exec(db, R"(UPDATE prefs SET value = '{"4":[4,9,1]}' WHERE key = 'achievement')", nullptr,
                     nullptr, nullptr);
        sqlite3_close(db);
    }
    Start();
    EXPECT_EQ(model().achievement.GetAchievementData(4).Score, 0);
    EXPECT_EQ(Prefs::GetString("achievement"), R"({"4":[4,9,1]})");  // kept until a change
    model().achievement.AddScore(1, 2);
    Start();
    EXPECT_EQ(Prefs::GetString("achievement"), R"({"1":{"id":1,"sc":2,"lv":0,"re":0}})");
    std::filesystem::remove(path_);
}

}  // namespace
