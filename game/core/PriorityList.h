#pragma once
// A list kept in ascending order of its items' own comparison (T::CompareTo returns negative, zero or
// positive). A new item goes in front of the items it ties with, except when it ties with the largest
// item and is greater than the smallest: then it goes behind (see Add). The bus relies on this: with
// one priority for everyone, the newest listener runs first.
#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace game {

template <class T>
class PriorityList {
public:
    using const_iterator = typename std::vector<T>::const_iterator;

    PriorityList() = default;
    PriorityList(const PriorityList& other) = default;

    void Add(const T& item) { data.insert(data.begin() + InsertPosition(item), item); }

    const T& operator[](int index) const { return data.at(index); }
    void RemoveAt(int index) { data.erase(data.begin() + index); }

    // Removes the first equal item; false when there was none.
    bool Remove(const T& item) {
        auto it = std::find(data.begin(), data.end(), item);
        if (it == data.end()) return false;
        data.erase(it);
        return true;
    }
    int RemoveAll(const std::function<bool(const T&)>& predicate) {
        return static_cast<int>(std::erase_if(data, predicate));
    }
    bool Contains(const T& item) const { return std::find(data.begin(), data.end(), item) != data.end(); }
    bool Exists(const std::function<bool(const T&)>& predicate) const {
        return std::any_of(data.begin(), data.end(), predicate);
    }
    int Count() const { return static_cast<int>(data.size()); }

    std::optional<T> Find(const std::function<bool(const T&)>& predicate) const {
        auto it = std::find_if(data.begin(), data.end(), predicate);
        return it == data.end() ? std::nullopt : std::optional<T>(*it);
    }
    std::optional<T> FindLast(const std::function<bool(const T&)>& predicate) const {
        auto it = std::find_if(data.rbegin(), data.rend(), predicate);
        return it == data.rend() ? std::nullopt : std::optional<T>(*it);
    }

    PriorityList Copy() const { return PriorityList(*this); }
    void Clear() { data.clear(); }

    const_iterator begin() const { return data.begin(); }
    const_iterator end() const { return data.end(); }

    // Each item's text followed by one blank.
    std::string ToString() const {
        std::string out;
        for (const T& item : data) out += item.ToString() + " ";
        return out;
    }

private:
    int InsertPosition(const T& item) const {
        const int count = Count();
        if (count == 0) return 0;
        if (item.CompareTo(data.front()) <= 0) return 0;
        if (item.CompareTo(data.back()) >= 0) return count;
        int low = 0;
        int high = count - 1;
        while (low < high - 1) {
            const int middle = (low + high) / 2;
            if (item.CompareTo(data[middle]) <= 0)
                high = middle;
            else
                low = middle;
        }
        return low + 1;
    }

    std::vector<T> data;
};

}  // namespace game
