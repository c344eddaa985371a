#pragma once
// One preference value: a key holds exactly one of these types.
#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

// A JSON object text {"<name>": value, ...} kept member by member, so that the file rewrites one
// member's row when one member changes. Reading it gives the whole text, built when first asked for
// after a change.
class MemberText {
public:
    using Member = std::pair<std::string, std::string>;  // name, value as JSON text

    // The member with its new value, in place, or appended.
    void Set(std::string_view name, std::string_view value) {
        auto it = index_.find(std::string(name));
        if (it == index_.end()) {
            index_.emplace(std::string(name), members_.size());
            members_.emplace_back(std::string(name), std::string(value));
        } else {
            members_[it->second].second.assign(value);
        }
        built_ = false;
    }
    // Its place in the order; members_.size() when absent.
    std::size_t Position(std::string_view name) const {
        auto it = index_.find(std::string(name));
        return it == index_.end() ? members_.size() : it->second;
    }
    const std::vector<Member>& Members() const { return members_; }
    const std::string& Text() const;

    bool operator==(const MemberText& other) const { return members_ == other.members_; }

private:
    std::vector<Member> members_;
    std::unordered_map<std::string, std::size_t> index_;
    mutable std::string text_;
    mutable bool built_ = false;
};

using PrefValue = std::variant<int, float, std::string, MemberText>;
using PrefMap = std::map<std::string, PrefValue, std::less<>>;

}  // namespace engine
