// The local analytics services: what each writes to its JSON-lines file (read back with its keys in
// order), when each counts as started, the worker thread of the second one, and the remote values
// served by the local server.
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>

#include "engine/analytics/JsonLinesFile.h"
#include "engine/analytics/LocalCustomEvents.h"
#include "engine/analytics/LocalTypedEvents.h"
#include "engine/analytics/RemoteValues.h"
#include "engine/core/World.h"
#include "tests/server/LocalServer.h"

namespace {

namespace fs = std::filesystem;
using engine::OrderedJson;

// A missing file reads as no lines, the same as an empty one, so callers check the count before
// they index. A line that is not whole JSON throws from the parse and fails the test.
std::vector<OrderedJson> ReadLines(const std::string& path) {
    std::vector<OrderedJson> lines;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) lines.push_back(OrderedJson::parse(line));
    return lines;
}

// Gives the keys in stored order, so comparing the result with a vector checks the order of the
// keys as well as their names.
std::vector<std::string> Keys(const OrderedJson& object) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : object.items()) keys.push_back(key);
    return keys;
}

// Gives each test an empty folder and a reset world, and lets it wait for asynchronous work by
// stepping that world by hand. No game loop runs here, so world time moves only when a test calls
// Step or StepUntil.
class AnalyticsServicesTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::World::Reset();
        // The process id keeps test processes running side by side apart. Tests within one process
        // share the path, and an ended process may have had the same id, so the folder is cleared
        // before it is made.
        folder = fs::temp_directory_path() / ("analytics-" + std::to_string(::getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override {
        // The URL is set through a static call and would outlast the fixture, so the one a derived
        // fixture set is replaced here before the next test.
        engine::RemoteValues::SetUrl("");
        engine::World::Reset();
        fs::remove_all(folder);
    }
    // The limit is real time, while each pass moves the world by 1/60 s and sleeps about 1 ms, so
    // world time can run well ahead of the clock. The sleep leaves worker and server threads room
    // to finish. The condition is tested before the deadline and before any step, so one that
    // already holds returns true without moving the world.
    static bool StepUntil(const std::function<bool()>& done, double seconds = 5) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (!done()) {
            if (std::chrono::steady_clock::now() > end) return false;
            engine::World::Step(1 / 60.f);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    std::string File(const char* name) const { return (folder / name).string(); }
    fs::path folder;
};

TEST_F(AnalyticsServicesTest, ALineThatWouldPassTheBoundMovesTheFileAsideFirst) {
    engine::JsonLinesFile file(File("log.jsonl"), 60);
    OrderedJson line;
    line["event"] = "abcdefghijklmnopqrst";  // 31 bytes a line with its newline
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(file.Append(line));
    EXPECT_EQ(ReadLines(File("log.jsonl")).size(), 1u);
    EXPECT_EQ(ReadLines(File("log.jsonl.1")).size(), 1u) << "the older file is replaced, never grown";
    EXPECT_LE(fs::file_size(File("log.jsonl")), 60u);
}

// The file stays open between lines; whatever happens to the path under it, the next line lands where a
// fresh open of the path would put it, and a path that cannot take it reports the failure.
TEST_F(AnalyticsServicesTest, ALineAfterAChangeUnderTheOpenFileLandsAtThePath) {
    // The "sub" folder is not made by the test, so the first append has to create it, and the case
    // that deletes it needs that again from a writer already in use.
    const std::string path = File("sub/log.jsonl");
    const std::string aside = File("aside.jsonl");
    // Truncates and rewrites the same file in place, unlike the rename cases, which change which
    // file the path leads to. The temporary stream closes at the end of the statement, so the text
    // is on disk before the next append.
    auto write = [](const std::string& file, const std::string& text) { std::ofstream(file) << text; };
    struct Case {
        const char* change;
        std::function<void()> apply;
        bool written;                     // the second line's result
        std::vector<std::string> atPath;  // the events in the file at the path after it
        std::vector<std::string> rotated;
    };
    // The filler's line takes 83 bytes with its newline. After the 14 bytes of the compact line
    // for "a" that makes 97, still within the bound of 100, and the 14 bytes for "b" would make
    // 111. The rotation happens only if the writer counts bytes it did not write itself.
    const std::string filler(70, 'x');
    const std::vector<Case> cases{
        {"nothing", [] {}, true, {"a", "b"}, {}},
        {"the file deleted", [&] { fs::remove(path); }, true, {"b"}, {}},
        {"the file moved away", [&] { fs::rename(path, aside); }, true, {"b"}, {}},
        {"the file replaced",
         [&] {
             write(aside, R"({"event":"x"})"
                          "\n");
             // The line "a" goes with the file that is replaced, and "b" has to follow "x" in the
             // new one instead of truncating it.
             fs::rename(aside, path);
         },
         true,
         {"x", "b"},
         {}},
        {"the folder deleted", [&] { fs::remove_all(folder / "sub"); }, true, {"b"}, {}},
        {"the file emptied in place", [&] { write(path, ""); }, true, {"b"}, {}},
        {"the file grown past the bound by another writer",
         [&] { std::ofstream(path, std::ios::app) << R"({"event":")" << filler << "\"}\n"; },
         true,
         {"b"},
         {"a", filler}},
        {"a folder in the file's place",
         [&] {
             fs::remove(path);
             fs::create_directory(path);
         },
         false,
         {},
         {}},
    };
    auto events = [](const std::string& file) {
        std::vector<std::string> out;
        // A folder at the path or no file at all gives an empty list, which is what the cases
        // without a rotated file expect.
        if (fs::is_regular_file(file))
            for (const auto& line : ReadLines(file)) out.push_back(line["event"]);
        return out;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        // The cases share the same paths, so each starts from an empty folder; a file left aside
        // or rotated by one would otherwise show up in the next.
        fs::remove_all(folder);
        fs::create_directories(folder);
        engine::JsonLinesFile file(path, 100);
        ASSERT_TRUE(file.Append({{"event", "a"}}));
        c.apply();
        EXPECT_EQ(file.Append({{"event", "b"}}), c.written);
        // The writer is still alive here, so a line held back in its buffer would be missing from
        // this read.
        EXPECT_EQ(events(path), c.atPath) << "read while the writer still holds the file";
        EXPECT_EQ(events(path + ".1"), c.rotated);
        if (c.written) continue;
        // Only the failing case gets here. Removing the empty folder frees the path, and the same
        // writer object must then recover by itself.
        fs::remove(path);
        EXPECT_TRUE(file.Append({{"event", "c"}})) << "a path that can take lines again takes them";
        EXPECT_EQ(events(path), std::vector<std::string>{"c"});
    }
}

TEST_F(AnalyticsServicesTest, TheFirstServiceStartsAMomentAfterItIsAskedAndKeepsParameterOrder) {
    engine::LocalCustomEvents service(File("events.jsonl"), 0.5f);
    EXPECT_FALSE(service.IsInitialized()) << "not before it was asked to start";
    service.Initialize();
    engine::World::Step(0.25f);
    EXPECT_FALSE(service.IsInitialized());
    engine::World::Step(0.3f);
    EXPECT_TRUE(service.IsInitialized());

    service.NewCustomEvent("GemChange", {{"ValueBefor", "5"}, {"Level", "3"}, {"ChangeType", "Buy"}});
    service.NewProgressionEvent(engine::ProgressionKind::Started, "Hospital3", "Level57");
    const auto lines = ReadLines(File("events.jsonl"));
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(Keys(lines[0]), (std::vector<std::string>{"time", "event", "params"}));
    EXPECT_EQ(lines[0]["event"], "GemChange");
    // Parameters are stored as an array of pairs, not as an object, so their order is part of the
    // data and this text comparison checks it.
    EXPECT_EQ(lines[0]["params"].dump(), R"([["ValueBefor","5"],["Level","3"],["ChangeType","Buy"]])");
    EXPECT_EQ(lines[1]["kind"], "progression");
    EXPECT_EQ(lines[1]["params"].dump(), R"([["environment","Hospital3"],["stage","Level57"]])");
}

TEST_F(AnalyticsServicesTest, TheSecondServiceChecksOnAWorkerThreadAndWritesTypedParameters) {
    engine::LocalTypedEvents service(File("typed.jsonl"), 10);
    // The callback runs on another thread and sets this flag last. The plain variables it fills
    // are read only after the flag is seen true, which makes those reads free of a race.
    std::atomic<bool> done{false};
    std::thread::id checkedOn;
    engine::DependencyStatus status = engine::DependencyStatus::UnavailableOther;
    service.CheckAndFixDependenciesAsync([&](engine::DependencyStatus s) {
        checkedOn = std::this_thread::get_id();
        status = s;
        done = true;
    });
    ASSERT_TRUE(StepUntil([&] { return done.load(); }));
    EXPECT_NE(checkedOn, std::this_thread::get_id());
    EXPECT_EQ(status, engine::DependencyStatus::Available);

    service.LogEvent("Level_End", {{"level", std::int64_t{4}}, {"rate", 0.5}, {"won", std::string("True")}});
    service.SetUserProperty("SESSION_COUNT", "3");
    const auto lines = ReadLines(File("typed.jsonl"));
    ASSERT_EQ(lines.size(), 2u);
    // Each parameter is a name, a type and a value, so a reader can tell the integer 4 from a
    // double or a text without guessing.
    EXPECT_EQ(lines[0]["params"].dump(),
              R"([["level","int",4],["rate","double",0.5],["won","text","True"]])");
    EXPECT_EQ(Keys(lines[1]), (std::vector<std::string>{"time", "property", "value"}));
    EXPECT_EQ(lines[1]["value"], "3");
}

TEST_F(AnalyticsServicesTest, ClosingTheSecondServiceEndsAWaitingCheckAndKeepsWhatWasLogged) {
    // Declared outside the block because the callback writes to both variables while the service
    // is being destroyed; inside it, after the service, they would be gone by then.
    std::atomic<int> reported{0};
    engine::DependencyStatus status = engine::DependencyStatus::UnavailableOther;
    {
        // An hour-long check: a close that waited it out would hang here.
        engine::LocalTypedEvents service(File("typed.jsonl"), 3'600'000);
        service.CheckAndFixDependenciesAsync([&](engine::DependencyStatus s) {
            status = s;
            ++reported;
        });
        service.LogEvent("Session_Start", {{"count", std::int64_t{1}}});
        EXPECT_EQ(reported.load(), 0) << "the check is still under way";
    }
    EXPECT_EQ(reported.load(), 1) << "the check still reports, once";
    EXPECT_EQ(status, engine::DependencyStatus::Available);
    const auto lines = ReadLines(File("typed.jsonl"));
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["event"], "Session_Start");
}

class RemoteValuesTest : public AnalyticsServicesTest {
protected:
    void SetUp() override {
        AnalyticsServicesTest::SetUp();
        ASSERT_TRUE(server.Start());
        engine::RemoteValues::SetUrl(server.Url("/RemoteConfig.json"));
    }
    // The base clears the URL first, so nothing is pointed at the server once it stops.
    void TearDown() override {
        AnalyticsServicesTest::TearDown();
        server.Stop();
    }
    testserver::LocalServer server;
};

TEST_F(RemoteValuesTest, TheFirstServiceReadsTextValuesAndAlwaysCallsItsHandler) {
    struct Case {
        const char* name;
        std::optional<testserver::Reply> reply;  // none: the server has no file
        std::optional<std::string> value;        // of "DB_URL_100"
    };
    const Case cases[] = {
        {"texts", testserver::Said(200, R"({"DB_URL_100":"https://db","StateABTest100":"ON"})"),
         "https://db"},
        {"a value that is not a text is skipped", testserver::Said(200, R"({"DB_URL_100":7})"), std::nullopt},
        {"unreadable file", testserver::Said(200, "{oops"), std::nullopt},
        {"no file", std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.reply)
            server.Serve("/RemoteConfig.json", *c.reply);
        else
            server.Forget("/RemoteConfig.json");
        // A new service for each case, so a value read in an earlier case cannot pass for the
        // result of this one.
        engine::LocalCustomEvents service(File("events.jsonl"), 0);
        int handled = 0;
        service.RemoteConfigsUpdated([&] { ++handled; });
        EXPECT_EQ(handled, 0) << "never inside the request";
        // The handler must come for the bad and the missing file too; waiting for it also ensures
        // the value below is read after the request has ended.
        ASSERT_TRUE(StepUntil([&] { return handled > 0; }));
        EXPECT_EQ(service.RetrieveRemoteConfigValue("DB_URL_100"), c.value);
    }
}

TEST_F(RemoteValuesTest, TheSecondServiceActivatesWhatItFetched) {
    server.Serve("/RemoteConfig.json", testserver::Said(200, R"({"AB_TEST":"B"})"));
    engine::LocalTypedEvents service(File("typed.jsonl"), 0);
    std::atomic<bool> done{false};
    engine::LastFetchStatus status = engine::LastFetchStatus::Pending;
    service.FetchAsync([&](engine::TaskOutcome, engine::LastFetchStatus s) {
        status = s;
        done = true;
    });
    ASSERT_TRUE(StepUntil([&] { return done.load(); }));
    EXPECT_EQ(status, engine::LastFetchStatus::Success);
    EXPECT_EQ(service.GetValue("AB_TEST"), "") << "fetched values wait for activation";
    service.ActivateAsync();
    // The activation is started without a callback, so the value itself is polled until it
    // changes.
    ASSERT_TRUE(StepUntil([&] { return service.GetValue("AB_TEST") == "B"; }));

    server.Serve("/RemoteConfig.json", testserver::Said(500, "down"));
    // Without this reset the next wait would return at once and the check would see the status of
    // the first fetch.
    done = false;
    service.FetchAsync([&](engine::TaskOutcome, engine::LastFetchStatus s) {
        status = s;
        done = true;
    });
    ASSERT_TRUE(StepUntil([&] { return done.load(); }));
    EXPECT_EQ(status, engine::LastFetchStatus::Failure);
    EXPECT_EQ(service.GetValue("AB_TEST"), "B") << "a failed fetch keeps the active values";
}

}  // namespace
