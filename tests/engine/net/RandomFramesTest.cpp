// Damaged and hostile frames from a Socket.IO peer: the client drops or reads each one whole, on the
// main thread, and keeps working. Seeded, so a failure repeats.
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/net/SocketIO.h"
#include "tests/support/RandomInput.h"

namespace engine {
namespace {

// The peer's side of the link, fed by the test.
class FedLink final : public SocketTransport {
public:
    explicit FedLink(SocketTransportHandlers h) : handlers(std::move(h)) { current = this; }
    ~FedLink() override {
        if (current == this) current = nullptr;
    }
    void Send(std::string text) override {
        if (text == "40") handlers.text(R"(40{"sid":"n"})");
    }
    void Close() override {}

    SocketTransportHandlers handlers;
    static inline FedLink* current = nullptr;
};

TEST(RandomFrames, DamagedFramesAreDroppedAndTheLinkGoesOn) {
    SocketIOClient::SetTransportFactory([](const SocketAddress&, std::size_t, SocketTransportHandlers h) {
        return std::make_unique<FedLink>(std::move(h));
    });
    const std::string samples[] = {
        R"(0{"sid":"s","upgrades":[],"pingInterval":25000,"pingTimeout":20000,"maxPayload":1000000})",
        R"(42["chat_message",{"id":7,"text":"hi","user":{"id":3,"name":"Ana"}}])",
        R"(42["user_connect_socket_result",{"status":0,"data":{},"msg":""}])",
        R"(42/team,5["ack",1,2.5,null])",
        R"(44{"message":"not authorized"})",
        "2",
        "41",
        R"(451-["file",{"_placeholder":true,"num":0}])"};
    int events = 0;
    {
        SocketIOClient client("http://127.0.0.1:1/socket.io/");
        for (const char* name : {"chat_message", "user_connect_socket_result", "ack", "connect_error"})
            client.On(name, [&](const OrderedJson& args) { events += args.is_array(); });
        testsupport::RandomInput random(20261228);
        for (int i = 0; i < 3000; ++i) {
            // A disconnect or refusal from the peer closes the client for good: the game connects again.
            if (client.state() == SocketState::Closed) client.Connect();
            for (int f = 0; f < 3 && !FedLink::current; ++f) {
                World::Step(3.f);  // a dropped link tries again after its delay
                SocketIOClient::PollAll();
            }
            ASSERT_NE(FedLink::current, nullptr) << "case " << i << ": the client stopped reconnecting";
            FedLink& link = *FedLink::current;
            if (i % 50 == 0) {
                link.handlers.opened();
                link.handlers.text(samples[0]);
            }
            const std::string& sample = samples[1 + i % (std::size(samples) - 1)];
            link.handlers.text(i % 3 ? random.Mutate(sample) : sample);
            SocketIOClient::PollAll();
        }
        EXPECT_GT(events, 0);  // the whole frames among them were delivered
    }
    SocketIOClient::SetTransportFactory(nullptr);
    World::Reset();
}

}  // namespace
}  // namespace engine
