// The second analytics service's connection: the queue before readiness, the worker-thread check whose
// outcome the relay carries to the main thread, typed parameters, user properties, the start number
// and the remote "AB_TEST".
#include <gtest/gtest.h>

#include "engine/io/Prefs.h"
#include "game/core/GameSetting.h"
#include "game/services/MyFirebase.h"
#include "game/services/MyFirebaseTracking.h"
#include "tests/game/services/ServicesWorld.h"

namespace {

using engine::DependencyStatus;
using game::FirebaseParams;
using game::MyFirebase;

// Drives the connection against the scripted service that ServicesWorld installs, so a test
// decides when the availability check ends and then reads what arrived. Events enter through
// TrackEvent and properties through MyFirebaseTracking; BecomeReady takes the connection from
// queueing to sending, and the service's Events, Named and Properties show the outcome. A test
// that resets the world in a loop installs a new service each round and points secondService at
// it, because the helpers here and TearDown work through that pointer.
class SecondServiceTest : public servicestest::ServicesWorld {
protected:
    MyFirebase* firebase() { return MyFirebase::getInstance(); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine::World::Step(1.f / 60);
    }
    // The check reports available on its worker thread; the relay runs at the next frame.
    void BecomeReady() {
        // Asks for the instance first so that the connection exists when the check ends. A failed
        // ASSERT in this helper returns only from the helper: the failure is recorded, but the
        // calling test goes on.
        firebase();
        ASSERT_TRUE(secondService->FinishCheck(DependencyStatus::Available));
        Frames(1);
        ASSERT_TRUE(firebase()->firebaseInitialized());
    }
    std::vector<std::string> EventNames() const {
        std::vector<std::string> names;
        for (const auto& e : secondService->Events()) names.push_back(e.name);
        return names;
    }
};

TEST_F(SecondServiceTest, TheFirst500EventsBeforeReadinessAreSentInOrderAndTheRestLost) {
    // The queue holds 500, so e0 to e499 stay and e500 to e599 are dropped: when it is full the
    // newest event is lost, not the oldest.
    for (int i = 0; i < 600; ++i) {
        FirebaseParams params{{"n", i}};
        firebase()->TrackEvent("e" + std::to_string(i), &params);
    }
    EXPECT_TRUE(secondService->Events().empty());
    BecomeReady();
    const auto names = EventNames();
    // Must stop the test on a wrong size, since the loop below indexes names up to 499.
    ASSERT_EQ(names.size(), 500u);
    for (int i = 0; i < 500; ++i) ASSERT_EQ(names[i], "e" + std::to_string(i));
    EXPECT_EQ(firebase()->CachedCount(), 0u);
}

TEST_F(SecondServiceTest, EventsSentWhileTheCheckEndsAreNeitherLostNorDoubled) {
    // The worker may finish at a different moment in each round, so twenty rounds try different
    // meetings of the two threads. A new world and service per round keep the counts apart.
    for (int round = 0; round < 20; ++round) {
        SCOPED_TRACE(round);
        engine::World::Reset();
        engine::TypedEvents::Install(std::make_unique<engine::ScriptedTypedEvents>());
        auto* service = static_cast<engine::ScriptedTypedEvents*>(&engine::TypedEvents::Service());
        // The service from SetUp has just been replaced, and TearDown joins whatever this pointer
        // names.
        secondService = service;
        MyFirebase* connection = MyFirebase::getInstance();
        int sent = 0;
        auto send = [&] {
            // Every event has the same name, so the running number in "n" is what reveals a loss,
            // a repeat or a swap. The first event carries 0.
            FirebaseParams params{{"n", sent}};
            connection->TrackEvent("e", &params);
            ++sent;
        };
        for (int i = 0; i < 50; ++i) send();
        // With false the worker is left running beside the loop below, so readiness can arrive
        // between any two events.
        ASSERT_TRUE(service->FinishCheck(DependencyStatus::Available, false));
        // Keep sending while the worker finishes the check (the queue stays under its bound).
        for (int frame = 0; !connection->firebaseInitialized() && frame < 100000; ++frame) {
            // Stops at 400 to stay clear of the bound of 500: an event refused by a full queue
            // would still be counted in sent and look like a loss. The frame limit ends the loop
            // if readiness never comes, and the ASSERT after it reports that.
            if (connection->CachedCount() < 400) send();
            engine::World::Step(1.f / 60);
        }
        ASSERT_TRUE(connection->firebaseInitialized());
        // These go out after readiness and must land behind the ones that were queued.
        for (int i = 0; i < 50; ++i) send();
        // The worker has to be finished before the recorded events are read on this thread.
        service->Join();
        std::vector<std::int64_t> got;
        // Both at and std::get throw when the parameter is absent or is not a 64-bit integer, so a
        // wrong type also fails the test.
        for (const auto& e : service->Named("e")) got.push_back(std::get<std::int64_t>(e.params.at(0).value));
        ASSERT_EQ(got.size(), static_cast<std::size_t>(sent)) << "none lost, none twice";
        for (int i = 0; i < sent; ++i) ASSERT_EQ(got[i], i) << "in the order sent";
    }
}

TEST_F(SecondServiceTest, ParametersAreTypedByTheirValue) {
    BecomeReady();
    // Only the int and the double keep a numeric type. The bool, the enum and the float arrive as
    // text, so 1.5f becomes "1.5" while 0.25 stays a double.
    FirebaseParams params{
        {"level", 4}, {"rate", 0.25}, {"won", true}, {"group", game::GROUP_POPUP::IAP}, {"price", 1.5f}};
    firebase()->TrackEvent("typed", &params);
    const auto sent = secondService->Named("typed");
    ASSERT_EQ(sent.size(), 1u);
    const std::vector<engine::TypedParameter> expected{{"level", std::int64_t{4}},
                                                       {"rate", 0.25},
                                                       {"won", std::string("True")},
                                                       {"group", std::string("IAP")},
                                                       {"price", std::string("1.5")}};
    EXPECT_EQ(sent[0].params, expected);

    // One missing value drops the whole event, the valid "level" included. The null parameters of
    // the next event are allowed and it is sent.
    FirebaseParams broken{{"level", 4}, {"missing", game::FirebaseValue()}};
    firebase()->TrackEvent("broken", &broken);
    firebase()->TrackEvent("after", nullptr);
    EXPECT_TRUE(secondService->Named("broken").empty()) << "a missing value loses that event";
    EXPECT_EQ(secondService->Named("after").size(), 1u) << "and only that one";
}

TEST_F(SecondServiceTest, APropertyBeforeReadinessIsLostAndEachStartCountsOnce) {
    // The stored number is the one the next start reports: this start sends "3" and then stores 4.
    engine::Prefs::SetInt(MyFirebase::kSessionCount, 3);  // two starts reported before this one
    game::MyFirebaseTracking::SetIAACount(1);
    EXPECT_TRUE(secondService->Properties().empty());
    BecomeReady();
    game::MyFirebaseTracking::SetIAACount(2);
    const auto properties = secondService->Properties();
    EXPECT_EQ(properties.front(), (std::pair<std::string, std::string>{"SESSION_COUNT", "3"}));
    EXPECT_NE(std::find(properties.begin(), properties.end(),
                        std::pair<std::string, std::string>{"iaa_count", "2"}),
              properties.end());
    // Exactly one entry shows that the value 1, set before readiness, was dropped and not
    // delivered late; events are queued, properties are not.
    EXPECT_EQ(std::count_if(properties.begin(), properties.end(),
                            [](const auto& p) { return p.first == "iaa_count"; }),
              1);
    EXPECT_EQ(engine::Prefs::GetInt(MyFirebase::kSessionCount), 4);
}

TEST_F(SecondServiceTest, AFailedCheckRetriesOnTheNextEventAndCountsNoStart) {
    firebase();
    ASSERT_TRUE(secondService->FinishCheck(DependencyStatus::UnavailableOther));
    Frames(2);
    EXPECT_FALSE(firebase()->firebaseInitialized());
    EXPECT_FALSE(engine::Prefs::HasKey(MyFirebase::kSessionCount))
        << "a run without the service does not count";
    // The event does two things here: it waits in the queue and it causes the second check, which
    // BecomeReady then finishes.
    firebase()->TrackEvent("queued", nullptr);
    Frames(2);
    EXPECT_EQ(secondService->checkCalls(), 2) << "the event scheduled another check";
    BecomeReady();
    EXPECT_EQ(secondService->Named("queued").size(), 1u);
}

TEST_F(SecondServiceTest, TheRemoteAbTestComesFromAFetchThatSucceeded) {
    struct Case {
        const char* name;
        engine::LastFetchStatus status;
        bool unreadable;
        std::string expected;
    };
    // Only the first row meets both conditions, a successful status and readable values, and so
    // turns "A" into "B".
    const Case cases[] = {
        {"fetched", engine::LastFetchStatus::Success, false, "B"},
        {"failed", engine::LastFetchStatus::Failure, false, "A"},
        {"pending", engine::LastFetchStatus::Pending, false, "A"},
        {"unreadable values", engine::LastFetchStatus::Success, true, "A"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::World::Reset();
        engine::TypedEvents::Install(std::make_unique<engine::ScriptedTypedEvents>());
        secondService = static_cast<engine::ScriptedTypedEvents*>(&engine::TypedEvents::Service());
        // The setting is static, so without this the "B" of the first case would carry over into
        // the ones that expect "A".
        game::GameSetting::AB_Test = "A";
        secondService->SetFetchedValues({{"AB_TEST", "B"}});
        secondService->SetUnreadable(c.unreadable);
        BecomeReady();
        // The task itself completes in each case; what differs is the status of the fetch, so
        // completion alone must not be taken as success.
        ASSERT_TRUE(secondService->FinishFetch(engine::TaskOutcome::Completed, c.status));
        Frames(2);
        EXPECT_EQ(game::GameSetting::AB_Test, c.expected);
        EXPECT_EQ(firebase()->gameObject()->GetComponent<game::FirebaseRemoteConfigTrigger>(), nullptr)
            << "the relay is gone after its step";
    }
    // Static state outlives the world, so the value is put back for the tests that follow.
    game::GameSetting::AB_Test = "OFF";
}

TEST_F(SecondServiceTest, ScreensOperationsReachTheServiceWithTheirTypes) {
    BecomeReady();
    game::MyFirebaseTracking::TrackLevelEnd(7, 1, 120);
    const auto end = secondService->Named("Level_End");
    ASSERT_EQ(end.size(), 1u);
    std::vector<std::string> keys;
    for (const auto& p : end[0].params) keys.push_back(p.name);
    EXPECT_EQ(keys, (std::vector<std::string>{"level", "restaurant_id", "win", "max_coin", "user_id"}));
    // Wraps 7 in a parameter only to get a value of the same variant type; the comparison then
    // checks the integer type as well as the number.
    EXPECT_EQ(end[0].params[0].value, (engine::TypedParameter{"level", std::int64_t{7}}.value));
    const auto props = secondService->Properties();
    EXPECT_NE(std::find_if(props.begin(), props.end(), [](const auto& p) { return p.first == "type_user"; }),
              props.end())
        << "every event operation refreshes the player type";
}

}  // namespace
