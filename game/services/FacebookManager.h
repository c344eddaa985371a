#pragma once
// The social sign-in wrapper, owned by the persistent social holder: starts the social service, signs
// the player in with the basic profile permission, then finds the player's id for this game among the
// ids the network keeps for its maker's apps, so the game server always sees one id per person; it
// also fetches friends page by page and invites them. The access token stays in memory and in the
// social store, never in the log. Callbacks run on the main thread.
#include <functional>
#include <string>
#include <vector>

#include "engine/io/Json.h"

namespace game {

struct FBFriendData {
    std::string id;
    std::string name;
};

struct AppInfo {
    std::string category, link, name, id;
};

struct DataItem {
    std::string id;
    AppInfo app;
};

struct Root {
    std::vector<DataItem> data;
};

class FacebookManager {
public:
    // The game's own application id on the social network, a setting.
    static inline std::string SOCIAL_APP_ID = "2750412093318846";
    static inline const std::vector<std::string> LOGIN_PERMISSION = {"public_profile"};
    static inline const std::vector<std::string> INVITE_PERMISSION = {"public_profile", "email",
                                                                      "user_friends"};
    static constexpr int kFriendsWanted = 500;
    static constexpr const char* kFriendsCount = "fb_friends_count";
    static constexpr const char* kInviteMessage = "Come and run a hospital with me in Corvenna!";

    using Failed = std::function<void(const std::string& why)>;

    void Init();
    bool IsLoggedIn() const;
    // Runs `callBack` only after a successful sign-in; `onFailed` (when given) on any other end.
    void OnSignIn(std::function<void(bool)> callBack, Failed onFailed = nullptr);
    // Fills _fbID and _fbName, then runs `callBack`; a failed profile runs `onFailed` instead.
    void OnGetTokenBusiness(std::function<void()> callBack, Failed onFailed = nullptr);
    void OnSignOut();
    void LogOut() {
        OnSignOut();
        ++logOutCount;
    }
    void OnGetFBInfo(std::function<void(const engine::Json& result, const std::string& error)> callBack);
    void GetAllFBFriend(const std::string& nextPage, std::function<void()> onFinish);
    void ClearFriendDatas();
    static int GetFBFriendCount();
    std::string FBFriendListToJson() const;
    static std::string GetSavePath();
    void GetAppRequestsData(
        std::function<void(const engine::Json& result, const std::string& error)> callBack);
    void Invite();

    const std::string& AccessToken() const { return accessToken; }

    std::string _fbID;
    std::string _fbName;
    std::string data;  // the JSON text of the business-ids reply's "data"
    std::vector<FBFriendData> fbFriendDatas;
    int initCount = 0;
    int logOutCount = 0;

private:
    void AfterInit();
    void ReadBusinessIds(const engine::Json& reply);
    void SendInvites();

    std::string accessToken;
};

}  // namespace game
