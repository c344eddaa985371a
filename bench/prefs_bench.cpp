// Cost of one preference write on the SQLite file backend: a store already holding 100 keys, one of
// them rewritten per iteration (each write is its own committed transaction).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/io/Prefs.h"

namespace {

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

void BM_PrefsWriteTextOf100(benchmark::State& state) {
    TempFolder folder;
    if (!engine::Prefs::UseFile(folder.Path() + "/prefs.sqlite")) {
        state.SkipWithError("cannot open the preference file");
        return;
    }
    const std::string save(2000, 'x');  // about the size of one store's saved JSON
    for (int i = 0; i < 100; ++i) engine::Prefs::SetString("key" + std::to_string(i), save);
    for (auto _ : state) engine::Prefs::SetString("key42", save);
    engine::Prefs::UseMemory();
}
BENCHMARK(BM_PrefsWriteTextOf100)->Unit(benchmark::kMicrosecond);

}  // namespace
