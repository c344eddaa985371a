/*
 * Builds a popup world in which chat code runs without a server behind it. SetUp pins the server
 * clock, reports the network as reachable, creates the social cache and the socket component, and
 * fixes the player's id and level. A test then calls JoinTeam before OpenHub, so that the team is
 * known by the time the hub opens, and reaches the window through Chat. Message builds the
 * payloads that tests raise through EventManager. TearDown undoes the static overrides before the
 * base class removes its world.
 */
#pragma once
// A popup world with a player in a team (user 7, team 5, owning it unless told otherwise), the social
// cache and a connection reachable, and helpers to open the hub, raise the chat connection's events as
// it would and build messages. The server clock starts at 2026/12/28 12:00:00.
#include <memory>
#include <string>

#include "engine/net/Reachability.h"
#include "game/core/EventManager.h"
#include "game/data/DataManager.h"
#include "game/services/SkeletonIRVExample.h"
#include "game/social/ChatController.h"
#include "game/social/GameSocketManager.h"
#include "game/social/SocialDataManager.h"
#include "game/social/SocialManager.h"
#include "game/social/WordFilterManager.h"
#include "game/startup/DataLoginUtils.h"
#include "game/startup/TimeUtils.h"
#include "tests/game/popups/PopupTestKit.h"
#include "tests/game/startup/server/ServerTestKit.h"

namespace chattest {

constexpr int kMe = 7;
constexpr int kTeam = 5;
constexpr int kMate = 8;

class ChatWorld : public popuptest::PopupTest {
protected:
    void SetUp() override {
        PopupTest::SetUp();
        game::TimeUtils::SyncServerTime(servertest::At("2026/12/28 12:00:00"));
        engine::GameObject::Create("Reachability")->AddComponent<game::SkeletonIRVExample>();
        engine::Reachability::SetOverride(true);
        cache = engine::GameObject::Create("SocialDataManager")->AddComponent<game::SocialDataManager>();
        // No chat server: what the window sends is dropped.
        engine::GameObject::Create("GameSocketManager")->AddComponent<game::GameSocketManager>();
        game::DataLoginUtils::SyncUserId(kMe);
        Level(30);
    }
    void TearDown() override {
        // The reachability override, the synced clock and the word filter are static, so they
        // would carry over into the next test of the same process.
        engine::Reachability::SetOverride(std::nullopt);
        game::TimeUtils::ResetSync();
        game::WordFilterManager::Reset();
        PopupTest::TearDown();
    }
    static game::DataModel& model() { return *game::DataManager::GetDataModel(); }
    static void Level(int level) { model().GetDataWorldmap(1).Level(level); }
    static int Coins() { return game::DataManager::Instance()->GetWorldmapCoin(1); }
    // Writes the team to three places, the cached TeamData, the model's TeamID and the id synced
    // in DataLoginUtils, so that code reading any one of them finds team 5.
    void JoinTeam(int owner = kMe) {
        auto team = std::make_shared<game::TeamData>();
        team->id = kTeam;
        team->name = "Ward Nine";
        team->avatar_id = 3;
        team->owner_id = owner;
        team->join_status = 0;
        cache->teamData(team);
        model().social.TeamID(kTeam);
        game::DataLoginUtils::SyncTeamId(kTeam);
    }
    game::SocialManager* OpenHub() {
        opener().InitSocial();
        Frame();
        return game::SocialManager::Instance();
    }
    game::ChatController* Chat() { return game::ChatController::instance(); }

    // By default this is an open request: none of 3 accepted, sent one minute before the clock
    // pinned in SetUp and expiring eight hours after it. A test changes just the field it studies.
    static std::shared_ptr<game::MessageData> Message(int type, int requestId, int user = kMate,
                                                      const std::string& text = "hello") {
        auto m = std::make_shared<game::MessageData>();
        m->request_type = type;
        m->request_id = requestId;
        m->user_id = user;
        m->fullname = user == kMe ? "Me" : "Mate";
        m->msg = text;
        m->request_number = 3;
        m->time_request = "2026/12/28 11:59:00";
        m->time_expired = "2026/12/28 20:00:00";
        return m;
    }

    game::SocialDataManager* cache = nullptr;
};

}  // namespace chattest
