#pragma once
// JSON for the whole engine: nlohmann/json, with `OrderedJson` wherever member order is part of the
// format (tables keep file order, request bodies have a fixed member order). Stateless.
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

using Json = nlohmann::json;
using OrderedJson = nlohmann::ordered_json;

// Shortest text that reads back as the same float: 0.1f -> "0.1", 1e-7f -> "1e-07".
std::string FloatToString(float v);
// Shortest text that reads back as the same double.
std::string DoubleToString(double v);

// The double whose shortest text equals FloatToString(v), so a float stored in a Json value is written
// as "0.1" rather than "0.10000000149011612".
double FloatForJson(float v);

// Never throw: malformed text gives nullopt.
std::optional<Json> ParseJson(std::string_view text);
std::optional<OrderedJson> ParseOrderedJson(std::string_view text);

}  // namespace engine
