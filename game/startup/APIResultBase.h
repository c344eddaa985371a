#pragma once
// One parsed REST reply: the envelope's "status" ("0" is success), "data" kept as its JSON text (and
// read as an object or an array), "msg" and "msg_params". Reading stops at the first fault and keeps
// what was read before it, so a malformed envelope reads as a failed request, never as a crash.
// _Parse(json, protocol) picks the reply kind of an endpoint; reply kinds read their own keys after
// the envelope.
#include <exception>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/io/Json.h"

namespace game {

class APIResultBase {
public:
    virtual ~APIResultBase() = default;

    std::string status;
    std::string msg;
    std::string data;
    std::string msg_params;
    std::optional<engine::OrderedJson> dataResponse;  // "data" when it is an object
    std::optional<engine::OrderedJson> dataJArray;    // "data" when it is an array
    std::optional<std::map<std::string, std::string>> msg_params_dict;

    virtual APIResultBase& Parse(std::string_view json);
    virtual bool IsSucessRequest() const { return !status.empty() && status == "0"; }
    virtual const char* TypeName() const { return "APIResultBase"; }

    static std::unique_ptr<APIResultBase> _Parse(std::string_view json);
    // The reply kind the endpoint's protocol names, or a plain envelope for any other protocol.
    static std::unique_ptr<APIResultBase> _Parse(std::string_view json, std::string_view protocol);
    // How many endpoint names have a reply kind of their own.
    static std::size_t DispatcherSize();

protected:
    // Reads the kind's own keys after the envelope; a fault is logged and keeps what was read.
    template <class F>
    void ReadOwnKeys(const char* kind, F&& read);
};

void LogReplyFault(const char* kind, const char* what);

template <class F>
void APIResultBase::ReadOwnKeys(const char* kind, F&& read) {
    try {
        read();
    } catch (const std::exception& e) {
        LogReplyFault(kind, e.what());
    }
}

}  // namespace game
