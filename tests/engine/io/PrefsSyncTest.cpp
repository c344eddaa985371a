// What the save costs the disk: a new file is laid out without syncs, and a checkpoint still syncs, for
// a new file and a reopened one alike. Counted through a VFS in front of SQLite's own.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstring>
#include <string>

#include "engine/io/Prefs.h"
#include "tests/engine/io/JournalMode.h"
#include "tests/engine/io/TempDir.h"

namespace engine {
namespace {

using test::TempDir;

struct DiskCounts {
    int syncs = 0;
};
// Shared by every file opened through the counting VFS, so syncs of the log and of the main file
// add up in one number.
DiskCounts g_counts;
sqlite3_vfs* g_real = nullptr;

// Each file is ours in front, SQLite's own file right behind it.
struct CountedFile {
    // Must stay the first member: SQLite holds a pointer to this base, and the functions below
    // cast it back to the whole struct.
    sqlite3_file base;
    sqlite3_file* real;
};
sqlite3_file* Real(sqlite3_file* f) { return reinterpret_cast<CountedFile*>(f)->real; }

int Close(sqlite3_file* f) { return Real(f)->pMethods->xClose(Real(f)); }
int Read(sqlite3_file* f, void* p, int n, sqlite3_int64 o) {
    return Real(f)->pMethods->xRead(Real(f), p, n, o);
}
int Write(sqlite3_file* f, const void* p, int n, sqlite3_int64 o) {
    return Real(f)->pMethods->xWrite(Real(f), p, n, o);
}
int Truncate(sqlite3_file* f, sqlite3_int64 n) { return Real(f)->pMethods->xTruncate(Real(f), n); }
// The one call that does more than pass its arguments on. It counts requests to sync, whether or
// not the real one succeeds.
int Sync(sqlite3_file* f, int flags) {
    ++g_counts.syncs;
    return Real(f)->pMethods->xSync(Real(f), flags);
}
int FileSize(sqlite3_file* f, sqlite3_int64* n) { return Real(f)->pMethods->xFileSize(Real(f), n); }
int Lock(sqlite3_file* f, int l) { return Real(f)->pMethods->xLock(Real(f), l); }
int Unlock(sqlite3_file* f, int l) { return Real(f)->pMethods->xUnlock(Real(f), l); }
int CheckLock(sqlite3_file* f, int* out) { return Real(f)->pMethods->xCheckReservedLock(Real(f), out); }
int Control(sqlite3_file* f, int op, void* arg) { return Real(f)->pMethods->xFileControl(Real(f), op, arg); }
int SectorSize(sqlite3_file* f) { return Real(f)->pMethods->xSectorSize(Real(f)); }
int Traits(sqlite3_file* f) { return Real(f)->pMethods->xDeviceCharacteristics(Real(f)); }
int ShmMap(sqlite3_file* f, int i, int n, int w, void volatile** p) {
    return Real(f)->pMethods->xShmMap(Real(f), i, n, w, p);
}
int ShmLock(sqlite3_file* f, int o, int n, int flags) {
    return Real(f)->pMethods->xShmLock(Real(f), o, n, flags);
}
void ShmBarrier(sqlite3_file* f) { Real(f)->pMethods->xShmBarrier(Real(f)); }
int ShmUnmap(sqlite3_file* f, int del) { return Real(f)->pMethods->xShmUnmap(Real(f), del); }
int Fetch(sqlite3_file* f, sqlite3_int64 o, int n, void** p) {
    return Real(f)->pMethods->xFetch(Real(f), o, n, p);
}
int Unfetch(sqlite3_file* f, sqlite3_int64 o, void* p) { return Real(f)->pMethods->xUnfetch(Real(f), o, p); }

// Filled by position, so the order must match SQLite's struct. The leading 3 is the interface
// version, which tells SQLite that the table reaches as far as Unfetch.
const sqlite3_io_methods kMethods = {3,       Close,      Read,      Write,   Truncate,   Sync,   FileSize,
                                     Lock,    Unlock,     CheckLock, Control, SectorSize, Traits, ShmMap,
                                     ShmLock, ShmBarrier, ShmUnmap,  Fetch,   Unfetch};

int Open(sqlite3_vfs*, const char* name, sqlite3_file* f, int flags, int* outFlags) {
    auto* file = reinterpret_cast<CountedFile*>(f);
    // SQLite allocates szOsFile bytes for each file, and SetUp asks for both sizes together, so
    // the real file fits right behind ours.
    file->real = reinterpret_cast<sqlite3_file*>(file + 1);
    // SQLite closes a file only when its methods are set, so they stay null until the real open
    // has set its own.
    file->base.pMethods = nullptr;
    // The real VFS is passed instead of ours, so that its function works on its own data.
    const int rc = g_real->xOpen(g_real, name, file->real, flags, outFlags);
    // Follows the real file's methods, not the return code: a failed open that still set them
    // needs its close passed on.
    if (file->real->pMethods) file->base.pMethods = &kMethods;
    return rc;
}

class PrefsSyncTest : public testing::Test {
protected:
    void SetUp() override {
        Prefs::UseMemory();
        // Looked up before ours is registered as the default; afterwards this would find our own
        // VFS, and Open would call itself.
        g_real = sqlite3_vfs_find(nullptr);
        ASSERT_NE(g_real, nullptr);
        ASSERT_GE(g_real->iVersion, 2);
        // Copying the whole struct keeps SQLite's own functions for deletes, paths, time and the
        // rest; only the fields set below differ.
        std::memcpy(&vfs_, g_real, sizeof vfs_);
        vfs_.zName = "counted";
        vfs_.szOsFile = static_cast<int>(sizeof(CountedFile)) + g_real->szOsFile;
        vfs_.xOpen = Open;
        vfs_.pNext = nullptr;
        // The 1 makes it the default, so a connection that names no VFS goes through the counter.
        ASSERT_EQ(sqlite3_vfs_register(&vfs_, 1), SQLITE_OK);
        g_counts = {};
    }
    void TearDown() override {
        // The file is closed first, because an open connection still points at vfs_, which goes
        // away with the fixture.
        Prefs::UseMemory();
        sqlite3_vfs_unregister(&vfs_);
    }

    sqlite3_vfs vfs_{};
    TempDir dir_;
    std::string path_ = dir_ / "prefs.sqlite";
};

TEST_F(PrefsSyncTest, ANewSaveIsLaidOutWithoutSyncsAndACheckpointStillSyncsIt) {
    ASSERT_TRUE(Prefs::UseFile(path_));
    for (int i = 0; i < 20; ++i) Prefs::SetInt("first" + std::to_string(i), i);
    // Covers both the creation of the file and twenty separate writes.
    EXPECT_EQ(g_counts.syncs, 0);

    Prefs::Save();
    EXPECT_GE(g_counts.syncs, 2) << "the log and the main file";

    // The same after the file exists: its writes are synced at each checkpoint as before.
    Prefs::UseMemory();
    ASSERT_TRUE(Prefs::UseFile(path_));
    EXPECT_EQ(Prefs::GetInt("first19"), 19);
    // Reset after the reopen, so that only the write and the checkpoint below are counted.
    g_counts = {};
    Prefs::SetInt("later", 1);
    Prefs::Save();
    EXPECT_GE(g_counts.syncs, 2);

    EXPECT_EQ(prefstest::JournalMode(path_), "wal");
}

}  // namespace
}  // namespace engine
