#pragma once
// An HTTP transfer a routine waits on, in place of a completion callback and a polling loop:
//
//   const engine::HttpReply reply = engine::HttpReply::Download(url, path, this, options);
//   co_await reply.Wait([&](float progress) { ShowProgress(progress); });
//   if (reply.response().ok()) ...
//
// The transfer is the one Http starts (same safety checks, time-outs and main-thread completion); the
// reply keeps its response. The wait ends in the routine pass of the frame whose poll delivered the
// response, like a loop of NextFrame waits checking a flag. A transfer that ends without a response
// (its owner destroyed, a world reset) never ends the wait, so pass the routine's own component as
// the owner: both then stop together. Copies share one transfer. Main thread only.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Routine.h"
#include "engine/net/Http.h"

namespace engine {

class HttpReply {
public:
    static HttpReply PostForm(const std::string& url, const HttpFields& fields,
                              const Component* owner = nullptr, HttpOptions options = {});
    static HttpReply Get(const std::string& url, const Component* owner = nullptr, HttpOptions options = {});
    static HttpReply Download(const std::string& url, const std::string& filePath,
                              const Component* owner = nullptr, HttpOptions options = {});

    bool done() const { return state_->done; }
    // Empty until done.
    const HttpResponse& response() const { return state_->response; }
    HttpRequest request() const { return state_->request; }

    // `onFrame`, when given, gets the transfer's progress at once and on each frame the wait goes on.
    RoutineAwaiter Wait(std::function<void(float progress)> onFrame = {}) const;

private:
    struct State {
        HttpRequest request;
        HttpResponse response;
        bool done = false;
    };
    HttpReply();
    Http::Callback Deliver() const;
    std::shared_ptr<State> state_;
};

}  // namespace engine
