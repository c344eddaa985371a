#pragma once
// Sends REST requests: a form-encoded POST to the base URL followed by the endpoint name, 30 s time-out,
// JSON accepted. A 200 reply with a body is parsed into the endpoint's reply kind and handed to
// onSuccess (the caller tests IsSucessRequest); anything else reaches onFailed with the HTTP status (0
// when no reply came) and the HTTP layer's error text. The transfer belongs to the host component:
// when it is destroyed first, neither callback runs. Nothing here retries, logs a form or blocks.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "game/startup/APIBase.h"
#include "game/startup/APIResultBase.h"

namespace engine {
class Component;
}

namespace game {

class APIExtensions {
public:
    using OnSuccess = std::function<void(APIResultBase&)>;
    using OnFailed = std::function<void(std::int64_t code, const std::string& message)>;

    static constexpr float kTimeoutSeconds = 30;

    static void SendPostAPI(const engine::Component* host, const std::string& baseUrl,
                            const std::string& protocol, const APIBase::Form& form, OnSuccess onSuccess,
                            OnFailed onFailed);
    static void SendPostAPI(const engine::Component* host, const std::string& baseUrl, const APIBase& request,
                            OnSuccess onSuccess, OnFailed onFailed);
    // A GET of the same URL (the form is not sent); no endpoint uses it.
    static void SendGetAPI(const engine::Component* host, const std::string& baseUrl,
                           const std::string& protocol, OnSuccess onSuccess, OnFailed onFailed);

    // The endpoint URL: the base alone for an empty protocol, else the base followed by it.
    static std::string Url(const std::string& baseUrl, const std::string& protocol) {
        return baseUrl + protocol;
    }
};

}  // namespace game
