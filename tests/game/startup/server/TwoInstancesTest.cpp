// The real game, twice: two installs (each its own save folder and device id) on one account of the
// local server, and a run killed while its push flies. The server runs in this test; the games are
// headless processes pointed at it.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <thread>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/io/Files.h"
#include "engine/io/Prefs.h"
#include "engine/net/Http.h"
#include "game/data/DataCurrency.h"
#include "game/data/DataManager.h"
#include "game/data/DataSyncUtils.h"
#include "game/services/SkeletonIRVExample.h"
#include "game/startup/APIServerManager.h"
#include "game/startup/ConfirmLogin.h"
#include "game/startup/DataLoginUtils.h"
#include "game/startup/TimeUtils.h"
#include "tests/app/CorvennaProcess.h"
#include "tests/server/GameServer.h"
#include "tests/server/LocalServer.h"

namespace {

namespace fs = std::filesystem;
using testsupport::Process;

std::string Field(const testserver::Request& request, const std::string& name) {
    for (const auto& [key, value] : request.fields)
        if (key == name) return value;
    return {};
}

const std::string kPhone = "a1a1a1a1a1a1a1a1a1a1a1a1a1a1a1a1";
const std::string kTablet = "b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2";

class TwoInstances : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "corvenna-two-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern;
        previousPersistent = engine::Files::PersistentDataPath();
        fs::create_directories(dir / "self");
        engine::Files::SetPersistentDataPath((dir / "self").string());
        server = std::make_unique<testserver::LocalServer>();
        gameServer = std::make_unique<testserver::GameServer>(*server);
        ASSERT_TRUE(server->Start());
        for (const auto& [profile, device] : {std::pair{"phone", kPhone}, std::pair{"tablet", kTablet}}) {
            fs::create_directories(Save(profile));
            std::ofstream(Save(profile) / "device_id") << device;
        }
    }
    void TearDown() override {
        gameServer->HoldPushes(nullptr);
        server->Stop();
        engine::World::Reset();
        engine::Prefs::UseMemory();
        game::DataLoginUtils::PlatformDeviceId = nullptr;
        game::APIServerManager::LiveServerUrl.clear();
        game::APIServerManager::SERVER_API_BASE_URL.clear();
        game::TimeUtils::ResetSync();
        engine::Files::SetPersistentDataPath(previousPersistent);
        std::error_code ec;
        fs::remove_all(dir, ec);
    }

    fs::path Save(const std::string& profile) const { return dir / profile / "corvenna"; }
    std::unique_ptr<Process> Start(const std::string& profile) const {
        const std::map<std::string, std::string> env{{"SDL_VIDEODRIVER", "dummy"},
                                                     {"SDL_AUDIODRIVER", "dummy"},
                                                     {"XDG_DATA_HOME", (dir / profile).string()}};
        return std::make_unique<Process>(
            std::vector<std::string>{"--headless", "--frames", "100000000", "--server", server->Url()}, env);
    }
    static void Stop(Process& game) {
        game.Signal(SIGINT);
        game.Finish();
    }

    // Polls the server for up to a minute (a loaded machine starts the game slowly).
    static bool Eventually(const std::function<bool()>& done) {
        for (int i = 0; i < 600; ++i) {
            if (done()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        return done();
    }
    testserver::Account AccountOf(const std::string& device) const {
        for (const testserver::Account& a : gameServer->Accounts())
            if (a.devices.count(device)) return a;
        return {};
    }
    std::vector<testserver::Request> PushesBy(const std::string& device) const {
        std::vector<testserver::Request> out;
        for (const auto& r : server->Requests())
            if (r.path == "/apix/user_sync_data" && Field(r, "device_id") == device) out.push_back(r);
        return out;
    }

    // What the server was asked, for a failure's message.
    std::string Log() const {
        std::string out;
        for (const auto& r : server->Requests())
            if (r.path.starts_with("/apix/user_"))
                out += r.path + " device=" + Field(r, "device_id") + " user=" + Field(r, "user_id") +
                       " force=" + Field(r, "is_force_update") + "\n";
        return out;
    }

    // Opens a profile's save in this process, lets `edit` read or change it, and closes it again.
    void WithSave(const std::string& profile, const std::function<void(game::DataManager&)>& edit) {
        engine::World::Reset();
        game::DataSyncUtils::ClearSyncDatas();
        ASSERT_TRUE(engine::Prefs::UseFile((Save(profile) / engine::Prefs::kFileName).string()));
        auto* data = engine::GameObject::Create("DataManager")->AddComponent<game::DataManager>();
        edit(*data);
        engine::Prefs::Save();
        engine::World::Reset();
        engine::Prefs::UseMemory();
        game::DataSyncUtils::ClearSyncDatas();
    }

    // A profile's install run inside this process, so the test can answer its popups.
    game::APIServerManager* OpenHere(const std::string& profile, const std::string& device) {
        engine::World::Reset();
        game::DataSyncUtils::ClearSyncDatas();
        game::TimeUtils::ResetSync();
        EXPECT_TRUE(engine::Prefs::UseFile((Save(profile) / engine::Prefs::kFileName).string()));
        game::DataLoginUtils::PlatformDeviceId = [device] { return device; };
        game::APIServerManager::LiveServerUrl = server->Url(testserver::GameServer::kPrefix);
        game::APIServerManager::SERVER_API_BASE_URL = game::APIServerManager::LiveServerUrl;
        here = engine::GameObject::Create("DataManager")->AddComponent<game::DataManager>();
        engine::GameObject::Create("Reachability")->AddComponent<game::SkeletonIRVExample>();
        return engine::GameObject::Create("APIServerManager")->AddComponent<game::APIServerManager>();
    }
    // Runs the install in this process until `done` holds (at most a minute of wall time).
    static bool StepUntil(const std::function<bool()>& done) {
        for (int i = 0; i < 6000; ++i) {
            if (done()) return true;
            engine::World::Step(0.05f);
            engine::Http::Poll();
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return done();
    }

    fs::path dir;
    game::DataManager* here = nullptr;
    std::string previousPersistent;
    std::unique_ptr<testserver::LocalServer> server;
    std::unique_ptr<testserver::GameServer> gameServer;
};

TEST_F(TwoInstances, TwoInstallsOnOneAccountKeepTheMoreAdvancedSaveOnBoth) {
    // The phone starts the account with a fresh save.
    auto phone = Start("phone");
    ASSERT_TRUE(Eventually([&] {
        return AccountOf(kPhone).lastDevice == kPhone && !AccountOf(kPhone).save.empty();
    })) << Log()
        << phone->Stop();
    Stop(*phone);
    const int account = AccountOf(kPhone).id;

    // The tablet, further on, signs in to the same account: its save is the more advanced and wins.
    WithSave("tablet", [](game::DataManager& data) {
        data.GetDataWorldmap(1).SetInt("level", 9);
        data.m_DataCurrency().CurrentGem(70);
    });
    ASSERT_TRUE(gameServer->LinkDevice(account, kTablet));
    auto tablet = Start("tablet");
    ASSERT_TRUE(Eventually([&] {
        testserver::Account a;
        return gameServer->FindAccount(account, a) && a.lastDevice == kTablet &&
               a.save.find(R"(player_gem\":70)") != std::string::npos;
    })) << Log()
        << tablet->Stop();
    Stop(*tablet);
    ASSERT_FALSE(PushesBy(kTablet).empty());

    // Back on the phone: the server's save is the more advanced now, so the phone takes it and pushes
    // it back as the account's save.
    const std::size_t phonePushes = PushesBy(kPhone).size();
    phone = Start("phone");
    ASSERT_TRUE(Eventually([&] {
        testserver::Account a;
        return PushesBy(kPhone).size() > phonePushes && gameServer->FindAccount(account, a) &&
               a.lastDevice == kPhone;
    })) << Log()
        << phone->Stop();
    Stop(*phone);
    EXPECT_EQ(Field(PushesBy(kPhone)[phonePushes], "is_force_update"), "1");
    testserver::Account stored;
    ASSERT_TRUE(gameServer->FindAccount(account, stored));
    EXPECT_NE(stored.save.find(R"(player_gem\":70)"), std::string::npos);
    WithSave("phone", [](game::DataManager& data) {
        EXPECT_EQ(data.m_DataCurrency().CurrentGem(), 70);
        EXPECT_EQ(data.GetDataWorldmap(1).GetInt("level", 0), 9);
    });
    EXPECT_EQ(gameServer->Accounts().size(), 1u);
}

TEST_F(TwoInstances, ARunKilledWhilePushingResendsTheWholeSaveAfterTheRestart) {
    WithSave("phone", [](game::DataManager& data) { data.m_DataCurrency().CurrentGem(123); });
    // The first whole push goes through; the first push of changes only (the country the lookup
    // stored) is held on the server until the game is gone.
    std::mutex mutex;
    std::condition_variable released;
    bool held = false, release = false;
    gameServer->HoldPushes([&](const testserver::Request& request) {
        if (Field(request, "data_sync").find("\"ch\":\"{") != std::string::npos) return;
        std::unique_lock<std::mutex> lock(mutex);
        if (release) return;
        held = true;
        released.wait(lock, [&] { return release; });
    });
    auto phone = Start("phone");
    ASSERT_TRUE(Eventually([&] {
        std::lock_guard<std::mutex> lock(mutex);
        return held;
    })) << Log()
        << phone->Stop();
    phone->Signal(SIGKILL);
    phone->Finish();
    const int account = AccountOf(kPhone).id;
    gameServer->HoldPushes(nullptr);
    {
        std::lock_guard<std::mutex> lock(mutex);
        release = true;
    }
    released.notify_all();
    // The account holds this device's save, so the next login asks for no whole push of its own.
    const std::size_t before = PushesBy(kPhone).size();
    phone = Start("phone");
    ASSERT_TRUE(Eventually([&] { return PushesBy(kPhone).size() > before; })) << Log() << phone->Stop();
    Stop(*phone);
    const std::string sent = Field(PushesBy(kPhone)[before], "data_sync");
    EXPECT_NE(sent.find("\"ch\":\"{"), std::string::npos) << "the whole save, not the change log: " << sent;
    EXPECT_NE(sent.find("123"), std::string::npos);
    EXPECT_EQ(AccountOf(kPhone).id, account);
}

// The phone plays here while the tablet, further on, runs as its own process on the same account. The
// phone's next push meets the tablet's save, and the player settles the conflict on the phone.
class TwoInstancesConflict : public TwoInstances, public ::testing::WithParamInterface<bool> {};

TEST_P(TwoInstancesConflict, TheChoiceIsPushedAndTheOtherInstallKeepsItsProgress) {
    const bool takeServer = GetParam();
    WithSave("tablet", [](game::DataManager& data) {
        data.GetDataWorldmap(1).SetInt("level", 9);
        data.m_DataCurrency().CurrentGem(70);
    });
    game::APIServerManager* phone = OpenHere("phone", kPhone);
    ASSERT_TRUE(StepUntil([&] {
        return AccountOf(kPhone).lastDevice == kPhone && !AccountOf(kPhone).save.empty() &&
               !phone->PushInFlight();
    })) << Log();
    const int account = game::DataLoginUtils::SyncUserId();
    ASSERT_EQ(AccountOf(kPhone).id, account);

    // The tablet keeps its more advanced save and writes it over the account.
    ASSERT_TRUE(gameServer->LinkDevice(account, kTablet));
    auto tablet = Start("tablet");
    ASSERT_TRUE(Eventually([&] {
        testserver::Account a;
        return gameServer->FindAccount(account, a) && a.lastDevice == kTablet &&
               a.save.find(R"(player_gem\":70)") != std::string::npos;
    })) << Log()
        << tablet->Stop();

    here->m_DataCurrency().CurrentGem(55);
    ASSERT_TRUE(StepUntil([] { return game::ConfirmLogin::Instance() != nullptr; })) << Log();
    game::ConfirmLogin* choice = game::ConfirmLogin::Instance();
    EXPECT_EQ(choice->_storageServer.playerGem, 70);
    EXPECT_EQ(choice->_storageLocal.playerGem, 55);
    const std::size_t before = PushesBy(kPhone).size();
    if (takeServer)
        choice->OnClickConfirmServer();
    else
        choice->OnClickConfirmLocal();
    const int gems = takeServer ? 70 : 55;
    EXPECT_EQ(here->m_DataCurrency().CurrentGem(), gems);
    ASSERT_TRUE(StepUntil([&] {
        return PushesBy(kPhone).size() > before && AccountOf(kPhone).lastDevice == kPhone &&
               !phone->PushInFlight();
    })) << Log();
    EXPECT_EQ(Field(PushesBy(kPhone)[before], "is_force_update"), "1");
    EXPECT_NE(AccountOf(kPhone).save.find(R"(player_gem\":)" + std::to_string(gems)), std::string::npos);
    Stop(*tablet);
    engine::World::Reset();

    // The tablet lost nothing: its own save is untouched, and a restart that finds the phone's less
    // advanced save keeps the tablet's and pushes it back.
    WithSave("tablet", [](game::DataManager& data) {
        EXPECT_EQ(data.m_DataCurrency().CurrentGem(), 70);
        EXPECT_EQ(data.GetDataWorldmap(1).GetInt("level", 0), 9);
    });
    if (!takeServer) {
        tablet = Start("tablet");
        ASSERT_TRUE(Eventually([&] {
            testserver::Account a;
            return gameServer->FindAccount(account, a) && a.lastDevice == kTablet &&
                   a.save.find(R"(player_gem\":70)") != std::string::npos;
        })) << Log()
            << tablet->Stop();
        Stop(*tablet);
    }
    EXPECT_EQ(gameServer->Accounts().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(EachSide, TwoInstancesConflict, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? "ServerSave" : "LocalSave";
                         });

}  // namespace
