#pragma once
// An analytics event's text parameters in the order they were first set: the services receive keys in
// that order, and setting a key again replaces its value where it stands. Reads like the map the
// screens used to fill, so a screen writes `{{"Type", "Click Buy"}, {"ID", id}}` or `params["Rank"]`.
#include <algorithm>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace game {

class TrackingParams {
public:
    using value_type = std::pair<std::string, std::string>;
    using Storage = std::vector<value_type>;
    using iterator = Storage::iterator;
    using const_iterator = Storage::const_iterator;

    TrackingParams() = default;
    TrackingParams(std::initializer_list<value_type> pairs) {
        for (const auto& [key, value] : pairs) insert_or_assign(key, value);
    }
    template <class It>
    TrackingParams(It first, It last) {
        for (; first != last; ++first) insert_or_assign(first->first, first->second);
    }

    std::string& operator[](const std::string& key) {
        auto it = find(key);
        if (it != end()) return it->second;
        return pairs_.emplace_back(key, std::string()).second;
    }
    void insert_or_assign(const std::string& key, std::string value) { (*this)[key] = std::move(value); }
    iterator find(const std::string& key) {
        return std::find_if(pairs_.begin(), pairs_.end(),
                            [&](const value_type& p) { return p.first == key; });
    }
    const_iterator find(const std::string& key) const {
        return std::find_if(pairs_.begin(), pairs_.end(),
                            [&](const value_type& p) { return p.first == key; });
    }
    bool contains(const std::string& key) const { return find(key) != end(); }
    std::size_t count(const std::string& key) const { return contains(key) ? 1 : 0; }
    const std::string& at(const std::string& key) const;
    void erase(const std::string& key) {
        if (auto it = find(key); it != end()) pairs_.erase(it);
    }

    iterator begin() { return pairs_.begin(); }
    iterator end() { return pairs_.end(); }
    const_iterator begin() const { return pairs_.begin(); }
    const_iterator end() const { return pairs_.end(); }
    std::size_t size() const { return pairs_.size(); }
    bool empty() const { return pairs_.empty(); }
    const Storage& pairs() const { return pairs_; }
    bool operator==(const TrackingParams&) const = default;

private:
    Storage pairs_;
};

inline const std::string& TrackingParams::at(const std::string& key) const {
    static const std::string none;
    auto it = find(key);
    return it == end() ? none : it->second;
}

}  // namespace game
