#pragma once
// Readable type names for log lines and object names: "MapController" for game::MapController (the
// game's own namespace is left out, as players and maintainers know the classes by their bare names).
#include <string>
#include <typeinfo>

namespace game {

std::string DemangledTypeName(const std::type_info& type);

template <class T>
std::string TypeFullName() {
    return DemangledTypeName(typeid(T));
}

}  // namespace game
