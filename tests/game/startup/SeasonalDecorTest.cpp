// The seasonal decoration: its configuration and set bundle from the content server, and its windows.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/io/Files.h"
#include "engine/io/Prefs.h"
#include "engine/templates/Template.h"
#include "game/core/GameSetting.h"
#include "game/map/TopbarManager.h"
#include "game/startup/DateTimeUtils.h"
#include "game/startup/DownloadBundle.h"
#include "game/startup/TimeUtils.h"
#include "game/upgrade/DecorEvent.h"
#include "game/upgrade/DownloadDecor.h"
#include "tests/game/startup/StartupTestKit.h"

namespace game::startuptest {
namespace {

// Checks the seasonal set from the server to the screen. DownloadDecor fetches the JSON
// configuration, puts its values into GameSetting's statics and downloads the set's zip when the
// stored flag or the file on disk calls for it. DecorEvent then reads those statics to decide
// whether a slot shows its piece, which is tested on a real top bar and through WindowOpen alone.
// Answers must be served before the downloader runs, and window texts are built from the game
// clock so that the rows hold on any date.
const std::string kConfigPath = "/talmoredatabaselive/Hospital/QX1/Android/Decor_Config.json";

// "MM/dd/yyyy HH:mm:ss" of the current whole second of the game clock plus `seconds`: "now" lies up
// to one second after it.
std::string WindowText(int seconds) {
    using namespace std::chrono;
    // The text holds whole seconds, so the fraction is dropped before the offset is added. With
    // the clock at 12:00:00.7, WindowText(1) reads 12:00:01, which is only 0.3 seconds ahead.
    const auto at =
        floor<std::chrono::seconds>(TimeUtils::GetStableServerTime()) + std::chrono::seconds(seconds);
    const auto day = floor<days>(at);
    const year_month_day ymd{day};
    const hh_mm_ss hms{floor<std::chrono::seconds>(at - day)};
    char text[64];
    // The month comes before the day, so 1 December 2025 is written 12/01/2025. The casts give
    // printf the exact types its format names, since chrono's count types differ between
    // platforms.
    std::snprintf(text, sizeof text, "%02u/%02u/%04d %02ld:%02ld:%02ld", static_cast<unsigned>(ymd.month()),
                  static_cast<unsigned>(ymd.day()), static_cast<int>(ymd.year()),
                  static_cast<long>(hms.hours().count()), static_cast<long>(hms.minutes().count()),
                  static_cast<long>(hms.seconds().count()));
    return text;
}

class SeasonalDecorTest : public StartupTest {
protected:
    // These statics live as long as the process, so values set by one case would reach the next
    // without this. The base runs first because it prepares the sandbox and server the helpers
    // use.
    void SetUp() override {
        StartupTest::SetUp();
        GameSetting::IDRemote = GameSetting::IDDecorUI = GameSetting::FlagDownload =
            GameSetting::IDRemoteWeather = 0;
        GameSetting::Url_DecorUI.clear();
        GameSetting::TimeStartUI = GameSetting::TimeEndUI = GameSetting::TimeStartWeather =
            GameSetting::TimeEndWeather = "";
        GameSetting::assetBundleDecorUI.reset();
        GameSetting::assetDataDecorUI.reset();
        DownloadDecor::downError = false;
    }
    // The flag is the set's version, compared with the stored Download_DecorUI3. The numbers are
    // sent as JSON strings, and the set's address points back at the local server so that hits on
    // it can be counted.
    void ServeSet(int flag) {
        const std::string config = "{\"IDRemote\": \"1\", \"IDDecorUI\": \"3\", \"FlagDownload\": \"" +
                                   std::to_string(flag) + "\", \"Url_DecorUI\": \"" +
                                   server->Url("/decor/set3.zip") + "\"}";
        server->Serve(kConfigPath, testserver::Said(200, config, "application/json"));
        // The manifest names objWeather's file by the same path as the second zip entry below, so
        // the two must be changed together.
        const std::string manifest =
            "{\"assets\": [{\"name\": \"objWeather\", \"kind\": 1, \"file\": \"decorui3.d/w.json\"}]}";
        server->Serve("/decor/set3.zip",
                      testserver::Said(
                          200,
                          MakeZip(sandbox->Path("set.zip"),
                                  {{"decorui3", manifest}, {"decorui3.d/w.json", "{\"name\": \"Weather\"}"}}),
                          "application/zip"));
    }
    // Waits in two stages: a request that starts within five frames of the first ones ending is
    // waited for as well. Time-outs are not reported here; they show in the caller's expectations.
    void RunDownloader() {
        BundleLinks::SetServer(server->Url(""));
        DownloadDecor::Create();
        StepUntil(
            [] {
                return engine::Http::RunningCount() == 0 && DownloadDecor::Instance() &&
                       !DownloadDecor::Instance()->isStartDownload;
            },
            600);
        for (int i = 0; i < 5; ++i) Frame();
        StepUntil([] { return engine::Http::RunningCount() == 0; }, 600);
    }
};

TEST_F(SeasonalDecorTest, TheSetBundleIsDownloadedOncePerVersion) {
    struct Case {
        const char* name;
        std::optional<int> storedFlag;
        bool filePresent;
        bool downloads;
    };
    // The served flag is 2. Only the first row has both a stored 2 and the file; a stored 1, or a
    // file that is gone despite a stored 2, is enough to download again.
    const Case cases[] = {{"same version, file here", 2, true, false},
                          {"older version", 1, true, true},
                          {"file gone", 2, false, true},
                          {"never downloaded", std::nullopt, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // GoogleTest sets the fixture up once per test, not per row, so each row rebuilds it to
        // start with its own files and hit counts. Tearing down first keeps the calls paired with
        // the framework's own.
        TearDown();
        SetUp();
        ServeSet(2);
        if (c.storedFlag) engine::Prefs::SetInt("Download_DecorUI3", *c.storedFlag);
        if (c.filePresent) {
            std::filesystem::create_directories(Persistent("Bundles"));
            engine::Files::WriteText(Persistent("Bundles/decorui3"), "{\"assets\": []}");
        }
        RunDownloader();
        EXPECT_EQ(GameSetting::IDDecorUI, 3);
        EXPECT_EQ(server->Hits("/decor/set3.zip"), c.downloads ? 1 : 0);
        if (!c.downloads) continue;
        EXPECT_EQ(engine::Prefs::GetInt("Download_DecorUI3"), 2);
        EXPECT_TRUE(engine::Files::Exists(Persistent("Bundles/decorui3.d/w.json")));
        ASSERT_TRUE(GameSetting::assetDataDecorUI);
        EXPECT_EQ(GameSetting::assetDataDecorUI->listObj.count("objWeather"), 1u);
    }
}

TEST_F(SeasonalDecorTest, TheMapsTopBarCarriesTheWeatherOnlyWhileItsWindowIsOpen) {
    ServeSet(2);
    RunDownloader();
    ASSERT_TRUE(GameSetting::assetDataDecorUI);
    GameSetting::IDRemoteWeather = 1;
    GameSetting::TimeStartWeather = WindowText(-60);
    // The start is a minute ago in both rows, so the end alone decides: 30 seconds ago or an hour
    // ahead.
    for (const bool open : {false, true}) {
        SCOPED_TRACE(open ? "open" : "closed");
        GameSetting::TimeEndWeather = open ? WindowText(3600) : WindowText(-30);
        engine::GameObject* bar = engine::Templates::Instantiate(TopbarManager::kTemplate);
        ASSERT_NE(bar, nullptr);
        engine::GameObject* weather = bar->Find("Weather");
        ASSERT_NE(weather, nullptr);
        ASSERT_NE(weather->GetComponent<DecorEvent>(), nullptr);
        // No frame has run since Instantiate, so the window is judged while the bar is being
        // built. The Weather node is there in both rows; only its child depends on the window.
        EXPECT_EQ(weather->GetComponent<DecorEvent>()->isCheck, open);
        EXPECT_EQ(weather->childCount(), open ? 1 : 0);
        if (open) {
            EXPECT_EQ(weather->GetChild(0)->name(), "Weather");
        }
        engine::Destroy(bar);
        Frame();
    }
}

// The configuration is taken whole or not at all: "0" and "x" are readable, but "three" is not a
// number, so neither of them is applied.
TEST_F(SeasonalDecorTest, AConfigurationWithAnUnreadableNumberChangesNothing) {
    GameSetting::IDRemote = 1;
    GameSetting::IDDecorUI = 4;
    GameSetting::TimeEndUI = "kept";
    server->Serve(
        kConfigPath,
        testserver::Said(200, "{\"IDRemote\": \"0\", \"IDDecorUI\": \"three\", \"TimeEndUI\": \"x\"}",
                         "application/json"));
    RunDownloader();
    // Shows that the file was really fetched; otherwise unchanged values would prove nothing.
    EXPECT_EQ(server->Hits(kConfigPath), 1);
    EXPECT_EQ(GameSetting::IDRemote, 1);
    EXPECT_EQ(GameSetting::IDDecorUI, 4);
    EXPECT_EQ(GameSetting::TimeEndUI, "kept");
}

TEST_F(SeasonalDecorTest, WindowsOpenFromOneSecondAfterTheirStartUntilOneSecondBeforeTheirEnd) {
    struct Case {
        const char* name;
        int idRemote;
        std::string start, end;
        bool open;
    };
    // With the clock at 12:00:00.7, WindowText(0) is 0.7 seconds old, short of the full second
    // needed, while WindowText(-2) is 2.7 seconds old and passes.
    const Case cases[] = {
        {"inside", 1, WindowText(-60), WindowText(3600), true},
        {"ends within a second", 1, WindowText(-60), WindowText(1), false},
        {"started less than a second ago", 1, WindowText(0), WindowText(3600), false},
        {"started two seconds ago", 1, WindowText(-2), WindowText(3600), true},
        {"switched off", 0, WindowText(-60), WindowText(3600), false},
        {"unreadable start counts as started", 1, "2025/12/01 00:00:00", WindowText(3600), true},
        {"unreadable end keeps it closed", 1, WindowText(-60), "2025/12/01 00:00:00", false},
        {"empty end keeps it closed", 1, WindowText(-60), "", false},
    };
    // The weather stays switched on throughout, so the "switched off" row shows that IDRemote 0
    // closes the weather window too.
    GameSetting::IDDecorUI = 3;
    GameSetting::IDRemoteWeather = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameSetting::IDRemote = c.idRemote;
        GameSetting::TimeStartUI = GameSetting::TimeStartWeather = c.start;
        GameSetting::TimeEndUI = GameSetting::TimeEndWeather = c.end;
        EXPECT_EQ(DecorEvent::WindowOpen(false), c.open);
        EXPECT_EQ(DecorEvent::WindowOpen(true), c.open);
    }
    // The month-first form does parse, so the two unreadable rows above are refused for their
    // year-first layout.
    DateTime at;
    EXPECT_TRUE(DateTimeUtils::TryParseExactFormatMM("12/01/2025 00:00:00", at));
}

}  // namespace
}  // namespace game::startuptest
