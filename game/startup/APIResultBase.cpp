#include "game/startup/APIResultBase.h"

#include "engine/core/Log.h"
#include "engine/io/Json.h"

namespace game {

namespace {

// A text value as itself, null as the empty text, anything else as its JSON text.
std::string AsText(const engine::Json& value) {
    if (value.is_string()) return value.get<std::string>();
    if (value.is_null()) return {};
    return value.dump();
}

}  // namespace

APIResultBase& APIResultBase::Parse(std::string_view json) {
    auto root = engine::ParseJson(json);
    if (!root || !root->is_object()) {
        engine::Log::Error("startup", "APIResultBase: reply is not a JSON object");
        return *this;
    }
    if (auto it = root->find("status"); it != root->end()) status = AsText(*it);
    if (auto it = root->find("data"); it != root->end()) data = AsText(*it);
    if (auto it = root->find("msg"); it != root->end()) msg = AsText(*it);
    if (auto it = root->find("msg_params"); it != root->end()) msg_params = AsText(*it);
    return *this;
}

}  // namespace game
