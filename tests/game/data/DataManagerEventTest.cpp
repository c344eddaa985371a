/*
 * Checks which change event each reward type raises, and how often a handler runs when it is
 * subscribed more than once. The events are static, so the fixture empties them before and after
 * each test and attaches a counting handler to each. A test raises something and compares the map
 * of non-zero counts with the one it expects, which catches a missing event, an extra one and a
 * double raise alike.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "game/data/DataManagerEvent.h"

namespace game {
namespace {

// Counts the raises of every store change event.
class DataManagerEventTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (auto& [name, event] : Events()) {
            // Drops handlers left by earlier code, so the counter is the only one. The handler
            // keeps its own copy of the name, because the map it comes from is a temporary that
            // ends with the loop.
            event->Clear();
            *event += Delegate<>(&counts[name], "count", [this, name = name] { ++counts[name]; });
        }
    }
    void TearDown() override {
        // The handlers capture this fixture and must not stay on the static events after it is
        // gone.
        for (auto& [name, event] : Events()) event->Clear();
    }
    // The map is built anew on each call but points at the real events, so changes made through it
    // last.
    static std::map<std::string, MulticastEvent<>*> Events() {
        return {{"currency", &DataManagerEvent::onCurrencyChange},
                {"boost", &DataManagerEvent::onBoostChange},
                {"heart", &DataManagerEvent::onHeartChange},
                {"infinityHeart", &DataManagerEvent::onInfinityHeartChange},
                {"sspPoint", &DataManagerEvent::onSSPPointChange},
                {"sspLevel", &DataManagerEvent::onSSPLevelChange},
                {"typeUser", &DataManagerEvent::onTypeUserChange},
                {"happiness", &DataManagerEvent::onHappinessTaskComplete}};
    }
    std::map<std::string, int> Raised() const {
        std::map<std::string, int> out;
        for (const auto& [name, n] : counts)
            if (n > 0) out[name] = n;
        return out;
    }
    std::map<std::string, int> counts;
};

TEST_F(DataManagerEventTest, RaiseCurrencyEventsPicksTheEventOfTheRewardType) {
    struct Case {
        REWARD_TYPE type;
        const char* event;  // nullptr: nothing raised
    };
    const Case cases[] = {
        {REWARD_TYPE::COIN, "currency"},
        {REWARD_TYPE::GEM, "currency"},
        {REWARD_TYPE::HEART, "heart"},
        {REWARD_TYPE::INFINITY_HEART, "infinityHeart"},
        {REWARD_TYPE::FREEZE, "boost"},
        {REWARD_TYPE::ROCKET, "boost"},
        {REWARD_TYPE::ROBOTSERVICE, "boost"},
        {REWARD_TYPE::NMT, "boost"},
        {REWARD_TYPE::NMC, "boost"},
        {REWARD_TYPE::PATIENCE, "boost"},
        {REWARD_TYPE::NSC, "boost"},
        {REWARD_TYPE::POINT_SSP, "sspPoint"},
        {REWARD_TYPE::RANK_SSP, "sspLevel"},
        // The timed boosts and everything else raise nothing.
        {REWARD_TYPE::SUPERMACHINE, nullptr},
        {REWARD_TYPE::DOUBLEREVENUE, nullptr},
        {REWARD_TYPE::CLEANMACHINE, nullptr},
        {REWARD_TYPE::DOCTORSKILL, nullptr},
        {REWARD_TYPE::NONE, nullptr},
        {REWARD_TYPE::NO_ADS, nullptr},
        {REWARD_TYPE::HEAD, nullptr},
        {REWARD_TYPE::FASHION, nullptr},
        {REWARD_TYPE::FREEZE_INFI, nullptr},
        {REWARD_TYPE::KEY, nullptr},
    };
    for (const Case& c : cases) {
        // Sets the counts to zero without erasing them, since the handlers were given the
        // addresses of these entries.
        for (auto& [name, n] : counts) n = 0;
        DataManagerEvent::RaiseCurrencyEvents(c.type);
        std::map<std::string, int> expected;
        // One event raised once: ROCKET must give exactly boost = 1, and a type without an event
        // an empty map.
        if (c.event) expected[c.event] = 1;
        EXPECT_EQ(Raised(), expected) << EnumToString(c.type);
    }
}

TEST_F(DataManagerEventTest, TypeUserAndHappinessHaveTheirOwnRaises) {
    DataManagerEvent::RaiseOnTypeUserChange();
    DataManagerEvent::RaiseOnHappinessTaskComplete();
    EXPECT_EQ(Raised(), (std::map<std::string, int>{{"happiness", 1}, {"typeUser", 1}}));
}

TEST_F(DataManagerEventTest, HandlerSubscribedTwiceRunsTwiceUntilOneUnsubscribe) {
    int n = 0;
    struct Screen {
        int* n;
        void Refresh() { ++*n; }
    } screen{&n};
    // Each line builds a new delegate, so removal works by equality of object and method. Both
    // copies run on the first raise, giving 2; one removal takes off a single copy, and the next
    // raise gives 3. The copy that remains points at a local object and is dropped by TearDown.
    DataManagerEvent::onHeartChange += DataManagerEvent::OnHeartChange(&screen, &Screen::Refresh);
    DataManagerEvent::onHeartChange += DataManagerEvent::OnHeartChange(&screen, &Screen::Refresh);
    DataManagerEvent::RaiseCurrencyEvents(REWARD_TYPE::HEART);
    EXPECT_EQ(n, 2);
    DataManagerEvent::onHeartChange -= DataManagerEvent::OnHeartChange(&screen, &Screen::Refresh);
    DataManagerEvent::RaiseCurrencyEvents(REWARD_TYPE::HEART);
    EXPECT_EQ(n, 3);
}

}  // namespace
}  // namespace game
