#pragma once
// Fixture of the emergency-rush tests: the server-client world with the built-in tables loaded, the game
// clock and the local server's clock at one fixed time, the player at the rush's level, the network
// watcher present (online unless a test says otherwise) and helpers that log in along the game's road
// and store a running rush the way the schedule does.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/net/Reachability.h"
#include "game/core/GameConfigManager.h"
#include "game/events/emergencyrush/DataEmergencyRush.h"
#include "game/events/emergencyrush/EventEmergencyRushManager.h"
#include "game/services/SkeletonIRVExample.h"
#include "tests/game/startup/server/ServerTestKit.h"

namespace rushtest {

using servertest::At;
using Rush = game::EventEmergencyRushManager;

inline constexpr const char* kNow = "2026/12/28 12:00:00";
inline constexpr const char* kPrefix = "/apix/";

// A stored time `seconds` from kNow.
inline std::string FromNow(int seconds) {
    return game::DateTimeUtils::ToStringFormatExact(At(kNow) + std::chrono::seconds(seconds));
}

class RushWorld : public servertest::ServerWorld {
protected:
    void SetUp() override {
        ServerWorld::SetUp();
        Rush::ResetRun();
        game::TimeUtils::SyncServerTime(At(kNow));
        config = engine::GameObject::Create("GameConfigManager")->AddComponent<game::GameConfigManager>();
        ASSERT_TRUE(config->IsLoaded()) << config->LoadError();
        data->GetDataWorldmap(1).Level(config->tableGameConfig.LevelShowEventEmergencyRush);
        Online(true);
    }
    void TearDown() override {
        Rush::ResetRun();
        ServerWorld::TearDown();
    }

    static void Online(bool online) {
        if (!game::SkeletonIRVExample::Instance())
            engine::GameObject::Create("Reachability")->AddComponent<game::SkeletonIRVExample>();
        engine::Reachability::SetOverride(online ? std::nullopt : std::optional<bool>(false));
    }

    // The local server at kNow; the client logs in as the game does, which asks for the rush.
    void LogIn() {
        if (!server) {
            StartServer();
            gameServer->SetClock([] { return std::string(kNow); });
        }
        engine::GameObject::Create("APIServerManager")->AddComponent<game::APIServerManager>();
        engine::World::Step(1.f / 60);
        ASSERT_TRUE(PumpUntil([&] { return Hits("event_emergency_get_current") >= 1; }));
        PumpFor(300);
        game::TimeUtils::SyncServerTime(At(kNow));
    }

    int Hits(const std::string& endpoint) const { return server->Hits(kPrefix + endpoint); }
    // Every request to `endpoint`, in order.
    std::vector<testserver::Request> Sent(const std::string& endpoint) const {
        std::vector<testserver::Request> out;
        for (const auto& r : server->Requests())
            if (r.path == kPrefix + endpoint) out.push_back(r);
        return out;
    }
    void Script(const std::string& endpoint, const std::string& status, const std::string& dataText) {
        server->Serve(
            kPrefix + endpoint,
            testserver::Said(200, R"({"status":")" + status + R"(","data":)" + dataText + R"(,"msg":""})",
                             "application/json"));
    }

    game::DataEmergencyRush& store() { return data->Model().eventEmergencyRush; }
    // Event `id` in `hospital`, stored as the schedule stores it, its window [from, to) around kNow.
    void Running(int id = 12, int hospital = 1, int from = -3600, int to = 86400) {
        store().SetInt(game::DataEmergencyRush::kKeyID, id);
        store().SetInt(game::DataEmergencyRush::kKeyIDEvent, hospital);
        store().SetString(game::DataEmergencyRush::kKeyTimeStart, FromNow(from));
        store().SetString(game::DataEmergencyRush::kKeyTimeEnd, FromNow(to));
        Rush::status = 1;
    }

    game::GameConfigManager* config = nullptr;
};

}  // namespace rushtest
