/*
 * Turns loosely typed JSON values into whole numbers and texts. Whole does the number conversion,
 * and Member and the int form of ReadInto both go through it, differing in how they report
 * trouble: Member gives 0 for absent and nullopt for bad, ReadInto leaves its target alone or
 * throws.
 */
#include "game/data/RecordJson.h"

#include <charconv>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>

namespace game {

std::optional<int> RecordJson::Whole(const engine::OrderedJson& value) {
    if (value.is_number_integer()) {
        if (value.is_number_unsigned()) {
            auto u = value.get<std::uint64_t>();
            // Compared at 64 bits before narrowing, so 2147483648 gives nullopt instead of
            // wrapping to a negative int.
            if (u > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return std::nullopt;
            return static_cast<int>(u);
        }
        auto i = value.get<std::int64_t>();
        if (i < std::numeric_limits<int>::min() || i > std::numeric_limits<int>::max()) return std::nullopt;
        return static_cast<int>(i);
    }
    if (!value.is_string()) return std::nullopt;
    const std::string& text = value.get_ref<const std::string&>();
    std::size_t begin = text.find_first_not_of(" \t\r\n");
    std::size_t end = text.find_last_not_of(" \t\r\n");
    // Empty or all-blank text ends here, before npos could be used as an offset.
    if (begin == std::string::npos) return std::nullopt;
    const char* first = text.data() + begin;
    const char* last = text.data() + end + 1;
    // from_chars takes a minus sign but no plus, so a leading plus is skipped by hand.
    if (*first == '+') ++first;
    int result = 0;
    auto [ptr, ec] = std::from_chars(first, last, result);
    // The number must fill the trimmed text: " 12 " gives 12, while "12.5" stops at the point and
    // gives nullopt.
    if (ec != std::errc() || ptr != last) return std::nullopt;
    return result;
}

void RecordJson::ReadInto(const engine::OrderedJson& object, const char* name, int& out) {
    auto it = object.find(name);
    if (it == object.end() || it->is_null()) return;
    auto v = Whole(*it);
    if (!v) throw std::invalid_argument(std::string("\"") + name + "\" is not a whole number");
    out = *v;
}

void RecordJson::ReadInto(const engine::OrderedJson& object, const char* name, std::string& out) {
    auto it = object.find(name);
    if (it == object.end() || it->is_null()) return;
    if (!it->is_string()) throw std::invalid_argument(std::string("\"") + name + "\" is not a text");
    out = it->get<std::string>();
}

std::optional<int> RecordJson::Member(const engine::OrderedJson& object, const char* name) {
    auto it = object.find(name);
    if (it == object.end() || it->is_null()) return 0;
    return Whole(*it);
}

}  // namespace game
