#pragma once
// The map every configuration table is read into: enumerates in the order the file lists its rows
// (a table keyed "1", "2", "10" stays in that order, never sorted), with hashed lookup. Tables are
// replaced whole on reload, so there is no erase. Value type, no shared state; main thread only.
#include <cstddef>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

namespace game {

template <class K, class V>
class TableMap {
public:
    using Item = std::pair<K, V>;
    using const_iterator = typename std::vector<Item>::const_iterator;
    using iterator = typename std::vector<Item>::iterator;

    std::size_t size() const { return items_.size(); }
    int Count() const { return static_cast<int>(items_.size()); }
    bool empty() const { return items_.empty(); }
    const_iterator begin() const { return items_.begin(); }
    const_iterator end() const { return items_.end(); }
    iterator begin() { return items_.begin(); }
    iterator end() { return items_.end(); }

    bool ContainsKey(const K& key) const { return index_.count(key) != 0; }

    const V* Find(const K& key) const {
        auto it = index_.find(key);
        return it == index_.end() ? nullptr : &items_[it->second].second;
    }
    V* Find(const K& key) {
        auto it = index_.find(key);
        return it == index_.end() ? nullptr : &items_[it->second].second;
    }

    // A missing key is a data fault the caller did not guard against: it throws, naming the key.
    const V& at(const K& key) const {
        if (const V* v = Find(key)) return *v;
        throw std::out_of_range("table has no row " + KeyText(key));
    }
    V& at(const K& key) {
        if (V* v = Find(key)) return *v;
        throw std::out_of_range("table has no row " + KeyText(key));
    }

    // Insert or replace; a replaced key keeps its first position (a duplicate key in a file keeps the
    // later row at the earlier place).
    V& Set(K key, V value) {
        if (V* v = Find(key)) {
            *v = std::move(value);
            return *v;
        }
        index_.emplace(key, items_.size());
        items_.emplace_back(std::move(key), std::move(value));
        return items_.back().second;
    }

    // The row at a position in file order.
    const Item& ItemAt(std::size_t position) const { return items_.at(position); }

    std::vector<V> Values() const {
        std::vector<V> out;
        out.reserve(items_.size());
        for (const auto& item : items_) out.push_back(item.second);
        return out;
    }

    void Clear() {
        items_.clear();
        index_.clear();
    }

private:
    static std::string KeyText(const K& key) {
        if constexpr (std::is_convertible_v<K, std::string>) {
            return "\"" + std::string(key) + "\"";
        } else {
            return std::to_string(key);
        }
    }

    std::vector<Item> items_;
    std::unordered_map<K, std::size_t> index_;
};

}  // namespace game
