/*
 * Turns a type's mangled name into readable text, falling back to the raw name when demangling
 * fails.
 */
#include "game/core/TypeNames.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string_view>

namespace game {

std::string DemangledTypeName(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> raw(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                               std::free);
    std::string name = (status == 0 && raw) ? raw.get() : type.name();
    constexpr std::string_view prefix = "game::";
    // Only a leading prefix goes; game:: inside template arguments stays.
    if (name.starts_with(prefix)) name.erase(0, prefix.size());
    return name;
}

}  // namespace game
