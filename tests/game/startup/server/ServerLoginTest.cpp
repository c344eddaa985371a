// The account manager against the local server: logins, their retries, the save choice, the wipe.
#include <gtest/gtest.h>

#include "game/core/EventManager.h"
#include "game/data/DataCurrency.h"
#include "game/services/SkeletonIRVExample.h"
#include "game/startup/APIServerManager.h"
#include "game/startup/SocialPlatformManager.h"
#include "tests/game/startup/server/ServerTestKit.h"
#include "tests/game/startup/server/SocialSignIn.h"

namespace game {
namespace {

// Drives APIServerManager against the local server and checks both ends: the requests the server
// recorded, and the save, login state and events left in the client. A test scripts replies with
// Serve before the manager's first frame, because that frame already sends the login. Stepping
// frames or Advance moves game time, and with it ticks and retry delays, whereas PumpUntil and
// PumpFor only let replies in. The two tests of choosing and loading a save create the manager
// without stepping a frame, so no login interferes.
class ServerLogin : public servertest::ServerWorld {
protected:
    void SetUp() override {
        ServerWorld::SetUp();
        StartServer();
        auto* net = engine::GameObject::Create("Reachability")->AddComponent<SkeletonIRVExample>();
        net->SetVerified(true);
        social = engine::GameObject::Create("SocialPlatformManager")->AddComponent<SocialPlatformManager>();
        afterLogin = std::make_shared<std::vector<bool>>();
        auto events = afterLogin;
        EventManager::onAfterLoginEvent.Subscribe(EventManager::OnAfterLoginEvent(
            this, &afterLoginKey, [events](bool result, bool) { events->push_back(result); }));
    }
    void TearDown() override {
        // Names the same owner and key as the subscription with a null callback: that pair, not
        // the callable, identifies the handler to remove.
        EventManager::onAfterLoginEvent.Unsubscribe(
            EventManager::OnAfterLoginEvent(this, &afterLoginKey, nullptr));
        ServerWorld::TearDown();
    }

    // Starts the manager (its first frame logs in) and waits for that login's reply.
    APIServerManager* StartManager() {
        manager = engine::GameObject::Create("APIServerManager")->AddComponent<APIServerManager>();
        engine::World::Step(1.f / 60);
        EXPECT_TRUE(PumpUntil([&] { return !manager->LoginInFlight(); }));
        return manager;
    }

    int Hits(const std::string& endpoint) const { return server->Hits(std::string("/apix/") + endpoint); }
    // Later matches overwrite earlier ones, so the last listed request to the endpoint remains;
    // with no match a default-constructed request comes back.
    testserver::Request Last(const std::string& endpoint) const {
        testserver::Request last;
        for (const auto& r : server->Requests())
            if (r.path == std::string("/apix/") + endpoint) last = r;
        return last;
    }

    // A snapshot whose summary is (level, upgrades, gems, coins) on map 1.
    static std::string Snapshot(int level, int upgrades, int gems, int coins) {
        const std::string world =
            "{\"level\":" + std::to_string(level) + ",\"map_coin\":" + std::to_string(coins) +
            ",\"CountUpgrade\":" + std::to_string(upgrades) + ",\"HospitalUnlocked\":1}";
        const std::string currency = "{\"player_gem\":" + std::to_string(gems) + "}";
        // Both values are stored as strings that hold JSON text, not as nested objects, so dump
        // escapes their quotes.
        engine::OrderedJson snapshot = engine::OrderedJson::object();
        snapshot[DataCurrency().GetIntStorageKey()] = currency;
        snapshot["world1_i"] = world;
        return snapshot.dump();
    }

    void SetLocal(int level, int upgrades, int gems, int coins) {
        DataWorldmap& world = data->GetDataWorldmap(1);
        world.SetInt("level", level);
        world.SetInt("CountUpgrade", upgrades);
        world.CurrentCoin(coins);
        data->m_DataCurrency().CurrentGem(gems);
    }

    APIServerManager* manager = nullptr;
    SocialPlatformManager* social = nullptr;
    std::shared_ptr<std::vector<bool>> afterLogin;
    int afterLoginKey = 0;
};

TEST_F(ServerLogin, AFreshInstallLogsInByDeviceAndPushesItsWholeSave) {
    StartManager();
    ASSERT_EQ(Hits("user_login_by_device_id"), 1);
    EXPECT_EQ(Last("user_login_by_device_id").form.at("user_id"), "0");
    EXPECT_TRUE(manager->CheckLogin());
    EXPECT_EQ(DataLoginUtils::SyncLoginType(), 0);
    EXPECT_GT(DataLoginUtils::SyncUserId(), 1000);
    EXPECT_TRUE(TimeUtils::useServerTime());
    EXPECT_EQ(*afterLogin, (std::vector<bool>{true}));
    // The first tick pushes the whole save; the accepted push stores the server's time.
    engine::World::Step(1.f / 60);
    ASSERT_TRUE(PumpUntil([&] { return Hits("user_sync_data") == 1 && !manager->PushInFlight(); }));
    const auto push = Last("user_sync_data");
    EXPECT_EQ(push.form.at("is_force_update"), "0");
    EXPECT_NE(push.form.at("data_sync").find("\"ch\""), std::string::npos);
    EXPECT_EQ(DataLoginUtils::SyncAllDatas(), 0);
    EXPECT_FALSE(DataLoginUtils::SyncLastTime().empty());
    EXPECT_EQ(Hits("country"), 1);
    EXPECT_TRUE(PumpUntil([] { return DataLoginUtils::PlayerCountryCode() == "US"; }));
    // The schedules are asked for once a run, not on a later login.
    const int schedules = Hits("event_getall_config_ssp");
    manager->DoLogin();
    ASSERT_TRUE(PumpUntil([&] { return !manager->LoginInFlight(); }));
    EXPECT_EQ(Hits("event_getall_config_ssp"), schedules);
}

TEST_F(ServerLogin, AFailedLoginIsRetriedAfterFiveSevenTenAndFourteenSeconds) {
    server->Serve("/apix/user_login_by_device_id", testserver::Said(502, "bad gateway"));
    StartManager();
    int hits = 1;
    // The repeated 14 shows that the delay stops growing once it reaches its last step.
    for (float delay : {5.f, 7.f, 10.f, 14.f, 14.f}) {
        // Stops 0.2 s short of the due time, then gives a request sent too early 100 ms of real
        // time to reach the server and be counted.
        Advance(delay - 0.2f);
        PumpFor(100);
        EXPECT_EQ(Hits("user_login_by_device_id"), hits) << "before " << delay;
        // Game time stops once the retry went out, so the next delay counts from its reply.
        for (int i = 0; i < 8 && Hits("user_login_by_device_id") == hits; ++i) {
            // Eight frames of 0.05 s cover 0.4 s, so the retry must go out between about 0.2 s
            // before and 0.2 s after it is due: for the 5 s delay, from 4.8 s to 5.2 s.
            engine::World::Step(0.05f);
            PumpFor(10);
        }
        ASSERT_TRUE(PumpUntil([&] {
            return Hits("user_login_by_device_id") == hits + 1 && !manager->LoginInFlight();
        })) << "after "
            << delay;
        ++hits;
    }
    EXPECT_FALSE(manager->CheckLogin());
}

TEST_F(ServerLogin, ANewDeviceIdIsMadeAndSentAtOnceWhenTheServerAsksForIt) {
    bool first = true;
    const std::string old = DataLoginUtils::GetDeviceID();
    // Only the first login is answered with the request for a new device id; later ones get
    // account 1500.
    server->Serve("/apix/user_login_by_device_id", [&first](const testserver::Request&) {
        if (!first)
            return testserver::Said(200, R"({"status":"0","data":{"user_id":1500,"show_choice_popup":1}})");
        first = false;
        return testserver::Said(200, R"({"status":"1","data":{"need_create_new_device":1}})");
    });
    StartManager();
    // No frame is stepped here, so the second login follows from the reply itself and not from the
    // five-second retry.
    ASSERT_TRUE(PumpUntil([&] { return Hits("user_login_by_device_id") == 2 && !manager->LoginInFlight(); }));
    EXPECT_NE(DataLoginUtils::GetDeviceID(), old);
    EXPECT_EQ(Last("user_login_by_device_id").form.at("device_id"), DataLoginUtils::GetDeviceID());
    EXPECT_EQ(DataLoginUtils::SyncUserId(), 1500);
}

// One row of the comparison table. The same index in local and server holds the same quantity, and
// serverWins says whose values must be left in the save; what only labels a failure.
struct ChoiceCase {
    const char* what;
    int local[4];  // level, upgrades, gems, coins
    int server[4];
    bool serverWins;
};

// Level, upgrades, gems and coins are weighed in that order, and the first that differs decides.
// Level 40 beats 39 in spite of the other side's 999 gems, and 11 gems beat 10 in spite of 999
// coins. On a full tie the local save stays.
TEST_F(ServerLogin, TheComparisonKeepsTheMoreAdvancedSaveAndTheLocalOneOnATie) {
    const ChoiceCase cases[] = {
        {"equal", {5, 2, 10, 100}, {5, 2, 10, 100}, false},
        {"level before gems and coins", {40, 0, 0, 0}, {39, 9, 999, 9999}, false},
        {"higher level", {4, 9, 999, 9999}, {5, 0, 0, 0}, true},
        {"more upgrades", {5, 2, 99, 99}, {5, 3, 0, 0}, true},
        {"more gems", {5, 2, 10, 999}, {5, 2, 11, 0}, true},
        {"more coins", {5, 2, 10, 100}, {5, 2, 10, 101}, true},
        {"fewer coins", {5, 2, 10, 100}, {5, 2, 10, 99}, false},
        // A save no play can reach takes no part in the choice, however far ahead it looks.
        {"level past the last", {5, 2, 10, 100}, {2147483647, 2, 10, 100}, false},
        {"gems at the int limit", {5, 2, 10, 100}, {5, 2, 2147483647, 100}, false},
        {"negative coins", {5, 2, 10, 100}, {6, 2, 10, -5}, false},
    };
    manager = engine::GameObject::Create("APIServerManager")->AddComponent<APIServerManager>();
    for (const ChoiceCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Written afresh for each row, since a row the server wins leaves its values in the live
        // save.
        SetLocal(c.local[0], c.local[1], c.local[2], c.local[3]);
        DataLoginUtils::SyncForceLastDeviceId(0);
        bool calledBack = false;
        // Nothing is pumped before calledBack is checked, so the choice has to finish within this
        // call.
        manager->DoChooseData(Snapshot(c.server[0], c.server[1], c.server[2], c.server[3]), nullptr,
                              [&] { calledBack = true; });
        EXPECT_TRUE(calledBack);
        // The flag is raised whichever save wins; the compared-login test below shows a forced
        // push going out, after which it is 0 again.
        EXPECT_EQ(DataLoginUtils::SyncForceLastDeviceId(), 1);
        EXPECT_EQ(data->m_DataCurrency().CurrentGem(), c.serverWins ? c.server[2] : c.local[2]);
        EXPECT_EQ(data->GetDataWorldmap(1).CurrentCoin(), c.serverWins ? c.server[3] : c.local[3]);
    }
}

TEST_F(ServerLogin, AComparedLoginRaisesOneEventAndForcesAWholePush) {
    // Behind the account's save on each of the four counts, so the comparison must take the
    // server's.
    SetLocal(3, 0, 5, 50);
    const int id = gameServer->AddAccount("other-device", Snapshot(9, 4, 70, 700));
    DataLoginUtils::SyncUserId(id);
    // This reply carries all_data, so the login goes on to compare the two saves. Wrapping the
    // snapshot in OrderedJson before dump turns it into a quoted, escaped string, so all_data
    // arrives as text and not as an object.
    server->Serve("/apix/user_login_by_device_id", [id](const testserver::Request&) {
        return testserver::Said(
            200, R"({"status":"0","data":{"user_id":)" + std::to_string(id) +
                     R"(,"show_choice_popup":0,"server_time":"2025/01/01 00:00:00","all_data":)" +
                     engine::OrderedJson(Snapshot(9, 4, 70, 700)).dump() + "}}");
    });
    StartManager();
    EXPECT_EQ(*afterLogin, (std::vector<bool>{true}));
    EXPECT_EQ(data->m_DataCurrency().CurrentGem(), 70);  // the server's save was more advanced
    EXPECT_EQ(DataLoginUtils::SyncUserId(), id);
    engine::World::Step(1.f / 60);
    ASSERT_TRUE(PumpUntil([&] { return Hits("user_sync_data") == 1 && !manager->PushInFlight(); }));
    EXPECT_EQ(Last("user_sync_data").form.at("is_force_update"), "1");
    EXPECT_EQ(DataLoginUtils::SyncForceLastDeviceId(), 0);
    testserver::Account account;
    // Only the login reply is scripted, so the push reached the game server's own handler, and the
    // account itself must now name this device as its last.
    ASSERT_TRUE(gameServer->FindAccount(id, account));
    EXPECT_EQ(account.lastDevice, DataLoginUtils::GetDeviceID());
}

TEST_F(ServerLogin, AFailedSocialLoginIsReportedAsAFailure) {
    server->Serve("/apix/user_login_by_cloud_username",
                  testserver::Said(200, R"({"status":"1","data":{"relogin_cloud_as_new":0}})"));
    StartManager();
    // Drops the success that StartManager's device login already recorded, leaving just the social
    // login's result.
    afterLogin->clear();
    servertest::SignInAs("fb-1", "Ann", "tok");
    manager->LoginByFacebook();
    ASSERT_TRUE(
        PumpUntil([&] { return Hits("user_login_by_cloud_username") == 1 && !manager->LoginInFlight(); }));
    EXPECT_EQ(*afterLogin, (std::vector<bool>{false}));
    EXPECT_EQ(DataLoginUtils::SyncLoginType(), 0);
}

TEST_F(ServerLogin, ASocialLoginStoresTheAccountAndNamesTheGuest) {
    StartManager();
    // Has to come before LoginByFacebook, since this scripted service supplies the id and token
    // that the form must carry.
    servertest::SignInAs("fb-2", "Bo", "tok-2");
    manager->LoginByFacebook();
    ASSERT_TRUE(
        PumpUntil([&] { return Hits("user_login_by_cloud_username") == 1 && !manager->LoginInFlight(); }));
    const auto form = Last("user_login_by_cloud_username").form;
    EXPECT_EQ(form.at("username"), "fb-2");
    EXPECT_EQ(form.at("token"), "tok-2");
    EXPECT_EQ(DataLoginUtils::SyncLoginType(), 1);
    // The name is built from the account's id, so user 1200 would be Guest1200; the social name Bo
    // isn't used.
    EXPECT_EQ(data->Model().common.GetString("player_name", ""),
              "Guest" + std::to_string(DataLoginUtils::SyncUserId()));
    ASSERT_TRUE(PumpUntil([&] { return Hits("user_change_profile") == 1; }));
}

TEST_F(ServerLogin, ADirectLoginWhileOneFliesSendsNothingMore) {
    server->Serve("/apix/user_login_by_device_id", [](const testserver::Request&) {
        // Holds the reply back for 150 ms so that the first login is still in flight when DoLogin
        // is called twice.
        std::this_thread::sleep_for(std::chrono::milliseconds(150));
        return testserver::Said(200, R"({"status":"0","data":{"user_id":1200,"show_choice_popup":1}})");
    });
    manager = engine::GameObject::Create("APIServerManager")->AddComponent<APIServerManager>();
    engine::World::Step(1.f / 60);
    manager->DoLogin();
    manager->DoLogin();
    ASSERT_TRUE(PumpUntil([&] { return !manager->LoginInFlight(); }));
    EXPECT_EQ(Hits("user_login_by_device_id"), 1);
    EXPECT_EQ(*afterLogin, (std::vector<bool>{true}));
}

TEST_F(ServerLogin, DeletionKeepsOnlyTheKeptKeysAndLogsInAfresh) {
    StartManager();
    const int first = DataLoginUtils::SyncUserId();
    const std::string device = DataLoginUtils::GetDeviceID();
    data->m_DataCurrency().CurrentGem(33);
    DataLoginUtils::SyncTeamId(12);  // not kept
    bool done = false;
    // With a device login, type 0, the wipe doesn't wait for a push, so done is already set when
    // the call returns.
    manager->DoDeleteData([&](bool wiped) { done = wiped; });
    EXPECT_TRUE(done);
    EXPECT_EQ(data->m_DataCurrency().CurrentGem(), 0);
    EXPECT_EQ(DataLoginUtils::SyncLoginType(), 0);
    EXPECT_EQ(DataLoginUtils::SyncLastTime(), "");
    EXPECT_EQ(DataLoginUtils::GetDeviceID(), device);
    EXPECT_FALSE(engine::Prefs::HasKey("SyncTeamId"));
    // The test doesn't ask for this login: the deletion starts it, with user id 0 again but the
    // kept device id.
    ASSERT_TRUE(PumpUntil([&] { return Hits("user_login_by_device_id") == 2 && !manager->LoginInFlight(); }));
    EXPECT_EQ(Last("user_login_by_device_id").form.at("user_id"), "0");
    EXPECT_EQ(Last("user_login_by_device_id").form.at("device_id"), device);
    (void)first;
}

TEST_F(ServerLogin, ASocialLogoutWipesOnlyOnceTheServerTookItsLastPush) {
    StartManager();
    // Setting the type is enough to make the deletion push first; no sign-in is needed.
    DataLoginUtils::SyncLoginType(1);
    data->m_DataCurrency().CurrentGem(44);
    struct Case {
        const char* what;
        testserver::Reply reply;
        bool wiped;
    };
    // The accepted case comes last because it wipes the 44 gems that the other two expect to find.
    const Case cases[] = {
        {"no answer", testserver::Said(502, "down"), false},
        {"refused", testserver::Said(200, R"({"status":"1","data":{}})"), false},
        {"taken", testserver::Said(200, R"({"status":"0","data":{"last_time_sync":"2025/01/01 00:00:00"}})"),
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        server->Serve("/apix/user_sync_data", c.reply);
        const int pushes = Hits("user_sync_data");
        // Three states: empty until the callback runs, then false for a kept save and true for a
        // wiped one.
        std::optional<bool> wiped;
        manager->DoDeleteData([&](bool ok) { wiped = ok; });
        EXPECT_FALSE(wiped.has_value());  // nothing wiped while the push flies
        EXPECT_EQ(data->m_DataCurrency().CurrentGem(), 44);
        // Pumping leaves game time still, so the periodic push can't add to the one push counted
        // below.
        ASSERT_TRUE(PumpUntil([&] { return wiped.has_value(); }));
        EXPECT_EQ(Hits("user_sync_data"), pushes + 1);
        EXPECT_EQ(*wiped, c.wiped);
        EXPECT_EQ(data->m_DataCurrency().CurrentGem(), c.wiped ? 0 : 44);
        EXPECT_EQ(social->facebookManager()->logOutCount, c.wiped ? 1 : 0);
        // A save that stays is pushed again by the periodic push.
        EXPECT_EQ(manager->IsInvoking("DoSyncData"), !c.wiped);
    }
}

TEST_F(ServerLogin, AChosenSaveMovesToItsHospitalHeldToOneToSeven) {
    manager = engine::GameObject::Create("APIServerManager")->AddComponent<APIServerManager>();
    // LoadMapData corrects the summary in place and also sets the current hospital, so both are
    // checked: 0 and -3 rise to 1, while 2 and 3 pass unchanged.
    for (const auto& [given, expected] : std::vector<std::pair<int, int>>{{0, 1}, {-3, 1}, {2, 2}, {3, 3}}) {
        StorageData summary;
        summary.NewestHos = given;
        manager->LoadMapData(summary);
        EXPECT_EQ(summary.NewestHos, expected) << given;
        EXPECT_EQ(GameSetting::IDHospital(), expected) << given;
    }
    StorageData high;
    // The upper limit: 9 is brought down to 7.
    high.NewestHos = 9;
    manager->LoadMapData(high);
    EXPECT_EQ(high.NewestHos, 7);
}

}  // namespace
}  // namespace game
