#pragma once
// Names of the game's enumerations as they are written in data, logs and scene settings. An
// enumeration opts in by specialising EnumNames with its values in declaration order.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace game {

template <class E>
struct EnumNames;  // static constexpr std::array<std::pair<E, std::string_view>, N> items;

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires {
    EnumNames<E>::items;
};

// The value's name; a value that has no name reads as its number, as the runtime prints it.
template <NamedEnum E>
std::string EnumToString(E value) {
    for (const auto& [v, name] : EnumNames<E>::items)
        if (v == value) return std::string(name);
    return std::to_string(static_cast<long long>(value));
}

// Exact, case-sensitive lookup in declaration order; none when the name is not declared.
template <NamedEnum E>
std::optional<E> EnumParse(std::string_view name) {
    for (const auto& [v, n] : EnumNames<E>::items)
        if (n == name) return v;
    return std::nullopt;
}

template <NamedEnum E>
constexpr std::size_t EnumCount() {
    return EnumNames<E>::items.size();
}

}  // namespace game
