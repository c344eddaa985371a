#pragma once
// The persistent REST client of the game: every feature sends its requests through SendPostAPI, so a
// request outlives the scene that started it (a transfer ends with this object). The base URL is a
// setting per server type; with none (the offline default) requests are held here in order, unsent,
// and whoever stands in for the server (a test) answers them with Answer or Fail.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/core/SingletonPersistent.h"
#include "game/startup/APIBase.h"
#include "game/startup/APIExtensions.h"
#include "game/startup/APIResultBase.h"

namespace game {

class SocialPlatformManager;

enum class SERVER_TYPE : int { Dev = 0, Live = 1 };

class APIServerManager : public SingletonPersistent<APIServerManager> {
public:
    const char* TypeName() const override { return "APIServerManager"; }

    // Which server the client speaks to; Live unless a build for the development server sets it.
    static inline SERVER_TYPE type_server = SERVER_TYPE::Live;
    // The base URL of each server type (deployment settings, ending in "/apix/"); empty: not configured.
    // A server given to the game (`--server URL`) stands in for both when they are empty.
    static inline std::string LiveServerUrl;
    static inline std::string DevServerUrl;
    // The base URL in use, picked when the manager starts.
    static inline std::string SERVER_API_BASE_URL;
    static std::string PickBaseUrl();

    using OnSuccess = APIExtensions::OnSuccess;
    using OnFailed = APIExtensions::OnFailed;

    void SendPostAPI(std::unique_ptr<APIBase> request, OnSuccess onSuccess, OnFailed onFailed);
    void SendPostAPI(const std::string& protocol, const APIBase::Form& form, OnSuccess onSuccess, OnFailed onFailed);
    // Asked for after a change of the save; sends nothing itself (the next periodic push carries it).
    void DOPushData() {}

    SocialPlatformManager* socialManager() const;

    // Held requests (no server configured), oldest first.
    struct SentRequest {
        std::unique_ptr<APIBase> request;
        OnSuccess onSuccess;
        OnFailed onFailed;
    };
    const std::vector<SentRequest>& SentRequests() const { return sent_; }
    // Completes the oldest unanswered held request with a reply body (parsed as its endpoint's reply
    // kind), or with a transport failure.
    bool Answer(const std::string& replyBody);
    bool Fail(std::int64_t code, const std::string& message);

protected:
    void Start() override;

private:
    void Post(std::unique_ptr<APIBase> request, OnSuccess onSuccess, OnFailed onFailed);

    std::vector<SentRequest> sent_;
    std::size_t answered_ = 0;
};

}  // namespace game
