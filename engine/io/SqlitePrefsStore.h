#pragma once
// The preference store's file: one SQLite table of (key, type, value) in WAL mode with
// synchronous=NORMAL, so each write is one committed transaction that survives a process kill and can
// never be torn. Owned by `Prefs`; statements are prepared once and reused; keys and values are always
// bound as parameters.
#include <memory>
#include <string>
#include <string_view>

#include "engine/io/PrefValue.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class SqlitePrefsStore {
public:
    // Creates the file and its folder when missing; nullptr (and `error`) when it cannot be opened.
    static std::unique_ptr<SqlitePrefsStore> Open(const std::string& path, std::string& error);
    ~SqlitePrefsStore();
    SqlitePrefsStore(const SqlitePrefsStore&) = delete;
    SqlitePrefsStore& operator=(const SqlitePrefsStore&) = delete;

    bool LoadAll(PrefMap& out);
    bool Put(std::string_view key, const PrefValue& value);
    bool Remove(std::string_view key);
    bool Clear();
    // Moves the journal into the main file and syncs both, so the data also survives a power loss.
    bool Checkpoint();

private:
    explicit SqlitePrefsStore(sqlite3* db) : db_(db) {}
    bool Prepare(std::string& error);
    bool Step(sqlite3_stmt* statement, std::string_view key);

    sqlite3* db_ = nullptr;
    sqlite3_stmt* put_ = nullptr;
    sqlite3_stmt* remove_ = nullptr;
    sqlite3_stmt* clear_ = nullptr;
};

}  // namespace engine
