#pragma once
// JSON for the whole engine: nlohmann/json, with `OrderedJson` wherever member order is part of the
// format (tables keep file order, request bodies have a fixed member order). Stateless.
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "engine/io/JsonOrderedMap.h"

namespace engine {

using Json = nlohmann::json;
using OrderedJson = nlohmann::basic_json<JsonOrderedMap>;

// Text from outside (saves, server replies, tables) nested deeper than this is refused, so that no
// later recursive walk over the value can run out of stack.
constexpr int kMaxJsonDepth = 256;

// Shortest text that reads back as the same float: 0.1f -> "0.1", 1e-7f -> "1e-07".
std::string FloatToString(float v);
// Shortest text that reads back as the same double.
std::string DoubleToString(double v);

// The double whose shortest text equals FloatToString(v), so a float stored in a Json value is written
// as "0.1" rather than "0.10000000149011612".
double FloatForJson(float v);

// Never throw: malformed or too deeply nested text gives nullopt, and the reason in *error.
std::optional<Json> ParseJson(std::string_view text, std::string* error = nullptr);
std::optional<OrderedJson> ParseOrderedJson(std::string_view text, std::string* error = nullptr);

// The same, throwing the library's parse_error (too deep a text included).
Json ParseJsonOrThrow(std::string_view text);
OrderedJson ParseOrderedJsonOrThrow(std::string_view text);

}  // namespace engine
