#pragma once
// A text-keyed map that enumerates in insertion order, with hashed lookup. The stores and the change
// log write their maps in this order, so a saved text or a sync body lists keys the way they were first
// written (a replaced key keeps its place; an erased key's place is gone). Not thread-safe.
#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace game {

template <class V>
class OrderedDict {
public:
    using Item = std::pair<std::string, V>;
    using const_iterator = typename std::vector<Item>::const_iterator;
    using iterator = typename std::vector<Item>::iterator;

    std::size_t size() const { return items_.size(); }
    bool empty() const { return items_.empty(); }
    const_iterator begin() const { return items_.begin(); }
    const_iterator end() const { return items_.end(); }
    iterator begin() { return items_.begin(); }
    iterator end() { return items_.end(); }

    bool Contains(std::string_view key) const { return Index(key) != npos; }

    const V* Find(std::string_view key) const {
        std::size_t i = Index(key);
        return i == npos ? nullptr : &items_[i].second;
    }
    V* Find(std::string_view key) {
        std::size_t i = Index(key);
        return i == npos ? nullptr : &items_[i].second;
    }

    // Insert or replace; a replaced key keeps its position.
    V& Set(std::string_view key, V value) {
        std::size_t i = Index(key);
        if (i != npos) {
            items_[i].second = std::move(value);
            return items_[i].second;
        }
        index_.emplace(std::string(key), items_.size());
        items_.emplace_back(std::string(key), std::move(value));
        return items_.back().second;
    }

    // The value under key, default-constructed and appended when missing.
    V& operator[](std::string_view key) {
        std::size_t i = Index(key);
        if (i != npos) return items_[i].second;
        return Set(key, V{});
    }

    bool Erase(std::string_view key) {
        auto it = index_.find(std::string(key));
        if (it == index_.end()) return false;
        std::size_t i = it->second;
        index_.erase(it);
        items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(i));
        for (std::size_t j = i; j < items_.size(); ++j) index_[items_[j].first] = j;
        return true;
    }

    void Reserve(std::size_t n) {
        items_.reserve(n);
        index_.reserve(n);
    }

    void Clear() {
        items_.clear();
        index_.clear();
    }

    bool operator==(const OrderedDict& o) const { return items_ == o.items_; }

private:
    static constexpr std::size_t npos = static_cast<std::size_t>(-1);

    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    struct Eq {
        using is_transparent = void;
        bool operator()(std::string_view a, std::string_view b) const { return a == b; }
    };

    std::size_t Index(std::string_view key) const {
        auto it = index_.find(key);
        return it == index_.end() ? npos : it->second;
    }

    std::vector<Item> items_;
    std::unordered_map<std::string, std::size_t, Hash, Eq> index_;
};

}  // namespace game
