/*
 * Drives the asynchronous social service and keeps what its replies bring. Signing in takes two
 * steps: OnSignIn stores the token, then OnGetTokenBusiness reads the profile and exchanges its id
 * for the one that belongs to this game. Friends are collected by a request that repeats itself
 * from its own callback. Several callbacks capture this object, so it must outlive the requests it
 * has started.
 */
#include "game/services/FacebookManager.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/Prefs.h"
#include "engine/social/Social.h"
#include "game/data/DataUtils.h"
#include "game/startup/DateTimeUtils.h"
#include "game/startup/TimeUtils.h"

namespace game {
namespace {

constexpr const char* kCategory = "Social";

engine::SocialService& Service() { return engine::Social::Service(); }

// Gives an empty string for a missing member or a non-object, so callers can read replies without
// checking first. Values that are not strings come back as their JSON text: the number 42 becomes
// "42".
std::string Text(const engine::Json& j, const char* key) {
    if (!j.is_object() || !j.contains(key)) return {};
    const engine::Json& v = j.at(key);
    return v.is_string() ? v.get<std::string>() : v.dump();
}

}  // namespace

void FacebookManager::Init() {
    ++initCount;
    if (Service().IsInitialized()) {
        AfterInit();
        return;
    }
    Service().Init([this] {
        // The callback can also arrive after a failed start, so the state is asked again before
        // the service is used.
        if (!Service().IsInitialized()) return;
        AfterInit();
        DateTime firstOpen;
        if (engine::Prefs::HasKey("first_open") &&
            DateTimeUtils::TryParseExactFormat(engine::Prefs::GetString("first_open"), firstOpen)) {
            // Days are fractional: a first open 36 hours ago is reported as UserOpenLastDay_1.5. A
            // missing or unreadable date sends no event.
            const std::chrono::duration<double, std::ratio<86400>> days =
                TimeUtils::GetStableServerTime() - firstOpen;
            Service().LogAppEvent(fmt::format("UserOpenLastDay_{}", days.count()));
        }
    });
}

void FacebookManager::AfterInit() {
    Service().ActivateApp();
    Service().SetAutoLogAppEvents(false);
}

bool FacebookManager::IsLoggedIn() const { return Service().IsLoggedIn(); }

void FacebookManager::OnSignIn(std::function<void(bool)> callBack, Failed onFailed) {
    ENGINE_LOG_INFO(kCategory, "Do Sign In");
    Service().LogInWithReadPermissions(
        LOGIN_PERMISSION, [this, callBack = std::move(callBack),
                           onFailed = std::move(onFailed)](const engine::SocialLoginResult& result) {
            // The raw result carries the token, so only the error reaches the log.
            ENGINE_LOG_INFO(kCategory, "sign-in ended: {}", result.error.empty() ? "no error" : result.error);
            // Being logged in is not enough, since a session from before can still be open when
            // this attempt fails or is cancelled.
            if (!Service().IsLoggedIn() || !result.error.empty() || result.cancelled) {
                ENGINE_LOG_INFO(kCategory, "sign-in failed{}", result.cancelled ? " (cancelled)" : "");
                if (onFailed) onFailed(result.cancelled ? "cancelled" : result.error);
                return;
            }
            accessToken = result.accessToken;
            if (callBack) callBack(true);
        });
}

void FacebookManager::OnGetTokenBusiness(std::function<void()> callBack, Failed onFailed) {
    OnGetFBInfo([this, callBack = std::move(callBack), onFailed = std::move(onFailed)](
                    const engine::Json& profile, const std::string& error) {
        if (!error.empty() || !profile.is_object() || !profile.contains("id") || !profile.contains("name")) {
            ENGINE_LOG_WARNING(kCategory, "profile not read: {}", error.empty() ? "no id or name" : error);
            if (onFailed) onFailed(error.empty() ? "profile without id or name" : error);
            return;
        }
        // The profile id is a fallback, set before the second request. If that reply holds no
        // entry for this game, the id stays and callBack still runs.
        _fbID = Text(profile, "id");
        _fbName = Text(profile, "name");
        Service().Graph("/me/ids_for_business", {}, [this, callBack](const engine::GraphResult& reply) {
            ReadBusinessIds(reply.result);
            if (callBack) callBack();
        });
    });
}

void FacebookManager::ReadBusinessIds(const engine::Json& reply) {
    if (!reply.is_object() || !reply.contains("data")) return;
    ENGINE_LOG_INFO(kCategory, "business ids: {}", reply.dump());
    data = reply.at("data").dump();
    // The whole reply is read into root before any id is compared, so an exception midway leaves
    // _fbID as it was.
    Root root;
    try {
        for (const engine::Json& item : reply.at("data")) {
            DataItem entry;
            entry.id = Text(item, "id");
            // An item that is not an object gives a null value here, from which Text reads empty
            // strings.
            const engine::Json app =
                item.is_object() ? item.value("app", engine::Json::object()) : engine::Json();
            entry.app = {Text(app, "category"), Text(app, "link"), Text(app, "name"), Text(app, "id")};
            root.data.push_back(std::move(entry));
        }
    } catch (const std::exception& e) {
        ENGINE_LOG_WARNING(kCategory, "business ids unreadable: {}", e.what());
        return;
    }
    for (const DataItem& item : root.data) {
        // Each entry pairs an app with the player's id in that app, so the match is on the app's
        // id and the value taken is the entry's own. The first match wins.
        if (item.app.id == SOCIAL_APP_ID) {
            _fbID = item.id;
            break;
        }
    }
}

void FacebookManager::OnSignOut() {
    Service().LogOut();
    // Only the token goes; the ids, the name and the friend list stay.
    accessToken.clear();
}

void FacebookManager::OnGetFBInfo(std::function<void(const engine::Json&, const std::string&)> callBack) {
    Service().Graph("me?fields=name,id", {},
                    [callBack = std::move(callBack)](const engine::GraphResult& reply) {
                        if (callBack) callBack(reply.result, reply.error);
                    });
}

// Adds one page to fbFriendDatas and asks for the next until kFriendsWanted is reached, a page is
// empty or no new cursor comes; onFinish then runs once. Pages are added whole, so 490 friends
// plus a page of 25 end at 515. The list is not emptied first: call ClearFriendDatas before
// starting over, or friends appear twice.
void FacebookManager::GetAllFBFriend(const std::string& nextPage, std::function<void()> onFinish) {
    std::map<std::string, std::string> params;
    if (!nextPage.empty()) params["after"] = nextPage;
    Service().Graph(
        "me/friends?", params,
        [this, nextPage, onFinish = std::move(onFinish)](const engine::GraphResult& reply) {
            const engine::Json& j = reply.result;
            if (!j.is_object() || !j.contains("data")) {
                if (onFinish) onFinish();
                return;
            }
            std::string cursor;
            if (j.contains("paging") && j["paging"].is_object() && j["paging"].contains("cursors"))
                cursor = Text(j["paging"]["cursors"], "after");
            const engine::Json& page = j.at("data");
            if (page.is_array() && !page.empty()) {
                for (const engine::Json& f : page) fbFriendDatas.push_back({Text(f, "id"), Text(f, "name")});
                // Saved after each page, so the count holds even if a later page fails.
                DataUtils::SetInt(kFriendsCount, static_cast<int>(fbFriendDatas.size()));
                // Without a new cursor the next request would be this page again.
                if (static_cast<int>(fbFriendDatas.size()) < kFriendsWanted && !cursor.empty() &&
                    cursor != nextPage) {
                    GetAllFBFriend(cursor, onFinish);
                    return;
                }
            }
            if (onFinish) onFinish();
        });
}

void FacebookManager::ClearFriendDatas() {
    fbFriendDatas.clear();
    DataUtils::SetInt(kFriendsCount, 0);
}

int FacebookManager::GetFBFriendCount() { return DataUtils::GetInt(kFriendsCount, 0); }

std::string FacebookManager::FBFriendListToJson() const {
    // No friends give an empty string, not "[]"; two friends give a text like ["12","34"].
    if (fbFriendDatas.empty()) return "";
    engine::Json ids = engine::Json::array();
    for (const FBFriendData& f : fbFriendDatas) ids.push_back(f.id);
    return ids.dump();
}

std::string FacebookManager::GetSavePath() {
    return engine::Files::Combine(engine::Files::PersistentDataPath(), "user_datas");
}

void FacebookManager::GetAppRequestsData(
    std::function<void(const engine::Json&, const std::string&)> callBack) {
    Service().Graph("/me/apprequests?limit=1000", {},
                    [callBack = std::move(callBack)](const engine::GraphResult& r) {
                        if (callBack) callBack(r.result, r.error);
                    });
}

void FacebookManager::Invite() {
    if (IsLoggedIn()) {
        SendInvites();
        return;
    }
    Service().LogInWithReadPermissions(INVITE_PERMISSION, [this](const engine::SocialLoginResult& result) {
        // A failed or cancelled login ends the invitation silently.
        if (!result.error.empty() || result.cancelled || !Service().IsLoggedIn()) return;
        accessToken = result.accessToken;
        SendInvites();
    });
}

void FacebookManager::SendInvites() {
    Service().Graph("/me/invitable_friends", {}, [](const engine::GraphResult& reply) {
        // An unreadable reply leaves the list empty, and the request is still made with it.
        std::vector<std::string> ids;
        if (reply.result.is_object() && reply.result.contains("data") && reply.result["data"].is_array())
            for (const engine::Json& f : reply.result["data"]) ids.push_back(Text(f, "id"));
        Service().AppRequest(kInviteMessage, ids, "Invite Friends", nullptr);
    });
}

}  // namespace game
