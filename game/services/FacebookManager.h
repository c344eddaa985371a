#pragma once
// Least form of the social sign-in manager. There is no social-network service on this machine: nobody
// is signed in, a sign-in request ends as cancelled (its callback never runs) and the id and name
// answer comes back empty, unless a test scripts a signed-in player with SetSignedIn. The access token
// is held in memory only.
#include <functional>
#include <string>
#include <vector>

namespace game {

class FacebookManager {
public:
    void Init() { ++initCount; }
    bool IsLoggedIn() const { return signedIn_; }
    // Runs the callback with the sign-in result only when a player ended up signed in.
    void OnSignIn(std::function<void(bool)> callback) {
        if (signedIn_ && callback) callback(true);
    }
    // Fills _fbID and _fbName from the signed-in player, then runs the callback.
    void OnGetTokenBusiness(std::function<void()> callback) {
        _fbID = signedIn_ ? scriptedId_ : std::string();
        _fbName = signedIn_ ? scriptedName_ : std::string();
        if (callback) callback();
    }
    void LogOut() {
        signedIn_ = false;
        token_.clear();
        ++logOutCount;
    }
    const std::string& AccessToken() const { return token_; }
    void ClearFriendDatas();

    // Test script: a player signed in with this id, name and token.
    void SetSignedIn(std::string id, std::string name, std::string token) {
        signedIn_ = true;
        scriptedId_ = std::move(id);
        scriptedName_ = std::move(name);
        token_ = std::move(token);
    }

    std::string _fbID;
    std::string _fbName;
    std::vector<std::string> friends;
    int initCount = 0;
    int logOutCount = 0;

private:
    bool signedIn_ = false;
    std::string scriptedId_, scriptedName_, token_;
};

}  // namespace game
