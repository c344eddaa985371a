// GameUtils' profile upload: the player's avatar, name, frame and social avatar address, posted once
// through the server client; the reply only feeds the connection report.
#include <cstdint>
#include <exception>
#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/io/Json.h"
#include "game/core/GameUtils.h"
#include "game/data/DataManager.h"
#include "game/data/JsonText.h"
#include "game/services/ByteBrewTracking.h"
#include "game/startup/APIRequests.h"
#include "game/startup/APIServerManager.h"
#include "game/startup/ChangeProfileParam.h"

namespace game {
namespace {

// Gathers the player's profile from the common and social stores, writes it as JSON text and posts
// it as one field of a request. The attempt is reported to tracking when it starts and again from
// whichever callback the server client runs. Both callbacks ignore what they are handed, so the
// reply changes no player data.
constexpr const char* kRequestName = "APIChangeProfile";

std::string ProfileJson(DataModel& model) {
    ChangeProfileParam profile;
    // The defaults stand in for a player who has not chosen yet: avatar 1, frame 1 and a
    // placeholder name.
    profile.avatar_id = model.common.GetInt("player_avatar_id", 1);
    profile.fullname = model.common.GetString("player_name", "Player#12345");
    profile.avatar_frame = model.common.GetInt("player_frame_id", 1);
    profile.avatar_url = model.social.fbAvatarUrl();
    // Conversion and dumping can both throw; the error is logged and an empty string returned, so
    // no exception reaches SendProfile.
    try {
        engine::OrderedJson json = profile;
        return JsonText::Dump(json);
    } catch (const std::exception& e) {
        engine::Log::Error("core", std::string("profile not written: ") + e.what());
        return {};
    }
}

}  // namespace

void GameUtils::SendProfile() {
    ByteBrewTracking::Instance()->TrackConnectServer(kRequestName, ConnectServerState::StartConnect);
    DataModel* model = DataManager::GetDataModel();
    APIServerManager* server = APIServerManager::Instance();
    if (!model || !server) {
        engine::Log::Warning("core", "profile not sent: no data manager or server client");
        return;
    }
    auto request = APIBase::New<APIChangeProfile>();
    request->AddField("new_profile", ProfileJson(*model));
    // The request is moved away here, so its fields must be added before this call. The callbacks
    // capture nothing and stay valid after this function has returned.
    server->SendPostAPI(
        std::move(request),
        [](APIResultBase&) {
            ByteBrewTracking::Instance()->TrackConnectServer(kRequestName, ConnectServerState::Connected);
        },
        [](std::int64_t, const std::string&) {
            ByteBrewTracking::Instance()->TrackConnectServer(kRequestName, ConnectServerState::ConnectError);
        });
}

}  // namespace game
