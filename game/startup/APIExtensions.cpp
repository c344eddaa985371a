/*
 * Sends REST requests through engine::Http and routes each reply to one of two callbacks. The send
 * functions build the URL and options and pass Deliver's closure to the transport together with
 * the host component. The closure later sorts the reply: a usable body is parsed by
 * APIResultBase::_Parse under the endpoint name, otherwise the failure callback gets the status
 * and error text.
 */
#include "game/startup/APIExtensions.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/net/Http.h"

namespace game {
namespace {

constexpr const char* kCategory = "startup";

// The protocol and callbacks are moved into the closure because the reply arrives after the sender
// has returned.
engine::Http::Callback Deliver(std::string protocol, APIExtensions::OnSuccess onSuccess,
                               APIExtensions::OnFailed onFailed) {
    return [protocol = std::move(protocol), onSuccess = std::move(onSuccess),
            onFailed = std::move(onFailed)](const engine::HttpResponse& response) {
        const bool answered = response.ok() && !response.body.empty() && response.status == 200;
        if (!answered) {
            // The transport's own reason (certificate, size limit, time-out, refused) says what to mend.
            ENGINE_LOG_INFO(kCategory, "{}: no answer (status {}): {}", protocol, response.status,
                            response.error.empty() ? "empty body" : response.error);
            // An empty 200 body comes here too, so a code of 200 in onFailed does not mean
            // success.
            if (onFailed) onFailed(response.status, response.error);
            return;
        }
        try {
            std::unique_ptr<APIResultBase> result = APIResultBase::_Parse(response.body, protocol);
            // The result is freed when this closure returns, so onSuccess must copy what it wants
            // to keep.
            if (onSuccess) onSuccess(*result);
        } catch (const std::exception& e) {
            // Covers a throw from parsing and from onSuccess alike; onFailed is not called for
            // either.
            ENGINE_LOG_ERROR(kCategory, "{}: reply handling failed: {}", protocol, e.what());
        }
    };
}

engine::HttpOptions Options() {
    engine::HttpOptions options;
    options.timeoutSeconds = APIExtensions::kTimeoutSeconds;
    // 16 << 20 is 16,777,216 bytes, or 16 MiB.
    options.maxBodyBytes = 16ull << 20;
    options.headers = {{"Accept", "application/json"}};
    return options;
}

}  // namespace

void APIExtensions::SendPostAPI(const engine::Component* host, const std::string& baseUrl,
                                const std::string& protocol, const APIBase::Form& form, OnSuccess onSuccess,
                                OnFailed onFailed) {
    engine::Http::PostForm(Url(baseUrl, protocol), form,
                           Deliver(protocol, std::move(onSuccess), std::move(onFailed)), host, Options());
}

void APIExtensions::SendPostAPI(const engine::Component* host, const std::string& baseUrl,
                                const APIBase& request, OnSuccess onSuccess, OnFailed onFailed) {
    SendPostAPI(host, baseUrl, request._protocol(), request.GetPostData(), std::move(onSuccess),
                std::move(onFailed));
}

void APIExtensions::SendGetAPI(const engine::Component* host, const std::string& baseUrl,
                               const std::string& protocol, OnSuccess onSuccess, OnFailed onFailed) {
    engine::HttpOptions options = Options();
    // Replaces the whole header list, so a GET does not carry the Accept entry from Options.
    options.headers = {{"Content-Type", "application/json"}};
    engine::Http::Get(Url(baseUrl, protocol), Deliver(protocol, std::move(onSuccess), std::move(onFailed)),
                      host, options);
}

}  // namespace game
