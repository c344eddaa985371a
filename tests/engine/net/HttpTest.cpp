/*
 * Tests the callback side of the HTTP client and the reachability probe against a local server,
 * with local files and a self-signed HTTPS server as special cases. A request only starts a
 * transfer; polling, done by each world step or directly by Http::Poll, moves it on and delivers
 * the callback. Most tests therefore start a request, step until the callback has stored a
 * response, and then check response, disk and server hits. Refusals for size, allowed file roots
 * and the probe address are state shared between requests, so tests reset or clear it where it
 * would affect a later check.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <thread>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/net/Curl.h"
#include "engine/net/Http.h"
#include "engine/net/Reachability.h"
#include "tests/server/LocalServer.h"

namespace {

using engine::Http;
using engine::HttpResponse;
using testserver::LocalServer;
using testserver::Reply;
using testserver::Said;

// Owns a uniquely named folder for one test and deletes it with its contents at the end of its
// scope.
class TempFolder {
public:
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "corvenna-net-XXXXXX").string();
        // mkdtemp replaces the X characters in place, so it needs the string's own writable
        // buffer, and `pattern` then holds the real name. If it fails, the path stays empty.
        path_ = mkdtemp(pattern.data()) ? pattern : std::string();
    }
    ~TempFolder() {
        std::error_code ec;
        // The error code variant does not throw, which matters inside a destructor.
        std::filesystem::remove_all(path_, ec);
    }
    std::string operator/(const std::string& rel) const { return path_ + "/" + rel; }
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

// Reads in binary so that zero bytes and line ends come back unchanged. A missing file gives an
// empty string, so tests that care about existence check it separately.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Runs a fresh server and folder for each test. StepUntil and Fetch turn the frame-driven client
// into something a test can wait for.
class HttpTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(server.Start()); }
    void TearDown() override {
        // Done while the server still runs, so that transfers and objects a test left over are
        // dropped before their other end disappears.
        engine::World::Reset();
        server.Stop();
    }
    // Steps frames (each polls the transfers) until `done`, for at most a few seconds of wall time.
    static bool StepUntil(const std::function<bool()>& done, double seconds = 5) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        // The condition is tested before the deadline, so a result that came with the last step
        // still counts.
        while (!done()) {
            if (std::chrono::steady_clock::now() > end) return false;
            engine::World::Step(1 / 60.f);
            // Gives the server real time to work; without it the loop would spin through frames
            // while waiting for data.
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return true;
    }
    // Runs a GET of `path` on the server to its end.
    std::optional<HttpResponse> Fetch(const std::string& url, engine::HttpOptions options = {}) {
        // Stays empty when no reply came within StepUntil's default time, which is why callers
        // assert on it before reading. The request has no owner, so no component's destruction can
        // cancel it.
        std::optional<HttpResponse> got;
        Http::Get(
            url, [&](const HttpResponse& r) { got = r; }, nullptr, options);
        StepUntil([&] { return got.has_value(); });
        return got;
    }
    LocalServer server;
    TempFolder temp;
};

TEST_F(HttpTest, GetAndFormPostCarryStatusBodyAndFields) {
    server.Serve("/hello", Said(200, "hi there", "text/plain"));
    // Answers with the decoded fields, so the reply shows what the server understood and not what
    // was sent.
    server.Serve("/echo", [](const testserver::Request& r) {
        return Said(201, r.form.at("user_id") + "|" + r.form.at("name"), "text/plain");
    });
    server.Serve("/missing", Said(404, "<html>gone</html>", "text/html"));

    auto got = Fetch(server.Url("/hello"));
    ASSERT_TRUE(got);
    EXPECT_TRUE(got->ok()) << got->error;
    EXPECT_EQ(got->status, 200);
    EXPECT_EQ(got->body, "hi there");

    std::optional<HttpResponse> posted;
    // The second value contains a space, `&` and `=`, which separate fields and values in a form
    // body. Unescaped, it would arrive cut off after "Ann ".
    Http::PostForm(server.Url("/echo"), {{"user_id", "42"}, {"name", "Ann & Bo=1"}},
                   [&](const HttpResponse& r) { posted = r; });
    ASSERT_TRUE(StepUntil([&] { return posted.has_value(); }));
    EXPECT_TRUE(posted->ok()) << posted->error;
    EXPECT_EQ(posted->status, 201);
    EXPECT_EQ(posted->body, "42|Ann & Bo=1");
    EXPECT_EQ(server.Requests().back().method, "POST");

    // An error status is a failure that keeps what the server said.
    got = Fetch(server.Url("/missing"));
    ASSERT_TRUE(got);
    EXPECT_FALSE(got->ok());
    EXPECT_EQ(got->status, 404);
    EXPECT_EQ(got->body, "<html>gone</html>");
}

// Downloads a good file, then lets a failing download aim at the same path. The first part shows
// that data goes through a `.part` file that is gone at the end, the second that the finished file
// is only replaced by a complete new one.
TEST_F(HttpTest, DownloadWritesTheFileWithProgressAndLeavesNothingOnFailure) {
    // 20 chunks of 1000 bytes with a pause between them: slow enough for a partial progress value
    // to be seen, and 20000 bytes on disk at the end.
    Reply slow = Said(200, std::string(1000, 'z'), "application/zip");
    slow.repeatBody = 20;
    slow.chunkDelayMs = 5;
    server.Serve("/big.zip", slow);
    server.Serve("/broken.zip", Said(500, "oops", "text/html"));

    std::optional<HttpResponse> got;
    float seenProgress = 0;
    // The folder `sub` does not exist yet; the download has to create it.
    const std::string path = temp / "sub/big.zip";
    engine::HttpRequest request =
        Http::Download(server.Url("/big.zip"), path, [&](const HttpResponse& r) { got = r; });
    ASSERT_TRUE(StepUntil([&] {
        // Only values strictly between 0 and 1, taken while the request runs, count as progress.
        // Without this the final 1 could pass for it.
        if (request.running() && request.progress() > 0 && request.progress() < 1)
            seenProgress = request.progress();
        return got.has_value();
    }));
    EXPECT_TRUE(got->ok()) << got->error;
    EXPECT_GT(seenProgress, 0.f);
    // The handle can still be asked after the transfer has ended.
    EXPECT_FLOAT_EQ(request.progress(), 1.f);
    EXPECT_EQ(ReadFile(path), std::string(20000, 'z'));
    EXPECT_FALSE(std::filesystem::exists(path + ".part"));

    // A failed download replaces nothing: the good file stays and no partial file is left.
    got.reset();
    Http::Download(server.Url("/broken.zip"), path, [&](const HttpResponse& r) { got = r; });
    ASSERT_TRUE(StepUntil([&] { return got.has_value(); }));
    EXPECT_FALSE(got->ok());
    EXPECT_EQ(got->status, 500);
    EXPECT_EQ(ReadFile(path), std::string(20000, 'z'));
    EXPECT_FALSE(std::filesystem::exists(path + ".part"));
}

// The path libcurl's own parser finds in `url`, or nothing when it refuses the URL.
std::optional<std::string> CurlPath(const std::string& url) {
    // Uses the same table of libcurl functions as the client; when it is not usable the result is
    // empty, as for a refused URL.
    const engine::CurlApi& curl = engine::Curl();
    if (!curl.ok) return std::nullopt;
    CURLU* u = curl.url();
    std::optional<std::string> out;
    char* part = nullptr;
    // Setting the URL parses it, and reading the path with CURLU_URLDECODE turns escapes into
    // characters, so the result can be compared directly with a file path.
    if (curl.url_set(u, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK &&
        curl.url_get(u, CURLUPART_PATH, &part, CURLU_URLDECODE) == CURLUE_OK)
        out = part;
    // `part` was allocated by libcurl and has been copied into `out`, so it is released with
    // libcurl's own function. It is still null when parsing failed, which that function accepts.
    curl.free(part);
    curl.url_cleanup(u);
    return out;
}

// The built-in bundles' addresses are read without libcurl: the path must be the one libcurl finds, and
// whatever the plain reading does not take is left to libcurl.
TEST(PlainFileUrlTest, APlainFileUrlNamesThePathLibcurlFinds) {
    struct Case {
        std::string url;
        bool plain;  // read without libcurl
    };
    // Addresses made by FileUrl have their special characters escaped, so `%`, `#` and `?` are
    // part of the name, while a raw `?query` is not taken. `%7e%41` decodes to `~A`. Dot segments
    // are left to libcurl both as written and as `%2e%2e`, and so is `%2F`, which would decode
    // into an extra separator.
    const Case cases[] = {
        {Http::FileUrl("/content/bundles/hospital_1.zip"), true},
        {Http::FileUrl("/content/a b%é#?.zip"), true},
        {Http::FileUrl("/content/UPPER-lower_~0.9/"), true},
        {Http::FileUrl("/content/line\nbreak"), false},
        {"file:///content/%7e%41", true},
        {"file:///content/../secret", false},
        {"file:///content/./x", false},
        {"file:///content/.hidden", false},
        {"file:///content/%2e%2e/secret", false},
        {"file:///content/a%2Fb", false},
        {"file:////content", false},
        {"file:///content/%zz", false},
        {"file://localhost/content/x", false},
        {"FILE:///content/x", false},
        {"https://example.invalid/content/x", false},
        {"file:///content/x?query", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        const std::string plain = Http::PlainFilePath(c.url);
        // An empty path is PlainFilePath's way of saying that it does not take the address.
        EXPECT_EQ(!plain.empty(), c.plain);
        if (!plain.empty()) {
            EXPECT_EQ(std::optional<std::string>(plain), CurlPath(c.url));
        }
    }
}

// A plain local file, read without libcurl, gives what libcurl gives for the same file (reached through a
// "localhost" address, which only libcurl reads), on the same frame.
TEST_F(HttpTest, APlainLocalFileArrivesAsLibcurlDeliversIt) {
    // File addresses are only served from allowed folders. The setting has to outlast the
    // World::Reset in each run below, as it is made just once.
    Http::AllowFileRoot(temp.path());
    std::filesystem::create_directories(temp / "in/folder");
    // 40000 + 1 + 3 = 40004 bytes. The zero byte near the end would cut the content short if it
    // were handled as a C string somewhere.
    std::ofstream(temp / "in/a.zip", std::ios::binary) << std::string(40000, 'a') << '\0' << "end";
    std::ofstream(temp / "in/empty.zip", std::ios::binary);
    struct Case {
        std::string name;
        std::uint64_t limit;
        bool ok;
        bool asLibcurl;  // libcurl answers a folder with an empty body and success
    };
    // The limit is inclusive: 40004 lets the file through and 40003 refuses it. Empty, missing and
    // folder paths cover the ends where there is nothing to read.
    const Case cases[] = {
        {"in/a.zip", 1 << 20, true, true},        {"in/a.zip", 40004, true, true},
        {"in/a.zip", 40003, false, true},         {"in/empty.zip", 1 << 20, true, true},
        {"in/missing.zip", 1 << 20, false, true}, {"in/folder", 1 << 20, false, false},
    };
    struct Seen {
        HttpResponse response;
        // The number of Http::Poll calls until the callback came, used to compare how soon each
        // way answers.
        int polls = 0;
        bool kept = false;
        std::string file;
    };
    // Performs one request from start to end and records everything observable about it, so that
    // two ways of reading the same file can be compared field by field. It polls directly instead
    // of stepping frames, which makes the count of polls exact.
    auto run = [&](const std::string& url, std::uint64_t limit, bool download) {
        engine::World::Reset();  // forgets the replies refused for their size
        Seen seen;
        engine::HttpOptions options;
        options.maxBodyBytes = limit;
        // The flag becomes the name, `out/1.zip` for a download and `out/0.zip` for a fetch. The
        // old file is removed first, so `kept` speaks for this run alone.
        const std::string target = temp / ("out/" + std::to_string(download) + ".zip");
        std::filesystem::remove(target);
        std::optional<HttpResponse> got;
        auto done = [&](const HttpResponse& r) { got = r; };
        engine::HttpRequest request = download ? Http::Download(url, target, done, nullptr, options)
                                               : Http::Get(url, done, nullptr, options);
        // Even a local file is not delivered inside the starting call: the request runs until the
        // next poll, so a caller has its handle before the callback comes.
        EXPECT_TRUE(request.running());
        // The bound ends the loop if no reply ever comes; the default response is then compared
        // and the running check below fails.
        while (!got && seen.polls < 200) {
            Http::Poll();
            ++seen.polls;
        }
        seen.response = got.value_or(HttpResponse{});
        seen.kept = std::filesystem::exists(target);
        if (seen.kept) seen.file = ReadFile(target);
        EXPECT_FALSE(request.running());
        EXPECT_FALSE(std::filesystem::exists(target + ".part"));
        return seen;
    };
    for (const Case& c : cases) {
        for (bool download : {false, true}) {
            SCOPED_TRACE(c.name + (download ? " downloaded" : " fetched") + " within " +
                         std::to_string(c.limit));
            const std::string plainUrl = Http::FileUrl(temp / c.name);
            // Guards the comparison: if the plain reader did not take this address, both runs
            // would go through libcurl and agree trivially.
            ASSERT_FALSE(Http::PlainFilePath(plainUrl).empty());
            const Seen plain = run(plainUrl, c.limit, download);
            // The path begins with a slash, so it can follow the host name directly.
            const Seen curl = run("file://localhost" + Http::PlainFilePath(plainUrl), c.limit, download);
            EXPECT_EQ(plain.response.ok(), c.ok) << plain.response.error;
            // Success, refusal and error all arrive at the first poll.
            EXPECT_EQ(plain.polls, 1);
            // For the folder only the failure and the single poll are checked, as libcurl's answer
            // differs there.
            if (!c.asLibcurl) continue;
            EXPECT_EQ(plain.response.ok(), curl.response.ok());
            EXPECT_EQ(plain.response.status, curl.response.status);
            EXPECT_EQ(plain.response.error, curl.response.error);
            EXPECT_EQ(plain.response.tooLarge, curl.response.tooLarge);
            // Compared as a truth value so that a mismatch does not print two bodies of 40000
            // bytes.
            EXPECT_TRUE(plain.response.body == curl.response.body);
            EXPECT_EQ(plain.polls, curl.polls);
            EXPECT_EQ(plain.kept, curl.kept);
            EXPECT_TRUE(plain.file == curl.file);
        }
    }
}

TEST_F(HttpTest, ASlowReplyTimesOut) {
    Reply slow = Said(200, std::string(100, 'a'), "text/plain");
    // 100 chunks with 50 ms between them take about five seconds, far beyond the limit of 0.2 set
    // below, so the time limit must end the transfer while data is still flowing.
    slow.repeatBody = 100;
    slow.chunkDelayMs = 50;
    server.Serve("/slow", slow);
    engine::HttpOptions options;
    options.timeoutSeconds = 0.2f;
    auto got = Fetch(server.Url("/slow"), options);
    ASSERT_TRUE(got);
    EXPECT_FALSE(got->ok());
    // The first letter is left out so that either capitalisation matches.
    EXPECT_NE(got->error.find("imeout"), std::string::npos) << got->error;
}

TEST_F(HttpTest, DestroyingTheOwnerCancelsWithoutACallback) {
    Reply slow = Said(200, std::string(100, 'a'), "application/zip");
    // 1000 chunks at 20 ms last about 20 seconds, so the download cannot finish before its owner
    // is destroyed.
    slow.repeatBody = 1000;
    slow.chunkDelayMs = 20;
    server.Serve("/slow.zip", slow);
    auto* owner = engine::GameObject::Create("Owner")->AddComponent<engine::Component>();
    bool called = false;
    const std::string path = temp / "slow.zip";
    engine::HttpRequest request = Http::Download(
        server.Url("/slow.zip"), path, [&](const HttpResponse&) { called = true; }, owner);
    // Waits until the server was asked and the partial file exists. Cancelling earlier would pass
    // the file checks below without having anything to clean up.
    ASSERT_TRUE(
        StepUntil([&] { return std::filesystem::exists(path + ".part") && server.Hits("/slow.zip") == 1; }));
    engine::Destroy(owner->gameObject());
    // Two frames let the destruction take effect and the client drop the transfer.
    engine::World::Step(1 / 60.f);
    engine::World::Step(1 / 60.f);
    EXPECT_FALSE(request.running());
    // The test started just this one transfer, so the count must be back at zero.
    EXPECT_EQ(Http::RunningCount(), 0);
    EXPECT_FALSE(called);
    EXPECT_FALSE(std::filesystem::exists(path + ".part"));
    EXPECT_FALSE(std::filesystem::exists(path));
}

// Runs one table of addresses through the same fetch: each is either delivered whole or refused
// with a reason named in its error. It covers redirects, schemes, hosts, the allowed file folder
// and the body limit.
TEST_F(HttpTest, UnsafeUrlsRedirectsAndBodiesAreRefused) {
    // The same server and port under another host name. The redirect is refused although it would
    // reach the same machine, because the host's name counts.
    const std::string otherHost = "http://localhost:" + std::to_string(server.port());
    server.Serve("/away", Said(302, "").WithHeader("Location", otherHost + "/hello"));
    server.Serve("/here", Said(302, "").WithHeader("Location", server.Url("/hello")));
    server.Serve("/hello", Said(200, "hi", "text/plain"));
    // 10 times 1000 bytes. A limit of 5000 refuses it and a limit of exactly 10000 lets it
    // through.
    Reply big = Said(200, std::string(1000, 'b'), "text/plain");
    big.repeatBody = 10;
    server.Serve("/big", big);
    // Sends no length in advance, so the limit can only be noticed by counting bytes as they
    // arrive, whereas `/big` announces its size.
    Reply streamed = big;
    streamed.chunkDelayMs = 1;
    streamed.withoutLength = true;
    server.Serve("/streamed", streamed);
    Http::AllowFileRoot(temp / "allowed");
    std::filesystem::create_directories(temp / "allowed");
    std::ofstream(temp / "allowed/a.txt") << "local";
    std::ofstream(temp / "allowed/a b%é#.txt") << "odd name";
    // Lies beside the allowed folder, where the `..` address in the table points; its content must
    // never come back.
    std::ofstream(temp / "secret.txt") << "no";

    struct Case {
        std::string url;
        std::uint64_t limit;
        bool ok;
        std::string body;    // when ok
        std::string reason;  // a part of the error when refused
    };
    const Case cases[] = {
        {server.Url("/here"), 1 << 20, true, "hi", ""},
        {server.Url("/away"), 1 << 20, false, "", "another host"},
        {"http://192.0.2.1/x", 1 << 20, false, "", "loopback"},
        {"ftp://127.0.0.1/x", 1 << 20, false, "", "scheme"},
        {Http::FileUrl(temp / "allowed/a.txt"), 1 << 20, true, "local", ""},
        {Http::FileUrl(temp / "allowed/a b%é#.txt"), 1 << 20, true, "odd name", ""},
        {Http::FileUrl(temp / "allowed/../secret.txt"), 1 << 20, false, "", "outside"},
        {server.Url("/big"), 5000, false, "", "limit"},
        {server.Url("/streamed"), 5000, false, "", "limit"},
        {server.Url("/big"), 10000, true, std::string(10000, 'b'), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        engine::HttpOptions options;
        options.maxBodyBytes = c.limit;
        auto got = Fetch(c.url, options);
        ASSERT_TRUE(got);
        EXPECT_EQ(got->ok(), c.ok) << got->error;
        // A delivered body is compared whole, while a refusal is recognised by part of its
        // message, so the rest of the wording may change.
        if (c.ok)
            EXPECT_TRUE(got->body == c.body) << got->body.size() << " bytes";
        else
            EXPECT_NE(got->error.find(c.reason), std::string::npos) << got->error;
    }
    EXPECT_EQ(server.Hits("/hello"), 1);  // only the same-host redirect was followed
}

// A reply refused for its size would be refused again: the same request with the same limit is not
// sent a second time in a run, while a larger limit, another form or a new run asks again.
TEST_F(HttpTest, AReplyRefusedForItsSizeIsNotFetchedAgain) {
    // A body of 10000 bytes against a limit of 5000. The tests below count the server's hits to
    // tell a repeated request from an answer given out of memory.
    Reply big = Said(200, std::string(1000, 'b'), "text/plain");
    big.repeatBody = 10;
    server.Serve("/big", big);
    engine::HttpOptions small;
    small.maxBodyBytes = 5000;
    // Posts one field with the small limit and returns the outcome; different values make
    // different forms to the same address.
    auto post = [&](const std::string& value) {
        std::optional<HttpResponse> got;
        Http::PostForm(
            server.Url("/big"), {{"k", value}}, [&](const HttpResponse& r) { got = r; }, nullptr, small);
        StepUntil([&] { return got.has_value(); });
        return got.value_or(HttpResponse{});
    };

    auto first = Fetch(server.Url("/big"), small);
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->tooLarge);
    auto second = Fetch(server.Url("/big"), small);
    ASSERT_TRUE(second);
    EXPECT_TRUE(second->tooLarge);
    EXPECT_NE(second->error.find("limit"), std::string::npos) << second->error;
    // The second fetch ended with the same refusal, but without reaching the server.
    EXPECT_EQ(server.Hits("/big"), 1);

    EXPECT_TRUE(post("a").tooLarge);
    EXPECT_TRUE(post("a").tooLarge);
    EXPECT_TRUE(post("b").tooLarge);
    // One GET, one post of "a" and one of "b". The repeated "a" was not sent, and the refused GET
    // did not block the posts.
    EXPECT_EQ(server.Hits("/big"), 3);  // once for each distinct form

    engine::HttpOptions roomy;
    // The earlier refusal only holds for the limit it was made with; this request is the fourth
    // hit and succeeds.
    roomy.maxBodyBytes = 1 << 20;
    auto larger = Fetch(server.Url("/big"), roomy);
    ASSERT_TRUE(larger);
    EXPECT_TRUE(larger->ok()) << larger->error;
    EXPECT_FALSE(larger->tooLarge);

    // Resetting the world starts a new run and forgets the refusals, so the small request goes out
    // again as the fifth hit.
    engine::World::Reset();
    EXPECT_TRUE(Fetch(server.Url("/big"), small)->tooLarge);
    EXPECT_EQ(server.Hits("/big"), 5);
}

// Stands outside the fixture because its server needs a certificate when it is created. It
// therefore repeats the fixture's wait and reset itself.
TEST(HttpsTest, ASelfSignedServerIsRefused) {
    TempFolder temp;
    const std::string cert = temp / "cert.pem", key = temp / "key.pem";
    // Makes a throwaway certificate with the openssl command, which must be installed. It names
    // the loopback address both as subject and as alternative name, so a mismatch of names is not
    // what causes the refusal: nothing but the unknown issuer is left.
    const std::string command =
        "openssl req -x509 -newkey rsa:2048 -nodes -days 1 -subj /CN=127.0.0.1 "
        "-addext subjectAltName=IP:127.0.0.1 -keyout " +
        key + " -out " + cert + " >/dev/null 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0);
    LocalServer server(cert, key);
    ASSERT_TRUE(server.Start());
    server.Serve("/hello", Said(200, "hi", "text/plain"));
    std::optional<HttpResponse> got;
    Http::Get(server.Url("/hello"), [&](const HttpResponse& r) { got = r; });
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!got && std::chrono::steady_clock::now() < end) {
        engine::World::Step(1 / 60.f);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ASSERT_TRUE(got);
    EXPECT_FALSE(got->ok());
    EXPECT_NE(got->error.find("certificate"), std::string::npos) << got->error;
    // The connection ended during the TLS handshake, before any request was sent.
    EXPECT_EQ(server.Hits("/hello"), 0);
    engine::World::Reset();
}

TEST_F(HttpTest, ReachabilityFollowsTheProbeAndHoldsForTheFrame) {
    // No server configured: the sandbox services are the outside world, decided at once.
    EXPECT_TRUE(engine::Reachability::Answered());
    EXPECT_TRUE(engine::Reachability::IsReachable());
    // Setting an address discards the immediate answer: until the first probe is back, the state
    // is "not answered" and counts as unreachable.
    engine::Reachability::SetProbeUrl(server.Url("/ping"));
    EXPECT_FALSE(engine::Reachability::Answered());
    EXPECT_FALSE(engine::Reachability::IsReachable());  // not answered yet
    // The server has nothing at `/ping` and answers 404, which is enough to count as reachable.
    ASSERT_TRUE(StepUntil([] { return engine::Reachability::IsReachable(); }));
    EXPECT_TRUE(engine::Reachability::Answered());
    EXPECT_EQ(server.Hits("/ping"), 1);  // a 404 is still an answer; no second probe within the period

    server.Stop();
    // Asking again in the same frame gives the same answer; later frames see the failed probe.
    EXPECT_TRUE(engine::Reachability::IsReachable());
    // The next probe waits for its period to pass, so this needs more than the default five
    // seconds.
    ASSERT_TRUE(StepUntil([] { return !engine::Reachability::IsReachable(); }, 15));
    // The probe address is shared state; clearing it keeps later tests from probing a server that
    // is gone.
    engine::Reachability::SetProbeUrl("");
}

TEST_F(HttpTest, AServerThatIsDownIsAnsweredAsOffline) {
    // The probe starts with the URL, without anyone asking, and a failure is an answer.
    const std::string url = server.Url("/ping");
    server.Stop();
    engine::Reachability::SetProbeUrl(url);
    // The wait is tied to the probe's own time limit with two seconds to spare, so it also holds
    // if the connection is left hanging instead of being refused at once.
    ASSERT_TRUE(StepUntil([] { return engine::Reachability::Answered(); },
                          engine::Reachability::kProbeTimeoutSeconds + 2));
    // Answered and unreachable together mean "offline", which differs from the state before any
    // answer, where both are false.
    EXPECT_FALSE(engine::Reachability::IsReachable());
    engine::Reachability::SetProbeUrl("");
}

}  // namespace
