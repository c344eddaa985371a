#include <array>
#include <cstdlib>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/SourceDir.h"

namespace engine {
namespace {

constexpr const char* kCategory = "Resources";

std::string DefaultRoot() {
    const char* assets = std::getenv("CORVENNA_ASSETS");
    std::string base = assets && *assets ? std::string(assets) : std::string(SourceDir()) + "/assets";
    return base + "/Resources";
}

std::string& RootSetting() {
    static std::string root = DefaultRoot();
    return root;
}

// Resource paths name files under the root only: no absolute paths, no "..", no backslashes.
bool IsContained(std::string_view resourcePath) {
    if (resourcePath.empty() || resourcePath.front() == '/') return false;
    if (resourcePath.find('\\') != std::string_view::npos) return false;
    for (const auto& part : std::filesystem::path(resourcePath))
        if (part == "..") return false;
    return true;
}

constexpr std::array<const char*, 3> kEndings{"", ".json", ".txt"};

// The path under the root, or nullopt (with a warning) when it would leave the root.
std::optional<std::string> Under(std::string_view resourcePath) {
    if (!IsContained(resourcePath)) {
        ENGINE_LOG_WARNING(kCategory, "refused resource path outside the root: {}", resourcePath);
        return std::nullopt;
    }
    return Files::Combine(RootSetting(), resourcePath);
}

// The first existing file among the path, the path with ".json" and with ".txt".
std::optional<std::string> Locate(std::string_view resourcePath) {
    const auto base = Under(resourcePath);
    if (!base) return std::nullopt;
    for (const char* ext : kEndings) {
        std::string candidate = *base + ext;
        if (Files::Exists(candidate)) return candidate;
    }
    return std::nullopt;
}

}  // namespace

std::string Resources::Root() { return RootSetting(); }

void Resources::SetRoot(std::string root) { RootSetting() = std::move(root); }

// The readers open each candidate in turn instead of looking each up first.
std::optional<std::string> Resources::LoadText(std::string_view resourcePath) {
    const auto base = Under(resourcePath);
    return base ? Files::ReadFirstText(*base, kEndings) : std::nullopt;
}

std::optional<Json> Resources::LoadJson(std::string_view resourcePath) {
    auto text = LoadText(resourcePath);
    if (!text) return std::nullopt;
    auto json = ParseJson(*text);
    if (!json) ENGINE_LOG_WARNING(kCategory, "malformed JSON in resource {}", resourcePath);
    return json;
}

std::optional<std::vector<std::uint8_t>> Resources::LoadBytes(std::string_view resourcePath) {
    const auto base = Under(resourcePath);
    return base ? Files::ReadFirstBytes(*base, kEndings) : std::nullopt;
}

bool Resources::Exists(std::string_view resourcePath) {
    return IsContained(resourcePath) && Locate(resourcePath);
}

}  // namespace engine
