#include "engine/io/Prefs.h"

#include <memory>

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/PrefValue.h"
#include "engine/io/SqlitePrefsStore.h"

namespace engine {
namespace {

constexpr const char* kCategory = "Prefs";

struct Backend {
    PrefMap values;
    std::unique_ptr<SqlitePrefsStore> file;  // null in memory
    bool chosen = false;
};

Backend& State() {
    static Backend backend;
    return backend;
}

Backend& Ready() {
    Backend& state = State();
    if (!state.chosen && !Prefs::UseFile(Files::Combine(Files::PersistentDataPath(), Prefs::kFileName))) {
        Log::Error(kCategory, "preferences kept in memory only this session");
        Prefs::UseMemory();
    }
    return state;
}

template <typename T>
const T* Find(std::string_view key) {
    Backend& state = Ready();
    auto it = state.values.find(key);
    return it == state.values.end() ? nullptr : std::get_if<T>(&it->second);
}

void Store(std::string_view key, PrefValue value) {
    Backend& state = Ready();
    auto it = state.values.find(key);
    if (it == state.values.end())
        it = state.values.emplace(std::string(key), std::move(value)).first;
    else
        it->second = std::move(value);
    if (state.file) state.file->Put(key, it->second);
}

}  // namespace

int Prefs::GetInt(std::string_view key, int def) {
    const int* v = Find<int>(key);
    return v ? *v : def;
}

void Prefs::SetInt(std::string_view key, int v) { Store(key, v); }

float Prefs::GetFloat(std::string_view key, float def) {
    const float* v = Find<float>(key);
    return v ? *v : def;
}

void Prefs::SetFloat(std::string_view key, float v) { Store(key, v); }

std::string Prefs::GetString(std::string_view key, std::string_view def) {
    const std::string* v = Find<std::string>(key);
    return v ? *v : std::string(def);
}

void Prefs::SetString(std::string_view key, std::string_view v) { Store(key, std::string(v)); }

bool Prefs::HasKey(std::string_view key) {
    Backend& state = Ready();
    return state.values.find(key) != state.values.end();
}

std::vector<std::string> Prefs::Keys() {
    std::vector<std::string> keys;
    for (const auto& [key, value] : Ready().values) keys.push_back(key);
    return keys;
}

void Prefs::DeleteKey(std::string_view key) {
    Backend& state = Ready();
    auto it = state.values.find(key);
    if (it == state.values.end()) return;
    state.values.erase(it);
    if (state.file) state.file->Remove(key);
}

void Prefs::DeleteAll() {
    Backend& state = Ready();
    state.values.clear();
    if (state.file) state.file->Clear();
}

void Prefs::Save() {
    Backend& state = Ready();
    if (state.file) state.file->Checkpoint();
}

void Prefs::UseMemory() {
    Backend& state = State();
    state.file.reset();
    state.values.clear();
    state.chosen = true;
}

bool Prefs::UseFile(const std::string& dbPath) {
    std::string error;
    auto file = SqlitePrefsStore::Open(dbPath, error);
    PrefMap values;
    if (file && !file->LoadAll(values)) {
        error = "cannot read the stored values";
        file.reset();
    }
    if (!file) {
        ENGINE_LOG_ERROR(kCategory, "cannot open {}: {}", dbPath, error);
        return false;
    }
    Backend& state = State();
    state.file = std::move(file);  // closes the previous file
    state.values = std::move(values);
    state.chosen = true;
    return true;
}

}  // namespace engine
