// A signal changed by its own listeners while it emits: who is called, once each, in connection order.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Signal.h"

namespace {

using engine::ConnectionId;
using engine::Signal;
using Lines = std::vector<std::string>;

// Listeners a, b, c, d connected in that order; b runs `act` on its first call only.
struct Bench {
    Signal<int> signal;
    Lines calls;
    ConnectionId a = 0, b = 0, c = 0, d = 0;
    std::function<void(Bench&)> act;
    bool acted = false;

    ConnectionId Listen(const std::string& name) {
        return signal.Connect([this, name](int v) { calls.push_back(name + std::to_string(v)); });
    }
    void Build() {
        a = Listen("a");
        b = signal.Connect([this](int v) {
            calls.push_back("b" + std::to_string(v));
            if (acted) return;
            acted = true;
            if (act) act(*this);
        });
        c = Listen("c");
        d = Listen("d");
    }
};

TEST(SignalTest, ChangesMadeByAListenerDuringAnEmit) {
    struct Case {
        const char* name;
        std::function<void(Bench&)> act;
        Lines first, second;  // calls of the emit that changes the list, then of the next one
    };
    const Case cases[] = {
        {"nothing", nullptr, {"a1", "b1", "c1", "d1"}, {"a2", "b2", "c2", "d2"}},
        {"a listener added",
         [](Bench& t) { t.Listen("e"); },
         {"a1", "b1", "c1", "d1"},
         {"a2", "b2", "c2", "d2", "e2"}},
        {"the listener removes itself",
         [](Bench& t) { t.signal.Disconnect(t.b); },
         {"a1", "b1", "c1", "d1"},
         {"a2", "c2", "d2"}},
        {"a later one removed",
         [](Bench& t) { t.signal.Disconnect(t.c); },
         {"a1", "b1", "d1"},
         {"a2", "b2", "d2"}},
        {"an earlier one removed",
         [](Bench& t) { t.signal.Disconnect(t.a); },
         {"a1", "b1", "c1", "d1"},
         {"b2", "c2", "d2"}},
        {"itself and the next removed",
         [](Bench& t) {
             t.signal.Disconnect(t.b);
             t.signal.Disconnect(t.c);
         },
         {"a1", "b1", "d1"},
         {"a2", "d2"}},
        {"a later one removed and connected again",
         [](Bench& t) {
             t.signal.Disconnect(t.c);
             t.c = t.Listen("c");
         },
         {"a1", "b1", "d1"},
         {"a2", "b2", "d2", "c2"}},
        {"all cleared", [](Bench& t) { t.signal.Clear(); }, {"a1", "b1"}, {}},
        {"all cleared and one connected",
         [](Bench& t) {
             t.signal.Clear();
             t.Listen("e");
         },
         {"a1", "b1"},
         {"e2"}},
        {"an emit inside the emit",
         [](Bench& t) { t.signal.Emit(9); },
         {"a1", "b1", "a9", "b9", "c9", "d9", "c1", "d1"},
         {"a2", "b2", "c2", "d2"}},
        {"an inner emit that removes the next one",
         [](Bench& t) {
             t.signal.Emit(9);
             t.signal.Disconnect(t.c);
         },
         {"a1", "b1", "a9", "b9", "c9", "d9", "d1"},
         {"a2", "b2", "d2"}},
    };
    for (const Case& k : cases) {
        Bench t;
        t.act = k.act;
        t.Build();
        t.signal.Emit(1);
        EXPECT_EQ(t.calls, k.first) << k.name;
        t.calls.clear();
        t.signal.Emit(2);
        EXPECT_EQ(t.calls, k.second) << k.name;
    }
}

TEST(SignalTest, AListenerThatRemovesItselfKeepsItsStateUntilItReturns) {
    Signal<> signal;
    auto held = std::make_shared<int>(7);
    std::weak_ptr<int> watch = held;
    int seen = 0;
    ConnectionId self = 0;
    self = signal.Connect([&, held] {
        signal.Disconnect(self);
        seen = *held;  // the capture is still alive here
    });
    held.reset();
    signal.Emit();
    EXPECT_EQ(seen, 7);
    EXPECT_TRUE(watch.expired()) << "released once the call returned";
    EXPECT_TRUE(signal.Empty());
}

TEST(SignalTest, AThrowingListenerStopsThatEmitOnly) {
    Signal<> signal;
    Lines calls;
    bool thrown = false;
    signal.Connect([&] { calls.push_back("a"); });
    signal.Connect([&] {
        calls.push_back("b");
        if (!thrown) {
            thrown = true;
            throw std::runtime_error("once");
        }
    });
    signal.Connect([&] { calls.push_back("c"); });
    EXPECT_THROW(signal.Emit(), std::runtime_error);
    signal.Emit();
    EXPECT_EQ(calls, (Lines{"a", "b", "a", "b", "c"}));
}

}  // namespace
