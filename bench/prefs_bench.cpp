// Cost of the writes that reach the save file, each against the least SQLite itself can do for the same
// change: the store's own upsert statement of the same bytes, on a twin of the store's table of as many
// rows in the same save file, through a connection of its own with the save's pragmas (WAL,
// synchronous=NORMAL). Every value differs from the previous one (an unchanged value is not written).
// - an integer and texts of 100 B to 5 kB, one key of 100 rewritten;
// - an achievement, decoration and quest event through its store, among 1x, 10x and 100x a late-game
//   count of records, and, for contrast, the same achievement map written whole as one text (what an
//   event wrote before the records had rows of their own).
// After the table each is printed as a paired ratio of its anchor.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "bench/Medians.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/io/Files.h"
#include "engine/io/Prefs.h"
#include "game/daily/DataAchievement.h"
#include "game/daily/DataHappinessTask.h"
#include "game/data/DataManager.h"
#include "game/data/DataSyncUtils.h"
#include "game/data/JsonText.h"
#include "game/data/RecordJson.h"

namespace {

const std::vector<long> kSizes = {100, 500, 2000, 5000};
const std::vector<long> kScales = {1, 10, 100};
// Operations in one sample of a paired ratio, and pairs: the log's checkpoint lands in a few samples.
constexpr int kOps = 200;
constexpr int kPairs = 31;

class TempFolder {
public:
    TempFolder() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "corvenna-prefs-bench-XXXXXX").string();
        path_ = mkdtemp(pattern.data()) ? pattern : std::string();
    }
    ~TempFolder() {
        std::error_code ec;
        if (!path_.empty()) std::filesystem::remove_all(path_, ec);
    }
    const std::string& Path() const { return path_; }

private:
    std::string path_;
};

// Values of one size that differ from one write to the next, as a store's JSON does.
std::vector<std::string> Values(long size) {
    std::vector<std::string> values;
    for (int v = 0; v < 16; ++v) {
        std::string text(static_cast<size_t>(size), 'a' + static_cast<char>(v));
        text[static_cast<size_t>(size) / 2] = static_cast<char>('0' + v % 10);
        values.push_back(std::move(text));
    }
    return values;
}

// The preference store on a file of its own, with 100 keys; back in memory when it goes.
class PrefsFile {
public:
    PrefsFile() {
        ok_ = engine::Prefs::UseFile(Path());
        for (int i = 0; ok_ && i < 100; ++i) engine::Prefs::SetInt("key" + std::to_string(i), i);
    }
    ~PrefsFile() { engine::Prefs::UseMemory(); }
    bool Ok() const { return ok_; }
    std::string Path() const { return folder_.Path() + "/" + engine::Prefs::kFileName; }

private:
    TempFolder folder_;
    bool ok_ = false;
};

// The anchor: a twin of one of the save's tables, `rows` rows, beside it in the same file. Plain
// values go to a twin of the key table (keys "key<n>"), records to a twin of the members table (the
// entry `entry`, names "<n>").
class BareTable {
public:
    BareTable(std::shared_ptr<PrefsFile> save, int rows, std::string entry = {})
        : save_(std::move(save)), entry_(std::move(entry)) {
        const bool members = !entry_.empty();
        ok_ =
            save_->Ok() && sqlite3_open(save_->Path().c_str(), &db_) == SQLITE_OK &&
            sqlite3_busy_timeout(db_, 5000) == SQLITE_OK &&
            sqlite3_exec(db_,
                         members ? "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;"
                                   "CREATE TABLE bare(key TEXT NOT NULL, name TEXT NOT NULL, seq INTEGER NOT "
                                   "NULL, value TEXT NOT NULL, PRIMARY KEY(key, name)) WITHOUT ROWID"
                                 : "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;"
                                   "CREATE TABLE bare(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, "
                                   "value)",
                         nullptr, nullptr, nullptr) == SQLITE_OK &&
            sqlite3_prepare_v2(db_,
                               members ? "INSERT INTO bare(key, name, seq, value) VALUES(?1, ?2, ?3, ?4)"
                                         " ON CONFLICT(key, name) DO UPDATE SET value = excluded.value"
                                       : "INSERT INTO bare(key, type, value) VALUES(?1, ?2, ?3)"
                                         " ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = "
                                         "excluded.value",
                               -1, &upsert_, nullptr) == SQLITE_OK;
        sqlite3_exec(db_, "BEGIN", nullptr, nullptr, nullptr);
        for (int i = 0; ok_ && i < rows; ++i) members ? Text(i, "{}") : Int(i, i);
        sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
    }
    ~BareTable() {
        sqlite3_finalize(upsert_);
        sqlite3_close(db_);
    }
    bool Ok() const { return ok_; }
    void Text(int key, const std::string& value) {
        if (entry_.empty()) {
            BindKey(key);
            sqlite3_bind_int(upsert_, 2, 2);
            sqlite3_bind_text(upsert_, 3, value.data(), static_cast<int>(value.size()), SQLITE_STATIC);
        } else {
            name_ = std::to_string(key);
            sqlite3_bind_text(upsert_, 1, entry_.data(), static_cast<int>(entry_.size()), SQLITE_STATIC);
            sqlite3_bind_text(upsert_, 2, name_.data(), static_cast<int>(name_.size()), SQLITE_STATIC);
            sqlite3_bind_int(upsert_, 3, key);
            sqlite3_bind_text(upsert_, 4, value.data(), static_cast<int>(value.size()), SQLITE_STATIC);
        }
        Step();
    }
    void Int(int key, int value) {
        BindKey(key);
        sqlite3_bind_int(upsert_, 2, 0);
        sqlite3_bind_int(upsert_, 3, value);
        Step();
    }

private:
    void BindKey(int key) {
        name_ = "key" + std::to_string(key);
        sqlite3_bind_text(upsert_, 1, name_.data(), static_cast<int>(name_.size()), SQLITE_STATIC);
    }
    void Step() {
        ok_ = sqlite3_step(upsert_) == SQLITE_DONE && ok_;
        sqlite3_reset(upsert_);
    }

    std::shared_ptr<PrefsFile> save_;  // first, so that the file outlives this connection
    std::string entry_, name_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    bool ok_ = false;
};

// One write, on the game's store and on its anchor.
struct Pair {
    std::function<void()> game, bare;
    std::function<bool()> ok;
};

using Factory = std::function<std::shared_ptr<Pair>(long)>;

std::shared_ptr<Pair> IntWrite(long) {
    auto prefs = std::make_shared<PrefsFile>();
    auto bare = std::make_shared<BareTable>(prefs, 100);
    auto value = std::make_shared<int>(0);
    return std::make_shared<Pair>(Pair{[prefs, value] { engine::Prefs::SetInt("key42", ++*value); },
                                       [bare, value] { bare->Int(42, ++*value); },
                                       [prefs, bare] { return prefs->Ok() && bare->Ok(); }});
}

std::shared_ptr<Pair> TextWrite(long size) {
    auto prefs = std::make_shared<PrefsFile>();
    auto bare = std::make_shared<BareTable>(prefs, 100);
    auto values = std::make_shared<std::vector<std::string>>(Values(size));
    auto n = std::make_shared<size_t>(0);
    return std::make_shared<Pair>(
        Pair{[prefs, values, n] { engine::Prefs::SetString("key42", (*values)[++*n % values->size()]); },
             [bare, values, n] { bare->Text(42, (*values)[++*n % values->size()]); },
             [prefs, bare] { return prefs->Ok() && bare->Ok(); }});
}

// The game's data model on its own save file, its stores empty.
class SaveWorld {
public:
    SaveWorld() : prefs_(std::make_shared<PrefsFile>()) {
        engine::Files::SetPersistentDataPath(folder_.Path());
        game::DataSyncUtils::ClearSyncDatas();
        engine::World::Reset();
        manager_ = engine::GameObject::Create("DataManager")->AddComponent<game::DataManager>();
    }
    ~SaveWorld() {
        engine::World::Reset();
        game::DataSyncUtils::ClearSyncDatas();
    }
    bool Ok() const { return prefs_->Ok(); }
    game::DataManager& Manager() { return *manager_; }
    const std::shared_ptr<PrefsFile>& Save() const { return prefs_; }

private:
    TempFolder folder_;
    std::shared_ptr<PrefsFile> prefs_;
    game::DataManager* manager_ = nullptr;
};

// Records as the late game holds them, written through the store's reader once (as an old save's
// first read does).
template <class Record>
void Fill(const std::string& key, int records, Record (*make)(int)) {
    game::OrderedDict<Record> filled;
    for (int i = 0; i < records; ++i) filled.Set(std::to_string(i), make(i));
    engine::Prefs::SetString(key, game::RecordJson::MapToText(filled));
}

// The bare anchor of a record event: the record's own text upserted among as many rows.
std::function<void()> BareRecord(std::shared_ptr<BareTable> bare, int records,
                                 std::function<engine::OrderedJson(int, int)> record) {
    auto i = std::make_shared<int>(0);
    return [bare, records, record, i] {
        const int id = *i % records;
        std::string text;
        game::JsonText::AppendJson(text, record(id, ++*i));
        bare->Text(id, text);
    };
}

std::shared_ptr<Pair> AchievementEvent(long scale) {
    const int records = 60 * static_cast<int>(scale);
    auto world = std::make_shared<SaveWorld>();
    auto bare = std::make_shared<BareTable>(world->Save(), records, game::DataAchievement::kRecordsKey);
    Fill<game::ModelAchievementData>(game::DataAchievement::kRecordsKey, records, [](int a) {
        return game::ModelAchievementData{a, 500, 0, 0};
    });
    game::DataAchievement& store = world->Manager().Model().achievement;
    store.LoadAllDatas();
    store.GetAchievementData(0);  // first read
    auto i = std::make_shared<int>(0);
    return std::make_shared<Pair>(
        Pair{[world, &store, records, i] { store.AddScore(++*i % records, 1); },
             BareRecord(bare, records,
                        [](int id, int n) {
                            return game::ModelAchievementData{id, 500 + n, 0, 0}.ToObject();
                        }),
             [world, bare] { return world->Ok() && bare->Ok(); }});
}

// The same achievement map written whole on each event, as before.
std::shared_ptr<Pair> AchievementWholeText(long scale) {
    const int records = 60 * static_cast<int>(scale);
    auto prefs = std::make_shared<PrefsFile>();
    auto bare = std::make_shared<BareTable>(prefs, records, game::DataAchievement::kRecordsKey);
    auto map = std::make_shared<game::OrderedDict<game::ModelAchievementData>>();
    for (int a = 0; a < records; ++a) map->Set(std::to_string(a), {a, 500, 0, 0});
    auto i = std::make_shared<int>(0);
    return std::make_shared<Pair>(
        Pair{[prefs, map, records, i] {
                 const int id = ++*i % records;
                 map->Find(std::to_string(id))->Score += 1;
                 engine::Prefs::SetString("achievement", game::RecordJson::MapToText(*map));
             },
             BareRecord(bare, records,
                        [](int id, int n) {
                            return game::ModelAchievementData{id, 500 + n, 0, 0}.ToObject();
                        }),
             [prefs, bare] { return prefs->Ok() && bare->Ok(); }});
}

std::shared_ptr<Pair> DecorationEvent(long scale) {
    const int records = 40 * static_cast<int>(scale);
    auto world = std::make_shared<SaveWorld>();
    game::DataDecorateSync& store = world->Manager().GetDataHospital(1).dataDecorate;
    auto bare = std::make_shared<BareTable>(world->Save(), records, store.StorageDecorateKey());
    Fill<game::ModelDecorateData>(store.StorageDecorateKey(), records, [](int d) {
        return game::ModelDecorateData{d, 1, 1, 0};
    });
    store.ReloadRecords();
    store.GetDecorateData(0);
    auto i = std::make_shared<int>(0);
    return std::make_shared<Pair>(
        Pair{[world, &store, records, i] {
                 const int n = ++*i;  // a record's value flips each round, so each write changes it
                 store.SetData({n % records, (n / records) & 1, 1, 0});
             },
             BareRecord(bare, records,
                        [records](int id, int n) {
                            return game::ModelDecorateData{id, (n / records) & 1, 1, 0}.ToObject();
                        }),
             [world, bare] { return world->Ok() && bare->Ok(); }});
}

std::shared_ptr<Pair> QuestEvent(long scale) {
    const int records = 10 * static_cast<int>(scale);
    auto world = std::make_shared<SaveWorld>();
    game::DataHappinessTask& store = world->Manager().Model().happiness;
    auto bare = std::make_shared<BareTable>(world->Save(), records, store.StorageHappinessKey());
    Fill<game::ModelHappinessTaskData>(store.StorageHappinessKey(), records, [](int q) {
        game::ModelHappinessTaskData task;
        task.ID = q;
        task.Goal = 1000000;
        return task;
    });
    store.LoadAllDatas();
    store.GetHappinessTaskData(0);
    auto i = std::make_shared<int>(0);
    return std::make_shared<Pair>(Pair{[world, &store, records, i] { store.AddScore(++*i % records, 1); },
                                       BareRecord(bare, records,
                                                  [](int id, int n) {
                                                      game::ModelHappinessTaskData task;
                                                      task.ID = id;
                                                      task.Score = n;
                                                      task.Goal = 1000000;
                                                      return task.ToObject();
                                                  }),
                                       [world, bare] { return world->Ok() && bare->Ok(); }});
}

struct Family {
    const char* name;
    const char* shown;  // in the ratio lines
    Factory make;
    std::vector<long> args;
    const char* unit;  // of the argument, in the ratio lines
};

const std::vector<Family>& Families() {
    static const std::vector<Family> families = {
        {"IntWrite", "integer write", IntWrite, {0}, ""},
        {"TextWrite", "text write", TextWrite, kSizes, " B"},
        {"AchievementEvent", "achievement event", AchievementEvent, kScales, "x"},
        {"DecorationEvent", "decoration event", DecorationEvent, kScales, "x"},
        {"QuestEvent", "quest event", QuestEvent, kScales, "x"},
        {"AchievementWholeText", "achievement map written whole", AchievementWholeText, kScales, "x"},
    };
    return families;
}

void RunSide(benchmark::State& state, const Factory& make, bool game) {
    std::shared_ptr<Pair> pair = make(state.range(0));
    if (!pair->ok()) {
        state.SkipWithError("cannot open the save file");
        return;
    }
    const std::function<void()>& body = game ? pair->game : pair->bare;
    for (auto _ : state) body();
    if (!pair->ok()) state.SkipWithError("a write failed");
}

void Register() {
    for (const Family& f : Families())
        for (const bool game : {true, false}) {
            auto* b =
                benchmark::RegisterBenchmark((std::string(game ? "BM_" : "BM_Bare") + f.name).c_str(),
                                             [&f, game](benchmark::State& s) { RunSide(s, f.make, game); });
            for (long arg : f.args) b->Arg(arg);
            b->Unit(benchmark::kMicrosecond);
        }
}

void PrintRatios(const bench::MedianReporter&) {
    std::printf(
        "\neach write against the bare SQLite WAL upsert of the same bytes in the save file (aim: 1.2x at "
        "most),"
        " paired, %d writes a sample\n",
        kOps);
    for (const Family& f : Families())
        for (long arg : f.args) {
            std::shared_ptr<Pair> pair = f.make(arg);
            if (!pair->ok()) continue;
            const bench::PairedRatio r = bench::Paired(
                [&] {
                    for (int i = 0; i < kOps; ++i) pair->bare();
                },
                [&] {
                    for (int i = 0; i < kOps; ++i) pair->game();
                },
                kPairs);
            const std::string what =
                std::string(f.shown) + (*f.unit ? " " + std::to_string(arg) + f.unit : "");
            bench::PrintPaired(what.c_str(), r, kOps);
        }
}

}  // namespace

int main(int argc, char** argv) {
    Register();
    return bench::RunWithMedians(argc, argv, PrintRatios);
}
