// The fashion-week schedule against the local server: what each reply stores and shows, the bundle it
// queues, and the rules every screen asks of a stored week (the window, the unlock level, the month
// row, the countdown).
#include <gtest/gtest.h>
#include <zip.h>

#include <cstdlib>
#include <ctime>
#include <fstream>
#include <optional>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/io/Device.h"
#include "engine/io/Files.h"
#include "engine/ui/Image.h"
#include "game/events/fashionweek/FashionWeekController.h"
#include "game/map/MapButtonBase.h"
#include "game/map/MapButtonController.h"
#include "game/popups/UIController.h"
#include "game/startup/APIServerManager.h"
#include "tests/game/events/FashionWeekTestKit.h"

namespace game {
namespace {

// LogIn counts the hits on this path and the tests serve their own replies under it, so it has to
// be the exact path the client requests; with any other text LogIn would wait in vain.
constexpr const char* kSchedulePath = "/apix/event_getall_config_fs";

// Sets the device's time zone for one scope (a POSIX TZ text such as "<+07>-7").
class TimeZone {
public:
    // The old value is copied into a string before setenv runs, because the pointer from getenv
    // may be invalid once the variable changes. tzset then makes the C library's local-time
    // functions take up the new zone. The sign in a POSIX zone text is reversed: "<+07>-7" is
    // seven hours ahead of UTC and "<-05>5" five hours behind.
    explicit TimeZone(const char* tz) {
        if (const char* old = std::getenv("TZ")) previous_ = old;
        setenv("TZ", tz, 1);
        tzset();
    }
    // An unset TZ and an empty one mean different things to the C library, so a variable that did
    // not exist before is removed again instead of being set to an empty text.
    ~TimeZone() {
        if (previous_)
            setenv("TZ", previous_->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

private:
    // Holds no value when TZ was not set at construction; the destructor chooses between setenv
    // and unsetenv by that.
    std::optional<std::string> previous_;
};

class FashionSchedule : public fashiontest::FashionWorld {
protected:
    // The app version is process-wide and some cases change it, so it is remembered here before a
    // test body can touch it. The server clock is pinned to kNow, noon on 2026/12/28, which the
    // one-minute-early and one-minute-late start times below are measured against.
    void SetUp() override {
        FashionWorld::SetUp();
        previousVersion = engine::Device::AppVersion();
        StartServer();
        gameServer->SetClock([] { return std::string(fashiontest::kNow); });
    }
    // The version is put back before the base fixture goes down, so a case that posed as "1.3.0"
    // does not leak into the next test.
    void TearDown() override {
        engine::Device::SetAppVersion(previousVersion);
        FashionWorld::TearDown();
    }

    // The game's own road: the client starts, logs in, and the login asks for the week once (the
    // `run`th run against this server).
    void LogIn(int run = 1) {
        // The component starts the login in the step after its creation. Hits are counted from the
        // server's start, so a second login on the same server has to pass 2, and a third 3. The
        // extra pumping after the hit gives the client time to receive and store the reply, as the
        // hit shows just that the request arrived.
        engine::GameObject::Create("APIServerManager")->AddComponent<APIServerManager>();
        engine::World::Step(1.f / 60);
        ASSERT_TRUE(PumpUntil([&] { return server->Hits(kSchedulePath) == run; }));
        PumpFor(300);
    }

    // The text is spliced into the envelope unquoted, so it must itself be a JSON value, such as
    // an object or "[]".
    void Reply(const std::string& dataText) {
        server->Serve(kSchedulePath,
                      testserver::Said(200, R"({"status":"0","data":)" + dataText + R"(,"msg":""})",
                                       "application/json"));
    }

    std::string previousVersion;
};

// The countdown runs from noon on the first day to midnight seven days after that day began:
// 604800 - 43200 = 561600 seconds. The margin of 2 covers time passing during the login.
TEST_F(FashionSchedule, TheLocalServersWeekShowsAtOnceWithItsCountdown) {
    gameServer->ServeFashionWeek(true);
    LogIn();
    EXPECT_EQ(DataFashionWeek::ID(), 1);
    EXPECT_EQ(DataFashionWeek::IDFashionWeek(), 1);
    EXPECT_EQ(DataFashionWeek::Timefrom(), "2026/12/28 00:00:00");
    EXPECT_EQ(DataFashionWeek::Time(), "2027/01/04 00:00:00");
    EXPECT_TRUE(DataFashionWeek::ShowFashinWeek);
    EXPECT_TRUE(DataFashionWeek::CanShowButton());
    EXPECT_EQ(engine::Prefs::GetString(DataFashionWeek::kStartEventKey), "ok");
    EXPECT_NEAR(DataFashionWeek::GetTimeCountDown(), 7 * 86400 - 12 * 3600, 2);
}

// A zip of the given entries.
std::string Zip(const std::string& path, const std::vector<std::pair<std::string, std::string>>& entries) {
    int error = 0;
    zip_t* z = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    // With the last argument 0, libzip neither copies nor frees the body. It reads the bytes at
    // zip_close, so the entries must stay alive until then.
    for (const auto& [name, body] : entries)
        zip_file_add(z, name.c_str(), zip_source_buffer(z, body.data(), body.size(), 0), ZIP_FL_OVERWRITE);
    // The archive is written to disk here; reading the path any earlier would not find the
    // finished file.
    zip_close(z);
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A week with a content bundle: the run that learns of it downloads it and stays hidden; the next run
// shows the week with the bundle's screen. A bundle that fails its check is never flagged.
TEST_F(FashionSchedule, AWeeksBundleIsFetchedThenShowsItsScreenTheNextRun) {
    // The bundle's screen is the built-in one plus an empty child named BundleMark. It therefore
    // still works as a screen, and finding that child later proves which of the two was opened.
    std::string screen;
    {
        std::ifstream in(engine::Resources::Root() + "/Moulds/UI/Map/UIFashionWeek.json");
        screen = {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    engine::Json tree = engine::Json::parse(screen);
    tree["children"].push_back({{"name", "BundleMark"}, {"components", engine::Json::array()}});
    const std::string zipPath = persistent.string() + "-bundle.zip";
    // The week's screen and the map button's figure.
    const std::string good = Zip(
        zipPath, {{"fashionweek", R"({"assets":[{"name":"UIFashionWeek5","kind":1,)"
                                  R"("file":"fashionweek.d/screen.json"},{"name":"Buttonmap1_SkeletonData",)"
                                  R"("kind":1,"file":"fashionweek.d/button.json"}]})"},
                  {"fashionweek.d/screen.json", tree.dump()},
                  {"fashionweek.d/button.json",
                   R"({"name":"Buttonmap1_SkeletonData","components":[{"type":"SkeletonGraphic",)"
                   R"("skeletonData":{"name":"WeekFiveButton","size":[1,1],"animations":{"Idle":1}}}]})"}});
    // The archive's bytes are already in memory and are served from there, so the file is no
    // longer needed.
    std::filesystem::remove(zipPath);
    server->Serve("/FashionWeek5.zip", testserver::Said(200, good, "application/zip"));
    // A zip keeps its directory at the end, so the first half of the bytes downloads normally but
    // cannot be opened as an archive.
    server->Serve("/broken.zip", testserver::Said(200, good.substr(0, good.size() / 2), "application/zip"));
    gameServer->ServeFashionWeek(true);
    // The loader has to exist before the login, since it is what works through the download that
    // the login's reply queues.
    engine::GameObject::Create("DownloadBundleFashionWeek")->AddComponent<DownloadBundleFashionWeek>();

    gameServer->ServeFashionWeekBundle(5, "v1", server->Url("/broken.zip"));
    LogIn();
    EXPECT_FALSE(DataFashionWeek::CanShowButton()) << "the bundle is on its way";
    // The loader may not exist at first, so the condition checks the instance before its error
    // flag.
    ASSERT_TRUE(StepUntil([] {
        DownloadBundleFashionWeek* loader = DownloadBundleFashionWeek::Instance();
        return loader && loader->isError;
    }));
    EXPECT_FALSE(DataFashionWeek::DownDoneFashionWeek()) << "a broken archive is not flagged";

    // The same bundle id and flag now point to the whole archive. Had the failed attempt been
    // recorded as done under "v1", this reply would count as unchanged and nothing would be
    // fetched.
    gameServer->ServeFashionWeekBundle(5, "v1", server->Url("/FashionWeek5.zip"));
    // A restart is imitated by clearing the run's state and the download queue and destroying the
    // API component. The step lets the destruction finish before LogIn creates a new one, whose
    // request is the second hit on this server.
    DataFashionWeek::ResetRun();
    DownloadBundleFashionWeek::dicNeedDown.Clear();
    engine::Destroy(APIServerManager::Instance()->gameObject());
    engine::World::Step(1.f / 60);
    LogIn(2);
    ASSERT_TRUE(StepUntil([] { return DataFashionWeek::DownDoneFashionWeek(); }));
    EXPECT_FALSE(DataFashionWeek::CanShowButton()) << "a bundle fetched in this run waits for the next";

    // The download's flag survives this reset, so the third login finds bundle 5 with an unchanged
    // "v1" and may show the week at once.
    DataFashionWeek::ResetRun();  // the next run
    engine::Destroy(APIServerManager::Instance()->gameObject());
    engine::World::Step(1.f / 60);
    LogIn(3);
    EXPECT_TRUE(DataFashionWeek::CanShowButton());
    // Objects in the bundle are looked up by a name ending in the bundle id, 5 here. A name the
    // archive does not list gives null, which leaves the built-in screen in use.
    EXPECT_NE(DataFashionWeek::LoadObject("UIFashionWeek5"), nullptr);
    EXPECT_EQ(DataFashionWeek::LoadObject("UIFashionWeekIAP5"), nullptr)
        << "not in the bundle: the built-in one";
    engine::GameObject::Create("UIController")->AddComponent<UIController>();
    UIController::Instance()->InitUIFashionWeek();
    engine::World::Step(1.f / 60);
    engine::World::Step(1.f / 60);
    ASSERT_NE(FashionWeekController::Instance(), nullptr);
    EXPECT_NE(FashionWeekController::Instance()->gameObject()->Find("BundleMark"), nullptr)
        << "the screen is the bundle's";

    // The map's event button wears the bundle's figure.
    UIController::Instance()->InitUIMapButtons();
    engine::World::Step(1.f / 60);
    engine::World::Step(1.f / 60);
    ASSERT_NE(MapButtonController::Instance(), nullptr);
    MapButtonBase* button = MapButtonController::Instance()->btnEventFashionWeek.Get();
    ASSERT_NE(button, nullptr);
    auto* figure = button->imgBtnIcon->GetComponentInChildren<engine::SkeletonGraphic>(true);
    ASSERT_TRUE(figure && figure->skeletonData());
    // This name appears in the button.json packed above, so it can come from nowhere but the
    // bundle.
    EXPECT_EQ(figure->skeletonData()->name, "WeekFiveButton");
    EXPECT_TRUE(figure->gameObject()->activeSelf());
    EXPECT_FALSE(button->imgBtnIcon->GetComponent<engine::Image>()->enabled())
        << "the built-in picture gives way";
}

// No reply is set up here, so the server gives its own answer for having no week. That answer
// leaves the stored week in place but does not allow it to show, unlike a failed request, which
// does.
TEST_F(FashionSchedule, WithoutAWeekTheServerSaysNoneAndNothingShows) {
    RunningWeek(3);
    DataFashionWeek::ShowFashinWeek = false;
    LogIn();
    EXPECT_EQ(DataFashionWeek::ID(), 3);
    EXPECT_FALSE(DataFashionWeek::CanShowButton()) << "a stored week stays hidden after \"[]\"";
}

// One reply and the state expected after it. A wantId of 3 means the reply was refused and the
// earlier week kept; 9 means the reply's week was stored.
struct ReplyCase {
    const char* name;
    std::string data;
    const char* appVersion;
    int wantId;       // stored event id (earlier: 3)
    bool wantShown;   // ShowFashinWeek after the reply
    bool wantQueued;  // a bundle download queued under the event id
};

// The closing brace is left off on purpose so that Week can add members. An added key repeats one
// already here and the later one counts: adding "flag_download":"v1" overrides the "v2" above.
const char* const kWeek = R"({"id":9,"id_fsw":2,"id_bundle":4,"link_download":"https://127.0.0.1:1/b.zip",
    "flag_download":"v2","time_from":"2026/12/28 11:00:00","time_to":"2027/01/04 00:00:00")";

std::string Week(const std::string& more) { return std::string(kWeek) + more + "}"; }

TEST_F(FashionSchedule, EachReplyStoresAndShowsAsItSays) {
    // The version list is matched by whole entries, so "1.3" is refused although "1.3.0" is
    // listed. The two flag cases depend on the stored "v1" for bundle 4: "v2" differs and queues a
    // download, "v1" matches and shows the week. Refused rows leave nothing of the reply behind.
    const std::vector<ReplyCase> cases = {
        {"new bundle flag", Week(""), "1.0.0", 9, false, true},
        {"listed version", Week(R"(,"version":"1.2.0,1.3.0")"), "1.3.0", 9, false, true},
        {"unlisted version", Week(R"(,"version":"1.2.0,1.3.0")"), "1.3", 3, false, false},
        {"unchanged flag", Week(R"(,"flag_download":"v1")"), "1.0.0", 9, true, false},
        {"no bundle", Week(R"(,"id_bundle":0)"), "1.0.0", 9, true, false},
        {"starts in a minute", Week(R"(,"time_from":"2026/12/28 12:01:00")"), "1.0.0", 3, false, false},
        {"no event", "[]", "1.0.0", 3, false, false},
        {"content -1", Week(R"(,"id_fsw":-1)"), "1.0.0", 3, false, false},
        {"another shape", "[1]", "1.0.0", 3, false, false},
        {"negative id", Week(R"(,"id":-4)"), "1.0.0", 3, false, false},
        {"fractional id", Week(R"(,"id":9.5)"), "1.0.0", 3, false, false},
        {"negative bundle", Week(R"(,"id_bundle":-1)"), "1.0.0", 3, false, false},
        {"unreadable start", Week(R"(,"time_from":"28/12/2026")"), "1.0.0", 3, false, false},
        {"unreadable end", Week(R"(,"time_to":"soon")"), "1.0.0", 3, false, false},
        {"content without a track", Week(R"(,"id_fsw":99)"), "1.0.0", 3, false, false},
    };
    for (const ReplyCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The fixture is rebuilt for every row so that the new server's hit count starts at zero,
        // as LogIn waits for exactly one hit. The framework's own SetUp and TearDown still pair up
        // around the loop.
        TearDown();
        SetUp();
        engine::Device::SetAppVersion(c.appVersion);
        RunningWeek(3);
        DataFashionWeek::ShowFashinWeek = false;
        // The size and first row of the reward track are noted before the reply, to show later
        // that a refused reply did not swap in another track.
        const std::size_t startRows = config->tableFashionWeekReward.datas.size();
        const int firstPoint = config->tableFashionWeekReward.datas.front().Point;
        engine::Prefs::SetString(DownloadBundleFashionWeek::FlagKey(4), "v1");
        Reply(c.data);
        LogIn();
        EXPECT_EQ(DataFashionWeek::ID(), c.wantId);
        EXPECT_EQ(DataFashionWeek::ShowFashinWeek, c.wantShown);
        EXPECT_EQ(DataFashionWeek::CanShowButton(), c.wantShown);
        EXPECT_EQ(DownloadBundleFashionWeek::dicNeedDown.ContainsKey(9), c.wantQueued);
        if (c.wantId == 9) {
            EXPECT_EQ(DataFashionWeek::IDFashionWeek(), 2);
            EXPECT_EQ(config->tableFashionWeekReward.datas.size(), 15u);
            EXPECT_NE(config->tableFashionWeekReward.datas.front().Month, 1) << "content 2's track is loaded";
        } else {
            EXPECT_EQ(DataFashionWeek::IDFashionWeek(), 1) << "the old schedule is kept whole";
            EXPECT_EQ(config->tableFashionWeekReward.datas.size(), startRows);
            EXPECT_EQ(config->tableFashionWeekReward.datas.front().Point, firstPoint);
        }
        // The queue is keyed by the event id, 9, while the file name and the preference key use
        // the bundle id, 4, and IDBundle carries the new flag. The old flag is removed when the
        // download is queued, so the bundle does not count as done in the meantime.
        if (c.wantQueued) {
            EXPECT_FALSE(engine::Prefs::HasKey(DownloadBundleFashionWeek::FlagKey(4))) << "the old flag goes";
            EXPECT_FALSE(DataFashionWeek::DownDoneFashionWeek());
            const DownLoadItem& item = *DownloadBundleFashionWeek::dicNeedDown.Find(9);
            EXPECT_EQ(item.Name, "FashionWeek4");
            EXPECT_EQ(item.IDBundle, "v2");
            EXPECT_EQ(item.PlayerPrefsKey, "FashionWeekDownLoad4");
            EXPECT_EQ(item.Link1, "https://127.0.0.1:1/b.zip");
        }
    }
}

// The window is the server's: east or west of UTC, a week that began a minute ago on the server
// clock is taken, one that begins in a minute is not.
TEST_F(FashionSchedule, TheStartIsReadOnTheServerClockInEveryTimeZone) {
    for (const char* tz : {"<+07>-7", "<-05>5"}) {
        for (const auto& [from, taken] :
             {std::pair{"2026/12/28 11:59:00", true}, {"2026/12/28 12:01:00", false}}) {
            SCOPED_TRACE(std::string(tz) + " " + from);
            TearDown();
            SetUp();
            // The zone is set after SetUp and restored at the end of the pass. Reading the start
            // as device-local time would move it by seven or five hours, far more than the minute
            // that separates the two cases.
            TimeZone zone(tz);
            // Bundle 0 keeps a pending download from hiding the week, so the start time alone
            // decides. No week was stored beforehand, hence id 0 after a refusal.
            Reply(Week(std::string(R"(,"id_bundle":0,"time_from":")") + from + "\""));
            LogIn();
            EXPECT_EQ(DataFashionWeek::ID(), taken ? 9 : 0);
            EXPECT_EQ(DataFashionWeek::CanShowButton(), taken);
        }
    }
}

// Being unable to ask is treated differently from being told there is no week: after a 500 the
// stored week is allowed to show in this run.
TEST_F(FashionSchedule, AFailedRequestShowsTheStoredWeek) {
    RunningWeek(3);
    DataFashionWeek::ShowFashinWeek = false;
    server->Serve(kSchedulePath, testserver::Said(500, "down"));
    LogIn();
    EXPECT_TRUE(DataFashionWeek::ShowFashinWeek);
    EXPECT_TRUE(DataFashionWeek::CanShowButton());
}

// These tests need no server: they store a week directly and move the synchronised server time by
// hand.
class FashionRules : public fashiontest::FashionWorld {};

// The window includes its start and excludes its end: 12:00:00 shows, 13:00:00 does not. The last
// check is at 12:30, well inside the window, so the run's flag alone hides the button.
TEST_F(FashionRules, TheWindowIsHalfOpenOnTheServerClock) {
    RunningWeek(7, "2026/12/28 12:00:00", "2026/12/28 13:00:00");
    EXPECT_TRUE(DataFashionWeek::CanShowButton()) << "running exactly at Timefrom";
    TimeUtils::SyncServerTime(servertest::At("2026/12/28 11:59:59"));
    EXPECT_FALSE(DataFashionWeek::CanShowButton());
    TimeUtils::SyncServerTime(servertest::At("2026/12/28 13:00:00"));
    EXPECT_FALSE(DataFashionWeek::CanShowButton()) << "ended exactly at FSWTime";
    DataFashionWeek::ShowFashinWeek = false;
    TimeUtils::SyncServerTime(servertest::At("2026/12/28 12:30:00"));
    EXPECT_FALSE(DataFashionWeek::CanShowButton()) << "not allowed in this run";
}

// The threshold is inclusive: one level below LevelUnlock hides the week and LevelUnlock itself
// shows it.
TEST_F(FashionRules, BelowTheMonthsUnlockLevelNothingShows) {
    RunningWeek();
    data->GetDataWorldmap(1).Level(Month().LevelUnlock - 1);
    EXPECT_FALSE(DataFashionWeek::CanShowButton());
    data->GetDataWorldmap(1).Level(Month().LevelUnlock);
    EXPECT_TRUE(DataFashionWeek::CanShowButton());
}

// The month number is used directly as the index, so month 3 reads datas[3]. Levels 99 and 1 put
// the two rows on opposite sides of the player's level, and MonthRow is compared by address
// because it points into the table.
TEST_F(FashionRules, TwoDeviceMonthsReadTwoRows) {
    RunningWeek();
    config->tableFashionWeek.datas[3].LevelUnlock = 99;
    config->tableFashionWeek.datas[4].LevelUnlock = 1;
    TableClock::SetMonthOverride(3);
    EXPECT_FALSE(DataFashionWeek::CanShowButton());
    TableClock::SetMonthOverride(4);
    EXPECT_TRUE(DataFashionWeek::CanShowButton());
    EXPECT_EQ(DataFashionWeek::MonthRow(), &config->tableFashionWeek.datas[4]);
}

// A missing end, an unreadable end and one already past all give -1, so 0 is kept for the final
// second.
TEST_F(FashionRules, TheCountdownIsZeroAroundTheEndAndDropsTheStartMark) {
    EXPECT_EQ(DataFashionWeek::GetTimeCountDown(), -1) << "no end stored";
    RunningWeek(7, "2026/12/27 00:00:00", "2026/12/28 12:00:00");
    week().SetString(DataFashionWeek::kKeyTime, "garbled");
    EXPECT_EQ(DataFashionWeek::GetTimeCountDown(), -1);
    week().SetString(DataFashionWeek::kKeyTime, "2026/12/28 12:00:00");
    for (const auto& [at, want] :
         {std::pair{"2026/12/28 11:59:59", 1}, {"2026/12/28 12:00:00", 0}, {"2026/12/28 12:00:01", -1}}) {
        TimeUtils::SyncServerTime(servertest::At(at));
        // The mark is written again in each pass because the pass at the exact end removes it. A
        // result of 1 or -1 leaves it alone.
        engine::Prefs::SetString(DataFashionWeek::kStartEventKey, "ok");
        EXPECT_EQ(DataFashionWeek::GetTimeCountDown(), want) << at;
        EXPECT_EQ(engine::Prefs::HasKey(DataFashionWeek::kStartEventKey), want != 0) << at;
    }
    // Between whole seconds the count truncates towards zero.
    TimeUtils::SyncServerTime(servertest::At("2026/12/28 11:59:59") + std::chrono::milliseconds(500));
    EXPECT_EQ(DataFashionWeek::GetTimeCountDown(), 0);
}

}  // namespace
}  // namespace game
