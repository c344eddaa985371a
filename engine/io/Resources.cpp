#include <array>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <list>
#include <mutex>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/SourceDir.h"

namespace engine {
namespace {

constexpr const char* kCategory = "Resources";

std::string DefaultRoot() {
    const char* assets = std::getenv("CORVENNA_ASSETS");
    // A variable set to an empty string counts as unset.
    std::string base = assets && *assets ? std::string(assets) : std::string(SourceDir()) + "/assets";
    return base + "/Resources";
}

std::string& RootSetting() {
    // The environment is read once, on first use; after that only SetRoot changes the folder.
    static std::string root = DefaultRoot();
    return root;
}

// Resource paths name files under the root only: no absolute paths, no "..", no backslashes.
bool IsContained(std::string_view resourcePath) {
    if (resourcePath.empty() || resourcePath.front() == '/') return false;
    if (resourcePath.find('\\') != std::string_view::npos) return false;
    // Whole components are compared, so "a..b/c" passes and "a/../b" is refused.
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

// A file written within the clock's granularity of its read could be written again unseen with the same
// time and size; such a file is read afresh each time until it has rested.
bool Rested(const FileIdentity& f) {
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    return f.modified.seconds + 2 <= now.tv_sec;
}

// Texts (and, asked for, their parse) kept per root and path while the file they came from is the one
// the path names; the least recently used go past a bound.
class Kept {
public:
    struct Entry {
        FileIdentity found;
        std::shared_ptr<const std::string> text;
        std::shared_ptr<const Json> json;  // kept once a caller asked for the shared parse
        bool malformed = false;
        bool held = false;  // in the keep, its weight counted
        std::size_t weight = 0;
    };

    // The entry for this path when the file still is what it was, else a fresh read (kept, if asked,
    // when it holds). Null when there is no file to read.
    std::shared_ptr<Entry> Get(const std::string& base, bool keep) {
        const std::string key = RootSetting() + '\0' + base;
        std::unique_lock lock(mutex_);
        if (auto it = index_.find(key); it != index_.end()) {
            if (it->second->second->found == Files::Identify(base, kEndings)) {
                order_.splice(order_.begin(), order_, it->second);
                return it->second->second;
            }
            Drop(it);
        }
        lock.unlock();
        auto entry = std::make_shared<Entry>();
        auto text = Files::ReadFirstText(base, kEndings, &entry->found);
        if (!text) return nullptr;
        entry->text = std::make_shared<const std::string>(std::move(*text));
        entry->weight = entry->text->size();
        // The identity is the read file's own; one that has not rested may change unseen.
        if (!keep || entry->found.size != static_cast<std::int64_t>(entry->weight) || !Rested(entry->found) ||
            entry->weight > kMaxWeight / 8)
            return entry;
        lock.lock();
        if (auto it = index_.find(key); it != index_.end()) Drop(it);
        order_.emplace_front(key, entry);
        index_.emplace(key, order_.begin());
        entry->held = true;
        weight_ += entry->weight;
        Trim();
        return entry;
    }

    // The parse of the entry's text, kept with it.
    std::shared_ptr<const Json> Parsed(const std::shared_ptr<Entry>& entry) {
        std::lock_guard lock(mutex_);
        if (!entry->json && !entry->malformed) {
            auto json = ParseJson(*entry->text);
            entry->malformed = !json;
            if (json) entry->json = std::make_shared<const Json>(std::move(*json));
            if (json && entry->held) {
                // A parse takes several times its text's memory.
                weight_ += 7 * entry->weight;
                entry->weight *= 8;
                Trim();
            }
        }
        return entry->json;
    }

    void Clear() {
        std::lock_guard lock(mutex_);
        while (!order_.empty()) Drop(index_.find(order_.back().first));
    }

private:
    static constexpr std::size_t kMaxWeight = 32u << 20;
    using List = std::list<std::pair<std::string, std::shared_ptr<Entry>>>;

    void Drop(std::unordered_map<std::string, List::iterator>::iterator it) {
        weight_ -= it->second->second->weight;
        it->second->second->held = false;
        order_.erase(it->second);
        index_.erase(it);
    }
    void Trim() {
        while (weight_ > kMaxWeight && !order_.empty()) Drop(index_.find(order_.back().first));
    }

    std::mutex mutex_;
    List order_;
    std::unordered_map<std::string, List::iterator> index_;
    std::size_t weight_ = 0;
};

Kept& TheKept() {
    static Kept kept;
    return kept;
}

std::shared_ptr<Kept::Entry> KeptEntry(std::string_view resourcePath, bool keep = true) {
    const auto base = Under(resourcePath);
    return base ? TheKept().Get(*base, keep) : nullptr;
}

}  // namespace

std::string Resources::Root() { return RootSetting(); }

void Resources::SetRoot(std::string root) {
    RootSetting() = std::move(root);
    TheKept().Clear();  // what another root read is not needed again soon
}

std::optional<std::string> Resources::LoadText(std::string_view resourcePath) {
    const auto entry = KeptEntry(resourcePath);
    return entry ? std::optional<std::string>(*entry->text) : std::nullopt;
}

// A copy is mostly taken once (templates, skeletons, clips keep their own), so its text is not kept.
std::optional<Json> Resources::LoadJson(std::string_view resourcePath) {
    const auto entry = KeptEntry(resourcePath, false);
    if (!entry) return std::nullopt;
    if (entry->json) return *entry->json;
    auto json = ParseJson(*entry->text);
    if (!json) ENGINE_LOG_WARNING(kCategory, "malformed JSON in resource {}", resourcePath);
    return json;
}

std::shared_ptr<const Json> Resources::LoadKeptJson(std::string_view resourcePath) {
    const auto entry = KeptEntry(resourcePath);
    if (!entry) return nullptr;
    auto json = TheKept().Parsed(entry);
    if (!json) ENGINE_LOG_WARNING(kCategory, "malformed JSON in resource {}", resourcePath);
    return json;
}

std::optional<std::vector<std::uint8_t>> Resources::LoadBytes(std::string_view resourcePath) {
    const auto base = Under(resourcePath);
    return base ? Files::ReadFirstBytes(*base, kEndings) : std::nullopt;
}

bool Resources::Exists(std::string_view resourcePath) {
    // Checking containment first lets a bad path answer false without Locate's warning.
    return IsContained(resourcePath) && Locate(resourcePath);
}

}  // namespace engine
