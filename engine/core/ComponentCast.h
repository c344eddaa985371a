#pragma once
// A dynamic_cast of a component whose answer is remembered per most-derived type. Type lookups run
// over every component of every object many times a frame, and across our shared libraries a failing
// dynamic_cast compares type names with strcmp at each step of the hierarchy; for one most-derived type
// the offset to a given base is fixed, so the first cast's answer holds for every object of that type.
// Each component carries a small number for its most-derived type (Component::CastIndex), so the
// remembered answer is one array read. Main thread only (the caches are plain statics, one per target
// type).
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <vector>

namespace engine {

template <class T, class From>
T* ComponentCast(From* from) {
    static_assert(std::is_polymorphic_v<From>);
    if (!from) return nullptr;
    if constexpr (std::is_base_of_v<std::remove_const_t<T>, std::remove_const_t<From>>) {
        return static_cast<T*>(from);
    } else {
        constexpr std::ptrdiff_t kNotA = PTRDIFF_MIN;
        constexpr std::ptrdiff_t kUnknown = PTRDIFF_MAX;
        static std::vector<std::ptrdiff_t> offsets;
        using Byte = std::conditional_t<std::is_const_v<From>, const char, char>;
        const auto index = static_cast<std::size_t>(from->CastIndex());
        if (index >= offsets.size()) offsets.resize(index + 1, kUnknown);
        std::ptrdiff_t offset = offsets[index];
        if (offset == kUnknown) {
            T* cast = dynamic_cast<T*>(from);
            offset = cast ? reinterpret_cast<const char*>(cast) - reinterpret_cast<const char*>(from) : kNotA;
            offsets[index] = offset;
        }
        if (offset == kNotA) return nullptr;
        return reinterpret_cast<T*>(reinterpret_cast<Byte*>(from) + offset);
    }
}

}  // namespace engine
