#pragma once
// The parsed results of the chat server. Each result's first argument is an object with "status",
// "data", "msg" and, optionally, "msg_params"; the record keeps the compact JSON text of each value, so
// only a JSON number 0 counts as success (a text "0" keeps its quotes). Parse faults are logged and
// leave a record that is no success.
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/io/Json.h"
#include "game/social/MessageData.h"

namespace game {

class GameSocketResultBase {
public:
    virtual ~GameSocketResultBase() = default;
    std::string status;
    std::string data;
    std::string msg;
    std::map<std::string, std::string> msg_params_dict;

    // `arguments` is the event's argument array; nothing is read when it is empty.
    virtual GameSocketResultBase& Parse(const engine::OrderedJson& arguments);
    bool IsSuccess() const { return !status.empty() && status == "0"; }
    // "data" as the server sent it (null when absent).
    const engine::OrderedJson& dataJson() const { return dataJson_; }

protected:
    bool HasPayload() const { return !data.empty() && data != "{}"; }
    engine::OrderedJson dataJson_;
};

// One message under "data"; none when "data" is empty, "{}" or not a readable message.
class SocketNewMsgResult : public GameSocketResultBase {
public:
    std::shared_ptr<MessageData> msgData;
    GameSocketResultBase& Parse(const engine::OrderedJson& arguments) override;
    static std::unique_ptr<SocketNewMsgResult> _Parse(const engine::OrderedJson& arguments);
};

// The team's message list under "data"; none when it cannot be read.
class SocketCurrentMsgResult : public GameSocketResultBase {
public:
    std::optional<MessageDataList> messageDatas;
    GameSocketResultBase& Parse(const engine::OrderedJson& arguments) override;
    static std::unique_ptr<SocketCurrentMsgResult> _Parse(const engine::OrderedJson& arguments);
};

}  // namespace game
