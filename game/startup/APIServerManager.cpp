#include "game/startup/APIServerManager.h"

#include <exception>

#include "engine/core/Log.h"

namespace game {

void APIServerManager::SendPostAPI(std::unique_ptr<APIBase> request, OnSuccess onSuccess, OnFailed onFailed) {
    sent_.push_back({std::move(request), std::move(onSuccess), std::move(onFailed)});
}

bool APIServerManager::Answer(const std::string& replyBody) {
    if (answered_ >= sent_.size()) return false;
    SentRequest& entry = sent_[answered_++];
    if (!entry.onSuccess) return true;
    APIResultBase result;
    try {
        result.Parse(replyBody);
        entry.onSuccess(result);
    } catch (const std::exception& e) {
        // A fault inside the caller's reply handling stays here, as it would in the real client.
        engine::Log::Error("startup", std::string("APIServerManager: reply handling failed: ") + e.what());
    }
    return true;
}

bool APIServerManager::Fail(std::int64_t code, const std::string& message) {
    if (answered_ >= sent_.size()) return false;
    SentRequest& entry = sent_[answered_++];
    if (entry.onFailed) entry.onFailed(code, message);
    return true;
}

}  // namespace game
