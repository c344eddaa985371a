#pragma once
// The configured order of sorting layers: a canvas or renderer on a later layer draws above one on an
// earlier layer, whatever their orders in layer. The order comes from the resource
// "Engine/SortingLayers" ({"layers": [names...]}) when present, else the built-in list below.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SortingLayers {
public:
    static constexpr const char* kDefault = "Default";

    // Index of a layer in the order; unknown names fall back to "Default" (logged once per name).
    static int IndexOf(std::string_view name);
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
