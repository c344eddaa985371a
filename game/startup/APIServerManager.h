#pragma once
// Least form of the persistent REST client. Until the server client is built, SendPostAPI only keeps
// each request with its callbacks, in order, so that whoever stands in for the server (a test, a local
// tool) can read the request and answer it through Answer or Fail. Nothing is sent anywhere.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/core/SingletonPersistent.h"
#include "game/startup/APIBase.h"
#include "game/startup/APIResultBase.h"

namespace game {

enum class SERVER_TYPE : int { Dev = 0, Live = 1 };

class APIServerManager : public SingletonPersistent<APIServerManager> {
public:
    // Which server the client speaks to; Live unless a build for the development server sets it.
    static inline SERVER_TYPE type_server = SERVER_TYPE::Live;

    using OnSuccess = std::function<void(APIResultBase&)>;
    using OnFailed = std::function<void(std::int64_t code, const std::string& message)>;

    struct SentRequest {
        std::unique_ptr<APIBase> request;
        OnSuccess onSuccess;
        OnFailed onFailed;
    };

    void SendPostAPI(std::unique_ptr<APIBase> request, OnSuccess onSuccess, OnFailed onFailed);
    // Asked for after rewards are stored; does nothing (the periodic sync sends the change log).
    void DOPushData() {}

    const std::vector<SentRequest>& SentRequests() const { return sent_; }
    // Completes the oldest unanswered request with a reply body, or with a transport failure.
    bool Answer(const std::string& replyBody);
    bool Fail(std::int64_t code, const std::string& message);

private:
    std::vector<SentRequest> sent_;
    std::size_t answered_ = 0;
};

}  // namespace game
