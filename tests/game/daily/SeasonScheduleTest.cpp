// The season schedule against the local server: what a reply stores and shows, and the rules the map
// asks of a stored season (the button's six tests, the claim dot, the countdown, the day's reset).
#include <gtest/gtest.h>
#include <zip.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/io/Device.h"
#include "engine/ui/Image.h"
#include "game/map/MapButtonBase.h"
#include "game/map/MapButtonController.h"
#include "game/popups/UIController.h"
#include "game/startup/APIServerManager.h"
#include "game/startup/DownloadBundle.h"
#include "tests/game/daily/DailyTestKit.h"

namespace game {
namespace {

// Serves season schedules from a local server and checks what the client stores, shows and queues
// after logging in. A test first arranges the old season, the app version and the reply, because
// LogIn() starts the client and the schedule is requested during it. Afterwards the results are
// read from SeasonPassManager, the season records and the download queue. Queue and app version
// are static, so the fixture clears or restores them around each test.
constexpr const char* kSchedulePath = "/apix/event_getall_config_ssp";

class SeasonSchedule : public dailytest::DailyWorld {
protected:
    void SetUp() override {
        DailyWorld::SetUp();
        DownloadBundle::dicNeedDown.Clear();
        // Saved before a test can change it, so TearDown() can put it back.
        previousVersion = engine::Device::AppVersion();
        StartServer();
        gameServer->SetClock([] { return std::string(dailytest::kNow); });
    }
    void TearDown() override {
        engine::Device::SetAppVersion(previousVersion);
        DownloadBundle::dicNeedDown.Clear();
        DailyWorld::TearDown();
    }

    // The game's own road: the client starts, logs in, and the login asks for the season once.
    void LogIn() {
        engine::GameObject::Create("APIServerManager")->AddComponent<APIServerManager>();
        engine::World::Step(1.f / 60);
        // The server counts the hit when the request arrives, before the client has dealt with the
        // answer, so the pumping goes on afterwards. A failed assertion here leaves only LogIn(),
        // not the calling test.
        ASSERT_TRUE(PumpUntil([&] { return server->Hits(kSchedulePath) == 1; }));
        PumpFor(300);
    }

    // The text is spliced into the reply unquoted, so it must be a complete JSON value by itself,
    // such as an object or [].
    void Reply(const std::string& data) {
        server->Serve(
            kSchedulePath,
            testserver::Said(200, R"({"status":"0","data":)" + data + R"(,"msg":""})", "application/json"));
    }

    std::string previousVersion;
};

TEST_F(SeasonSchedule, TheLocalServersSeasonOpensTheIntroAtLevel13) {
    LogIn();
    EXPECT_EQ(SeasonPassManager::ID(), 1);
    EXPECT_EQ(SeasonPassManager::TimeStart(), "2026/12/28 00:00:00");
    EXPECT_EQ(SeasonPassManager::Time(), "2027/01/27 00:00:00");
    EXPECT_EQ(SeasonPassManager::IDSeasonPass(), 1);
    EXPECT_TRUE(SeasonPassManager::ShowSeasonPass);
    EXPECT_TRUE(SeasonPassManager::CanShowIntro());
    EXPECT_FALSE(SeasonPassManager::CanShowButton()) << "hidden until the intro was seen";
    EXPECT_EQ(engine::Prefs::GetString(SeasonPassManager::kStartEventKey), "ok");
    model().seasonPass.SetShowIntro(1, 1);
    EXPECT_FALSE(SeasonPassManager::CanShowIntro());
    EXPECT_TRUE(SeasonPassManager::CanShowButton());
    // From the start of 28 December to the start of 27 January is 30 days, or 2592000 seconds; the
    // clock stands at noon, which takes off 43200 and leaves 2548800. Two seconds of slack cover
    // the time the login takes.
    EXPECT_NEAR(SeasonPassManager::GetTimeCountDown(), 30 * 86400 - 12 * 3600, 2);
}

struct ReplyCase {
    const char* name;
    std::string data;
    const char* appVersion;
    // A 3 here means the reply was turned down or named the same season.
    int wantId;       // stored season id (earlier: 3)
    bool wantShown;   // ShowSeasonPass after the reply
    bool wantQueued;  // a bundle download queued under the season id
    // Whether season 3's records survive; they go when another season takes over.
    bool wantRecordsKept;
};

// Left without its closing brace so that Season() can append members before closing it.
const char* const kSeason = R"({"id":9,"id_ssp":2,"id_bundle":4,"link_download":"https://127.0.0.1:1/b.zip",
    "flag_download":"v2","time_from":"2026/12/27 00:00:00","time_to":"2027/01/10 00:00:00")";

// The extra text begins with a comma and may repeat a key. The cases count on the later value
// winning: flag "v2" followed by "v1" reads as "v1".
std::string Season(const std::string& more) { return std::string(kSeason) + more + "}"; }

TEST_F(SeasonSchedule, EachReplyStoresAndShowsAsItSays) {
    // A version must equal a whole entry of the list, so "2.2" does not match "2.2.0". An accepted
    // season stays hidden while its bundle is queued, and shows at once when the flag equals the
    // stored "v1", the bundle id is 0 or the link is empty. A refused reply leaves season 3 stored
    // but not shown.
    const std::vector<ReplyCase> cases = {
        {"new season, changed flag", Season(""), "1.0.0", 9, false, true, false},
        {"listed version", Season(R"(,"version":"2.1.0,2.2.0")"), "2.2.0", 9, false, true, false},
        {"other version", Season(R"(,"version":"2.1.0,2.2.0")"), "2.2", 3, false, false, true},
        {"unchanged flag", Season(R"(,"flag_download":"v1")"), "1.0.0", 9, true, false, false},
        {"no bundle", Season(R"(,"id_bundle":0)"), "1.0.0", 9, true, false, false},
        {"bundle without a link", Season(R"(,"link_download":"")"), "1.0.0", 9, true, false, false},
        {"same season", Season(R"(,"id":3,"flag_download":"v1")"), "1.0.0", 3, true, false, true},
        {"starts tomorrow", Season(R"(,"time_from":"2026/12/29 00:00:00")"), "1.0.0", 3, false, false, true},
        {"unreadable start", Season(R"(,"time_from":"29/12/2026")"), "1.0.0", 3, false, false, true},
        {"no season", "[]", "1.0.0", 3, false, false, true},
        {"design -1", Season(R"(,"id_ssp":-1)"), "1.0.0", 3, false, false, true},
        {"neither [] nor an object", "[1]", "1.0.0", 3, false, false, true},
        {"a member of the wrong type", Season(R"(,"id":"nine")"), "1.0.0", 3, false, false, true},
    };
    for (const ReplyCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case needs a fresh world, server and queue, so the fixture is taken down and set
        // up by hand. The framework still runs its own SetUp() before the first round and
        // TearDown() after the last, so the pair must stand being repeated.
        TearDown();
        SetUp();
        engine::Device::SetAppVersion(c.appVersion);
        model().iap.SetInt(SeasonPassManager::kKeyID, 3);
        // Gives season 3 a record, so there is something to lose when a new season replaces it.
        model().seasonPass.SetShowIntro(3, 1);
        model().seasonPass.SetShowIntro(9, 1);
        data->SetTutorial("TutorialSSP", 1);
        engine::Prefs::SetString(DownloadBundle::FlagKey(4), "v1");
        Reply(c.data);
        LogIn();
        EXPECT_EQ(SeasonPassManager::ID(), c.wantId);
        EXPECT_EQ(SeasonPassManager::ShowSeasonPass, c.wantShown);
        EXPECT_EQ(DownloadBundle::dicNeedDown.ContainsKey(9), c.wantQueued);
        EXPECT_EQ(model().seasonPass.CheckHasKeySPP(3), c.wantRecordsKept);
        if (c.wantId == 9) {
            EXPECT_EQ(data->GetTutorial("TutorialSSP"), 0) << "a new season's tutorials start over";
            // Read from the reply itself, so the expected id follows a repeated key: 0 for the
            // case without a bundle, 4 for the others, and the name is built even for 0.
            const int bundle = engine::ParseOrderedJson(c.data)->value("id_bundle", -1);
            EXPECT_EQ(SeasonPassManager::IDBundle(), bundle);
            EXPECT_EQ(SeasonPassManager::nameBundle, "seasonpass" + std::to_string(bundle));
        }
        if (c.wantQueued) {
            EXPECT_FALSE(engine::Prefs::HasKey(DownloadBundle::FlagKey(4))) << "the old flag goes";
            // The queue is keyed by the season id 9, while the item's name and preference key
            // carry the bundle id 4, and its IDBundle holds the flag "v2".
            const DownLoadItem& item = *DownloadBundle::dicNeedDown.Find(9);
            EXPECT_EQ(item.Name, "seasonpass4");
            EXPECT_EQ(item.IDBundle, "v2");
            EXPECT_EQ(item.PlayerPrefsKey, "SeasonPassDownload4");
        }
    }
}

// A later season's bundle, fetched from the server the schedule names, carries the map button's figure:
// once it is down, the map's season button shows that figure instead of the built-in one.
TEST_F(SeasonSchedule, ALaterSeasonsDownloadedBundleGivesTheMapButtonItsFigure) {
    const std::string zipPath = (persistent / "ssp4.zip").string();
    int error = 0;
    zip_t* z = zip_open(zipPath.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    ASSERT_NE(z, nullptr);
    const std::string index =
        R"({"assets":[{"name":"Buttonmap_SkeletonData","kind":1,"file":"seasonpass4.d/button.json"}]})";
    const std::string button = R"({"name":"Buttonmap_SkeletonData","components":[{"type":"SkeletonGraphic",
        "skeletonData":{"name":"SeasonFourButton","size":[1,1],"animations":{"Idle":1}}}]})";
    // With a last argument of 0 libzip neither copies nor frees the buffer, so both strings must
    // outlive the zip_close() call that writes the archive. The file can be read back only after
    // that.
    for (const auto* entry : {&index, &button})
        zip_file_add(z, entry == &index ? "seasonpass4" : "seasonpass4.d/button.json",
                     zip_source_buffer(z, entry->data(), entry->size(), 0), ZIP_FL_OVERWRITE);
    ASSERT_EQ(zip_close(z), 0);
    std::ifstream in(zipPath, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    server->Serve("/ssp4.zip", testserver::Said(200, bytes, "application/zip"));
    // Written out in full, as the link holds the server's address, which is known only at run
    // time.
    Reply(R"({"id":9,"id_ssp":2,"id_bundle":4,"flag_download":"v2","time_from":"2026/12/27 00:00:00",
        "time_to":"2027/01/10 00:00:00","link_download":")" +
          server->Url("/ssp4.zip") + R"("})");
    engine::GameObject::Create("DownloadBundle")->AddComponent<DownloadBundle>();
    LogIn();
    ASSERT_TRUE(StepUntil([] { return SeasonPassManager::DownDoneSSP(); })) << "the bundle comes down";
    model().seasonPass.SetShowIntro(9, 1);
    ASSERT_TRUE(SeasonPassManager::CanShowButton());

    // The map buttons are built only once the bundle is down and the intro seen, so the season
    // button can pick up the downloaded figure as it is set up.
    engine::GameObject::Create("UIController")->AddComponent<UIController>();
    UIController::Instance()->InitUIMapButtons();
    engine::World::Step(1.f / 60);
    engine::World::Step(1.f / 60);
    MapButtonController* hud = MapButtonController::Instance();
    ASSERT_NE(hud, nullptr);
    MapButtonBase* view = hud->btnSeasonPass.Get();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->gameObject()->activeSelf());
    auto* figure = view->imgBtnIcon->GetComponentInChildren<engine::SkeletonGraphic>(true);
    ASSERT_NE(figure, nullptr);
    ASSERT_NE(figure->skeletonData(), nullptr);
    // This name occurs only in the zipped button.json, so a match shows the figure came from the
    // bundle.
    EXPECT_EQ(figure->skeletonData()->name, "SeasonFourButton");
    EXPECT_TRUE(figure->gameObject()->activeSelf());
    // Only the picture component is switched off; the icon object has to stay active, since the
    // figure is looked up beneath it.
    EXPECT_FALSE(view->imgBtnIcon->GetComponent<engine::Image>()->enabled())
        << "the built-in picture gives way";
}

TEST_F(SeasonSchedule, AFailedRequestShowsTheStoredSeason) {
    // A failed request is treated unlike an answer of "no season": [] leaves the season hidden in
    // the table above, while a 500 lets it show.
    server->Serve(kSchedulePath, testserver::Said(500, "down"));
    LogIn();
    EXPECT_TRUE(SeasonPassManager::ShowSeasonPass);
}

}  // namespace
}  // namespace game
