/*
 * Turns a server event's argument array into typed records. The base Parse reads the common
 * fields, then the two derived classes convert dataJson_ into one message or a list. The _Parse
 * factories return a fresh record even when reading fails, so callers test its contents, not the
 * pointer.
 */
#include "game/social/GameSocketResults.h"

#include <exception>
#include <stdexcept>

#include "engine/core/Log.h"

namespace game {
namespace {

constexpr const char* kCategory = "social";

}  // namespace

// An empty or non-array argument leaves the record as it was; in a new one the status is empty,
// which is no success. Fields are not reset first, so a reused record could keep old values.
GameSocketResultBase& GameSocketResultBase::Parse(const engine::OrderedJson& arguments) {
    try {
        if (!arguments.is_array() || arguments.empty()) return *this;
        const engine::OrderedJson& first = arguments.front();
        if (!first.is_object()) throw std::invalid_argument("the result is not a JSON object");
        if (auto it = first.find("status"); it != first.end()) status = it->dump();
        if (auto it = first.find("data"); it != first.end()) {
            dataJson_ = *it;
            data = it->dump();
        }
        if (auto it = first.find("msg"); it != first.end()) msg = it->dump();
        // The parameters arrive as JSON text inside the JSON, and are read only when "data" is an
        // object. Values that are not text are skipped: {"a":"x","b":3} stores only a.
        if (auto it = first.find("msg_params");
            it != first.end() && dataJson_.is_object() && it->is_string()) {
            if (auto params = engine::ParseOrderedJson(it->get<std::string>()); params && params->is_object())
                for (const auto& [key, value] : params->items())
                    if (value.is_string()) msg_params_dict[key] = value.get<std::string>();
        }
    } catch (const std::exception& e) {
        ENGINE_LOG_ERROR(kCategory, "GameSocketResultBase : {}", e.what());
        // The fault may come after the status was stored, so it is cleared to keep IsSuccess
        // false. Other fields already read remain.
        status.clear();
    }
    return *this;
}

GameSocketResultBase& SocketNewMsgResult::Parse(const engine::OrderedJson& arguments) {
    GameSocketResultBase::Parse(arguments);
    if (!HasPayload()) return *this;
    try {
        // The message is assigned only after conversion succeeds, so a fault leaves msgData as it
        // was. The status is not cleared here, which is why callers check msgData as well.
        auto message = std::make_shared<MessageData>();
        *message = dataJson_.get<MessageData>();
        msgData = std::move(message);
    } catch (const std::exception& e) {
        ENGINE_LOG_ERROR(kCategory, "SocketNewMsgResult : {}", e.what());
    }
    return *this;
}

std::unique_ptr<SocketNewMsgResult> SocketNewMsgResult::_Parse(const engine::OrderedJson& arguments) {
    auto result = std::make_unique<SocketNewMsgResult>();
    result->Parse(arguments);
    return result;
}

GameSocketResultBase& SocketCurrentMsgResult::Parse(const engine::OrderedJson& arguments) {
    GameSocketResultBase::Parse(arguments);
    if (!HasPayload()) return *this;
    try {
        if (!dataJson_.is_array()) throw std::invalid_argument("the message list is not a JSON array");
        // Filled aside so that one unreadable message rejects the whole list. An empty array gives
        // a present but empty list, distinct from no list at all.
        MessageDataList list;
        for (const auto& item : dataJson_)
            list.push_back(std::make_shared<MessageData>(item.get<MessageData>()));
        messageDatas = std::move(list);
    } catch (const std::exception& e) {
        ENGINE_LOG_ERROR(kCategory, "OnTeamGetCurrentMsgResult : {}", e.what());
    }
    return *this;
}

std::unique_ptr<SocketCurrentMsgResult> SocketCurrentMsgResult::_Parse(const engine::OrderedJson& arguments) {
    auto result = std::make_unique<SocketCurrentMsgResult>();
    result->Parse(arguments);
    return result;
}

}  // namespace game
