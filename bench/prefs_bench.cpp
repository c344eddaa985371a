// Cost of one preference write on the SQLite file backend, against the least SQLite itself can do for
// the same change: a bare upsert of the same value into an integer-keyed table, with the same journal
// settings. A store already holds 100 keys; one of them is rewritten per iteration with a value that
// differs from the previous one (an unchanged value could be skipped and measure nothing). After the
// run, each text write is printed as a ratio of its bare anchor of the same size.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "bench/Medians.h"
#include "engine/io/Prefs.h"

namespace {

const std::vector<long> kSizes = {100, 500, 2000, 5000};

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

void BM_PrefsWriteOneKeyOf100(benchmark::State& state) {
    TempFolder folder;
    if (!engine::Prefs::UseFile(folder.Path() + "/prefs.sqlite")) {
        state.SkipWithError("cannot open the preference file");
        return;
    }
    for (int i = 0; i < 100; ++i) engine::Prefs::SetInt("key" + std::to_string(i), i);
    int value = 0;
    for (auto _ : state) engine::Prefs::SetInt("key42", ++value);
    engine::Prefs::UseMemory();  // closes the file before the folder goes
}
BENCHMARK(BM_PrefsWriteOneKeyOf100)->Unit(benchmark::kMicrosecond);

void BM_PrefsWriteText(benchmark::State& state) {
    TempFolder folder;
    if (!engine::Prefs::UseFile(folder.Path() + "/prefs.sqlite")) {
        state.SkipWithError("cannot open the preference file");
        return;
    }
    const std::vector<std::string> values = Values(state.range(0));
    for (int i = 0; i < 100; ++i) engine::Prefs::SetString("key" + std::to_string(i), values[0]);
    size_t n = 0;
    for (auto _ : state) engine::Prefs::SetString("key42", values[++n % values.size()]);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * state.range(0));
    engine::Prefs::UseMemory();
}
BENCHMARK(BM_PrefsWriteText)->ArgsProduct({kSizes})->Unit(benchmark::kMicrosecond);

bool Exec(sqlite3* db, const char* sql) {
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

void BM_BareSqliteUpsert(benchmark::State& state) {
    TempFolder folder;
    sqlite3* db = nullptr;
    sqlite3_stmt* upsert = nullptr;
    if (sqlite3_open((folder.Path() + "/bare.sqlite").c_str(), &db) != SQLITE_OK ||
        !Exec(db,
              "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;"
              "CREATE TABLE kv(k INTEGER PRIMARY KEY, v)") ||
        sqlite3_prepare_v2(db,
                           "INSERT INTO kv(k, v) VALUES(?1, ?2) ON CONFLICT(k) DO UPDATE SET v = excluded.v",
                           -1, &upsert, nullptr) != SQLITE_OK) {
        state.SkipWithError(sqlite3_errmsg(db));
        sqlite3_close(db);
        return;
    }
    const std::vector<std::string> values = Values(state.range(0));
    auto write = [&](int key, const std::string& value) {
        sqlite3_bind_int(upsert, 1, key);
        sqlite3_bind_text(upsert, 2, value.data(), static_cast<int>(value.size()), SQLITE_STATIC);
        const bool ok = sqlite3_step(upsert) == SQLITE_DONE;
        sqlite3_reset(upsert);
        return ok;
    };
    for (int i = 0; i < 100; ++i) write(i, values[0]);
    size_t n = 0;
    for (auto _ : state)
        if (!write(42, values[++n % values.size()])) state.SkipWithError(sqlite3_errmsg(db));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * state.range(0));
    sqlite3_finalize(upsert);
    sqlite3_close(db);
}
BENCHMARK(BM_BareSqliteUpsert)->ArgsProduct({kSizes})->Unit(benchmark::kMicrosecond);

// Keeps each run's time per iteration so the ratios can be printed after the table.
void PrintRatios(const bench::MedianReporter& medians) {
    std::printf("\ntext write against bare SQLite upsert of the same value (aim: 1.2x at most), medians\n");
    for (long size : kSizes) {
        const bench::Times* ours = medians.Find("BM_PrefsWriteText/" + std::to_string(size));
        const bench::Times* bare = medians.Find("BM_BareSqliteUpsert/" + std::to_string(size));
        if (!ours || !bare || bare->real <= 0 || bare->cpu <= 0) continue;
        std::printf("  %5ld B: %.2fx real time, %.2fx CPU time\n", size, ours->real / bare->real,
                    ours->cpu / bare->cpu);
    }
}

}  // namespace

int main(int argc, char** argv) { return bench::RunWithMedians(argc, argv, PrintRatios); }
