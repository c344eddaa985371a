#include "engine/io/SqlitePrefsStore.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <climits>
#include <filesystem>
#include <system_error>
#include <thread>

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr const char* kCategory = "Prefs";

// Stored type tags; part of the file format.
enum class StoredType : int { Int = 0, Float = 1, Text = 2, Members = 3 };

// A rowid table: a changed value is rewritten in place in its own leaf and the key's index is left
// alone, where the first layout's WITHOUT ROWID table deleted and re-inserted the row on each write.
constexpr const char* kCreateTable =
    "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value);";
// The members of the entries of type Members; `seq` keeps their order. Rows are small and found by
// their key, so the table is the key's tree itself: a member's write is one search and one leaf.
constexpr const char* kCreateMembers =
    "CREATE TABLE IF NOT EXISTS members(key TEXT NOT NULL, name TEXT NOT NULL, seq INTEGER NOT NULL,"
    " value TEXT NOT NULL, PRIMARY KEY(key, name)) WITHOUT ROWID;";
constexpr const char* kMigrateFirstLayout =
    "CREATE TABLE prefs_v1(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value);"
    "INSERT INTO prefs_v1(key, type, value) SELECT key, type, value FROM prefs;"
    "DROP TABLE prefs;"
    "ALTER TABLE prefs_v1 RENAME TO prefs;";
constexpr const char* kUpsert =
    "INSERT INTO prefs(key, type, value) VALUES(?1, ?2, ?3)"
    " ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value";
// A member keeps the place it was first given.
constexpr const char* kUpsertMember =
    "INSERT INTO members(key, name, seq, value) VALUES(?1, ?2, ?3, ?4)"
    " ON CONFLICT(key, name) DO UPDATE SET value = excluded.value";

int ClampToInt(sqlite3_int64 v) {
    if (v > INT_MAX) return INT_MAX;
    if (v < INT_MIN) return INT_MIN;
    return static_cast<int>(v);
}

bool Exec(sqlite3* db, const std::string& sql, std::string& error) {
    char* message = nullptr;
    if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message) == SQLITE_OK) return true;
    error = message ? message : sqlite3_errmsg(db);
    sqlite3_free(message);
    return false;
}

// The first column of the first row, as text ("" when there is none).
bool QueryText(sqlite3* db, const char* sql, std::string& out, std::string& error) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) != SQLITE_OK) {
        error = sqlite3_errmsg(db);
        return false;
    }
    int rc = sqlite3_step(statement);
    out.clear();
    if (rc == SQLITE_ROW && sqlite3_column_text(statement, 0))
        out = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    sqlite3_finalize(statement);
    if (rc == SQLITE_ROW || rc == SQLITE_DONE) return true;
    error = sqlite3_errmsg(db);
    return false;
}

// Missing folders are made owner-only, one level at a time; existing ones are left as they are.
void CreateOwnerOnlyFolders(const std::filesystem::path& folder) {
    if (folder.empty()) return;
    std::error_code ec;
    if (std::filesystem::exists(folder, ec)) return;
    CreateOwnerOnlyFolders(folder.parent_path());
    ::mkdir(folder.c_str(), 0700);
}

void CreateOwnerOnlyFile(const std::string& path) {
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd >= 0) {
        ::close(fd);
        return;
    }
    // A file from a build that made it world-readable is tightened too.
    struct stat st {};
    if (errno == EEXIST && ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && (st.st_mode & 077) != 0 &&
        st.st_uid == ::geteuid())
        ::chmod(path.c_str(), st.st_mode & 0700);
}

bool LoadRows(sqlite3* db, PrefMap& out, std::string& error) {
    sqlite3_stmt* select = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT key, type, value FROM prefs", -1, &select, nullptr) != SQLITE_OK) {
        error = sqlite3_errmsg(db);
        return false;
    }
    int rc = SQLITE_OK;
    while ((rc = sqlite3_step(select)) == SQLITE_ROW) {
        std::string key(reinterpret_cast<const char*>(sqlite3_column_text(select, 0)),
                        static_cast<size_t>(sqlite3_column_bytes(select, 0)));
        switch (static_cast<StoredType>(sqlite3_column_int(select, 1))) {
            case StoredType::Int:
                out[key] = ClampToInt(sqlite3_column_int64(select, 2));
                break;
            case StoredType::Float:
                out[key] = static_cast<float>(sqlite3_column_double(select, 2));
                break;
            case StoredType::Text: {
                auto text = reinterpret_cast<const char*>(sqlite3_column_text(select, 2));
                out[key] =
                    std::string(text ? text : "", static_cast<size_t>(sqlite3_column_bytes(select, 2)));
                break;
            }
            case StoredType::Members:
                out[key] = MemberText{};
                break;
            default:
                ENGINE_LOG_WARNING(kCategory, "skipped preference {} of unknown type", key);
        }
    }
    sqlite3_finalize(select);
    if (rc != SQLITE_DONE) {
        error = sqlite3_errmsg(db);
        return false;
    }
    std::string table;
    if (!QueryText(db, "SELECT name FROM sqlite_master WHERE type = 'table' AND name = 'members'", table,
                   error))
        return false;
    if (table.empty()) return true;  // a file of an earlier layout, opened read-only
    if (sqlite3_prepare_v2(db, "SELECT key, name, value FROM members ORDER BY key, seq", -1, &select,
                           nullptr) != SQLITE_OK) {
        error = sqlite3_errmsg(db);
        return false;
    }
    auto column = [&](int i) {
        auto text = reinterpret_cast<const char*>(sqlite3_column_text(select, i));
        return std::string_view(text ? text : "", static_cast<size_t>(sqlite3_column_bytes(select, i)));
    };
    while ((rc = sqlite3_step(select)) == SQLITE_ROW) {
        // Rows of a key that holds another type now are left over from it and ignored.
        auto it = out.find(column(0));
        if (it == out.end()) continue;
        if (auto* members = std::get_if<MemberText>(&it->second)) members->Set(column(1), column(2));
    }
    sqlite3_finalize(select);
    if (rc == SQLITE_DONE) return true;
    error = sqlite3_errmsg(db);
    return false;
}

// Brings the file to the current layout inside one write transaction, so two processes opening a
// new or old file at once neither both create nor both migrate.
bool EnsureLayout(sqlite3* db, std::string& error) {
    if (!Exec(db, "BEGIN IMMEDIATE", error)) return false;
    std::string version, table;
    bool ok =
        QueryText(db, "PRAGMA user_version", version, error) &&
        QueryText(db, "SELECT name FROM sqlite_master WHERE type = 'table' AND name = 'prefs'", table, error);
    if (ok && std::stoi(version.empty() ? "0" : version) > SqlitePrefsStore::kLayoutVersion) {
        error = "written by a newer version of the game (layout " + version + ")";
        ok = false;
    } else if (ok && std::stoi(version.empty() ? "0" : version) < SqlitePrefsStore::kLayoutVersion) {
        if (version == "0") ok = Exec(db, table.empty() ? kCreateTable : kMigrateFirstLayout, error);
        ok = ok && Exec(db, kCreateMembers, error) &&
             Exec(db, "PRAGMA user_version = " + std::to_string(SqlitePrefsStore::kLayoutVersion), error);
        if (ok && !table.empty()) ENGINE_LOG_INFO(kCategory, "preference file moved to the current layout");
    }
    if (ok) return Exec(db, "COMMIT", error);
    std::string ignored;
    Exec(db, "ROLLBACK", ignored);
    return false;
}

std::string FileUri(const std::string& path) {
    std::string uri = "file:";
    for (char c : path) {
        if (c == '%' || c == '?' || c == '#') {
            static constexpr char kHex[] = "0123456789ABCDEF";
            uri += '%';
            uri += kHex[(static_cast<unsigned char>(c) >> 4) & 0xf];
            uri += kHex[static_cast<unsigned char>(c) & 0xf];
        } else {
            uri += c;
        }
    }
    return uri + "?immutable=1";
}

}  // namespace

std::unique_ptr<SqlitePrefsStore> SqlitePrefsStore::Open(const std::string& path, std::string& error,
                                                         Failure* failure, int busyTimeoutMs, bool alone) {
    if (failure) *failure = Failure::Other;
    CreateOwnerOnlyFolders(std::filesystem::path(path).parent_path());
    CreateOwnerOnlyFile(path);
    std::error_code sizeError;
    const bool fresh = std::filesystem::file_size(path, sizeError) == 0 && !sizeError;
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    std::unique_ptr<SqlitePrefsStore> store(new SqlitePrefsStore(db));
    if (rc != SQLITE_OK) {
        error = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
        return nullptr;
    }
    // A write-protected file opens read-only without a word, even when its WAL files can still be
    // written; every write would then wait for ever, so it is refused here and read as a read-only save.
    if (sqlite3_db_readonly(db, "main") == 1) {
        error = "the file is read-only";
        return nullptr;
    }
    sqlite3_busy_timeout(db, busyTimeoutMs);
    if (!store->Prepare(busyTimeoutMs, fresh, alone, error)) {
        const int code = sqlite3_errcode(db) & 0xff;
        if (failure && (code == SQLITE_NOTADB || code == SQLITE_CORRUPT)) *failure = Failure::Damaged;
        return nullptr;
    }
    if (failure) *failure = Failure::None;
    return store;
}

namespace {

bool LoadFrom(const std::string& name, int flags, PrefMap& out, std::string& error) {
    sqlite3* db = nullptr;
    PrefMap values;
    const bool ok =
        sqlite3_open_v2(name.c_str(), &db, flags, nullptr) == SQLITE_OK && LoadRows(db, values, error);
    if (!ok && db) error = sqlite3_errmsg(db);
    sqlite3_close_v2(db);
    if (ok) out = std::move(values);
    return ok;
}

// The newest writes may sit in the log, which SQLite reads only through a shared-memory file: a private
// copy of the file and its log, where that file can be made, reads them all.
bool LoadCopyWithLog(const std::string& path, PrefMap& out, std::string& error) {
    namespace fs = std::filesystem;
    std::error_code ec;
    std::string folder = (fs::temp_directory_path(ec) / "corvenna-save-XXXXXX").string();
    if (ec || !mkdtemp(folder.data())) return false;
    const std::string copy = folder + "/" + fs::path(path).filename().string();
    const bool ok =
        fs::copy_file(path, copy, ec) && fs::copy_file(path + "-wal", copy + "-wal", ec) &&
        LoadFrom(copy, SQLITE_OPEN_READWRITE, out, error);  // a private copy: it may write its index
    if (ec) error = ec.message();
    fs::remove_all(folder, ec);
    return ok;
}

}  // namespace

bool SqlitePrefsStore::LoadReadOnly(const std::string& path, PrefMap& out, std::string& error) {
    if (LoadFrom(path, SQLITE_OPEN_READONLY, out, error)) return true;
    // In a folder where the shared-memory file cannot be made the file is opened as it stands: first
    // with its log, through a copy, else alone (then the newest writes are missing, and the log says so).
    std::error_code ec;
    const bool hasLog = std::filesystem::file_size(path + "-wal", ec) > 0 && !ec;
    if (hasLog && LoadCopyWithLog(path, out, error)) return true;
    if (!LoadFrom(FileUri(path), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, out, error)) return false;
    if (hasLog) ENGINE_LOG_WARNING(kCategory, "the save's newest writes could not be read: {}", error);
    return true;
}

bool SqlitePrefsStore::Prepare(int busyTimeoutMs, bool fresh, bool alone, std::string& error) {
    // Set before the file's first read, so the log's index lives in this process's memory.
    if (alone && !Exec(db_, "PRAGMA locking_mode=EXCLUSIVE", error)) return false;
    // An empty file holds nothing to lose yet, so it is laid out without syncs (five on a new profile,
    // the slowest part of a first start); the first checkpoint makes it durable. A per-connection
    // setting, so a copy that meets another one creating the file cannot upset it.
    if (fresh && !Exec(db_, "PRAGMA synchronous=OFF", error)) return false;
    std::string journal;
    // Switching a new file to WAL takes an exclusive lock without calling the busy handler, so a copy
    // that meets another one creating the file waits here instead.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::milliseconds(busyTimeoutMs);
    while (!QueryText(db_, "PRAGMA journal_mode=WAL", journal, error)) {
        if ((sqlite3_errcode(db_) & 0xff) != SQLITE_BUSY || std::chrono::steady_clock::now() >= giveUp)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    if (!fresh && !Exec(db_, "PRAGMA synchronous=NORMAL", error)) return false;
    if (!EnsureLayout(db_, error)) return false;
    if (fresh && !Exec(db_, "PRAGMA synchronous=NORMAL", error)) return false;
    // Some file systems cannot hold a WAL; the rollback journal still never tears a write.
    if (journal != "wal") ENGINE_LOG_WARNING(kCategory, "journal mode is {}, not wal", journal);
    auto prepare = [this](const char* sql, sqlite3_stmt** statement) {
        return sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, statement, nullptr) == SQLITE_OK;
    };
    if (prepare(kUpsert, &put_) && prepare("DELETE FROM prefs WHERE key = ?1", &remove_) &&
        prepare("DELETE FROM prefs", &clear_) && prepare(kUpsertMember, &putMember_) &&
        prepare("DELETE FROM members WHERE key = ?1", &removeMembers_) &&
        prepare("DELETE FROM members", &clearMembers_))
        return true;
    error = sqlite3_errmsg(db_);
    return false;
}

SqlitePrefsStore::~SqlitePrefsStore() {
    if (db_ && !pending_.empty() && !FlushPending())
        ENGINE_LOG_ERROR(kCategory, "{} preference writes could not be written and are lost: {}",
                         pending_.size(), PendingKeys());
    sqlite3_finalize(put_);
    sqlite3_finalize(remove_);
    sqlite3_finalize(clear_);
    sqlite3_finalize(putMember_);
    sqlite3_finalize(removeMembers_);
    sqlite3_finalize(clearMembers_);
    sqlite3_close_v2(db_);
}

bool SqlitePrefsStore::LoadAll(PrefMap& out) {
    std::string error;
    if (LoadRows(db_, out, error)) return true;
    ENGINE_LOG_ERROR(kCategory, "cannot read preferences: {}", error);
    return false;
}

bool SqlitePrefsStore::Put(std::string_view key, const PrefValue& value, bool hadMembers) {
    return Submit({OpKind::Put, std::string(key), value, hadMembers, {}, 0});
}

bool SqlitePrefsStore::PutMember(std::string_view key, std::string_view name, std::string_view value,
                                 std::size_t position) {
    // With nothing waiting the row is written from the caller's texts, without copying them.
    if (pending_.empty() && StepMember(key, name, value, position)) return true;
    return Submit(
        {OpKind::PutMember, std::string(key), std::string(value), false, std::string(name), position});
}

bool SqlitePrefsStore::Remove(std::string_view key, bool hadMembers) {
    return Submit({OpKind::Remove, std::string(key), 0, hadMembers, {}, 0});
}

bool SqlitePrefsStore::Clear() {
    // Clearing supersedes everything still waiting.
    pending_.clear();
    return Submit({OpKind::Clear, {}, 0, false, {}, 0});
}

bool SqlitePrefsStore::Checkpoint() {
    if (!FlushPending()) {
        ENGINE_LOG_ERROR(kCategory, "cannot flush preferences: {} writes still pending", pending_.size());
        return false;
    }
    int rc = sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    if (rc == SQLITE_OK) return true;
    // Another reader holds the log: every write is already safe in it and is copied back later.
    if ((rc & 0xff) == SQLITE_BUSY) {
        ENGINE_LOG_INFO(kCategory, "checkpoint deferred: the log is in use");
        return true;
    }
    ENGINE_LOG_ERROR(kCategory, "cannot flush preferences: {}", sqlite3_errmsg(db_));
    return false;
}

// A write waits behind every earlier one that is still pending, so the file never sees them out of
// order.
bool SqlitePrefsStore::Submit(Op op) {
    if (FlushPending() && Apply(op, true)) return true;
    pending_.push_back(std::move(op));
    ENGINE_LOG_WARNING(kCategory, "preference {} kept pending ({} writes wait for the file)",
                       pending_.back().kind == OpKind::Clear ? "(all)" : pending_.back().key,
                       pending_.size());
    return false;
}

std::string SqlitePrefsStore::PendingKeys() const {
    std::string keys;
    for (const Op& op : pending_) {
        if (!keys.empty()) keys += ", ";
        keys += op.kind == OpKind::Clear ? "(all)" : op.key;
    }
    return keys;
}

bool SqlitePrefsStore::FlushPending() {
    if (pending_.empty()) return true;
    const std::size_t waiting = pending_.size();
    while (!pending_.empty()) {
        if (!Apply(pending_.front(), false)) return false;
        pending_.pop_front();
    }
    ENGINE_LOG_INFO(kCategory, "{} pending preference writes written", waiting);
    return true;
}

// Runs one statement and readies it for its next use.
bool SqlitePrefsStore::Step(sqlite3_stmt* statement) {
    const int rc = sqlite3_step(statement);
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    return rc == SQLITE_DONE;
}

bool SqlitePrefsStore::StepMember(std::string_view key, std::string_view name, std::string_view value,
                                  std::size_t position) {
    sqlite3_bind_text(putMember_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    sqlite3_bind_text(putMember_, 2, name.data(), static_cast<int>(name.size()), SQLITE_STATIC);
    sqlite3_bind_int64(putMember_, 3, static_cast<sqlite3_int64>(position));
    sqlite3_bind_text(putMember_, 4, value.data(), static_cast<int>(value.size()), SQLITE_STATIC);
    return Step(putMember_);
}

// Runs one write; a write of several statements is one transaction, so the file holds all of it or
// none. Only the key is logged: values may be tokens.
bool SqlitePrefsStore::Apply(const Op& op, bool logFailure) {
    const MemberText* members = std::get_if<MemberText>(&op.value);
    const bool several = (op.kind != OpKind::PutMember && op.members) || (op.kind == OpKind::Clear) ||
                         (op.kind == OpKind::Put && members);
    std::string error;
    bool ok = !several || Exec(db_, "BEGIN IMMEDIATE", error);
    auto bindKey = [&](sqlite3_stmt* statement) {
        sqlite3_bind_text(statement, 1, op.key.data(), static_cast<int>(op.key.size()), SQLITE_STATIC);
    };
    if (ok && op.kind == OpKind::PutMember) {
        ok = StepMember(op.key, op.name, std::get<std::string>(op.value), op.position);
    } else if (ok && op.kind == OpKind::Clear) {
        ok = Step(clear_) && Step(clearMembers_);
    } else if (ok) {
        if (op.members || members) {
            bindKey(removeMembers_);
            ok = Step(removeMembers_);
        }
        sqlite3_stmt* statement = op.kind == OpKind::Put ? put_ : remove_;
        bindKey(statement);
        if (op.kind == OpKind::Put) {
            if (const int* i = std::get_if<int>(&op.value)) {
                sqlite3_bind_int(statement, 2, static_cast<int>(StoredType::Int));
                sqlite3_bind_int(statement, 3, *i);
            } else if (const float* f = std::get_if<float>(&op.value)) {
                sqlite3_bind_int(statement, 2, static_cast<int>(StoredType::Float));
                sqlite3_bind_double(statement, 3, static_cast<double>(*f));
            } else if (const auto* text = std::get_if<std::string>(&op.value)) {
                sqlite3_bind_int(statement, 2, static_cast<int>(StoredType::Text));
                sqlite3_bind_text(statement, 3, text->data(), static_cast<int>(text->size()), SQLITE_STATIC);
            } else {
                sqlite3_bind_int(statement, 2, static_cast<int>(StoredType::Members));
                sqlite3_bind_null(statement, 3);
            }
        }
        ok = ok && Step(statement);
        if (members)
            for (std::size_t i = 0; ok && i < members->Members().size(); ++i)
                ok = StepMember(op.key, members->Members()[i].first, members->Members()[i].second, i);
    }
    if (ok && several) ok = Exec(db_, "COMMIT", error);
    if (ok) return true;
    if (error.empty()) error = sqlite3_errmsg(db_);
    if (several) {
        std::string ignored;
        Exec(db_, "ROLLBACK", ignored);
    }
    if (logFailure)
        ENGINE_LOG_ERROR(kCategory, "cannot write preference {}: {}",
                         op.kind == OpKind::Clear ? "(all)" : op.key, error);
    return false;
}

}  // namespace engine
