// The chat's profile refresh of the static event hub: asks the server for the public profiles of the
// authors of a list of messages and copies them into the messages when the reply arrives.
#include <algorithm>
#include <exception>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/io/Json.h"
#include "game/core/EventManager.h"
#include "game/core/GameSetting.h"
#include "game/social/MessageData.h"
#include "game/startup/APIGetDataUser.h"
#include "game/startup/APIResultBase.h"
#include "game/startup/APIServerManager.h"
#include "game/startup/ChangeProfileParam.h"

namespace game {

// The success handler keeps its own copy of the list until the reply arrives. Messages are held by
// pointer, so what ParseResulToObject writes through that copy shows in the caller's messages too.
void EventManager::FreshUsersData(MessageDataList datas) {
    std::vector<int> ids;
    for (const auto& message : datas) {
        if (!message) continue;
        // Each author is asked for once, however many messages they wrote: authors 7, 9, 7 give
        // the ids 7, 9, in order of first appearance.
        if (std::find(ids.begin(), ids.end(), message->user_id) == ids.end()) ids.push_back(message->user_id);
    }
    auto request = APIBase::New<APIGetDataUser>();
    request->AddField("user_ids", APIGetDataUser::ConvertListIDToJson(ids));

    APIServerManager* client = APIServerManager::Instance();
    if (!client) {
        // No REST client in this scene: the request cannot leave, which is the failure path.
        engine::Log::Info("core", "fail");
        return;
    }
    client->SendPostAPI(
        std::move(request),
        [datas](APIResultBase& result) {
            // Another status changes nothing: the messages keep the profile data they had.
            if (result.status == "0") ParseResulToObject(result.data, datas);
        },
        [](std::int64_t, const std::string&) { engine::Log::Info("core", "fail"); });
}

void EventManager::ParseResulToObject(const std::string& json, const MessageDataList& datas) {
    try {
        const engine::Json root = engine::ParseJsonOrThrow(json);
        if (!root.is_object()) throw std::invalid_argument("profiles reply is not a JSON object");
        // All entries are read into this local map first, so one bad key or value throws before
        // DicProfile or a message has been touched.
        std::map<int, ChangeProfileParam> profiles;
        for (const auto& [key, value] : root.items()) {
            std::size_t used = 0;
            const int userId = std::stoi(key, &used);
            // std::stoi stops at the first non-digit, so "12a" would pass as 12; it used 2 of 3
            // characters, which rejects the key.
            if (used != key.size()) throw std::invalid_argument("user id is not a number: " + key);
            profiles[userId] = value.get<ChangeProfileParam>();
        }
        // Replaces the whole map, so profiles from an earlier reply that are absent from this one
        // are gone.
        GameSetting::DicProfile = profiles;
        for (const auto& [userId, profile] : profiles) {
            for (const auto& message : datas) {
                if (!message || message->user_id != userId) continue;
                message->avatar_id = profile.avatar_id;
                message->avatar_frame = profile.avatar_frame;
                message->fullname = profile.fullname;
                message->avatar_url = profile.avatar_url;
            }
        }
        // Raised last, so the list it carries already holds the new names and avatars.
        RaiseGetChatCurrentMsgEvent(datas);
    } catch (const std::exception& e) {
        engine::Log::Error("core", std::string("EventManager.ParseResulToObject: ") + e.what());
    }
}

}  // namespace game
