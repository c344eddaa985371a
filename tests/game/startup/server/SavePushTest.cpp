// The periodic save push against the local server: its ticks, failures and retries, the conflict
// between two devices, and what survives a kill.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "game/data/DataCurrency.h"
#include "game/services/SkeletonIRVExample.h"
#include "game/startup/APIServerManager.h"
#include "game/startup/ConfirmLogin.h"
#include "tests/game/startup/server/ServerTestKit.h"

namespace game {
namespace {

// Drives the periodic save push in game time and checks how many pushes arrive and what they hold.
// LogIn creates the manager and waits for the first whole push; then Change alters the gems,
// Advance moves game time to the next tick, and PumpUntil lets the reply come in. A body with
// "ch":"{ is a whole save, one without it a delta. Login keys and the change log are static and
// outlive the world, so a restart or a change of device is played by resetting the world and
// clearing the log by hand. SetUp creates no manager, because tests start it at different moments.
class SavePush : public servertest::ServerWorld {
protected:
    void SetUp() override {
        ServerWorld::SetUp();
        StartServer();
        net = engine::GameObject::Create("Reachability")->AddComponent<SkeletonIRVExample>();
        net->SetVerified(true);
    }

    // Logs in (the server makes the account) and lets the first whole-save push land.
    void LogIn() {
        manager = engine::GameObject::Create("APIServerManager")->AddComponent<APIServerManager>();
        engine::World::Step(1.f / 60);
        ASSERT_TRUE(PumpUntil([&] { return !manager->LoginInFlight(); }));
        // Counted afresh, because a test that restarts the game logs in again with earlier pushes
        // already on record.
        const int before = Pushes();
        engine::World::Step(1.f / 60);
        ASSERT_TRUE(PumpUntil([&] { return Pushes() == before + 1 && !manager->PushInFlight(); }));
    }

    int Pushes() const { return server->Hits("/apix/user_sync_data"); }
    // Keeps the newest push. With none on record the result has an empty form, and reading
    // "data_sync" from it would throw, so callers wait for a push first.
    testserver::Request LastPush() const {
        testserver::Request last;
        for (const auto& r : server->Requests())
            if (r.path == "/apix/user_sync_data") last = r;
        return last;
    }
    void Change(int gems) { data->m_DataCurrency().CurrentGem(gems); }

    // Both pointers go stale when the world is reset and must be assigned again after it.
    SkeletonIRVExample* net = nullptr;
    APIServerManager* manager = nullptr;
};

TEST_F(SavePush, AChangeGoesUpWithTheNextTickAsADelta) {
    LogIn();
    // The country lookup's answer is a change of its own; let it go up first.
    ASSERT_TRUE(PumpUntil([] { return DataLoginUtils::PlayerCountryCode() == "US"; }));
    Advance(5.f);
    // The login's push is the first and the country's the second, so the gem change below has to
    // be the third.
    ASSERT_TRUE(PumpUntil([&] { return Pushes() == 2 && !manager->PushInFlight(); }));
    Change(12);
    manager->DOPushData();
    EXPECT_EQ(Pushes(), 2);  // nothing is sent on the call itself
    Advance(5.f);
    ASSERT_TRUE(PumpUntil([&] { return Pushes() == 3 && !manager->PushInFlight(); }));
    const std::string body = LastPush().form.at("data_sync");
    EXPECT_EQ(body.find("\"ch\":\"{"), std::string::npos) << "a delta, not the whole save: " << body;
    EXPECT_NE(body.find("player_gem"), std::string::npos);
    Advance(5.f);
    // Nothing is expected to arrive, so there is no condition to wait for; the pause gives an
    // unwanted push time to show up.
    PumpFor(100);
    EXPECT_EQ(Pushes(), 3) << LastPush().form.at("data_sync");  // an empty log sends nothing
}

TEST_F(SavePush, FailuresRetryOnlyForTheTransientCodes) {
    LogIn();
    // The four codes that retry are 404, 408, 502 and 504. The rows for 500 and 403 show that
    // neither server errors nor client errors are retried as a group.
    for (const auto& [code, retried] : std::vector<std::pair<int, bool>>{
             {404, true}, {408, true}, {502, true}, {504, true}, {500, false}, {403, false}}) {
        SCOPED_TRACE(code);
        server->Serve("/apix/user_sync_data", testserver::Said(code, "no"));
        // Using the code as the gem count gives each round a new value, and so a real change to
        // push.
        Change(code);
        const int before = Pushes();
        Advance(5.f);
        ASSERT_TRUE(PumpUntil([&] { return Pushes() > before && !manager->PushInFlight(); }));
        EXPECT_EQ(manager->isRetryPushData, retried);
        // The flag stays 1 after a failure of either sort, so the next push sends the whole save
        // even when no retry follows.
        EXPECT_EQ(DataLoginUtils::SyncAllDatas(), 1);
        gameServer->Restore("user_sync_data");
        // Any later reply ends the retry state.
        manager->StopSyncAfterSeconds();
        manager->ResetRetryPushData();
        manager->DoSyncAfterSeconds();
    }
}

TEST_F(SavePush, RetriesWaitFiveSevenTenAndFourteenSeconds) {
    LogIn();
    server->Serve("/apix/user_sync_data", testserver::Said(502, "down"));
    Change(1);
    Advance(5.f);
    ASSERT_TRUE(PumpUntil([&] { return Pushes() == 2 && !manager->PushInFlight(); }));
    int pushes = 2;
    // The wait grows up to 14 s, and the repeated last value checks that it stays there.
    for (float delay : {5.f, 7.f, 10.f, 14.f, 14.f}) {
        // Stops just short of the delay: for 7 s the clock stands at 6.8 s and no new push may
        // have arrived.
        Advance(delay - 0.2f);
        PumpFor(60);
        EXPECT_EQ(Pushes(), pushes) << "before " << delay;
        // Game time stops once the retry went out, so the next delay counts from its reply.
        for (int i = 0; i < 8 && Pushes() == pushes; ++i) {
            engine::World::Step(0.05f);
            PumpFor(10);
        }
        ASSERT_TRUE(PumpUntil([&] { return Pushes() == pushes + 1 && !manager->PushInFlight(); })) << delay;
        EXPECT_NE(LastPush().form.at("data_sync").find("\"ch\":\"{"), std::string::npos) << "whole save";
        ++pushes;
    }
}

TEST_F(SavePush, AnOfflineRetryTickResumesThePushWhenTheNetworkIsBack) {
    LogIn();
    server->Serve("/apix/user_sync_data", testserver::Said(502, "down"));
    Change(1);
    Advance(5.f);
    ASSERT_TRUE(PumpUntil([&] { return Pushes() == 2 && !manager->PushInFlight(); }));
    // The server works again before the network goes, so from here on only the missing network
    // holds the push back.
    gameServer->Restore("user_sync_data");
    net->SetVerified(false);
    engine::Reachability::SetOverride(false);
    Change(2);
    Advance(5.2f);  // the retry tick finds no network
    // The offline tick ends the retry state, which leaves the push to the normal 5 s tick.
    EXPECT_FALSE(manager->isRetryPushData);
    net->SetVerified(true);
    engine::Reachability::SetOverride(std::nullopt);
    Advance(5.f);
    // The count of 3 also proves that the offline tick sent nothing.
    ASSERT_TRUE(PumpUntil([&] { return Pushes() == 3 && !manager->PushInFlight(); }));
    EXPECT_NE(LastPush().form.at("data_sync").find("\"ch\":\"{"), std::string::npos)
        << "whole save after offline";
}

TEST_F(SavePush, OnePushFliesAtATimeAndAChangeMadeMeanwhileGoesInTheNext) {
    LogIn();
    // The reply takes 300 ms of real time, while Advance moves game time on at once, so the second
    // tick falls while the first push is still out.
    server->Serve("/apix/user_sync_data", [](const testserver::Request&) {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        return testserver::Said(200, R"({"status":"0","data":{"last_time_sync":"2025/01/01 00:00:00"}})");
    });
    Change(5);
    Advance(5.f);
    EXPECT_TRUE(manager->PushInFlight());
    Change(6);
    Advance(5.f);  // a tick while the first flies
    ASSERT_TRUE(PumpUntil([&] { return !manager->PushInFlight(); }));
    EXPECT_EQ(Pushes(), 2);
    // The successful reply covers only what was sent. The change to 6 came later and must stay in
    // the log for the next tick.
    EXPECT_TRUE(DataSyncUtils::IsNeedSync());
    Advance(5.f);
    ASSERT_TRUE(PumpUntil([&] { return Pushes() == 3 && !manager->PushInFlight(); }));
    EXPECT_NE(LastPush().form.at("data_sync").find("player_gem"), std::string::npos);
}

TEST_F(SavePush, ARefusedPushThatAsksForALoginLogsInAgain) {
    LogIn();
    // The HTTP code is 200, so it is the status "1" with need_relogin in the body that leads to
    // the new login, not a transport error.
    server->Serve("/apix/user_sync_data",
                  testserver::Said(200, R"({"status":"1","data":{"need_relogin":1}})"));
    // Taken before the push, as the login in LogIn is already counted.
    const int logins = server->Hits("/apix/user_login_by_device_id");
    Change(3);
    Advance(5.f);
    ASSERT_TRUE(PumpUntil([&] {
        return server->Hits("/apix/user_login_by_device_id") == logins + 1 && !manager->LoginInFlight();
    }));
    // Fails only if both hold, that is, if a sync is scheduled while the login type is -1.
    EXPECT_FALSE(manager->IsInvoking("DoSyncData") && DataLoginUtils::SyncLoginType() == -1);
}

TEST_F(SavePush, AKilledPushIsResentWholeAfterTheRestart) {
    LogIn();
    // The slow reply keeps the push in flight until the world is reset below.
    server->Serve("/apix/user_sync_data", [](const testserver::Request&) {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        return testserver::Said(200, R"({"status":"0","data":{}})");
    });
    Change(8);
    Advance(5.f);
    ASSERT_TRUE(manager->PushInFlight());
    // The process dies with the push in flight: the change log is gone, the stored flags stay.
    engine::World::Reset();
    // The log is static, so unlike in a real restart it would survive the reset if it were not
    // emptied here.
    DataSyncUtils::ClearSyncDatas();
    gameServer->Restore("user_sync_data");
    data = engine::GameObject::Create("DataManager")->AddComponent<DataManager>();
    net = engine::GameObject::Create("Reachability")->AddComponent<SkeletonIRVExample>();
    net->SetVerified(true);
    // The flag was already stored while the push was out, with no reply to set it, and this is
    // what makes the next push a whole one.
    EXPECT_EQ(DataLoginUtils::SyncAllDatas(), 1);
    LogIn();
    EXPECT_NE(LastPush().form.at("data_sync").find("\"ch\":\"{"), std::string::npos);
    EXPECT_NE(LastPush().form.at("data_sync").find("8"), std::string::npos);
}

// Two devices (two save files) on one account; each keeps a different side of the conflict.
class TwoDevices : public SavePush {
protected:
    // Moves the game to the named device's save file. The old world goes first, so that none of
    // its objects run against the new file, and the log and clock are cleared because they belong
    // to the process. DataManager is created only after the file is open. Using a name again
    // reopens that device's earlier save. No APIServerManager is made, so a test can change the
    // login keys before the login.
    void Switch(const std::string& device) {
        engine::World::Reset();
        DataSyncUtils::ClearSyncDatas();
        TimeUtils::ResetSync();
        ASSERT_TRUE(engine::Prefs::UseFile(folder + "/" + device + ".sqlite"));
        // The name is captured by value, because the function is called after Switch has returned.
        DataLoginUtils::PlatformDeviceId = [device] { return device + "-0123456789abcdef0123456789"; };
        data = engine::GameObject::Create("DataManager")->AddComponent<DataManager>();
        net = engine::GameObject::Create("Reachability")->AddComponent<SkeletonIRVExample>();
        net->SetVerified(true);
    }
    void SetUp() override {
        SavePush::SetUp();
        // The process id keeps test runs that share the temporary directory apart.
        folder = ::testing::TempDir() + "/twodevices-" + std::to_string(::getpid());
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
    }
    // Undoes the set-up from the inside out: the objects go first, then the store leaves its file,
    // and only then is the folder deleted.
    void TearDown() override {
        engine::World::Reset();
        engine::Prefs::UseMemory();
        std::filesystem::remove_all(folder);
        SavePush::TearDown();
    }
    std::string folder;
};

TEST_F(TwoDevices, EachSideOfTheConflictKeepsItsChosenSaveAndNothingIsLost) {
    Switch("phone");
    LogIn();
    const int account = DataLoginUtils::SyncUserId();
    Change(100);
    Advance(5.f);
    ASSERT_TRUE(PumpUntil([&] { return Pushes() == 2 && !manager->PushInFlight(); }));

    // The tablet takes over the same account (as a sign-in elsewhere would) and keeps its own save.
    Switch("tablet");
    DataLoginUtils::SyncUserId(account);
    DataLoginUtils::SyncLoginType(0);
    // Replaces the device login with one that returns the phone's account. It is not restored, so
    // the phone's second login below gets the same reply.
    server->Serve("/apix/user_login_by_device_id", [account](const testserver::Request&) {
        return testserver::Said(200, R"({"status":"0","data":{"user_id":)" + std::to_string(account) +
                                         R"(,"show_choice_popup":1}})");
    });
    manager = engine::GameObject::Create("APIServerManager")->AddComponent<APIServerManager>();
    engine::World::Step(1.f / 60);
    ASSERT_TRUE(PumpUntil([&] { return !manager->LoginInFlight(); }));
    Change(7);
    const int before = Pushes();
    Advance(0.1f);
    ASSERT_TRUE(PumpUntil([&] { return Pushes() == before + 1 && !manager->PushInFlight(); }));
    ConfirmLogin* choice = ConfirmLogin::Instance();
    ASSERT_NE(choice, nullptr) << "the phone wrote the account last";
    // The popup offers both saves: 100 gems pushed by the phone and the 7 set here on the tablet.
    EXPECT_EQ(choice->_storageServer.playerGem, 100);
    EXPECT_EQ(choice->_storageLocal.playerGem, 7);
    choice->OnClickConfirmLocal();
    Advance(0.1f);
    // The first of the two pushes met the conflict; the second follows from the choice and carries
    // the force flag checked next.
    ASSERT_TRUE(PumpUntil([&] { return Pushes() == before + 2 && !manager->PushInFlight(); }));
    EXPECT_EQ(LastPush().form.at("is_force_update"), "1");
    testserver::Account stored;
    ASSERT_TRUE(gameServer->FindAccount(account, stored));
    // The save is stored as JSON text inside JSON, so the quote after player_gem has a backslash
    // before it.
    EXPECT_NE(stored.save.find(R"(player_gem\":7)"), std::string::npos) << stored.save;

    // Back on the phone: its next push meets the tablet's save, and it takes the server's side.
    Switch("phone");
    manager = engine::GameObject::Create("APIServerManager")->AddComponent<APIServerManager>();
    engine::World::Step(1.f / 60);
    ASSERT_TRUE(PumpUntil([&] { return !manager->LoginInFlight(); }));
    // Logging in does not pull the other save: the phone still has its own 100 until the player
    // chooses.
    EXPECT_EQ(data->m_DataCurrency().CurrentGem(), 100);
    Change(101);
    const int phoneBefore = Pushes();
    Advance(0.1f);
    ASSERT_TRUE(PumpUntil([&] { return Pushes() == phoneBefore + 1 && !manager->PushInFlight(); }));
    choice = ConfirmLogin::Instance();
    ASSERT_NE(choice, nullptr);
    EXPECT_EQ(choice->_storageServer.playerGem, 7);
    choice->OnClickConfirmServer();
    // The server's save is applied on the click itself, before any further request, and the
    // phone's 101 is dropped.
    EXPECT_EQ(data->m_DataCurrency().CurrentGem(), 7);
    Advance(0.1f);
    ASSERT_TRUE(PumpUntil([&] { return Pushes() == phoneBefore + 2 && !manager->PushInFlight(); }));
    // Choosing the server's side also ends in a forced push, and the stored account keeps its 7
    // gems.
    EXPECT_EQ(LastPush().form.at("is_force_update"), "1");
    ASSERT_TRUE(gameServer->FindAccount(account, stored));
    EXPECT_NE(stored.save.find(R"(player_gem\":7)"), std::string::npos) << stored.save;
}

}  // namespace
}  // namespace game
