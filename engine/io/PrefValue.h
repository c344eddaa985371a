#pragma once
// One preference value: a key holds exactly one of these types.
#include <map>
#include <string>
#include <variant>

namespace engine {

using PrefValue = std::variant<int, float, std::string>;
using PrefMap = std::map<std::string, PrefValue, std::less<>>;

}  // namespace engine
