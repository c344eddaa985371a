#pragma once
// Least form of the push service's wrapper: user tags are kept here, by name, in place of being sent.
// Static; main thread only.
#include <map>
#include <string>

namespace game {

class OnesignalManager {
public:
    static void SendTag(const std::string& tag, const std::string& value) { tags[tag] = value; }
    static inline std::map<std::string, std::string> tags;
};

}  // namespace game
