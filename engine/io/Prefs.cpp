/*
 * Holds the preferences as a map in memory and passes each change on to an SQLite store when one
 * is open. Reads look only in the map; writes change the map first, bump the version, then give
 * the store the same change. Adopt is where a backend is swapped, so the functions that choose one
 * gather file, values and notice before calling it. A write the file refuses leaves the map ahead
 * of it until the store catches up. Everything shares one static Backend without a lock.
 */
#include "engine/io/Prefs.h"

#include <cstring>
#include <ctime>
#include <filesystem>
#include <memory>
#include <optional>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/Json.h"
#include "engine/io/PrefValue.h"
#include "engine/io/SqlitePrefsStore.h"

namespace engine {
namespace {

constexpr const char* kCategory = "Prefs";

struct Backend {
    PrefMap values;
    std::unique_ptr<SqlitePrefsStore> file;  // null in memory
    // Set by Adopt and never cleared. A failed OpenSave still adopts a memory backend, so the next
    // access does not try to open the save again.
    bool chosen = false;
    std::string notice;
    bool toldUnwritable = false;  // the player heard that writes wait; said again after a recovery
    std::uint64_t version = 0;
    bool alone = false;  // files opened are this process's alone
};

// Built on first call and destroyed at exit, when the store's destructor makes a last attempt at
// the writes still waiting.
Backend& State() {
    static Backend backend;
    return backend;
}

// OpenSave works through State, not Ready; calling Ready from there would recurse, as `chosen` is
// still false at that point.
Backend& Ready() {
    Backend& state = State();
    if (!state.chosen) Prefs::OpenSave(Files::Combine(Files::PersistentDataPath(), Prefs::kFileName));
    return state;
}

// "prefs.sqlite.damaged-20261226-142501", with a counter when that name is taken.
std::string AsideName(const std::string& dbPath) {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    std::string base = dbPath + ".damaged-" + stamp;
    std::string name = base;
    std::error_code ec;
    // A second damaged save within the same second gets "-2", a third "-3". When the check itself
    // fails, exists returns false and the loop ends.
    for (int n = 2; std::filesystem::exists(name, ec); ++n) name = base + "-" + std::to_string(n);
    return name;
}

// The journal files go with it: a fresh file must not replay a damaged file's log.
bool MoveAside(const std::string& dbPath, std::string& aside) {
    aside = AsideName(dbPath);
    std::error_code ec;
    // The main file goes first: if it cannot be moved, its log has not been touched and the two
    // still belong together.
    std::filesystem::rename(dbPath, aside, ec);
    if (ec) {
        ENGINE_LOG_ERROR(kCategory, "cannot move the damaged save {} aside: {}", dbPath, ec.message());
        return false;
    }
    // The suffix is added to the new name too, because SQLite looks for a log beside a database
    // under that database's own name.
    for (const char* suffix : {"-wal", "-shm"}) {
        std::error_code ignored;
        if (std::filesystem::exists(dbPath + suffix, ignored))
            std::filesystem::rename(dbPath + suffix, aside + suffix, ignored);
    }
    return true;
}

constexpr const char* kUnwritableNotice =
    "Your progress cannot be saved right now (the device may be full). The game keeps it and tries again; "
    "free some space to keep it.";

// A write that did not reach the file waits in the store; the player is told once per episode.
void Wrote(Backend& state, bool written) {
    if (written || state.toldUnwritable) return;
    state.toldUnwritable = true;
    // A notice not yet taken, such as the one about a damaged save, is not overwritten.
    if (state.notice.empty()) state.notice = kUnwritableNotice;
}

void Adopt(std::unique_ptr<SqlitePrefsStore> file, PrefMap values, std::string notice) {
    Backend& state = State();
    state.file = std::move(file);  // closes the previous file
    state.values = std::move(values);
    state.chosen = true;
    state.notice = std::move(notice);
    state.toldUnwritable = false;
    // Counts on across backends instead of restarting, so a value cached from the previous backend
    // cannot match by chance.
    ++state.version;
}

// Null for a missing key and for one of another type. The pointer reaches into the map's own
// value, so callers copy from it before any write.
template <typename T>
const T* Find(std::string_view key) {
    Backend& state = Ready();
    auto it = state.values.find(key);
    return it == state.values.end() ? nullptr : std::get_if<T>(&it->second);
}

// Floats by their bits, so that a change of sign of a zero is still written.
bool Same(const PrefValue& a, const PrefValue& b) {
    const float* x = std::get_if<float>(&a);
    const float* y = std::get_if<float>(&b);
    // Comparing bits also makes a NaN equal to itself; with == the same NaN would be written again
    // on every call.
    if (x && y) return std::memcmp(x, y, sizeof *x) == 0;
    return a == b;
}

void Store(std::string_view key, PrefValue value) {
    Backend& state = Ready();
    auto it = state.values.find(key);
    bool hadMembers = false;
    if (it == state.values.end()) {
        it = state.values.emplace(std::string(key), std::move(value)).first;
    } else if (Same(it->second, value)) {
        ++state.version;  // a value already in the file, or waiting for it: nothing to write
        return;
    } else {
        // Must be read before the value is replaced: it tells the store to delete the old member
        // rows in the same transaction as the new value.
        hadMembers = std::holds_alternative<MemberText>(it->second);
        it->second = std::move(value);
    }
    ++state.version;
    if (state.file) Wrote(state, state.file->Put(key, it->second, hadMembers));
}

// The members of a JSON object text, in its order; nothing when it is not one.
std::optional<MemberText> Split(const std::string& text) {
    auto parsed = ParseOrderedJson(text);
    if (!parsed || !parsed->is_object()) return std::nullopt;
    MemberText members;
    // Values are written out again compactly: {"b": 1, "a": [2, 3]} gives b with 1, then a with
    // [2,3], so the original spacing is lost.
    for (const auto& [name, value] : parsed->items())
        members.Set(name, value.dump(-1, ' ', false, OrderedJson::error_handler_t::replace));
    return members;
}

}  // namespace

// Builds the text on first request and keeps it; code that changes members_ has to reset built_,
// or the old text is returned. Names are escaped here, while values are already JSON and are
// pasted as they are: name a"b with value [1] gives {"a\"b":[1]}, and no members give {}.
const std::string& MemberText::Text() const {
    if (built_) return text_;
    text_.assign(1, '{');
    for (std::size_t i = 0; i < members_.size(); ++i) {
        if (i) text_.push_back(',');
        text_ += Json(members_[i].first).dump(-1, ' ', false, Json::error_handler_t::replace);
        text_.push_back(':');
        text_ += members_[i].second;
    }
    text_.push_back('}');
    built_ = true;
    return text_;
}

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
    if (const MemberText* members = Find<MemberText>(key)) return members->Text();
    const std::string* v = Find<std::string>(key);
    return v ? *v : std::string(def);
}

void Prefs::SetMember(std::string_view key, std::string_view name, std::string_view value) {
    Backend& state = Ready();
    auto it = state.values.find(key);
    if (it != state.values.end()) {
        // Already split: the map is changed in place and one row goes to the file. The position
        // becomes the row's `seq`, which restores the member order on loading.
        if (auto* members = std::get_if<MemberText>(&it->second)) {
            std::size_t position;
            const bool changed = members->Assign(name, value, position);
            ++state.version;
            if (changed && state.file) Wrote(state, state.file->PutMember(key, name, value, position));
            return;
        }
    }
    // First member write to this key. With the text {"a":1} stored, setting b to 2 yields members
    // a and b, and Store writes the entry and both rows in one transaction. A number, or text that
    // is not an object, leaves `members` empty, so the old value is dropped.
    std::optional<MemberText> members;
    if (it != state.values.end())
        if (const auto* text = std::get_if<std::string>(&it->second)) members = Split(*text);
    if (!members) members.emplace();
    members->Set(name, value);
    Store(key, std::move(*members));
}

void Prefs::SetMembers(std::string_view key, MemberText members) { Store(key, std::move(members)); }

bool Prefs::HoldsMembers(std::string_view key) { return Find<MemberText>(key) != nullptr; }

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
    // Deleting an absent key neither moves the version nor touches the file.
    if (it == state.values.end()) return;
    const bool hadMembers = std::holds_alternative<MemberText>(it->second);
    state.values.erase(it);
    ++state.version;
    if (state.file) Wrote(state, state.file->Remove(key, hadMembers));
}

void Prefs::DeleteAll() {
    Backend& state = Ready();
    state.values.clear();
    ++state.version;
    // Sent even when the map is empty, since the file may hold rows of an unknown type that
    // loading skipped.
    if (state.file) Wrote(state, state.file->Clear());
}

void Prefs::Save() {
    Backend& state = State();  // a save never opened has nothing to flush
    // Checkpoint first tries the waiting writes, then copies the log into the main file; it logs
    // its own failures.
    if (state.file) state.file->Checkpoint();
}

// The flag is read when a file is opened, so set it before the first preference is used. Going
// through State keeps this call from opening the save itself.
void Prefs::HoldFilesAlone(bool alone) { State().alone = alone; }

bool Prefs::RetryPending() {
    Backend& state = State();
    if (!state.file || state.file->PendingCount() == 0) return true;
    if (!state.file->Retry()) return false;
    // This episode is over, so a later refusal gives the player a new notice.
    state.toldUnwritable = false;
    return true;
}

std::string Prefs::UnwrittenKeys() {
    Backend& state = State();
    return state.file ? state.file->PendingKeys() : std::string();
}

// Does not open the save. Before first use it is 0; the first read then opens the save and Adopt
// moves it to 1, so a number noted before that read is already out of date.
std::uint64_t Prefs::Version() { return State().version; }

void Prefs::UseMemory() { Adopt(nullptr, {}, {}); }

bool Prefs::UseFile(const std::string& dbPath) {
    std::string error;
    // File and values stay in locals until both are good; a failure returns before Adopt and
    // changes nothing.
    auto file =
        SqlitePrefsStore::Open(dbPath, error, nullptr, SqlitePrefsStore::kBusyTimeoutMs, State().alone);
    PrefMap values;
    if (file && !file->LoadAll(values)) {
        error = "cannot read the stored values";
        file.reset();
    }
    if (!file) {
        ENGINE_LOG_ERROR(kCategory, "cannot open {}: {}", dbPath, error);
        return false;
    }
    Adopt(std::move(file), std::move(values), {});
    return true;
}

bool Prefs::OpenSave(const std::string& dbPath) {
    std::string error;
    SqlitePrefsStore::Failure failure = SqlitePrefsStore::Failure::None;
    const bool alone = State().alone;
    auto file = SqlitePrefsStore::Open(dbPath, error, &failure, SqlitePrefsStore::kBusyTimeoutMs, alone);
    PrefMap values;
    std::string notice;
    if (file && !file->LoadAll(values)) {
        // A file that opens but cannot be read through counts as damaged, so it takes the
        // move-aside path below.
        failure = SqlitePrefsStore::Failure::Damaged;
        error = "its values cannot be read";
        file.reset();
    }
    // Other failures, such as a locked file, a read-only one or one of a newer layout, leave the
    // save where it is.
    if (!file && failure == SqlitePrefsStore::Failure::Damaged) {
        ENGINE_LOG_ERROR(kCategory, "the save {} is damaged: {}", dbPath, error);
        std::string aside;
        if (MoveAside(dbPath, aside)) {
            file = SqlitePrefsStore::Open(dbPath, error, nullptr, SqlitePrefsStore::kBusyTimeoutMs, alone);
            // The failed load may have filled in some rows; the new file is empty and the map must
            // match it.
            values.clear();
            notice = "Your save could not be read, so a new one was started. The old file was kept as " +
                     std::filesystem::path(aside).filename().string() + ".";
            ENGINE_LOG_WARNING(kCategory, "damaged save moved to {}", aside);
        }
    }
    if (file) {
        Adopt(std::move(file), std::move(values), std::move(notice));
        return true;
    }
    ENGINE_LOG_ERROR(kCategory, "cannot open the save {} for writing: {}", dbPath, error);
    // Partial rows can still be here when the damaged file could not be moved.
    values.clear();
    std::error_code ec;
    if (std::filesystem::is_regular_file(dbPath, ec) &&
        SqlitePrefsStore::LoadReadOnly(dbPath, values, error)) {
        ENGINE_LOG_WARNING(kCategory, "save opened read-only; progress is not kept this session");
        // With no store, writes change the map alone and the file on disk stays as it was. The
        // result is false although the backend has changed.
        Adopt(nullptr, std::move(values),
              "Your save can be read but not written: progress made now will not be kept.");
        return false;
    }
    Log::Error(kCategory, "preferences kept in memory only this session");
    Adopt(nullptr, {}, "Your save cannot be opened: progress made now will not be kept.");
    return false;
}

std::string Prefs::TakeNotice() {
    std::string notice = std::move(State().notice);
    // A moved-from string has no guaranteed content, so it is cleared to make the next call return
    // nothing.
    State().notice.clear();
    return notice;
}

}  // namespace engine
