/*
 * Runs the bundle download queues against a local HTTP server and checks what a download leaves
 * behind. A test puts items on a loader's static queue, starts it with CanAutoDownloadBundle and
 * steps frames, since the loaders advance with the world, until the queue empties or the loader
 * stops. The outcome is then read from the server's request log, the flags in Prefs and the files
 * in a temporary persistent folder. A finished item leaves the queue with its flag stored, while a
 * failed one stays queued without a flag. Season bundles and hospital bundles have separate
 * loaders and queues, and the hospital tests also cover mirror rotation and resuming after a lost
 * network.
 */
#include <gtest/gtest.h>
#include <unistd.h>
#include <zip.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/core/OffThread.h"
#include "engine/io/Files.h"
#include "engine/io/Prefs.h"
#include "engine/net/Http.h"
#include "engine/net/Reachability.h"
#include "game/core/GameConfigManager.h"
#include "game/daily/SeasonPassManager.h"
#include "game/level/ManagerHospital.h"
#include "game/popups/UIController.h"
#include "game/popups/WarningController.h"
#include "game/popups/animlib/AnimationController.h"
#include "game/services/SkeletonIRVExample.h"
#include "game/startup/BundleArchive.h"
#include "game/startup/BundleLinks.h"
#include "game/startup/DownloadBundle.h"
#include "game/startup/DownloadBundleFashion.h"
#include "game/startup/DownloadBundleHospital.h"
#include "tests/server/LocalServer.h"
#include "tests/support/LevelBench.h"

namespace bundles {
namespace {

using game::DownloadBundle;
using game::DownloadBundleHospital;
using game::DownLoadItem;
using testserver::Said;

// A file that cannot be opened yields an empty string rather than an error.
std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A zip holding the given entries, made with libzip.
std::string MakeZip(const std::string& path,
                    const std::vector<std::pair<std::string, std::string>>& entries) {
    int error = 0;
    // ZIP_TRUNCATE drops the contents of an archive already at this path, so the result holds the
    // given entries alone.
    zip_t* z = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    for (const auto& [name, data] : entries) {
        // The final 0 tells libzip not to free the buffer. It does not copy the data either, so
        // the strings in entries must stay alive until zip_close, which is when they are read and
        // written out.
        zip_source_t* src = zip_source_buffer(z, data.data(), data.size(), 0);
        zip_file_add(z, name.c_str(), src, ZIP_FL_OVERWRITE);
    }
    // The archive reaches the disk here, so reading it back has to come after this call.
    zip_close(z);
    return ReadBytes(path);
}

// The loaders with a temporary persistent folder, the local server and the player's network state.
class BundleQueueTest : public testsupport::LevelBench {
protected:
    void SetUp() override {
        LevelBench::SetUp();
        // mkdtemp replaces the X characters in place, which is why the pattern is a writable array
        // and not a string literal.
        char pattern[] = "/tmp/corvenna-queue-XXXXXX";
        folder = mkdtemp(pattern);
        // Set before the loaders are created, so that whatever they read or write lands in this
        // test's own folder.
        engine::Files::SetPersistentDataPath(folder);
        game::BundleLinks::SetServer("");
        ASSERT_TRUE(server.Start());
        // The real archives of the content folder answer under their relative paths, such as
        // /Bundles/hos4.zip, unless a test serves something else there.
        server.ServeFolder(game::BundleLinks::ContentFolder());
        engine::GameObject::Create("Reachability")->AddComponent<game::SkeletonIRVExample>();
        Network(true);
        season = engine::GameObject::Create("DownloadBundle")->AddComponent<DownloadBundle>();
        hospitals =
            engine::GameObject::Create("DownloadBundleHospital")->AddComponent<DownloadBundleHospital>();
        // Cleared so that a test finding it true later knows it was set during its own run.
        game::SeasonPassManager::ShowSeasonPass = false;
        Frame();
    }
    // The world goes first, while the server and the folder still exist for whatever is running.
    // The folder is removed last, and the error_code overload keeps a failed removal from
    // throwing.
    void TearDown() override {
        LevelBench::TearDown();
        Network(true);
        server.Stop();
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }
    // Steps frames until `done`, for at most a few seconds of wall time.
    static bool StepUntil(const std::function<bool()>& done, double seconds = 10) {
        // The limit is wall time, not game time, because replies come over a real socket. The
        // condition is tested before the first frame, so one that already holds costs nothing, and
        // running out of time returns false.
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (!done()) {
            if (std::chrono::steady_clock::now() > end) return false;
            Frame();
            // The pause gives the server and download threads time to run between frames.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    // Steps until the loader of `T` is idle or failed (no download running).
    template <class T>
    static void Settle(T* loader) {
        // Both conditions are needed: the loader's routine has ended and no HTTP request is still
        // open. The result of the wait is dropped, so after a timeout the caller's own
        // expectations are what fail.
        StepUntil([loader] {
            return !loader->IsRoutineRunning(loader->CorotineDownloadCallback) &&
                   engine::Http::RunningCount() == 0;
        });
    }
    // The same link fills all three mirrors, so retries show up as repeated hits on one path.
    // Item(5, "hos5", link) gets the bundle id "v5" and the key "Flaghos5"; after a success Prefs
    // holds "v5" under that key.
    DownLoadItem Item(int id, const std::string& name, const std::string& link) const {
        DownLoadItem item;
        item.ID = id;
        item.Name = name;
        item.IDBundle = "v" + std::to_string(id);
        item.PlayerPrefsKey = "Flag" + name;
        item.Link1 = item.Link2 = item.Link3 = link;
        item.timeOut = 10;
        return item;
    }
    std::string Persistent(const std::string& name) const { return folder + "/" + name; }
    // Paths come out in the order the server logged the requests, which lets tests compare
    // download order directly.
    std::vector<std::string> Paths() const {
        std::vector<std::string> out;
        for (const auto& r : server.Requests()) out.push_back(r.path);
        return out;
    }

    std::string folder;
    testserver::LocalServer server;
    // Online is the default game's sandbox world; offline is scripted.
    static void Network(bool up) {
        // Lifting the override is not the same as forcing true: with nullopt the reachability code
        // decides for itself.
        engine::Reachability::SetOverride(up ? std::nullopt : std::optional<bool>(false));
    }
    DownloadBundle* season = nullptr;
    DownloadBundleHospital* hospitals = nullptr;
};

TEST_F(BundleQueueTest, QueuedItemsDownloadInOrderAndAFailureLeavesTheNextWaiting) {
    // ID 2 is added before ID 1, so the expected order of requests shows that the queue follows
    // insertion and not the IDs.
    DownloadBundle::dicNeedDown.Add(Item(2, "hos5", server.Url("/Bundles/hos5.zip")));
    DownloadBundle::dicNeedDown.Add(Item(1, "hos4", server.Url("/Bundles/hos4.zip")));
    season->CanAutoDownloadBundle();
    ASSERT_TRUE(StepUntil([] { return DownloadBundle::dicNeedDown.empty(); }));
    EXPECT_EQ(Paths(), (std::vector<std::string>{"/Bundles/hos5.zip", "/Bundles/hos4.zip"}));
    EXPECT_EQ(engine::Prefs::GetString("Flaghos5"), "v2");
    EXPECT_EQ(engine::Prefs::GetString("Flaghos4"), "v1");
    EXPECT_FALSE(DownloadBundle::itemDownloading);
    EXPECT_TRUE(game::SeasonPassManager::ShowSeasonPass);

    // A failure keeps its item at the head; the one behind it is not asked for.
    DownloadBundle::dicNeedDown.Add(Item(3, "seasonpass3", server.Url("/missing.zip")));
    DownloadBundle::dicNeedDown.Add(Item(4, "hos6", server.Url("/Bundles/hos6.zip")));
    season->CanAutoDownloadBundle();
    // The queue will not empty after a failure, so the test waits for the loader to come to rest
    // instead.
    Settle(season);
    EXPECT_TRUE(season->isError);
    EXPECT_FALSE(DownloadBundle::itemDownloading);
    // Both the failed item and the one behind it are still queued, so a later start can take them
    // up again.
    EXPECT_EQ(DownloadBundle::dicNeedDown.size(), 2u);
    EXPECT_EQ(server.Hits("/Bundles/hos6.zip"), 0);
    EXPECT_FALSE(engine::Prefs::HasKey("Flagseasonpass3"));
}

// Unpacked on a worker thread, as in a window, the frames going on meanwhile.
TEST_F(BundleQueueTest, ASuccessUnpacksKeepsTheArchiveThenFlags) {
    // The policy outlives the test, so a local object restores it in its destructor; that also
    // runs when a failed ASSERT returns early.
    engine::OffThreadPolicy::UseWorkerThreads(true);
    struct Restore {
        ~Restore() { engine::OffThreadPolicy::UseWorkerThreads(false); }
    } restore;
    // Index 3 is the fourth hospital of the table. Its real bundle id and flag key are kept and
    // just the first link is pointed at the local server.
    DownLoadItem item =
        DownloadBundleHospital::ItemOf((*game::GameConfigManager::Instance()->tableHospitals.Find(1))[3]);
    item.Link1 = server.Url("/Bundles/hos4.zip");
    item.flagUser = 3;
    DownloadBundleHospital::dicNeedDown.Add(item);
    hospitals->CanAutoDownloadBundle();
    // The checks below follow at once, so the flags, the kept archive and the unpacked files must
    // be in place by the time the item leaves the queue.
    ASSERT_TRUE(StepUntil([] { return DownloadBundleHospital::dicNeedDown.empty(); }));
    EXPECT_EQ(engine::Prefs::GetString("DownloadBundleHos4"), item.IDBundle);
    EXPECT_EQ(engine::Prefs::GetInt("UserIDBundleHos4"), 3);
    EXPECT_EQ(ReadBytes(Persistent("hos4.zip")),
              ReadBytes(game::BundleLinks::ContentFolder() + "/Bundles/hos4.zip"));
    EXPECT_TRUE(engine::Files::Exists(Persistent("Bundles/hos4")));
    std::shared_ptr<const engine::Template> prefab;
    // Loading the prefab by name shows that the unpacked bundle is usable, not merely present on
    // disk.
    EXPECT_TRUE(DownloadBundle::LoadFile(DownloadBundle::LoadBundle("hos4"), nullptr,
                                         game::TypeFileAsset::Prefab, prefab, "Hospital4"));
}

TEST_F(BundleQueueTest, BadArchivesAreRefusedAndNotFlagged) {
    const std::string whole = ReadBytes(game::BundleLinks::ContentFolder() + "/Bundles/hos4.zip");
    // A zip keeps its central directory at the end, so the first half of the file has lost it,
    // although the reply itself is a complete 200.
    server.Serve("/truncated.zip", Said(200, whole.substr(0, whole.size() / 2), "application/zip"));
    // An error page sent with status 200 passes as a good HTTP reply; the content has to give it
    // away.
    server.Serve("/error.zip", Said(200, "<html><body>502 Bad Gateway</body></html>", "text/html"));
    // The escaping entry's name is this test's own: the shared temporary folder may hold anything else.
    const std::string escaped = std::filesystem::path(folder).filename().string() + "-escaped";
    server.Serve(
        "/escape.zip",
        Said(200, MakeZip(folder + "/../corvenna-escape.zip", {{"hosx", "{}"}, {"../" + escaped, "boom"}}),
             "application/zip"));
    // The entry starts with the ELF magic bytes. The literal is split after \x7f because E is a
    // hex digit and would otherwise be read as part of the escape.
    server.Serve("/code.zip", Said(200,
                                   MakeZip(folder + "/../corvenna-code.zip", {{"hosx", "{}"},
                                                                              {"hosx.d/run.so",
                                                                               "\x7f"
                                                                               "ELF"}}),
                                   "application/zip"));
    for (const std::string path : {"/truncated.zip", "/error.zip", "/escape.zip", "/code.zip"}) {
        SCOPED_TRACE(path);
        // The refused item of the previous round is still queued under the same ID 7, so the queue
        // is emptied before the next archive is tried.
        DownloadBundle::dicNeedDown.Clear();
        DownloadBundle::dicNeedDown.Add(Item(7, "hosx", server.Url(path)));
        season->CanAutoDownloadBundle();
        Settle(season);
        EXPECT_TRUE(season->isError);
        EXPECT_FALSE(engine::Prefs::HasKey("Flaghosx"));
        EXPECT_TRUE(DownloadBundle::dicNeedDown.ContainsKey(7));  // fetched again when next started
        EXPECT_FALSE(engine::Files::Exists(Persistent("hosx.zip")));
        EXPECT_FALSE(std::filesystem::exists(folder + "/../" + escaped));
    }
    // These two archives were made beside the temporary folder, where TearDown's removal does not
    // reach them.
    std::filesystem::remove(folder + "/../corvenna-escape.zip");
    std::filesystem::remove(folder + "/../corvenna-code.zip");
}

// Bundles unpack into a folder of their own: whatever names an archive carries, the save's own files
// beside the bundles stay as they were.
TEST_F(BundleQueueTest, ABundleCannotReachTheSavesOwnFiles) {
    engine::Files::WriteText(Persistent("device_id"), "key-1");
    // The names here are plain, with no path leading upwards, so the archive is accepted and the
    // queue empties. One name collides with a file already beside the bundles and the other would
    // be new there; neither may appear in that place.
    server.Serve("/own.zip",
                 Said(200,
                      MakeZip(folder + "/own-made.zip", {{"hosx", "{\"assets\": []}"},
                                                         {"pending_snapshot.json", "{\"level\": 81}"},
                                                         {"device_id", "key-2"}}),
                      "application/zip"));
    DownloadBundle::dicNeedDown.Add(Item(7, "hosx", server.Url("/own.zip")));
    season->CanAutoDownloadBundle();
    ASSERT_TRUE(StepUntil([] { return DownloadBundle::dicNeedDown.empty(); }));
    EXPECT_EQ(engine::Files::ReadText(Persistent("device_id")).value_or(""), "key-1");
    EXPECT_FALSE(engine::Files::Exists(Persistent("pending_snapshot.json")));
    EXPECT_TRUE(engine::Files::Exists(Persistent("Bundles/hosx")));
}

TEST_F(BundleQueueTest, ABundleLeftBesideTheSaveByAnOlderVersionMovesIntoTheBundleFolder) {
    // Unpacking straight into the persistent folder recreates the old layout, with hos4 and hos4.d
    // lying beside the save.
    ASSERT_EQ(game::BundleArchive::Unpack(game::BundleLinks::ContentFolder() + "/Bundles/hos4.zip", folder),
              "");
    // Loading is what moves the bundle; no separate migration call is made.
    const auto bundle = DownloadBundle::LoadBundle("hos4");
    ASSERT_TRUE(bundle);
    EXPECT_FALSE(bundle->assets.empty());
    EXPECT_TRUE(engine::Files::Exists(Persistent("Bundles/hos4")));
    EXPECT_TRUE(std::filesystem::is_directory(Persistent("Bundles/hos4.d")));
    EXPECT_FALSE(engine::Files::Exists(Persistent("hos4")));
    // The asset paths must point into the new folder, since the files are no longer at the old
    // one.
    for (const auto& asset : bundle->assets) EXPECT_TRUE(engine::Files::Exists(asset.file)) << asset.file;
}

// An archive that downloads whole but fails its check is a failed try like any other: three mirrors,
// then the loader stops until the player asks again.
TEST_F(BundleQueueTest, ARefusedHospitalArchiveIsFetchedOnlyOncePerMirror) {
    const std::string whole = ReadBytes(game::BundleLinks::ContentFolder() + "/Bundles/hos5.zip");
    server.Serve("/cut.zip", Said(200, whole.substr(0, whole.size() / 2), "application/zip"));
    DownloadBundleHospital::dicNeedDown.Add(Item(5, "hos5", server.Url("/cut.zip")));
    hospitals->CanAutoDownloadBundle();
    // An empty itemDownloading means the loader has given up, while the item itself may still be
    // queued.
    ASSERT_TRUE(StepUntil([] { return !DownloadBundleHospital::itemDownloading; }));
    // One more second of game time would let an unwanted fourth request show up in the count.
    RunFor(1.f);
    EXPECT_EQ(server.Hits("/cut.zip"), 3);
    EXPECT_FALSE(engine::Prefs::HasKey("Flaghos5"));
}

TEST_F(BundleQueueTest, AnArchiveIsBoundedByItsWholeUnpackedSize) {
    // Each entry is small; together they unpack to thousands of times the archive.
    std::vector<std::pair<std::string, std::string>> entries{{"hosx", "{}"}};
    // Each text is 100 << 10 = 102,400 bytes, so forty of them unpack to 4,096,000 bytes. A run of
    // one repeated character compresses to very little, which keeps the archive itself small.
    for (int i = 0; i < 40; ++i)
        entries.emplace_back("hosx.d/" + std::to_string(i) + ".txt", std::string(100 << 10, '0'));
    MakeZip(folder + "/many.zip", entries);
    EXPECT_NE(game::BundleArchive::Check(folder + "/many.zip"), "");
    // A real bundle must still pass, so the limit cannot simply be tightened until the first check
    // succeeds.
    EXPECT_EQ(game::BundleArchive::Check(game::BundleLinks::ContentFolder() + "/Bundles/hos4.zip"), "");
}

TEST_F(BundleQueueTest, HospitalAttemptsRotateOverTheMirrorsThenStartAgainFromTheFirst) {
    DownLoadItem item = Item(5, "hos5", "");
    // Distinct paths with no content behind them make each attempt fail and leave its own mark in
    // the request log.
    item.Link1 = server.Url("/m1");
    item.Link2 = server.Url("/m2");
    item.Link3 = server.Url("/m3");
    DownloadBundleHospital::dicNeedDown.Add(item);
    hospitals->CanAutoDownloadBundle();
    ASSERT_TRUE(StepUntil([] { return !DownloadBundleHospital::itemDownloading; }));
    EXPECT_EQ(Paths(), (std::vector<std::string>{"/m1", "/m2", "/m3"}));
    EXPECT_FALSE(game::WarningController::Instance());  // failures with a network warn nobody
    hospitals->CanAutoDownloadBundle();                 // the next tap
    // The wait ends at the fourth request, whose path tells whether the mirror index went back to
    // the start after the third failure.
    ASSERT_TRUE(StepUntil([this] { return server.Requests().size() == 4; }));
    EXPECT_EQ(Paths().back(), "/m1");
}

TEST_F(BundleQueueTest, WithoutANetworkTheOpenListWarnsAndOkResumesFromTheFirstMirror) {
    // The warning is a popup, so the controllers that show and animate popups must exist before
    // the download fails.
    engine::GameObject::Create("AnimationController")->AddComponent<game::AnimationController>();
    engine::GameObject::Create("UIController")->AddComponent<game::UIController>();
    Frame();
    Network(false);
    DownLoadItem item = Item(5, "hos5", "");
    item.Link1 = server.Url("/Bundles/hos5.zip");
    item.Link2 = server.Url("/m2");
    item.Link3 = server.Url("/m3");
    // The scripted offline state does not block the local socket, so the first attempt does reach
    // the server; the 503 makes it fail.
    server.Serve("/Bundles/hos5.zip", Said(503, "down"));
    // Marks the hospital list as open, the case in which a failure without a network brings up the
    // warning.
    hospitals->SetUINavi(true);
    DownloadBundleHospital::dicNeedDown.Add(item);
    hospitals->CanAutoDownloadBundle();
    ASSERT_TRUE(StepUntil([] { return game::WarningController::Instance() != nullptr; }));
    // Drops the scripted 503, so the real archive from the content folder answers at this path
    // again.
    server.Forget("/Bundles/hos5.zip");
    // One failure has moved the index from 0 to 1. OK must set it back to 0, otherwise the next
    // attempt would go to /m2.
    ASSERT_EQ(hospitals->indexDownload, 1);
    game::WarningController::Instance()->OnClickOK();  // the player's OK
    ASSERT_TRUE(StepUntil([this] { return hospitals->indexDownload == 0; }));
    // Half a second offline gives a premature retry the chance to show; the hit count must stay at
    // the one failed attempt.
    RunFor(0.5f);
    EXPECT_EQ(server.Hits("/Bundles/hos5.zip"), 1);  // waits for the network
    Network(true);
    ASSERT_TRUE(StepUntil([] { return DownloadBundleHospital::dicNeedDown.empty(); }));
    // One failed attempt and one successful one, both at the first mirror.
    EXPECT_EQ(server.Hits("/Bundles/hos5.zip"), 2);
    EXPECT_EQ(server.Hits("/m2"), 0);
    EXPECT_TRUE(engine::Prefs::HasKey("Flaghos5"));
}

TEST_F(BundleQueueTest, WithTheListClosedAFailedHospitalResumesWhenTheNetworkComesBack) {
    Network(false);
    server.Serve("/Bundles/hos6.zip", Said(503, "down"));
    DownloadBundleHospital::dicNeedDown.Add(Item(6, "hos6", server.Url("/Bundles/hos6.zip")));
    hospitals->CanAutoDownloadBundle();
    // The list was not opened, so there is no warning to wait for and the loader simply comes to
    // rest with its error set.
    Settle(hospitals);
    ASSERT_TRUE(hospitals->isError);
    server.Forget("/Bundles/hos6.zip");
    // Nothing calls CanAutoDownloadBundle again: the loader has to notice the returning network
    // and resume by itself.
    Network(true);
    ASSERT_TRUE(StepUntil([] { return DownloadBundleHospital::dicNeedDown.empty(); }));
    EXPECT_TRUE(engine::Prefs::HasKey("Flaghos6"));
}

TEST_F(BundleQueueTest, DestroyingTheLoaderCancelsItsDownload) {
    testserver::Reply slow = Said(200, std::string(1000, 'x'), "application/zip");
    // A body of 1000 bytes repeated 1000 times, with a delay between chunks, keeps the download
    // going long enough to destroy the loader in the middle of it.
    slow.repeatBody = 1000;
    slow.chunkDelayMs = 20;
    server.Serve("/slow.zip", slow);
    DownloadBundle::dicNeedDown.Add(Item(1, "slow", server.Url("/slow.zip")));
    season->CanAutoDownloadBundle();
    // The .part file shows that data is already being written, so the cancel has both a running
    // request and a partial file to clear up.
    ASSERT_TRUE(StepUntil([this] { return std::filesystem::exists(Persistent("slow.zip.part")); }));
    engine::Destroy(season->gameObject());
    // Two frames let the destruction take effect and the cancelled request wind down before the
    // checks.
    Frame();
    Frame();
    EXPECT_EQ(engine::Http::RunningCount(), 0);
    EXPECT_FALSE(std::filesystem::exists(Persistent("slow.zip.part")));
    EXPECT_FALSE(engine::Prefs::HasKey("Flagslow"));
}

TEST_F(BundleQueueTest, HospitalsCountAsDownloadedByTheirFlagAndListedPlayersByTheirOwnToo) {
    game::HospitalItemData row;
    // Users 11 and 12 are listed and need both values to match: the stored flag \"2\" and their
    // own flag 7. User 0 is not listed, so \"2\" is enough even with no user flag stored.
    row.ID = 5;
    row.flagDownload = "2";
    row.flagUser = 7;
    row.ListUser = {11, 12};
    struct Case {
        int userId;
        std::string flag;
        std::optional<int> userFlag;
        bool downloaded;
    };
    const Case cases[] = {
        {0, "2", std::nullopt, true},  // not listed: the flag alone
        {0, "1", 7, false},            // a changed flag fetches it again for everyone
        {11, "2", 7, true},
        {11, "2", 6, false},  // listed, their flag differs
        {12, "2", std::nullopt, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.userId);
        // Flags from the previous case would leak into the next: the last case needs no user flag,
        // yet the one before it stores 6.
        engine::Prefs::DeleteAll();
        engine::Prefs::SetInt("SyncUserId", c.userId);
        engine::Prefs::SetString("DownloadBundleHos5", c.flag);
        if (c.userFlag) engine::Prefs::SetInt("UserIDBundleHos5", *c.userFlag);
        EXPECT_EQ(DownloadBundleHospital::IsDownloaded(row, false), c.downloaded);
        // The second argument also asks for the bundle on disk, so even the cases whose flags
        // match come out false.
        EXPECT_FALSE(DownloadBundleHospital::IsDownloaded(row, true));  // no bundle file here
    }
}

TEST_F(BundleQueueTest, ASeasonWithoutABundleShowsAtOnceAndOneWithABundleIsQueued) {
    game::BundleSchedule none;
    none.id = 3;
    // With no bundle to wait for, the season is shown straight away and nothing is queued.
    DownloadBundle::QueueSeasonPass(none);
    EXPECT_TRUE(game::SeasonPassManager::ShowSeasonPass);
    EXPECT_TRUE(DownloadBundle::dicNeedDown.empty());

    game::SeasonPassManager::ShowSeasonPass = false;
    // The stored \"old\" differs from the schedule's \"new\", so queueing has to drop it;
    // otherwise the season would look downloaded before its files arrive.
    engine::Prefs::SetString("SeasonPassDownload2", "old");
    game::BundleSchedule withArt{4, 2, "new", ""};
    DownloadBundle::QueueSeasonPass(withArt);
    EXPECT_FALSE(game::SeasonPassManager::ShowSeasonPass);
    EXPECT_FALSE(engine::Prefs::HasKey("SeasonPassDownload2"));  // an unfinished season is not taken as here
    // The queue is keyed by the schedule's id, 4, while the bundle name and the flag key use its
    // second number, 2.
    ASSERT_TRUE(DownloadBundle::dicNeedDown.ContainsKey(4));
    EXPECT_EQ(DownloadBundle::dicNeedDown.Find(4)->Name, "seasonpass2");
    EXPECT_FALSE(DownloadBundle::itemDownloading);  // no link: queued, not started
}

// A fresh profile offline: half-way through hospital 3 the map fetches hospital 4 from the built-in
// content, and hospital 4 is then built from its bundle.
TEST_F(BundleQueueTest, OfflineTheHalfWayRuleFetchesHospital4FromTheBuiltInContent) {
    Network(false);
    const game::HospitalItemData& third = (*game::GameConfigManager::Instance()->tableHospitals.Find(1))[2];
    // Integer division rounds down: if a hospital unlocked at level 41 and had 25 levels, half-way
    // would be 41 + 12 = 53.
    const int halfWay = third.UnlockLevel + third.TotalLevel / 2;
    // One level short of half-way must queue nothing, which pins the threshold to the exact level.
    SetPlayerLevel(halfWay - 1);
    DownloadBundleHospital::CanDownNextHos();
    EXPECT_TRUE(DownloadBundleHospital::dicNeedDown.empty());
    SetPlayerLevel(halfWay);
    DownloadBundleHospital::CanDownNextHos();
    ASSERT_TRUE(DownloadBundleHospital::itemDownloading);
    EXPECT_EQ(DownloadBundleHospital::itemDownloading->ID, 4);
    ASSERT_TRUE(StepUntil([] { return DownloadBundleHospital::dicNeedDown.empty(); }));
    EXPECT_TRUE(server.Requests().empty());  // no server: nothing was asked of the network
    DownloadBundleHospital::CanDownNextHos();
    EXPECT_TRUE(DownloadBundleHospital::dicNeedDown.empty());  // here now: not queued again

    SetHospital(4);
    // The bundle, the item info and the upgrade data for hospital 4 are put in place before InsHos
    // builds the hospital.
    game::GameSetting::assetBundleHos = DownloadBundle::LoadBundle("hos4");
    game::ConnectDB::LoadInfoItem(4);
    game::GameConfigManager::Instance()->upgradeData = game::UpgradeData::LoadLocalCfg(4);
    auto* manager = engine::GameObject::Create("ManagerHospital")->AddComponent<game::ManagerHospital>();
    engine::GameObject* hospital = manager->InsHos();
    ASSERT_TRUE(hospital);
    // rfind with position 0 is a prefix test, so the object's name may carry a suffix after
    // Hospital4.
    EXPECT_EQ(hospital->name().rfind("Hospital4", 0), 0u);
    // The bundle handle is static and would otherwise still be loaded when the next test starts.
    game::GameSetting::assetBundleHos.reset();
}

}  // namespace
}  // namespace bundles
