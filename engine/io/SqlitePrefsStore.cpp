#include "engine/io/SqlitePrefsStore.h"

#include <sqlite3.h>

#include <climits>
#include <filesystem>
#include <system_error>

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr const char* kCategory = "Prefs";

// Stored type tags; part of the file format.
enum class StoredType : int { Int = 0, Float = 1, Text = 2 };

constexpr const char* kSchema =
    "PRAGMA journal_mode=WAL;"
    "PRAGMA synchronous=NORMAL;"
    "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value)"
    " WITHOUT ROWID;";

int ClampToInt(sqlite3_int64 v) {
    if (v > INT_MAX) return INT_MAX;
    if (v < INT_MIN) return INT_MIN;
    return static_cast<int>(v);
}

}  // namespace

std::unique_ptr<SqlitePrefsStore> SqlitePrefsStore::Open(const std::string& path, std::string& error) {
    std::error_code ec;
    auto parent = std::filesystem::path(path).parent_path();
    if (!parent.empty()) std::filesystem::create_directories(parent, ec);
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    std::unique_ptr<SqlitePrefsStore> store(new SqlitePrefsStore(db));
    if (rc != SQLITE_OK) {
        error = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
        return nullptr;
    }
    sqlite3_busy_timeout(db, 2000);
    if (!store->Prepare(error)) return nullptr;
    return store;
}

bool SqlitePrefsStore::Prepare(std::string& error) {
    char* message = nullptr;
    std::string journal;  // the only row the schema script yields
    auto keepRow = [](void* out, int columns, char** values, char**) {
        if (columns > 0 && values[0]) *static_cast<std::string*>(out) = values[0];
        return 0;
    };
    if (sqlite3_exec(db_, kSchema, keepRow, &journal, &message) != SQLITE_OK) {
        error = message ? message : sqlite3_errmsg(db_);
        sqlite3_free(message);
        return false;
    }
    // Some file systems cannot hold a WAL; the rollback journal still never tears a write.
    if (journal != "wal") ENGINE_LOG_WARNING(kCategory, "journal mode is {}, not wal", journal);
    auto prepare = [this](const char* sql, sqlite3_stmt** statement) {
        return sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, statement, nullptr) == SQLITE_OK;
    };
    if (prepare("INSERT OR REPLACE INTO prefs(key, type, value) VALUES(?1, ?2, ?3)", &put_) &&
        prepare("DELETE FROM prefs WHERE key = ?1", &remove_) && prepare("DELETE FROM prefs", &clear_))
        return true;
    error = sqlite3_errmsg(db_);
    return false;
}

SqlitePrefsStore::~SqlitePrefsStore() {
    sqlite3_finalize(put_);
    sqlite3_finalize(remove_);
    sqlite3_finalize(clear_);
    sqlite3_close_v2(db_);
}

bool SqlitePrefsStore::LoadAll(PrefMap& out) {
    sqlite3_stmt* select = nullptr;
    if (sqlite3_prepare_v2(db_, "SELECT key, type, value FROM prefs", -1, &select, nullptr) != SQLITE_OK) {
        ENGINE_LOG_ERROR(kCategory, "cannot read preferences: {}", sqlite3_errmsg(db_));
        return false;
    }
    int rc = SQLITE_OK;
    while ((rc = sqlite3_step(select)) == SQLITE_ROW) {
        std::string key(reinterpret_cast<const char*>(sqlite3_column_text(select, 0)),
                        static_cast<size_t>(sqlite3_column_bytes(select, 0)));
        switch (static_cast<StoredType>(sqlite3_column_int(select, 1))) {
            case StoredType::Int: out[key] = ClampToInt(sqlite3_column_int64(select, 2)); break;
            case StoredType::Float: out[key] = static_cast<float>(sqlite3_column_double(select, 2)); break;
            case StoredType::Text: {
                auto text = reinterpret_cast<const char*>(sqlite3_column_text(select, 2));
                out[key] =
                    std::string(text ? text : "", static_cast<size_t>(sqlite3_column_bytes(select, 2)));
                break;
            }
            default: ENGINE_LOG_WARNING(kCategory, "skipped preference {} of unknown type", key);
        }
    }
    sqlite3_finalize(select);
    if (rc != SQLITE_DONE) {
        ENGINE_LOG_ERROR(kCategory, "cannot read preferences: {}", sqlite3_errmsg(db_));
        return false;
    }
    return true;
}

bool SqlitePrefsStore::Put(std::string_view key, const PrefValue& value) {
    sqlite3_bind_text(put_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    if (const int* i = std::get_if<int>(&value)) {
        sqlite3_bind_int(put_, 2, static_cast<int>(StoredType::Int));
        sqlite3_bind_int(put_, 3, *i);
    } else if (const float* f = std::get_if<float>(&value)) {
        sqlite3_bind_int(put_, 2, static_cast<int>(StoredType::Float));
        sqlite3_bind_double(put_, 3, static_cast<double>(*f));
    } else {
        const auto& text = std::get<std::string>(value);
        sqlite3_bind_int(put_, 2, static_cast<int>(StoredType::Text));
        sqlite3_bind_text(put_, 3, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
    }
    return Step(put_, key);
}

bool SqlitePrefsStore::Remove(std::string_view key) {
    sqlite3_bind_text(remove_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    return Step(remove_, key);
}

bool SqlitePrefsStore::Clear() { return Step(clear_, "(all)"); }

bool SqlitePrefsStore::Checkpoint() {
    int rc = sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    if (rc == SQLITE_OK) return true;
    ENGINE_LOG_ERROR(kCategory, "cannot flush preferences: {}", sqlite3_errmsg(db_));
    return false;
}

// Runs one write and readies the statement for its next use. Only the key is logged: values may be
// tokens.
bool SqlitePrefsStore::Step(sqlite3_stmt* statement, std::string_view key) {
    int rc = sqlite3_step(statement);
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    if (rc == SQLITE_DONE) return true;
    ENGINE_LOG_ERROR(kCategory, "cannot write preference {}: {}", key, sqlite3_errmsg(db_));
    return false;
}

}  // namespace engine
