/*
 * Tests waiting for an HTTP reply from inside a coroutine routine. A test starts a transfer
 * against a local server, hands its HttpReply to AwaitReply, and steps the world until the routine
 * has filled a Seen record. World steps drive both the transfers and the routines, so nothing
 * arrives unless frames are stepped. The tests check the frame of each event, that failures end
 * the wait as successes do, and that the reply does not depend on the routine waiting for it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <thread>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/net/HttpReply.h"
#include "tests/server/LocalServer.h"

namespace {

using engine::HttpReply;
using engine::HttpResponse;
using testserver::LocalServer;
using testserver::Reply;
using testserver::Said;

// What one waiting routine saw.
struct Seen {
    // Filled together with `progress`: equal indexes belong to the same call of the hook.
    std::vector<std::int64_t> progressFrames;
    std::vector<float> progress;
    // Set last by the routine, so a value here also means the other fields are final.
    std::optional<HttpResponse> response;
    std::int64_t resumedFrame = 0;
    bool doneWhenResumed = false;
};

// The reply is taken by value and so lives in the coroutine's own frame across the wait. `seen` is
// a plain pointer: the record must exist for as long as the routine can run.
engine::Routine AwaitReply(HttpReply reply, Seen* seen) {
    co_await reply.Wait([seen](float progress) {
        seen->progressFrames.push_back(engine::Time::frameCount());
        seen->progress.push_back(progress);
    });
    // The first statement after the wait, so it records the very frame in which the routine was
    // resumed.
    seen->resumedFrame = engine::Time::frameCount();
    seen->doneWhenResumed = reply.done();
    seen->response = reply.response();
}

class HttpReplyTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(server.Start());
        // This component runs the routines and is passed as the transfers' owner. It needs a fresh
        // object in each test because TearDown resets the world.
        owner = engine::GameObject::Create("Owner")->AddComponent<engine::Component>();
    }
    // The world goes first, while the server is still up, and the folder last. The error code
    // keeps a missing folder from throwing, as most tests here never create it.
    void TearDown() override {
        engine::World::Reset();
        server.Stop();
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }
    // Steps frames until the condition holds, and returns false once the time has run out. The
    // condition is tested before the clock, so one that is already true costs no frame.
    static bool StepUntil(const std::function<bool()>& done, double seconds = 5) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (!done()) {
            if (std::chrono::steady_clock::now() > end) return false;
            engine::World::Step(1 / 60.f);
            // Frames are stepped faster than real time; the pause gives the server time to answer
            // between polls.
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return true;
    }
    LocalServer server;
    engine::Component* owner = nullptr;
    std::filesystem::path folder = std::filesystem::temp_directory_path() / "corvenna-reply-test";
};

// The routine resumes in the frame whose poll delivered the reply: no frame is lost to the wait, and
// the progress hook ran at once and on every frame before.
TEST_F(HttpReplyTest, ARoutineResumesWithTheReplyOnTheFrameItArrives) {
    // The body of 1000 bytes is sent 20 times with a pause between chunks. The 20000 bytes are
    // thus spread over several frames, which the progress checks below need.
    Reply slow = Said(200, std::string(1000, 'z'), "application/zip");
    slow.repeatBody = 20;
    slow.chunkDelayMs = 5;
    server.Serve("/big.zip", slow);
    const std::string path = (folder / "big.zip").string();

    Seen seen;
    // Read before the routine starts: it runs up to its first wait inside StartRoutine, so the
    // first progress call must carry this same frame number.
    const std::int64_t startFrame = engine::Time::frameCount();
    owner->StartRoutine(AwaitReply(HttpReply::Download(server.Url("/big.zip"), path, owner), &seen));
    ASSERT_TRUE(StepUntil([&] { return seen.response.has_value(); }));

    EXPECT_TRUE(seen.doneWhenResumed);
    EXPECT_TRUE(seen.response->ok()) << seen.response->error;
    ASSERT_GE(seen.progressFrames.size(), 2u);
    EXPECT_EQ(seen.progressFrames.front(), startFrame);
    // Progress must come on consecutive frames and the resume on the next one. If the last
    // progress call was on frame 14, the routine continues on 15; a 16 would mean a frame lost.
    for (std::size_t i = 1; i < seen.progressFrames.size(); ++i)
        EXPECT_EQ(seen.progressFrames[i], seen.progressFrames[i - 1] + 1);
    EXPECT_EQ(seen.resumedFrame, seen.progressFrames.back() + 1);
    // At least one value lies strictly between the ends, so the hook reports real progress and not
    // just a start and a finish.
    EXPECT_TRUE(
        std::any_of(seen.progress.begin(), seen.progress.end(), [](float p) { return p > 0 && p < 1; }));
    std::ifstream in(path, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), std::string(20000, 'z'));
}

TEST_F(HttpReplyTest, FailuresEndTheWaitWithTheirError) {
    server.Serve("/missing", Said(404, "gone", "text/plain"));
    server.Serve("/echo",
                 [](const testserver::Request& r) { return Said(200, r.form.at("k"), "text/plain"); });
    struct Case {
        const char* name;
        // A function and not a ready reply, so each transfer begins in its own round.
        std::function<HttpReply()> start;
        bool ok;
        long status;
        std::string body;
    };
    // Status 0 stands for a request no server answered, while the 404 keeps the body that came
    // with it. The space in "v w" has to survive form encoding and decoding.
    const Case cases[] = {
        {"posted form",
         [&] {
             return HttpReply::PostForm(server.Url("/echo"), {{"k", "v w"}}, owner);
         },
         true, 200, "v w"},
        {"error status", [&] { return HttpReply::Get(server.Url("/missing"), owner); }, false, 404, "gone"},
        // Refused before any transfer starts: the reply still comes, at the next poll.
        {"refused address", [&] { return HttpReply::Get("http://example.com/x", owner); }, false, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Seen seen;
        owner->StartRoutine(AwaitReply(c.start(), &seen));
        ASSERT_TRUE(StepUntil([&] { return seen.response.has_value(); }));
        EXPECT_EQ(seen.response->ok(), c.ok) << seen.response->error;
        EXPECT_EQ(seen.response->status, c.status);
        EXPECT_EQ(seen.response->body, c.body);
    }
}

// A routine stopped mid-wait leaves a transfer whose reply still lands safely in the shared state.
TEST_F(HttpReplyTest, AReplyOutlivesTheRoutineThatStoppedWaiting) {
    Reply slow = Said(200, "late", "text/plain");
    // Long enough that the waiting object is destroyed before the reply arrives.
    slow.chunkDelayMs = 200;
    server.Serve("/late", slow);
    auto* waiter = engine::GameObject::Create("Waiter")->AddComponent<engine::Component>();
    // The transfer belongs to `owner` and the wait to `waiter`. Destroying the second ends only
    // the routine; with the same object for both, the transfer would be cancelled too.
    const HttpReply reply = HttpReply::Get(server.Url("/late"), owner);
    Seen seen;
    waiter->StartRoutine(AwaitReply(reply, &seen));
    // Lets the routine spend a frame waiting before its object goes.
    engine::World::Step(1 / 60.f);
    engine::Destroy(waiter->gameObject());
    // This copy of the reply and the routine's copy refer to the same state, so the result can be
    // read here although the routine never resumed.
    ASSERT_TRUE(StepUntil([&] { return reply.done(); }));
    EXPECT_EQ(reply.response().body, "late");
    EXPECT_FALSE(seen.response.has_value());
}

}  // namespace
