/*
 * Each start call makes a reply, gives Http a callback that fills the reply's shared state, and
 * keeps the returned handle in that same state. Wait then watches the state's flag from a routine,
 * so the finished transfer and the waiting code meet only there.
 */
#include "engine/net/HttpReply.h"

#include <utility>

namespace engine {

HttpReply::HttpReply() : state_(std::make_shared<State>()) {}

// The callback holds the state, not the reply: it outlives a reply dropped before the response.
Http::Callback HttpReply::Deliver() const {
    return [state = state_](const HttpResponse& response) {
        state->response = response;
        state->done = true;
    };
}

HttpReply HttpReply::PostForm(const std::string& url, const HttpFields& fields, const Component* owner,
                              HttpOptions options) {
    HttpReply reply;
    reply.state_->request = Http::PostForm(url, fields, reply.Deliver(), owner, std::move(options));
    return reply;
}

HttpReply HttpReply::Get(const std::string& url, const Component* owner, HttpOptions options) {
    HttpReply reply;
    reply.state_->request = Http::Get(url, reply.Deliver(), owner, std::move(options));
    return reply;
}

HttpReply HttpReply::Download(const std::string& url, const std::string& filePath, const Component* owner,
                              HttpOptions options) {
    HttpReply reply;
    reply.state_->request = Http::Download(url, filePath, reply.Deliver(), owner, std::move(options));
    return reply;
}

RoutineAwaiter HttpReply::Wait(std::function<void(float progress)> onFrame) const {
    // Reports progress at the call itself, unless the reply is already done. The condition tests
    // `done` before reporting, so the check that ends the wait makes no call and the last value
    // passed may be below 1.
    if (onFrame && !state_->done) onFrame(state_->request.progress());
    return WaitUntil([state = state_, onFrame = std::move(onFrame)] {
        if (state->done) return true;
        if (onFrame) onFrame(state->request.progress());
        return false;
    });
}

}  // namespace engine
