/*
 * Keeps one process-wide ordered list of layer names and turns a name into its position in that
 * list. Queries load the list on first use, while SetOrder supplies it directly and Reset drops it
 * for a later reload. Each of these changes raises the version, which lets callers keep an index
 * and notice when it is stale. Every way of filling the list makes sure the default layer is in
 * it, and the fallback for unknown names relies on that.
 */
#include "engine/render/SortingLayers.h"

#include <algorithm>
#include <set>

#include "engine/core/Log.h"
#include "engine/io/Files.h"

namespace engine {
namespace {

constexpr const char* kCategory = "Render";
constexpr const char* kResource = "Engine/SortingLayers";

struct State {
    bool loaded = false;
    // Starts at 1 because the header's caching IndexOf takes 0 to mean no index kept yet.
    std::uint64_t version = 1;
    std::vector<std::string> names;
    std::set<std::string, std::less<>> warned;
};

State& S() {
    static State s;
    return s;
}

std::vector<std::string> BuiltIn() { return {"Default", "GamePlay", "Popup", "Tutorial", "Loading"}; }

void EnsureLoaded() {
    State& s = S();
    if (s.loaded) return;
    // Set whatever the load yields, so a missing resource is not looked for again until Reset.
    s.loaded = true;
    ++s.version;
    std::vector<std::string> names;
    if (auto json = Resources::LoadJson(kResource); json && json->is_object() && json->contains("layers")) {
        for (const auto& n : (*json)["layers"])
            if (n.is_string()) names.push_back(n.get<std::string>());
    }
    if (names.empty()) names = BuiltIn();
    // A list that already has the default layer keeps it where it stands. Otherwise it goes first:
    // {"Popup"} becomes {"Default", "Popup"} and Popup gets index 1.
    if (std::find(names.begin(), names.end(), SortingLayers::kDefault) == names.end())
        names.insert(names.begin(), SortingLayers::kDefault);
    s.names = std::move(names);
    detail::sortingLayersVersion = s.version;
}

}  // namespace

int SortingLayers::IndexOf(std::string_view name) {
    EnsureLoaded();
    State& s = S();
    for (std::size_t i = 0; i < s.names.size(); ++i)
        if (s.names[i] == name) return static_cast<int>(i);
    // insert reports true only for a name not seen before, which limits the warning to once per
    // name. An empty name falls back silently.
    if (!name.empty() && s.warned.insert(std::string(name)).second)
        ENGINE_LOG_WARNING(kCategory, "Unknown sorting layer \"{}\"; using Default", name);
    // Recurses one level at most, since the default layer is always in the list.
    return IndexOf(kDefault);
}

bool SortingLayers::Exists(std::string_view name) {
    EnsureLoaded();
    const auto& n = S().names;
    return std::find(n.begin(), n.end(), name) != n.end();
}

const std::vector<std::string>& SortingLayers::Names() {
    EnsureLoaded();
    return S().names;
}

void SortingLayers::SetOrder(std::vector<std::string> names) {
    State& s = S();
    if (std::find(names.begin(), names.end(), kDefault) == names.end()) names.insert(names.begin(), kDefault);
    s.names = std::move(names);
    // Keeps EnsureLoaded from replacing this order with the resource's.
    s.loaded = true;
    ++s.version;
    detail::sortingLayersVersion = s.version;
}

void SortingLayers::Reset() {
    State& s = S();
    s.loaded = false;
    s.names.clear();
    s.warned.clear();
    ++s.version;
    // No kept index matches 0, so the next cached lookup takes the full path and reloads.
    detail::sortingLayersVersion = 0;
}

std::uint64_t SortingLayers::Version() {
    EnsureLoaded();
    return S().version;
}

}  // namespace engine
