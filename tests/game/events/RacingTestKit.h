#pragma once
// Fixture of the racing tests: the server-client world with the built-in tables loaded, the game clock
// and the local server's clock at one fixed time, the player at the race's level, the network watcher
// present (online unless a test says otherwise) and helpers that log in along the game's road and store
// a race the way the schedule does.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/net/Reachability.h"
#include "game/core/GameConfigManager.h"
#include "game/core/GameSetting.h"
#include "game/events/racing/DataEventRacing.h"
#include "game/events/racing/EventRacingManager.h"
#include "game/services/SkeletonIRVExample.h"
#include "tests/game/startup/server/ServerTestKit.h"

namespace racingtest {

using servertest::At;
using Racing = game::EventRacingManager;

inline constexpr const char* kNow = "2026/12/28 12:00:00";
inline constexpr const char* kPrefix = "/apix/";

// A stored time `seconds` from kNow.
inline std::string FromNow(int seconds) {
    return game::DateTimeUtils::ToStringFormatExact(At(kNow) + std::chrono::seconds(seconds));
}

class RacingWorld : public servertest::ServerWorld {
protected:
    void SetUp() override {
        ServerWorld::SetUp();
        Racing::ResetRun();
        game::TimeUtils::SyncServerTime(At(kNow));
        config = engine::GameObject::Create("GameConfigManager")->AddComponent<game::GameConfigManager>();
        ASSERT_TRUE(config->IsLoaded()) << config->LoadError();
        data->GetDataWorldmap(1).Level(config->tableLevelUnlockFeature.Level_unlock_EventRace);
        game::GameSetting::Open_event_Racing = 1;
        Online(true);
    }
    void TearDown() override {
        Racing::ResetRun();
        ServerWorld::TearDown();
    }

    static void Online(bool online) {
        if (!game::SkeletonIRVExample::Instance())
            engine::GameObject::Create("Reachability")->AddComponent<game::SkeletonIRVExample>();
        engine::Reachability::SetOverride(online ? std::nullopt : std::optional<bool>(false));
    }

    // The local server at kNow; the client logs in as the game does, which asks for the race.
    void LogIn() {
        if (!server) {
            StartServer();
            gameServer->SetClock([] { return std::string(kNow); });
        }
        engine::GameObject::Create("APIServerManager")->AddComponent<game::APIServerManager>();
        engine::World::Step(1.f / 60);
        ASSERT_TRUE(PumpUntil([&] { return Hits("event_racing_get_current") >= 1; }));
        PumpFor(300);
        game::TimeUtils::SyncServerTime(At(kNow));
    }

    int Hits(const std::string& endpoint) const { return server->Hits(kPrefix + endpoint); }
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

    game::DataEventRacing& store() { return data->Model().eventRacing; }
    // Event `id` of `kind` stored as the schedule stores it: shown from its start, played [from, to)
    // around kNow, shown a day past its end.
    void Running(int id = 12, int kind = 1, int from = -3600, int to = 86400) {
        store().SetInt(game::DataEventRacing::kKeyID, id);
        store().SetInt(game::DataEventRacing::kKeyIDEvent, kind);
        store().SetString(game::DataEventRacing::kKeyTimeShowFrom, FromNow(from));
        store().SetString(game::DataEventRacing::kKeyTimeStart, FromNow(from));
        store().SetString(game::DataEventRacing::kKeyTimeEnd, FromNow(to));
        store().SetString(game::DataEventRacing::kKeyTimeShowTo, FromNow(to + 86400));
    }
    // A board row as the server sends it.
    static std::string Row(int user, int score, const std::string& name = "") {
        return R"({"user_id":)" + std::to_string(user) + R"(,"score":)" + std::to_string(score) +
               R"(,"rank":9,"fullname":")" + name +
               R"(","avatar_id":1,"avatar_frame":1,"avatar_url":"","is_claimed":0})";
    }

    game::GameConfigManager* config = nullptr;
};

}  // namespace racingtest
