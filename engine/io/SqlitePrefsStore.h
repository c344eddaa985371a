#pragma once
// The preference store's file: one SQLite table of (key, type, value), and one of the members of the
// entries kept member by member (key, name, order, value), in WAL mode with synchronous=NORMAL, so each write
// is one committed transaction that survives a process kill and can never be torn. Owned by `Prefs`;
// statements are prepared once and reused; keys and values are always bound as parameters. The file and the
// folders it creates are owner-only: it holds sync ids and tokens. A write that fails (another process
// holding the lock past the busy time-out, a full disk) is kept and retried, in order, before the next write
// and at each checkpoint.
#include <deque>
#include <memory>
#include <string>
#include <string_view>

#include "engine/io/PrefValue.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class SqlitePrefsStore {
public:
    // How long a write waits for another process's lock before it is kept pending.
    static constexpr int kBusyTimeoutMs = 5000;
    // Layout version in the file's user_version; 0 is the first layout (a WITHOUT ROWID table), which
    // rewrote a whole row on every change, 1 the layout without the members table; both are brought to
    // this one once on open.
    static constexpr int kLayoutVersion = 2;

    enum class Failure { None, Damaged, Other };

    // Creates the file and its folder when missing; nullptr (with `error`, and `failure` telling a
    // damaged file from any other cause) when it cannot be opened for writing. `alone`: no other
    // process opens the file while this store lives (its folder is locked to this one), so the file
    // is locked once for the store's life and its log index kept in memory: a write then makes no lock
    // or shared-index calls. Each write is still in the file when it returns.
    static std::unique_ptr<SqlitePrefsStore> Open(const std::string& path, std::string& error,
                                                  Failure* failure = nullptr,
                                                  int busyTimeoutMs = kBusyTimeoutMs, bool alone = false);
    // Reads an existing file without writing anything to it or beside it.
    static bool LoadReadOnly(const std::string& path, PrefMap& out, std::string& error);

    ~SqlitePrefsStore();
    SqlitePrefsStore(const SqlitePrefsStore&) = delete;
    SqlitePrefsStore& operator=(const SqlitePrefsStore&) = delete;

    bool LoadAll(PrefMap& out);
    // False when the write did not reach the file now; it is then pending. `hadMembers`: the key was
    // kept member by member, whose rows then go too. A MemberText value writes every member.
    bool Put(std::string_view key, const PrefValue& value, bool hadMembers = false);
    // One member of an entry already kept member by member: that member's row alone; `position` is its
    // place in the order.
    bool PutMember(std::string_view key, std::string_view name, std::string_view value, std::size_t position);
    bool Remove(std::string_view key, bool hadMembers = false);
    bool Clear();
    // Writes what is pending, then moves the journal into the main file and syncs both, so the data
    // also survives a power loss.
    bool Checkpoint();
    std::size_t PendingCount() const { return pending_.size(); }
    // Tries the pending writes again, in order; true when none is left.
    bool Retry() { return FlushPending(); }
    // The keys of the pending writes, in order ("(all)" for a clear); never their values.
    std::string PendingKeys() const;

private:
    enum class OpKind { Put, PutMember, Remove, Clear };
    struct Op {
        OpKind kind;
        std::string key;
        PrefValue value;
        bool members = false;  // Put, Remove: member rows of the key to delete
        std::string name;      // PutMember
        std::size_t position = 0;
    };

    explicit SqlitePrefsStore(sqlite3* db) : db_(db) {}
    bool Prepare(int busyTimeoutMs, bool fresh, bool alone, std::string& error);
    bool Apply(const Op& op, bool logFailure);
    bool Step(sqlite3_stmt* statement);
    bool StepMember(std::string_view key, std::string_view name, std::string_view value,
                    std::size_t position);
    bool Submit(Op op);
    bool FlushPending();

    sqlite3* db_ = nullptr;
    sqlite3_stmt* put_ = nullptr;
    sqlite3_stmt* remove_ = nullptr;
    sqlite3_stmt* clear_ = nullptr;
    sqlite3_stmt* putMember_ = nullptr;
    sqlite3_stmt* removeMembers_ = nullptr;
    sqlite3_stmt* clearMembers_ = nullptr;
    std::deque<Op> pending_;
};

}  // namespace engine
