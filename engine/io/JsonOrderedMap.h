#pragma once
// The object type of `OrderedJson`: members in insertion order, like the library's own ordered map, but
// found through a hash index once an object is large, so parsing, look-up and building a big object
// stay linear. A duplicate key keeps its first place (the parser gives it the last value). The index is
// built lazily and dropped by an erase; small objects (records of a few fields) never build one.
#include <algorithm>
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <new>
#include <stdexcept>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {

template <class Key, class T, class IgnoredLess = std::less<Key>,
          class Allocator = std::allocator<std::pair<const Key, T>>>
class JsonOrderedMap : private std::vector<std::pair<const Key, T>, Allocator> {
    using Container = std::vector<std::pair<const Key, T>, Allocator>;

public:
    using key_type = Key;
    using mapped_type = T;
    using value_type = typename Container::value_type;
    using iterator = typename Container::iterator;
    using const_iterator = typename Container::const_iterator;
    using reverse_iterator = typename Container::reverse_iterator;
    using const_reverse_iterator = typename Container::const_reverse_iterator;
    using size_type = typename Container::size_type;
    using difference_type = typename Container::difference_type;
    using reference = typename Container::reference;
    using const_reference = typename Container::const_reference;
    using allocator_type = Allocator;
    using key_compare = std::equal_to<>;

    using Container::begin;
    using Container::cbegin;
    using Container::cend;
    using Container::crbegin;
    using Container::crend;
    using Container::empty;
    using Container::end;
    using Container::get_allocator;
    using Container::max_size;
    using Container::rbegin;
    using Container::rend;
    using Container::size;

    JsonOrderedMap() = default;
    explicit JsonOrderedMap(const Allocator& alloc) : Container(alloc) {}
    template <class It>
    JsonOrderedMap(It first, It last, const Allocator& alloc = Allocator()) : Container(first, last, alloc) {}
    JsonOrderedMap(std::initializer_list<value_type> init, const Allocator& alloc = Allocator())
        : Container(init, alloc) {}
    JsonOrderedMap(const JsonOrderedMap&) = default;
    JsonOrderedMap& operator=(const JsonOrderedMap&) = default;
    // A moved-from map is left empty with no index, never with a count that a regrown map could match.
    JsonOrderedMap(JsonOrderedMap&& other) noexcept
        : Container(std::move(static_cast<Container&>(other))),
          index_(std::move(other.index_)),
          indexed_(other.indexed_) {
        other.clear();
    }
    JsonOrderedMap& operator=(JsonOrderedMap&& other) noexcept {
        if (this != &other) {
            Container::operator=(std::move(static_cast<Container&>(other)));
            index_ = std::move(other.index_);
            indexed_ = other.indexed_;
            other.clear();
        }
        return *this;
    }

    template <class K>
    iterator find(const K& key) {
        const std::size_t i = Locate(key);
        return i == kNone ? end() : begin() + static_cast<difference_type>(i);
    }
    template <class K>
    const_iterator find(const K& key) const {
        const std::size_t i = Locate(key);
        return i == kNone ? end() : begin() + static_cast<difference_type>(i);
    }
    template <class K>
    size_type count(const K& key) const {
        return Locate(key) == kNone ? 0 : 1;
    }
    template <class K>
    bool contains(const K& key) const {
        return Locate(key) != kNone;
    }

    template <class K>
    std::pair<iterator, bool> emplace(K&& key, T&& value) {
        if (const std::size_t i = Locate(key); i != kNone)
            return {begin() + static_cast<difference_type>(i), false};
        MakeRoom();
        Container::emplace_back(std::forward<K>(key), std::forward<T>(value));
        Appended();
        return {std::prev(end()), true};
    }

    template <class K>
    T& operator[](K&& key) {
        return emplace(std::forward<K>(key), T{}).first->second;
    }
    template <class K>
    const T& operator[](const K& key) const {
        return at(key);
    }

    template <class K>
    T& at(const K& key) {
        const std::size_t i = Locate(key);
        if (i == kNone) throw std::out_of_range("key not found");
        return Container::operator[](static_cast<size_type>(i)).second;
    }
    template <class K>
    const T& at(const K& key) const {
        const std::size_t i = Locate(key);
        if (i == kNone) throw std::out_of_range("key not found");
        return Container::operator[](static_cast<size_type>(i)).second;
    }

    std::pair<iterator, bool> insert(value_type&& value) {
        return emplace(value.first, std::move(value.second));
    }
    std::pair<iterator, bool> insert(const value_type& value) {
        if (const std::size_t i = Locate(value.first); i != kNone)
            return {begin() + static_cast<difference_type>(i), false};
        MakeRoom();
        Container::push_back(value);
        Appended();
        return {std::prev(end()), true};
    }
    // The hint is ignored: a new member always goes last.
    iterator insert(const_iterator, value_type&& value) { return insert(std::move(value)).first; }
    iterator insert(const_iterator, const value_type& value) { return insert(value).first; }
    template <class It>
    void insert(It first, It last) {
        for (; first != last; ++first) insert(*first);
    }

    template <class K,
              std::enable_if_t<
                  !std::is_convertible_v<K, const_iterator> && !std::is_convertible_v<K, iterator>, int> = 0>
    size_type erase(const K& key) {
        const std::size_t i = Locate(key);
        if (i == kNone) return 0;
        erase(begin() + static_cast<difference_type>(i));
        return 1;
    }
    iterator erase(iterator pos) { return erase(pos, std::next(pos)); }
    iterator erase(iterator first, iterator last) {
        if (first == last) return first;
        const auto removed = std::distance(first, last);
        const auto offset = std::distance(begin(), first);
        // The keys are const, so the tail is moved down by rebuilding each element in place.
        for (auto it = first; std::next(it, removed) != end(); ++it) {
            it->~value_type();
            new (&*it) value_type{std::move(*std::next(it, removed))};
        }
        Container::resize(size() - static_cast<size_type>(removed));
        DropIndex();
        return begin() + offset;
    }

    void clear() noexcept {
        Container::clear();
        DropIndex();
    }
    void swap(JsonOrderedMap& other) noexcept {
        Container::swap(other);
        index_.swap(other.index_);
        std::swap(indexed_, other.indexed_);
    }

    friend bool operator==(const JsonOrderedMap& a, const JsonOrderedMap& b) {
        return static_cast<const Container&>(a) == static_cast<const Container&>(b);
    }
    friend bool operator<(const JsonOrderedMap& a, const JsonOrderedMap& b) {
        return static_cast<const Container&>(a) < static_cast<const Container&>(b);
    }

private:
    static constexpr std::size_t kNone = static_cast<std::size_t>(-1);
    static constexpr std::size_t kIndexFrom = 12;  // below this a scan is cheaper than hashing

    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    struct Eq {
        using is_transparent = void;
        bool operator()(std::string_view a, std::string_view b) const { return a == b; }
    };

    template <class K>
    std::size_t Locate(const K& key) const {
        const std::size_t n = size();
        if (n < kIndexFrom) {
            for (std::size_t i = 0; i < n; ++i)
                if (Container::operator[](i).first == key) return i;
            return kNone;
        }
        if (indexed_ != n) Rebuild();
        auto it = index_.find(std::string_view(key));
        return it == index_.end() ? kNone : it->second;
    }

    void Rebuild() const {
        index_.clear();
        index_.reserve(size());
        for (std::size_t i = 0; i < size(); ++i) index_.emplace(Container::operator[](i).first, i);
        indexed_ = size();
    }

    // The vector's own growth copies every member, values and all, because a pair with a const key
    // cannot be moved without a possible throw; here the keys are copied and the values moved.
    void MakeRoom() {
        if (size() < Container::capacity()) return;
        Container bigger(get_allocator());
        bigger.reserve(std::max<size_type>(4, Container::capacity() * 2));
        for (auto& member : static_cast<Container&>(*this))
            bigger.emplace_back(member.first, std::move(member.second));
        Container::swap(bigger);
    }

    void Appended() {
        if (indexed_ == 0 || indexed_ + 1 != size())
            return;  // no index yet: built on the first large look-up
        index_.emplace(Container::back().first, size() - 1);
        indexed_ = size();
    }

    void DropIndex() {
        index_.clear();
        indexed_ = 0;
    }

    mutable std::unordered_map<Key, std::size_t, Hash, Eq> index_;
    mutable std::size_t indexed_ = 0;  // how many leading members the index covers
};

}  // namespace engine
