#pragma once
// The preference store: named ints, floats and texts kept on the device. A static facade over one
// backend, main-thread only: an SQLite file (each write committed before the call returns, so a crash
// loses nothing) or, for tests, memory. Values are cached, so reads never touch the file. Until a
// backend is chosen the first use opens "prefs.sqlite" in the persistent folder.
// A key holds one type; setting another type replaces it, and reading it as another type gives the
// default.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Prefs {
public:
    static constexpr const char* kFileName = "prefs.sqlite";

    static int GetInt(std::string_view key, int def = 0);
    static void SetInt(std::string_view key, int v);
    static float GetFloat(std::string_view key, float def = 0);
    static void SetFloat(std::string_view key, float v);
    static std::string GetString(std::string_view key, std::string_view def = "");
    static void SetString(std::string_view key, std::string_view v);

    static bool HasKey(std::string_view key);
    static std::vector<std::string> Keys();  // every stored key, sorted
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    static void Save();  // flush: also safe against a power loss once it returns

    static void UseMemory();                         // a fresh, empty in-memory backend
    static bool UseFile(const std::string& dbPath);  // false (previous backend kept) when it cannot open
};

}  // namespace engine
