#pragma once
// One preference value: a key holds exactly one of these types.
#include <cstddef>
#include <functional>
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
        std::size_t position;
        Assign(name, value, position);
    }
    // The same, telling whether anything changed; `position` is the member's place in the order.
    bool Assign(std::string_view name, std::string_view value, std::size_t& position) {
        auto it = index_.find(name);
        if (it == index_.end()) {
            position = members_.size();
            index_.emplace(std::string(name), position);
            members_.emplace_back(std::string(name), std::string(value));
        } else {
            position = it->second;
            std::string& held = members_[position].second;
            if (held == value) return false;
            held.assign(value);
        }
        built_ = false;
        return true;
    }
    const std::vector<Member>& Members() const { return members_; }
    const std::string& Text() const;

    bool operator==(const MemberText& other) const { return members_ == other.members_; }

private:
    // Looked up by a view, without making a string of it.
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const noexcept {
            return std::hash<std::string_view>{}(name);
        }
    };

    std::vector<Member> members_;
    std::unordered_map<std::string, std::size_t, NameHash, std::equal_to<>> index_;
    mutable std::string text_;
    mutable bool built_ = false;
};

using PrefValue = std::variant<int, float, std::string, MemberText>;
using PrefMap = std::map<std::string, PrefValue, std::less<>>;

}  // namespace engine
