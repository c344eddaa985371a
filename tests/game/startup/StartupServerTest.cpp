// The first scene against the local server: the wait for the remote configuration, the version file,
// the database download with its checks, and the update offer with its banner.
#include <iostream>

#include "engine/analytics/CustomEventService.h"
#include "engine/analytics/ScriptedCustomEvents.h"
#include "engine/consent/Consent.h"
#include "engine/core/Time.h"
#include "engine/io/Files.h"
#include "engine/io/Json.h"
#include "engine/io/Prefs.h"
#include "engine/io/SourceDir.h"
#include "engine/notify/Notifications.h"
#include "engine/ui/Button.h"
#include "game/autoplay/LoopPlayer.h"
#include "game/core/ConnectDB.h"
#include "game/level/UIGameplay.h"
#include "game/map/TopbarLayout.h"
#include "game/services/ByteBrewRemoteConfig.h"
#include "game/services/DeviceNotification.h"
#include "game/startup/MenuController.h"
#include "game/startup/UIUpdateVersion.h"
#include "game/upgrade/DecorEvent.h"
#include "tests/game/startup/StartupTestKit.h"
#include "tests/server/GameServer.h"
#include "tests/support/FrameShot.h"

namespace game::startuptest {
namespace {

// Launches the game against a local server and checks what the first scene and the menu fetch,
// store and show. The launch waits for the remote configuration or a time-out, reads the version
// file, fetches the database if its versions differ from the stored ones, and then the menu may
// hold the player at an update offer. Cases put stored values and served answers in place first,
// launch, step frames until the map or the offer appears, and then compare hits, Prefs, files and
// GameSetting. The later ones serve the whole content folder and follow the seasonal set onto the
// map and into a level.
const std::string kKeyDB = std::string("VersionDB") + test::kAppVersion;

// The helpers are public because the archive lambdas further down call Zip through a
// StartupServerTest reference. A test body is a class derived from this one, and C++ does not let
// it use protected members through a reference to the base.
class StartupServerTest : public StartupTest {
public:
    // Launches online without waiting for the remote configuration's time-out.
    void LaunchNow() {
        Online();
        Launch();
        // A failed ASSERT leaves only this helper, not the calling test, which goes on to its own
        // checks.
        ASSERT_TRUE(StepUntil([] { return ByteBrewRemoteConfig::Instance() != nullptr; }, 10));
        Frame();
        // An empty answer is enough to end the wait.
        ByteBrewRemoteConfig::Instance()->OnRemoteConfig({});
    }
    std::string Zip(const std::vector<std::pair<std::string, std::string>>& entries) {
        return MakeZip(sandbox->Path("made.zip"), entries);
    }
    void ServeDatabase(std::string bytes) {
        server->Serve(kDatabasePath, testserver::Said(200, std::move(bytes), "application/zip"));
    }
    // From a launch against the served content folder into the first level, as a player goes: the
    // update offer put off, the consent agreed to, the set's bundle arriving on the map, then Play.
    void PlayServedSet() {
        server->ServeFolder(BundleLinks::ContentFolder());
        accounts_ = std::make_unique<testserver::GameServer>(*server);
        LaunchNow();
        ASSERT_TRUE(
            StepUntil([] { return MenuController::Instance() && MenuController::Instance()->ObjUpdate; }));
        // Lets the offer's show animation finish, as its buttons do not take a tap before that.
        for (int i = 0; i < 30; ++i) Frame();
        game::LoopPlayer::TapUi(
            MenuController::Instance()->ObjUpdate.Get()->btnUpdateLater.Get()->gameObject());
        ASSERT_TRUE(ReachesMap());
        // The consent panel belongs to the local service and may not be up, so the tap is made
        // only when both are there, and the play goes on without it otherwise.
        if (auto* consent = dynamic_cast<engine::LocalConsent*>(&engine::Consent::Service());
            consent && consent->panel().root())
            game::LoopPlayer::TapUi(consent->panel().root()->Find("Panel/BtnAgree"));
        // The bundle has to be loaded before the level starts, or the level's top bar would have
        // no set to take its piece from.
        ASSERT_TRUE(StepUntil([] { return GameSetting::assetBundleDecorUI != nullptr; }));
        ASSERT_TRUE(game::LoopPlayer::PlayFromMap([] { Frame(); }, 60));
    }
    // A member and not a local of PlayServedSet, because the tests keep running frames in the
    // level after that helper has returned.
    std::unique_ptr<testserver::GameServer> accounts_;
    // Leaves what an earlier unpacking would: the app version, the database version and one table.
    // Whether Database/OldTable.json is still there later tells if the previous tables were kept.
    void StoreDatabase(const std::string& app, const std::string& db) {
        engine::Prefs::SetString(ConnectDB::kVersionAppKey, app);
        engine::Prefs::SetString(kKeyDB, db);
        sandbox->WriteDownloaded("OldTable", "{\"old\": 1}");
    }
};

TEST_F(StartupServerTest, AServerStartWaitsForTheProbeAndFetchesTheVersionFileAndTheDatabase) {
    // As `--server URL` runs it: the probe alone decides, and no remote configuration arrives.
    ServeVersionFile("{\"db\": \"3\"}");
    ServeDatabase(Zip({{"Database/NewTable.json", "{\"new\": 1}"}}));
    Online();
    Launch();
    ASSERT_TRUE(ReachesMap());
    EXPECT_EQ(server->Hits(kVersionPath), 1);
    EXPECT_EQ(server->Hits(kDatabasePath), 1);
    // This stored number is what spares the next launch the download, as the "same versions" row
    // below shows.
    EXPECT_EQ(engine::Prefs::GetString(kKeyDB), "3");
}

TEST_F(StartupServerTest, WithoutARemoteConfigurationTheVersionFileIsAskedForAfterTenSeconds) {
    ServeVersionFile("{\"State\": \"OFF\"}");
    // An analytics service that never answers its configuration request.
    engine::CustomEvents::Install(std::make_unique<engine::ScriptedCustomEvents>(true));
    Online();
    Launch();
    // Brackets the time-out: nothing is asked for by 9.8 seconds, and the first request must be
    // seen from 10 to 10.5, the half second leaving room for the frames around it.
    ASSERT_TRUE(StepUntil([] { return engine::Time::time() >= 9.8f; }));
    EXPECT_EQ(server->Hits(kVersionPath), 0);
    ASSERT_TRUE(StepUntil([this] { return server->Hits(kVersionPath) > 0; }));
    EXPECT_GE(engine::Time::time(), 10.f);
    EXPECT_LT(engine::Time::time(), 10.5f);
    EXPECT_TRUE(ReachesMap());
    // The installed service is shared by the whole process, so the default is put back for the
    // next case.
    engine::CustomEvents::Reset();
}

TEST_F(StartupServerTest, EachStartSceneReportsItsStartAndCompletion) {
    auto scripted = std::make_unique<engine::ScriptedCustomEvents>(true);
    // Install takes ownership, so the reference is taken before the move. It stays good until the
    // service is replaced, which is why Reset comes after the last read of the events.
    engine::ScriptedCustomEvents& events = *scripted;
    engine::CustomEvents::Install(std::move(scripted));
    // Opened from a reminder, with another one still waiting.
    auto reminders = std::make_unique<engine::ScriptedNotifications>();
    engine::ScriptedNotifications& notifications = *reminders;
    engine::Notifications::Install(std::move(reminders));
    engine::LocalNotification opened;
    opened.intentData = DeviceNotification::IntentData(LocalNotificationEnum::Heart_Refill_Full);
    notifications.opened = opened;
    notifications.Schedule(engine::LocalNotification{});
    ServeVersionFile("{\"State\": \"OFF\"}");
    LaunchNow();
    ASSERT_TRUE(StepUntil([] { return MenuController::Instance() != nullptr; }));
    EXPECT_TRUE(static_cast<bool>(notifications.received)) << "the menu listens while it runs";
    ASSERT_TRUE(ReachesMap());
    EXPECT_FALSE(static_cast<bool>(notifications.received)) << "and stops when it goes";
    // Keeps the scene events in the order they were sent, as "event:scene", so that other events
    // in between do not matter.
    std::vector<std::string> seen;
    for (const auto& e : events.events) {
        if (e.name != "StartScene" && e.name != "CompleteScene") continue;
        ASSERT_FALSE(e.params.empty());
        EXPECT_EQ(e.params[0].first, "SceneName");
        seen.push_back(e.name + ":" + e.params[0].second);
        if (e.name == "CompleteScene") {
            ASSERT_EQ(e.params.size(), 2u);
            EXPECT_EQ(e.params[1].first, "TimeLoadScene");
            // The load time is sent as text, so it has to parse as a number as well as be above
            // zero.
            EXPECT_GT(std::stof(e.params[1].second), 0.f) << e.params[0].second;
        }
    }
    // SceneDownload reports its completion without a start, while the menu reports both.
    EXPECT_EQ(seen, (std::vector<std::string>{"CompleteScene:SceneDownload", "StartScene:SceneMainMenu",
                                              "CompleteScene:SceneMainMenu"}));
    // The menu's last step: the reminder's click after "StartLoadMap", then every waiting one cancelled.
    std::vector<std::string> last;
    for (const auto& e : events.events)
        if (e.name == "StartLoadMap" || e.name == "Notification_Clicked") last.push_back(e.name);
    // One click for two reminders: the one that opened the game counts, the one still waiting does
    // not.
    EXPECT_EQ(last, (std::vector<std::string>{"StartLoadMap", "Notification_Clicked"}));
    EXPECT_GE(notifications.cancelAllCount, 1);
    engine::Notifications::Reset();
    engine::CustomEvents::Reset();
}

TEST_F(StartupServerTest, ANewDatabaseVersionOrAppVersionDownloadsAndAppliesTheDatabase) {
    struct Case {
        const char* name;
        const char* storedApp;  // nullptr: nothing unpacked yet
        const char* storedDb;
        const char* remoteDb;
        bool downloads;
    };
    // Either version differing is enough. In the last row the database numbers are equal, 3 and 3,
    // and the older app version alone causes the download.
    const Case cases[] = {
        {"first launch", nullptr, nullptr, "3", true},
        {"same versions", test::kAppVersion, "3", "3", false},
        {"db changed", test::kAppVersion, "3", "4", true},
        {"app updated", "1.9.0", "3", "3", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row gets a fresh sandbox and server, so that hits and unpacked files are its own.
        // Without this, a table unpacked by one row could satisfy the next.
        TearDown();
        SetUp();
        if (c.storedApp) StoreDatabase(c.storedApp, c.storedDb);
        ServeVersionFile(std::string("{\"db\": \"") + c.remoteDb + "\"}");
        ServeDatabase(Zip({{"Database/NewTable.json", "{\"new\": 1}"}}));
        LaunchNow();
        ASSERT_TRUE(ReachesMap());
        EXPECT_EQ(server->Hits(kDatabasePath), c.downloads ? 1 : 0);
        // NewTable exists only in the served archive, so finding it on disk means the archive was
        // unpacked and not merely fetched.
        EXPECT_EQ(engine::Files::Exists(Persistent("Database/NewTable.json")), c.downloads);
        // storedDb is null only in the first-launch row, which downloads, so the null is not the
        // value compared.
        EXPECT_EQ(engine::Prefs::GetString(kKeyDB), c.downloads ? c.remoteDb : c.storedDb);
        if (c.downloads) {
            EXPECT_EQ(engine::Prefs::GetString(ConnectDB::kVersionAppKey), test::kAppVersion);
            EXPECT_EQ(engine::Prefs::GetString(std::string("dataName") + test::kAppVersion), "Database.zip");
        }
        EXPECT_TRUE(engine::Files::Exists(Persistent("VersionDB"))) << "the applied file is cached";
    }
}

// One bad value refuses the whole file: "abc" is not a number, so the readable version, Open_SSP
// and db beside it are dropped too.
TEST_F(StartupServerTest, AVersionFileWithAnUnreadableNumberChangesNothing) {
    StoreDatabase(test::kAppVersion, "3");
    // These values differ from the served ones, so an applied field would show. Open_Holiday is
    // not in the file at all; its 7 shows that no default was filled in either.
    GameSetting::strVersion = "before";
    GameSetting::Open_SSP = 7;
    GameSetting::Open_Holiday = 7;
    ServeVersionFile(
        "{\"Version\": \"9.0.0\", \"Open_SSP\": \"0\", \"db\": \"4\", \"TimeLoop_AnimButton_Map\": \"abc\"}");
    ServeDatabase(Zip({{"Database/NewTable.json", "{}"}}));
    LaunchNow();
    ASSERT_TRUE(ReachesMap());
    EXPECT_EQ(GameSetting::strVersion, "before");
    EXPECT_EQ(GameSetting::Open_SSP, 7);
    EXPECT_EQ(GameSetting::Open_Holiday, 7);
    // The file's db of 4 differs from the stored 3 and would have started a download, so no hit
    // means the refused file does not steer the database step.
    EXPECT_EQ(server->Hits(kDatabasePath), 0);
    EXPECT_FALSE(engine::Files::Exists(Persistent("VersionDB"))) << "a refused file is not cached";
}

TEST_F(StartupServerTest, ADamagedDatabaseKeepsThePreviousTables) {
    struct Case {
        const char* name;
        // Takes the fixture and is called inside the loop, so that the archive is built in the
        // sandbox of the row that uses it.
        std::function<std::string(StartupServerTest&)> archive;
    };
    // Each archive is refused for a different reason: the first has a zip's opening bytes and
    // nothing usable after them, the second a table that does not parse, the third no table, the
    // fourth an entry outside Database.
    const Case cases[] = {
        {"not a zip", [](StartupServerTest&) { return std::string("PK\x03\x04 cut short"); }},
        {"a broken table",
         [](StartupServerTest& t) {
             // The good table comes first in the archive, yet it must not appear on disk: one
             // broken table refuses them all.
             return t.Zip({{"Database/NewTable.json", "{}"}, {"Database/Bad.json", "{ not json"}});
         }},
        {"no tables",
         [](StartupServerTest& t) {
             return t.Zip({{"readme.txt", "hello"}});
         }},
        // Beside its tables an archive could carry the save's own files.
        {"a file beside the tables",
         [](StartupServerTest& t) {
             return t.Zip({{"Database/NewTable.json", "{}"}, {"pending_snapshot.json", "{\"level\": 81}"}});
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        StoreDatabase(test::kAppVersion, "3");
        ServeVersionFile("{\"db\": \"4\"}");
        ServeDatabase(c.archive(*this));
        LaunchNow();
        ASSERT_TRUE(ReachesMap());
        // The archive did arrive, so the old tables were kept because of its content and not
        // because nothing was fetched.
        EXPECT_EQ(server->Hits(kDatabasePath), 1);
        EXPECT_TRUE(engine::Files::Exists(Persistent("Database/OldTable.json")));
        EXPECT_FALSE(engine::Files::Exists(Persistent("Database/NewTable.json")));
        EXPECT_FALSE(engine::Files::Exists(Persistent("pending_snapshot.json")));
        EXPECT_EQ(engine::Prefs::GetString(kKeyDB), "3") << "the next launch tries again";
    }
}

// An offer needs State "ON" and a version other than the running one. ForceUpdate then decides
// whether the player may put it off.
TEST_F(StartupServerTest, TheUpdateOfferHoldsTheStartSequence) {
    struct Case {
        const char* name;
        const char* state;
        const char* version;
        const char* force;
        bool offered;
        bool later;
    };
    const Case cases[] = {
        {"newer, optional", "ON", "9.1.0", "NO", true, true},
        {"newer, forced", "ON", "9.1.0", "yes", true, false},
        {"same version", "ON", test::kAppVersion, "NO", false, false},
        {"switched off", "OFF", "9.1.0", "NO", false, false},
    };
    // Read once before the loop, since it comes from the source tree and not from the sandbox that
    // each row rebuilds.
    const std::string png = *engine::Files::ReadText(std::string(engine::SourceDir()) +
                                                     "/assets/Resources/Sprites/Loading/tip_panel.png");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        // The stored and served database versions are equal, so no database download comes into
        // play and the offer alone can hold the launch.
        StoreDatabase(test::kAppVersion, "3");
        ServeVersionFile(std::string("{\"db\": \"3\", \"State\": \"") + c.state + "\", \"Version\": \"" +
                         c.version + "\", \"ForceUpdate\": \"" + c.force + "\"}");
        server->Serve(kBannerPath, testserver::Said(200, png, "image/png"));
        LaunchNow();
        // Without an offer the launch goes through on its own, and the banner is not even asked
        // for.
        if (!c.offered) {
            ASSERT_TRUE(ReachesMap());
            EXPECT_EQ(server->Hits(kBannerPath), 0);
            continue;
        }
        ASSERT_TRUE(
            StepUntil([] { return MenuController::Instance() && MenuController::Instance()->ObjUpdate; }));
        // The start sequence takes only a few frames, so 30 of them with no map chosen show that
        // it is held. They also give the offer's buttons time to wake.
        for (int i = 0; i < 30; ++i) Frame();
        EXPECT_EQ(Active(), "SceneMainMenu");
        EXPECT_TRUE(GameSetting::CurrentSceneMap.empty()) << "the start sequence waits for the player";
        EXPECT_EQ(server->Hits(kBannerPath), 1);
        // The key ends in the offered version, so each new version fetches its own banner.
        EXPECT_EQ(engine::Prefs::GetString(std::string("DownLoadSprUpdate") + c.version), "OK");
        UIUpdateVersion* offer = MenuController::Instance()->ObjUpdate.Get();
        engine::Button* later = offer->btnUpdateLater.Get();
        ASSERT_NE(later, nullptr);
        // In a forced offer the button still exists but is hidden, which is why the pointer is
        // checked in both rows and only its visibility differs.
        EXPECT_EQ(later->gameObject()->activeInHierarchy(), c.later);
        // A forced offer leaves the player no way on to the map, so that row ends at the menu.
        if (!c.later) continue;
        game::LoopPlayer::TapUi(later->gameObject());
        ASSERT_TRUE(ReachesMap());
    }
}

TEST_F(StartupServerTest, TheServedContentFolderGivesAWholeOnlineStart) {
    // What corvenna-server serves a person: every file of the online start answers.
    server->ServeFolder(BundleLinks::ContentFolder());
    testserver::GameServer accounts(*server);
    Online();
    Launch();
    ASSERT_TRUE(
        StepUntil([] { return MenuController::Instance() && MenuController::Instance()->ObjUpdate; }));
    // Each file was there, not only asked for: it was applied or stored.
    EXPECT_EQ(GameSetting::strState, "ON");
    EXPECT_FALSE(engine::Prefs::GetString(kKeyDB).empty()) << "the served database was unpacked";
    EXPECT_TRUE(engine::Files::Exists(Persistent("Database/IAPPrice.json")));
    EXPECT_EQ(engine::Prefs::GetString("DownLoadSprUpdate" + GameSetting::strVersion), "OK") << "the banner";
    EXPECT_TRUE(engine::Files::Exists(Persistent("GDPR")));
    // Stepped for, unlike the files above, because the decoration's configuration may still be on
    // its way when the offer appears.
    EXPECT_TRUE(StepUntil([this] { return engine::Files::Exists(Persistent("DecorEventConfig")); }));
    for (int i = 0; i < 30; ++i) Frame();  // the offer's buttons wake after its show animation
    UIUpdateVersion* offer = MenuController::Instance()->ObjUpdate.Get();
    ASSERT_NE(offer->btnUpdateLater.Get(), nullptr);
    game::LoopPlayer::TapUi(offer->btnUpdateLater.Get()->gameObject());
    ASSERT_TRUE(ReachesMap());
    // The served seasonal set dresses the map top bar's weather.
    DecorEvent* weather = nullptr;
    // The pointer is worked out anew in each frame, so it ends as the component of a node that is
    // active at that moment, or as null if the wait runs out, which the ASSERT below catches.
    StepUntil([&weather] {
        TopbarLayout* bar = engine::FindObjectOfType<TopbarLayout>();
        engine::GameObject* node = bar ? bar->weatherDecor.Get() : nullptr;
        weather = node && node->activeInHierarchy() ? node->GetComponent<DecorEvent>() : nullptr;
        return weather != nullptr;
    });
    ASSERT_NE(weather, nullptr);
    EXPECT_TRUE(weather->isCheck);
    // The slot starts bare, so one child means that the set's piece was put in.
    EXPECT_EQ(weather->gameObject()->childCount(), 1);
    // The consent the served file asks for, agreed to on its panel as a player would.
    if (auto* consent = dynamic_cast<engine::LocalConsent*>(&engine::Consent::Service());
        consent && consent->panel().root())
        game::LoopPlayer::TapUi(consent->panel().root()->Find("Panel/BtnAgree"));
    for (int i = 0; i < 30; ++i) Frame();
    // The picture is for a person to look at, hence the printed path; the test itself asks only
    // that one was made.
    const std::string shot = testsupport::ShotNextFrame(
        "online-seasonal-map", [] { Frame(); }, 1920, 1080);
    EXPECT_FALSE(shot.empty());
    std::cout << "seasonal map: " << shot << "\n";
}

TEST_F(StartupServerTest, TheServedSeasonalSetDressesTheLevelTopBar) {
    PlayServedSet();
    UIGameplay* hud = UIGameplay::Instance();
    ASSERT_NE(hud, nullptr);
    DecorEvent* slot = hud->_decorEvent.Get();
    ASSERT_NE(slot, nullptr);
    EXPECT_EQ(slot->objectName, "imgEventTopbarGP1") << "a normal level";
    EXPECT_TRUE(slot->isCheck);
    // Has to be fatal, because the next line takes the first child.
    ASSERT_EQ(slot->gameObject()->childCount(), 1);
    engine::GameObject* band = slot->gameObject()->GetChild(0);
    EXPECT_EQ(band->name(), "SeasonalEventTopbarGP1");
    const engine::Image* picture = band->GetComponent<engine::Image>();
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->sprite().name, "Sprites/Seasonal/imgEventTopbarGP1");
    // The name alone would match even if no picture had been loaded for it, so the image is
    // checked as well.
    EXPECT_TRUE(picture->sprite().HasImage());
    const std::string shot = testsupport::ShotNextFrame(
        "online-seasonal-level", [] { Frame(); }, 1920, 1080);
    EXPECT_FALSE(shot.empty());
    std::cout << "seasonal level: " << shot << "\n";
}

TEST_F(StartupServerTest, ASeasonalSetWhoseWindowHasEndedLeavesTheLevelTopBarBare) {
    // The served set as before, its window over since 2020.
    auto config = engine::ParseJson(*engine::Files::ReadText(
        BundleLinks::ContentFolder() + "/talmoredatabaselive/Hospital/QX1/Android/Decor_Config.json"));
    ASSERT_TRUE(config);
    (*config)["TimeEndUI"] = "01/01/2020 00:00:00";
    // This answer is set before PlayServedSet serves the whole folder, which holds a file at the
    // same path. The case relies on the single answer winning over the folder's.
    server->Serve("/talmoredatabaselive/Hospital/QX1/Android/Decor_Config.json",
                  testserver::Said(200, config->dump(), "application/json"));
    // PlayServedSet waits for the set's bundle, so the set is still downloaded after its window
    // has ended; what the window holds back is the showing.
    PlayServedSet();
    UIGameplay* hud = UIGameplay::Instance();
    ASSERT_NE(hud, nullptr);
    DecorEvent* slot = hud->_decorEvent.Get();
    ASSERT_NE(slot, nullptr);
    // The slot still knows which piece it would show, so it is bare because of the window and not
    // for want of a name.
    EXPECT_EQ(slot->objectName, "imgEventTopbarGP1");
    EXPECT_FALSE(slot->isCheck);
    EXPECT_EQ(slot->gameObject()->childCount(), 0);
}

TEST_F(StartupServerTest, AStoredBannerIsNotDownloadedAgain) {
    StoreDatabase(test::kAppVersion, "3");
    // The end of the key must equal the served Version, 9.1.0, or the banner would count as a new
    // one.
    engine::Prefs::SetString("DownLoadSprUpdate9.1.0", "OK");
    ServeVersionFile("{\"db\": \"3\", \"State\": \"ON\", \"Version\": \"9.1.0\"}");
    LaunchNow();
    ASSERT_TRUE(
        StepUntil([] { return MenuController::Instance() && MenuController::Instance()->ObjUpdate; }));
    // The offer itself still appears, so a stored banner spares the request without hiding the
    // update.
    EXPECT_EQ(server->Hits(kBannerPath), 0);
}

}  // namespace
}  // namespace game::startuptest
