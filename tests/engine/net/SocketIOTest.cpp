/*
 * Runs the Socket.IO client against a Node peer process and checks which events reach its
 * handlers, in what order and on which thread. A test builds a client, registers handlers that
 * append to a shared list, and steps the world until the list or the client's state shows what it
 * waits for. Those waits are bounded by the wall clock, so a lost answer fails the test instead of
 * hanging it. The refused-address and bounded-retry tests cover a client that never gets a link.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>
#include <vector>

#include "engine/core/World.h"
#include "engine/net/SocketIO.h"
#include "tests/server/NodePeer.h"

namespace {

using engine::OrderedJson;
using engine::SocketIOClient;
using engine::SocketState;

// Tests keep their client as a local, so it is destroyed before TearDown runs and before seen,
// which the recorded handlers reach through this.
class SocketIOTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure here makes gtest skip the test body, so no test runs without its peer.
        ASSERT_TRUE(peer.Start("tests/engine/net/socketio_peer.js"))
            << "node or tools/chat/node_modules missing";
    }
    void TearDown() override { engine::World::Reset(); }

    // Asks for the condition before it looks at the deadline or steps, so one that already holds
    // returns true with no step taken.
    static bool StepUntil(const std::function<bool()>& done, double seconds = 10) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (!done()) {
            if (std::chrono::steady_clock::now() > end) return false;
            // Each turn adds about 16.7 ms of world time for a sleep of some 2 ms, so delays
            // counted in world time pass faster than real ones.
            engine::World::Step(1 / 60.f);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return true;
    }
    std::string Url() const { return peer.Url() + "/socket.io/"; }
    // Records each named event's arguments in arrival order.
    void Record(SocketIOClient& client, const std::vector<std::string>& events) {
        // The handler keeps its own copy of name because it outlives the list, which is a
        // temporary at the calls below.
        for (const auto& name : events)
            client.On(name, [this, name](const OrderedJson& args) { seen.emplace_back(name, args); });
    }
    int Count(const std::string& name) const {
        int n = 0;
        for (const auto& [event, args] : seen) n += event == name;
        return n;
    }

    testserver::NodePeer peer;
    std::vector<std::pair<std::string, OrderedJson>> seen;
};

TEST_F(SocketIOTest, EventsRoundTripOnTheMainThread) {
    SocketIOClient client(Url());
    // The first recorded answer is compared with args further down, which also shows that this
    // message was not queued and sent later.
    EXPECT_FALSE(client.Emit("echo", OrderedJson::array({"too early"}))) << "no link yet: dropped";
    const auto main = std::this_thread::get_id();
    std::vector<std::thread::id> threads;
    client.On("connect", [&](const OrderedJson&) { threads.push_back(std::this_thread::get_id()); });
    client.On("echo_result", [&](const OrderedJson& args) {
        threads.push_back(std::this_thread::get_id());
        seen.emplace_back("echo_result", args);
    });
    ASSERT_TRUE(StepUntil([&] { return client.IsConnected(); }));
    // The first argument is a string that happens to hold JSON text: it must come back as a
    // string, not parsed into an object.
    const OrderedJson args = OrderedJson::array({"{\"team_id\":5}", 7, OrderedJson{{"a", "b"}}});
    ASSERT_TRUE(client.Emit("echo", args));
    ASSERT_TRUE(StepUntil([&] { return Count("echo_result") == 1; }));
    EXPECT_EQ(seen[0].second, args);
    for (auto id : threads) EXPECT_EQ(id, main);
}

// Each bad message is followed by "after" and a working echo: the link stays up and nothing is raised.
TEST_F(SocketIOTest, BadMessagesAreDroppedAndTheLinkStaysUp) {
    SocketIOClient client(Url());
    Record(client, {"after", "echo_result", "disconnect", "secret", "big", "bin"});
    ASSERT_TRUE(StepUntil([&] { return client.IsConnected(); }));
    const char* kinds[] = {
        "garbage",     "empty_text",        "unknown_socket_packet", "event_not_json", "event_not_array",
        "event_empty", "event_name_number", "other_namespace",       "binary_event",   "binary",
        "oversized"};
    int n = 0;
    for (const char* kind : kinds) {
        SCOPED_TRACE(kind);
        ASSERT_TRUE(client.Emit("raw", OrderedJson::array({kind})));
        // Sent after the raw request on the same link, so its answer marks the point where the bad
        // message and its "after" have already been handled.
        ASSERT_TRUE(client.Emit("echo", OrderedJson::array({kind})));
        ++n;
        // The counts add up over the kinds: the third kind waits for three answers in all.
        ASSERT_TRUE(StepUntil([&] { return Count("echo_result") == n; }));
        EXPECT_EQ(Count("after"), n);
        EXPECT_TRUE(client.IsConnected());
    }
    EXPECT_EQ(Count("disconnect"), 0);
    EXPECT_EQ(Count("secret") + Count("big") + Count("bin"), 0);
}

TEST_F(SocketIOTest, ADroppedLinkReconnectsAndConnectsAgain) {
    SocketIOClient client(Url());
    Record(client,
           {"connect", "disconnect", "reconnect_attempt", "reconnecting", "reconnect", "stats_result"});
    ASSERT_TRUE(StepUntil([&] { return Count("connect") == 1; }));
    // Taken while connected and compared after the reconnect, so handlers added again for each new
    // link would show up as a larger count.
    const std::size_t handlers = client.HandlerCount();
    ASSERT_TRUE(client.Emit("drop"));
    ASSERT_TRUE(StepUntil([&] { return Count("connect") == 2; }));
    EXPECT_EQ(Count("disconnect"), 1);
    EXPECT_EQ(Count("reconnect_attempt"), 1);
    EXPECT_EQ(Count("reconnecting"), 1);
    EXPECT_EQ(Count("reconnect"), 1);
    std::vector<std::string> order;
    for (const auto& [event, args] : seen) order.push_back(event);
    // The sequence holds only the recorded names and is checked before "stats" is sent, so the
    // reply cannot appear in it.
    EXPECT_EQ(order, (std::vector<std::string>{"connect", "disconnect", "reconnect_attempt", "reconnecting",
                                               "reconnect", "connect"}));
    EXPECT_EQ(client.HandlerCount(), handlers);
    ASSERT_TRUE(client.Emit("stats"));
    ASSERT_TRUE(StepUntil([&] { return Count("stats_result") == 1; }));
    // The peer counts two connections, the first link and the one made after the drop.
    EXPECT_EQ(seen.back().second[0]["connections"], 2);
}

// Pings come every 200 ms and go unanswered for at most 600 ms before the server drops the link.
TEST_F(SocketIOTest, PingsAreAnsweredSoTheLinkOutlivesThePingTimeout) {
    SocketIOClient client(Url());
    Record(client, {"disconnect"});
    ASSERT_TRUE(StepUntil([&] { return client.IsConnected(); }));
    // 1500 ms is well past the 600 ms limit and spans about seven pings, so a client that did not
    // answer would have been dropped by then.
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(1500);
    StepUntil([&] { return std::chrono::steady_clock::now() > until; });
    EXPECT_TRUE(client.IsConnected());
    EXPECT_EQ(Count("disconnect"), 0);
}

TEST_F(SocketIOTest, NothingIsDeliveredAfterCloseOrRemovedHandlers) {
    SocketIOClient client(Url());
    Record(client, {"echo_result", "disconnect"});
    ASSERT_TRUE(StepUntil([&] { return client.IsConnected(); }));
    client.Off("echo_result");
    EXPECT_FALSE(client.HasHandler("echo_result"));
    // The link is still up, so the message is accepted even though nobody listens for the answer
    // any more.
    ASSERT_TRUE(client.Emit("echo", OrderedJson::array({1})));
    client.Close();
    EXPECT_EQ(client.state(), SocketState::Closed);
    for (int i = 0; i < 30; ++i) engine::World::Step(1 / 60.f);
    // The "disconnect" handler is still registered, so an empty list also means that the client's
    // own Close raises no such event.
    EXPECT_TRUE(seen.empty());
    EXPECT_FALSE(client.Emit("echo", OrderedJson::array({2})));
}

TEST_F(SocketIOTest, RefusedAddressesAreReportedAtTheNextPoll) {
    struct Case {
        const char* url;
        bool refused;
    };
    const Case cases[] = {
        {"http://example.com/socket.io/", true},  // plain to an outside host
        {"ws://10.0.0.1:80/socket.io/", true},      {"ftp://127.0.0.1/socket.io/", true},
        {"http://user@127.0.0.1/socket.io/", true}, {"http://127.0.0.1:80/socket.io/", false},
        {"wss://example.com/socket.io/", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        // CheckUrl returns the reason for a refusal, and an empty string means the address is
        // accepted. Plain links pass only to the loopback host here, and a user name in the
        // address is refused even there.
        EXPECT_EQ(!SocketIOClient::CheckUrl(c.url).empty(), c.refused);
    }
    SocketIOClient client("http://example.com/socket.io/");
    Record(client, {"connect_error"});
    // A handler can only be added once the client exists, so an error raised during construction
    // would reach nobody.
    EXPECT_EQ(Count("connect_error"), 0) << "never from inside the constructor";
    engine::World::Step(1 / 60.f);
    EXPECT_EQ(Count("connect_error"), 1);
    EXPECT_EQ(client.state(), SocketState::Closed);
}

TEST_F(SocketIOTest, ABoundOnTriesEndsInReconnectFailed) {
    // Read before the stop, so that the client aims at a port the peer has just given up.
    const int port = peer.port();
    peer.Stop();
    engine::SocketOptions options;
    options.reconnectionAttempts = 2;
    options.reconnectionDelay = 0.5f;
    SocketIOClient client("http://127.0.0.1:" + std::to_string(port) + "/socket.io/", options);
    Record(client, {"reconnect_attempt", "reconnect_failed", "connect"});
    ASSERT_TRUE(StepUntil([&] { return Count("reconnect_failed") == 1; }));
    EXPECT_EQ(Count("reconnect_attempt"), 2);
    EXPECT_EQ(Count("connect"), 0);
    EXPECT_EQ(client.state(), SocketState::Closed);
}

}  // namespace
