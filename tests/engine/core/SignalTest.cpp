// A signal changed by its own listeners while it emits: who is called, once each, in connection order.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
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

// A listener taken off the list while it runs, possibly inside an inner emit that called it again:
// each of its calls still finds its captures, and they go once no emit is calling it.
TEST(SignalTest, ARemovedListenerLivesUntilItsOutermostCallReturns) {
    struct Case {
        const char* name;
        // Takes the listener off (its id given) at depth 1, the inner emit's call.
        std::function<void(Signal<int>&, ConnectionId)> remove;
    };
    const Case cases[] = {
        {"disconnected", [](Signal<int>& s, ConnectionId id) { s.Disconnect(id); }},
        {"cleared", [](Signal<int>& s, ConnectionId) { s.Clear(); }},
        {"assigned over", [](Signal<int>& s, ConnectionId) { s = Signal<int>(); }},
    };
    for (const Case& k : cases) {
        Signal<int> signal;
        auto held = std::make_shared<int>(7);
        std::weak_ptr<int> watch = held;
        std::vector<int> seen;
        bool aliveAfterInner = false;
        ConnectionId self = 0;
        self = signal.Connect([&, held, k](int depth) {
            if (depth == 0) {
                signal.Emit(1);
                aliveAfterInner = !watch.expired();
            } else {
                k.remove(signal, self);
            }
            seen.push_back(*held * 10 + depth);
        });
        held.reset();
        signal.Emit(0);
        EXPECT_EQ(seen, (std::vector<int>{71, 70})) << k.name;
        EXPECT_TRUE(aliveAfterInner) << k.name;
        EXPECT_TRUE(watch.expired()) << k.name << ": released after the outer call";
        EXPECT_TRUE(signal.Empty()) << k.name;
        signal.Emit(0);
        EXPECT_EQ(seen.size(), 2u) << k.name;
    }
}

// A copy keeps the listeners; emits of either, and a removal from one during the other's emit, leave
// the other as it was.
TEST(SignalTest, ACopySharesTheListenersButNotAnEmit) {
    Lines calls;
    Signal<> original;
    Signal<> copy;
    ConnectionId a = original.Connect([&] {
        calls.push_back("a");
        copy.Disconnect(1);
    });
    original.Connect([&] { calls.push_back("b"); });
    copy = original;
    original.Emit();
    EXPECT_EQ(calls, (Lines{"a", "b"}));
    EXPECT_EQ(copy.Count(), 1u);
    EXPECT_EQ(original.Count(), 2u);
    calls.clear();
    copy.Emit();
    original.Disconnect(a);
    original.Emit();
    EXPECT_EQ(calls, (Lines{"b", "b"}));
    Signal<> third(original);
    third.Emit();
    EXPECT_EQ(calls, (Lines{"b", "b", "b"}));
    // A move takes the listeners: the source is left empty, as a taken list must not be called twice.
    Signal<> moved(std::move(third));
    EXPECT_TRUE(third.Empty());
    third = std::move(moved);
    EXPECT_TRUE(moved.Empty());
    moved.Emit();
    third.Emit();
    EXPECT_EQ(calls, (Lines{"b", "b", "b", "b"}));
}

// A listener that moves its own signal's listeners away (and drops them) while it runs keeps its
// captures until it returns.
TEST(SignalTest, AListenerThatTakesItsSignalsListenersKeepsItsStateUntilItReturns) {
    auto signal = std::make_unique<Signal<>>();
    auto held = std::make_shared<int>(7);
    std::weak_ptr<int> watch = held;
    int seen = 0;
    signal->Connect([&, held] {
        { Signal<> taken(std::move(*signal)); }
        seen = *held;
    });
    held.reset();
    signal->Emit();
    EXPECT_EQ(seen, 7);
    EXPECT_TRUE(watch.expired());
    EXPECT_TRUE(signal->Empty());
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
