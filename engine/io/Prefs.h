#pragma once
// The preference store: named ints, floats and texts kept on the device. A static facade over one
// backend, main-thread only: an SQLite file (each write committed before the call returns, so a crash
// loses nothing) or memory (for tests, or a save that cannot be written). Values are cached, so reads
// never touch the file. Until a backend is chosen the first use opens the save, "prefs.sqlite" in the
// persistent folder.
// A key holds one type; setting another type replaces it, and reading it as another type gives the
// default.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/io/PrefValue.h"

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

    // An entry holding a JSON object can be kept member by member: setting one member then writes that
    // member alone to the file, and reading the entry as a text gives the whole object, as before. An
    // entry holding the object as one text is split first; one holding anything else is replaced.
    // `value` is the member's JSON text.
    static void SetMember(std::string_view key, std::string_view name, std::string_view value);
    // The whole entry, member by member, in one write.
    static void SetMembers(std::string_view key, MemberText members);
    static bool HoldsMembers(std::string_view key);

    static bool HasKey(std::string_view key);
    static std::vector<std::string> Keys();  // every stored key, sorted
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    static void Save();  // flush: also safe against a power loss once it returns
    // Moves on every write, delete and change of backend: a value read from the store holds while
    // this stays the same.
    static std::uint64_t Version();

    static void UseMemory();                         // a fresh, empty in-memory backend
    static bool UseFile(const std::string& dbPath);  // false (previous backend kept) when it cannot open
    // Opens a save as the game's first use does, never losing it silently: a damaged file is moved
    // aside under a dated name and a fresh one started; a file that cannot be written is read and kept
    // read-only in memory; failing both, memory. Each fallback leaves a notice for the player. True
    // when writes reach a file.
    static bool OpenSave(const std::string& dbPath);
    // The running game has locked its save folder to its own process (a second copy is refused or
    // waits): files opened after this are held by this process alone, which spares each write its
    // lock and shared-index calls. Nothing else may open them while they are in use.
    static void HoldFilesAlone(bool alone);
    // Writes the file refused (a full disk) wait in memory, readable as usual; the game calls this now
    // and then to write them. True when nothing waits any more.
    static bool RetryPending();
    // The keys whose writes still wait, comma-separated; empty when all reached the file.
    static std::string UnwrittenKeys();
    // How often the running game retries, in seconds of play.
    static constexpr float kRetryPeriod = 3.0f;
    // What the player must be told about the save, once; empty when all is well.
    static std::string TakeNotice();
};

}  // namespace engine
