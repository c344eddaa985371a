#pragma once
// The configured order of sorting layers: a canvas or renderer on a later layer draws above one on an
// earlier layer, whatever their orders in layer. The order comes from the resource
// "Engine/SortingLayers" ({"layers": [names...]}) when present, else the built-in list below.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

namespace detail {
// The order's version once it is loaded, 0 before: a kept index is checked against it without a call.
inline std::uint64_t sortingLayersVersion = 0;
}  // namespace detail

class SortingLayers {
public:
    static constexpr const char* kDefault = "Default";

    // Index of a layer in the order; unknown names fall back to "Default" (logged once per name).
    static int IndexOf(std::string_view name);
    // The same for a name asked for every frame: the index kept in `index` holds while `version`, the
    // order's version it was found under (0 for none yet), is current; else it is found and kept again.
    static int IndexOf(std::string_view name, int& index, std::uint64_t& version) {
        if (version != 0 && version == detail::sortingLayersVersion) return index;
        index = IndexOf(name);
        version = Version();
        return index;
    }
    static bool Exists(std::string_view name);
    static const std::vector<std::string>& Names();
    // Replaces the order (tests, or a game that wants its own); "Default" is added first if missing.
    static void SetOrder(std::vector<std::string> names);
    // Forgets the configured order so the next use reloads it.
    static void Reset();
    // Changes whenever the order is set, reset or loaded: an index worked out under one version holds
    // until it changes.
    static std::uint64_t Version();
};

}  // namespace engine
