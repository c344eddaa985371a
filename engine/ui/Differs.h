#pragma once
// Whether a setter's new value is a change. Plain values compare as bits, so a zero changing sign or a
// NaN set again count the way they are stored (padding bytes could only add a needless change); anything
// else (strings) compares by ==.
#include <cstring>
#include <type_traits>

namespace engine {

template <class V>
bool Differs(const V& a, const V& b) {
    if constexpr (std::is_trivially_copyable_v<V>)
        return std::memcmp(&a, &b, sizeof(V)) != 0;
    else
        return !(a == b);
}

}  // namespace engine
