#pragma once
// Fixture of the server-client tests: an in-memory preference store, a persistent folder of this test's
// own, a live DataManager, a clean clock and login state, and (for the tests that need one) the local
// game server with the REST client pointed at it. Frames are stepped on the test clock while the server
// answers on its own threads.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/io/Files.h"
#include "engine/io/Prefs.h"
#include "engine/net/Http.h"
#include "engine/social/Social.h"
#include "game/core/GameSetting.h"
#include "game/data/DataManager.h"
#include "game/data/DataSyncUtils.h"
#include "game/services/AnalyticsRecorder.h"
#include "game/startup/APIServerManager.h"
#include "game/startup/DataLoginUtils.h"
#include "game/startup/DateTimeUtils.h"
#include "game/startup/TimeUtils.h"
#include "tests/server/GameServer.h"
#include "tests/server/LocalServer.h"
#include "tests/support/FreshState.h"

namespace servertest {

inline game::DateTime At(const std::string& text) {
    game::DateTime t;
    EXPECT_TRUE(game::DateTimeUtils::TryParseExactFormat(text, t)) << text;
    return t;
}

class ServerWorld : public ::testing::Test {
protected:
    void SetUp() override {
        engine::World::Reset();
        engine::Prefs::UseMemory();
        // The staged server snapshot and the credential file live in the persistent folder; tests run
        // as parallel processes, and a shared folder let one process finish or delete another's apply.
        previousPersistent = engine::Files::PersistentDataPath();
        persistent = std::filesystem::temp_directory_path() /
                     ("server_test_" + std::to_string(::getpid()) + "_" +
                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(persistent);
        std::filesystem::create_directories(persistent);
        engine::Files::SetPersistentDataPath(persistent.string());
        game::DataSyncUtils::ClearSyncDatas();
        game::AnalyticsRecorder::Clear();
        game::TimeUtils::ResetSync();
        game::GameSetting::IDWorldMap = 1;
        game::GameSetting::isUserTest = false;
        game::DataLoginUtils::PlatformDeviceId = [] {
            return std::string("0123456789abcdef0123456789abcdef");
        };
        game::APIServerManager::SERVER_API_BASE_URL.clear();
        data = engine::GameObject::Create("DataManager")->AddComponent<game::DataManager>();
    }
    void TearDown() override {
        // The server's threads may still answer a late request; they use the game server's handlers.
        if (server) server->Stop();
        testsupport::ClearState();
        engine::Social::Reset();
        game::TimeUtils::ResetSync();
        game::DataLoginUtils::PlatformDeviceId = nullptr;
        game::APIServerManager::SERVER_API_BASE_URL.clear();
        game::APIServerManager::LiveServerUrl.clear();
        engine::Files::SetPersistentDataPath(previousPersistent);
        std::error_code ec;
        std::filesystem::remove_all(persistent, ec);
    }

    // Starts the local server and points the client at it.
    void StartServer() {
        server = std::make_unique<testserver::LocalServer>();
        gameServer = std::make_unique<testserver::GameServer>(*server);
        ASSERT_TRUE(server->Start());
        game::APIServerManager::LiveServerUrl = server->Url(testserver::GameServer::kPrefix);
        game::APIServerManager::SERVER_API_BASE_URL = game::APIServerManager::LiveServerUrl;
    }

    // Steps frames until `done` holds (at most about five seconds of wall time).
    static bool StepUntil(const std::function<bool()>& done) {
        for (int i = 0; i < 2500; ++i) {
            if (done()) return true;
            engine::World::Step(1.f / 60);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return done();
    }

    // Lets replies arrive (the transfers advance) without moving the game clock.
    static bool PumpUntil(const std::function<bool()>& done) {
        for (int i = 0; i < 2500; ++i) {
            if (done()) return true;
            engine::Http::Poll();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return done();
    }

    static void PumpFor(int milliseconds) {
        for (int i = 0; i < milliseconds / 2; ++i) {
            engine::Http::Poll();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }

    // Moves game time on by `seconds` in small frames.
    static void Advance(float seconds) {
        for (float t = 0; t < seconds - 1e-4f; t += 0.05f) engine::World::Step(0.05f);
    }

    game::DataManager* data = nullptr;
    std::filesystem::path persistent;
    std::string previousPersistent;
    std::unique_ptr<testserver::LocalServer> server;
    std::unique_ptr<testserver::GameServer> gameServer;
};

}  // namespace servertest
