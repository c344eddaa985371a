/*
 * Tests PriorityEventDispatcher, which keeps handlers per key and calls them with the lowest
 * priority first and, among equals, the newest first. Probes are registered on the bus and append
 * their name and the received data to the global calls vector, so each test can compare the exact
 * order. A probe's action lets a handler add, remove, dispatch or throw in the middle of a
 * dispatch. All dispatchers of one type share a single registry, and constructing one empties it;
 * the fixture relies on this to start each test clean.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/core/PriorityEventDispatcher.h"

namespace game {
namespace {

// The unnamed namespace closes right after this enum because a specialisation of EnumNames must
// stand in a namespace that encloses the template, and one nested inside game does not.
enum class Key { A, B };
}  // namespace

// Named, so the duplicate warning shows the key's name.
template <>
struct EnumNames<Key> {
    static constexpr std::array items{std::pair{Key::A, std::string_view("A")},
                                      std::pair{Key::B, std::string_view("B")}};
};

namespace {

// Keys that are equal must give the same hash code; here both come directly from the enum value.
struct KeyComparer {
    bool Equals(Key x, Key y) const { return x == y; }
    int GetHashCode(Key k) const { return static_cast<int>(k); }
};

using Dispatcher = PriorityEventDispatcher<Key, int, KeyComparer>;
using Handler = Dispatcher::Handler;

std::vector<std::string> calls;

// A listener whose behaviour during a dispatch the test sets up.
struct Probe {
    std::string name;
    std::function<void(Key, int)> action;
    void OnEvent(Key key, int data) {
        calls.push_back(name + ":" + std::to_string(data));
        if (action) action(key, data);
    }
    void OnOther(Key, int) { calls.push_back(name + ":other"); }
    // Builds a new handler on each call. Adding and removing through H() works because handlers
    // are matched by target and method.
    Handler H() { return Handler(this, &Probe::OnEvent); }
};

class PriorityEventDispatcherTest : public ::testing::Test {
protected:
    void SetUp() override { calls.clear(); }
    Dispatcher bus;  // each construction starts the shared registry afresh
    Probe first{"first", {}}, second{"second", {}}, third{"third", {}};
};

TEST_F(PriorityEventDispatcherTest, EqualPrioritiesRunNewestFirst) {
    bus.AddListener(Key::A, first.H(), 0);
    bus.AddListener(Key::A, second.H(), 0);
    bus.AddListener(Key::A, third.H(), 0);
    bus.Dispatch(Key::A, 1);
    EXPECT_EQ(calls, (std::vector<std::string>{"third:1", "second:1", "first:1"}));
}

TEST_F(PriorityEventDispatcherTest, LowerPriorityRunsFirst) {
    bus.AddListener(Key::A, first.H(), 5);
    // Registered later but called first because of its priority, -2 against 5. The opposite
    // registration order would give the same result.
    bus.AddListener(Key::A, second.H(), -2);
    bus.Dispatch(Key::A, 0);
    EXPECT_EQ(calls, (std::vector<std::string>{"second:0", "first:0"}));
}

TEST_F(PriorityEventDispatcherTest, SecondRegistrationOfAnEqualHandlerOnlyWarns) {
    engine::LogCapture log;
    bus.AddListener(Key::A, first.H(), 0);
    bus.AddListener(Key::A, first.H(), 7);
    EXPECT_EQ(bus.ListenerCount(Key::A), 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
    EXPECT_TRUE(log.Contains("PriorityEventDispatcher::AddListener : (A, "));
    EXPECT_TRUE(log.Contains(") already added"));
    // The first registration's priority stays: a priority-3 listener runs after it.
    bus.AddListener(Key::A, second.H(), 3);
    bus.Dispatch(Key::A, 0);
    EXPECT_EQ(calls, (std::vector<std::string>{"first:0", "second:0"}));
}

TEST_F(PriorityEventDispatcherTest, SameHandlerOnTwoKeysIsCalledOncePerDispatch) {
    bus.AddListener(Key::A, first.H(), 0);
    bus.AddListener(Key::B, first.H(), 0);
    bus.Dispatch(Key::A, 1);
    bus.Dispatch(Key::B, 2);
    EXPECT_EQ(calls, (std::vector<std::string>{"first:1", "first:2"}));
}

TEST_F(PriorityEventDispatcherTest, FreshlyBuiltHandlerRemovesTheRegistration) {
    bus.AddListener(Key::A, Handler(&first, &Probe::OnEvent), 0);
    bus.AddListener(Key::A, Handler(&first, &Probe::OnOther), 0);
    bus.RemoveListener(Key::A, Handler(&first, &Probe::OnEvent));
    bus.RemoveListener(Key::A, Handler(&second, &Probe::OnOther));  // other target: no effect
    bus.Dispatch(Key::A, 0);
    EXPECT_EQ(calls, (std::vector<std::string>{"first:other"}));
}

TEST_F(PriorityEventDispatcherTest, HandlerRemovingItselfFinishesAndIsGoneNextTime) {
    bus.AddListener(Key::A, third.H(), 0);
    bus.AddListener(Key::A, second.H(), 0);  // runs before third
    // The handler removes itself while it is running. The dispatch still goes on to third, and
    // only the second dispatch leaves second out.
    second.action = [&](Key k, int) { bus.RemoveListener(k, second.H()); };
    bus.Dispatch(Key::A, 1);
    bus.Dispatch(Key::A, 2);
    EXPECT_EQ(calls, (std::vector<std::string>{"second:1", "third:1", "third:2"}));
}

TEST_F(PriorityEventDispatcherTest, ListenerRemovedMidDispatchIsStillCalledInThatDispatch) {
    bus.AddListener(Key::A, third.H(), 0);
    bus.AddListener(Key::A, second.H(), 0);
    // Removal takes effect from the next dispatch: third still receives 1 but not 2. Code that
    // removes a listener must therefore expect one more call while a dispatch is running.
    second.action = [&](Key k, int) { bus.RemoveListener(k, third.H()); };
    bus.Dispatch(Key::A, 1);
    bus.Dispatch(Key::A, 2);
    EXPECT_EQ(calls, (std::vector<std::string>{"second:1", "third:1", "second:2"}));
}

TEST_F(PriorityEventDispatcherTest, ListenerAddedMidDispatchWaitsForTheNext) {
    bus.AddListener(Key::A, first.H(), 0);
    first.action = [&](Key k, int) { bus.AddListener(k, second.H(), 0); };
    bus.Dispatch(Key::A, 1);
    // Cleared so that the second dispatch does not try to add second again. Being the newer of two
    // equal priorities, second then runs before first.
    first.action = nullptr;
    bus.Dispatch(Key::A, 2);
    EXPECT_EQ(calls, (std::vector<std::string>{"first:1", "second:2", "first:2"}));
}

TEST_F(PriorityEventDispatcherTest, NestedDispatchCompletesBeforeTheOuterGoesOn) {
    bus.AddListener(Key::A, third.H(), 0);
    bus.AddListener(Key::A, second.H(), 0);
    bus.AddListener(Key::B, first.H(), 0);
    second.action = [&](Key k, int data) {
        // Data 1 starts a dispatch on the other key, whose only listener is first. That call
        // finishes before third gets its turn on key A.
        if (data == 1) bus.Dispatch(Key::B, 9);
    };
    bus.Dispatch(Key::A, 1);
    EXPECT_EQ(calls, (std::vector<std::string>{"second:1", "first:9", "third:1"}));
}

TEST_F(PriorityEventDispatcherTest, ThrowingHandlerEndsTheDispatchAndReachesTheCaller) {
    bus.AddListener(Key::A, third.H(), 0);
    bus.AddListener(Key::A, second.H(), 0);
    bus.AddListener(Key::A, first.H(), 0);  // order: first, second, third
    second.action = [](Key, int) { throw std::runtime_error("boom"); };
    EXPECT_THROW(bus.Dispatch(Key::A, 1), std::runtime_error);
    EXPECT_EQ(calls, (std::vector<std::string>{"first:1", "second:1"}));
    EXPECT_EQ(bus.ListenerCount(Key::A), 3);  // the registry is untouched
}

TEST_F(PriorityEventDispatcherTest, PausedDispatchesNothingButRegistrationStillChanges) {
    bus.SetPaused(true);
    bus.AddListener(Key::A, first.H(), 0);
    bus.AddListener(Key::A, second.H(), 0);
    bus.RemoveListener(Key::A, second.H());
    // An event sent during the pause is dropped, not kept for later: after resuming, only the 2
    // arrives. Adding and removing listeners works meanwhile.
    bus.Dispatch(Key::A, 1);
    EXPECT_TRUE(calls.empty());
    bus.SetPaused(false);
    bus.Dispatch(Key::A, 2);
    EXPECT_EQ(calls, (std::vector<std::string>{"first:2"}));
}

TEST_F(PriorityEventDispatcherTest, UnknownKeysAndUnregisteredHandlersAreIgnored) {
    bus.RemoveListener(Key::B, first.H());
    bus.Dispatch(Key::B, 1);
    bus.AddListener(Key::A, first.H(), 0);
    bus.RemoveListener(Key::A, second.H());
    bus.RemoveListener(Key::A, first.H());
    // Removing the last listener leaves a count of 0, and dispatching on the emptied key is as
    // harmless as on one that was never used.
    EXPECT_EQ(bus.ListenerCount(Key::A), 0);
    bus.Dispatch(Key::A, 1);
    EXPECT_TRUE(calls.empty());
}

TEST_F(PriorityEventDispatcherTest, ConstructingADispatcherStartsTheSharedRegistryAfresh) {
    bus.AddListener(Key::A, first.H(), 0);
    // This construction clears the registry that bus uses too, so the handler added above is gone.
    // The one added through another is then reached through bus.
    Dispatcher another;
    EXPECT_EQ(bus.ListenerCount(Key::A), 0);
    another.AddListener(Key::A, first.H(), 0);
    bus.Dispatch(Key::A, 3);  // the registry is shared between dispatchers of one type
    EXPECT_EQ(calls, (std::vector<std::string>{"first:3"}));
}

TEST(PriorityEventDispatcherListener, ComparesByPriorityAndEqualsByHandler) {
    Probe p{"p", {}};
    Dispatcher::Listener low(p.H(), 1), high(Handler(&p, &Probe::OnEvent), 4);
    // The result is the difference of the priorities, 1 - 4 = -3, and a negative one means that
    // low runs first. Equals looks at the handler alone, so the different priorities do not matter
    // there.
    EXPECT_EQ(low.CompareTo(high), -3);
    EXPECT_TRUE(low.Equals(high));
    EXPECT_FALSE(low.Equals(Dispatcher::Listener(Handler(&p, &Probe::OnOther), 1)));
    EXPECT_EQ(high.ToString(), "[Listener: Priority=4]");
}

}  // namespace
}  // namespace game
