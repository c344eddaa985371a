/*
 * Tests the static callback lists of EventManager, using the price refresh list for most cases.
 * Listeners add and remove delegates with += and -=, and the Raise functions call whatever is in
 * the list, oldest first. The tests cover duplicates, changes made during a raise, exceptions and
 * arguments. Each callback appends its name to the global calls vector, which makes the order
 * visible.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "game/core/EventManager.h"

namespace game {
namespace {

std::vector<std::string> calls;

struct Listener {
    std::string name;
    void OnPrice() { calls.push_back(name); }
    void Subscribe() {
        // A new delegate is built here and another in Unsubscribe. Removal still works because
        // delegates with the same object and method compare equal.
        EventManager::onRefreshPriceIAP += EventManager::RefreshPriceIAP(this, &Listener::OnPrice);
    }
    void Unsubscribe() {
        EventManager::onRefreshPriceIAP -= EventManager::RefreshPriceIAP(this, &Listener::OnPrice);
    }
};

class EventManagerTest : public ::testing::Test {
protected:
    // The lists are static and would keep delegates to listeners that lived on a finished test's
    // stack. They are therefore emptied both before and after each test.
    void SetUp() override {
        calls.clear();
        EventManager::onRefreshPriceIAP.Clear();
        EventManager::onAfterLoginEvent.Clear();
    }
    void TearDown() override { SetUp(); }
};

TEST_F(EventManagerTest, RaiseRunsCallbacksOldestFirst) {
    Listener a{"a"}, b{"b"}, c{"c"};
    a.Subscribe();
    b.Subscribe();
    c.Subscribe();
    EventManager::RaiseRefreshPriceIAP();
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b", "c"}));
}

TEST_F(EventManagerTest, UnsubscribeRemovesTheLastEqualEntry) {
    Listener a{"a"}, b{"b"};
    a.Subscribe();
    b.Subscribe();
    a.Subscribe();  // a is in the list twice and runs twice
    EventManager::RaiseRefreshPriceIAP();
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b", "a"}));
    calls.clear();
    // The later of the two equal entries goes: a, b, a becomes a, b. Removing the first one would
    // have left b, a.
    a.Unsubscribe();  // a fresh delegate for the same object and method
    EventManager::RaiseRefreshPriceIAP();
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b"}));
}

TEST_F(EventManagerTest, UnsubscribingSomethingNeverSubscribedChangesNothing) {
    Listener a{"a"}, stranger{"x"};
    a.Subscribe();
    stranger.Unsubscribe();
    EXPECT_EQ(EventManager::onRefreshPriceIAP.Count(), 1u);
}

TEST_F(EventManagerTest, RecreatedListenersLeaveOneCallbackEach) {
    // Each listener is destroyed at the end of its pass, so an entry left behind would point to
    // freed memory. After five passes only the live one may be counted.
    for (int i = 0; i < 5; ++i) {
        auto l = std::make_unique<Listener>(Listener{"l"});
        l->Subscribe();
        l->Unsubscribe();
    }
    Listener live{"live"};
    live.Subscribe();
    EXPECT_EQ(EventManager::onRefreshPriceIAP.Count(), 1u);
}

TEST_F(EventManagerTest, ChangesDuringARaiseTakeEffectFromTheNextRaise) {
    Listener a{"a"}, b{"b"};
    Delegate<> addB([&] { b.Subscribe(); });
    Delegate<> removeSelf;
    // The explicit target and key give this lambda an identity to compare by. It captures
    // removeSelf by reference, so when it runs it sees the assigned delegate and can remove
    // itself.
    removeSelf = Delegate<>(&removeSelf, "self", [&] {
        calls.push_back("self");
        EventManager::onRefreshPriceIAP -= removeSelf;
    });
    EventManager::onRefreshPriceIAP += removeSelf;
    EventManager::onRefreshPriceIAP += addB;
    a.Subscribe();
    // The list is self, addB, a when the raise starts. During it self leaves and b is added, yet a
    // still runs and b does not. With addB removed, the second raise gives a, b.
    EventManager::RaiseRefreshPriceIAP();
    EXPECT_EQ(calls, (std::vector<std::string>{"self", "a"}));
    calls.clear();
    EventManager::onRefreshPriceIAP -= addB;
    EventManager::RaiseRefreshPriceIAP();
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b"}));
}

TEST_F(EventManagerTest, ThrowingCallbackStopsTheRaise) {
    Listener a{"a"}, c{"c"};
    a.Subscribe();
    EventManager::onRefreshPriceIAP += Delegate<>([] { throw std::runtime_error("bad"); });
    c.Subscribe();
    EXPECT_THROW(EventManager::RaiseRefreshPriceIAP(), std::runtime_error);
    EXPECT_EQ(calls, (std::vector<std::string>{"a"}));
}

TEST_F(EventManagerTest, ArgumentsReachTheCallbacks) {
    // Both flags start as the opposite of what is raised, so a callback that never ran would fail
    // both checks.
    bool gotResult = false, gotCloud = true;
    EventManager::onAfterLoginEvent += EventManager::OnAfterLoginEvent([&](bool result, bool loginCloud) {
        gotResult = result;
        gotCloud = loginCloud;
    });
    EventManager::RaiseAfterLoginEvent(true, false);
    EXPECT_TRUE(gotResult);
    EXPECT_FALSE(gotCloud);
}

TEST_F(EventManagerTest, RaisingWithoutCallbacksIsNotAnError) {
    EXPECT_NO_THROW(EventManager::RaiseRefreshPriceIAP());
    EXPECT_NO_THROW(EventManager::RaiseTeamHasRemoveEvent({1, 2}));
}

}  // namespace
}  // namespace game
