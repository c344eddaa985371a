/*
 * Turns JSON into animation clips and caches the ones loaded by resource path. FromJson hands each
 * track to ReadTrack, which reads its keys through ReadKey and ReadValue; one bad key or track
 * fails the whole clip. A finished clip has its keys and events in time order.
 * AnimationClips::From sends a path to Load and its cache, and parses an inline object afresh on
 * each call. Clips are shared as const, so one can serve many users.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>
#include <map>

#include "engine/core/Log.h"
#include "engine/fields/FieldCodec.h"
#include "engine/io/Files.h"

namespace engine {

namespace {

constexpr const char* kCategory = "Anim";

// Tries the built-in names first, then splits at the first dot: "Light.color.r" gives type "Light"
// and member "color.r". "Light", ".color" and "Light." are refused. `type` and `member` are
// written only for ClipProperty::Member.
std::optional<ClipProperty> PropertyOf(std::string_view name, std::string& type, std::string& member) {
    static const std::map<std::string, ClipProperty, std::less<>> kNames{
        {"position", ClipProperty::Position}, {"scale", ClipProperty::Scale},
        {"rotation", ClipProperty::Rotation}, {"color", ClipProperty::Color},
        {"alpha", ClipProperty::Alpha},       {"active", ClipProperty::Active},
        {"sprite", ClipProperty::Sprite}};
    if (auto it = kNames.find(name); it != kNames.end()) return it->second;
    auto dot = name.find('.');
    if (dot == std::string_view::npos || dot == 0 || dot + 1 == name.size()) return std::nullopt;
    type = std::string(name.substr(0, dot));
    member = std::string(name.substr(dot + 1));
    return ClipProperty::Member;
}

// The JSON form decides how the value is stored. `stepped` belongs to the whole track and is only
// ever switched on here, so a single boolean or plain text key makes all of the track stepped.
bool ReadValue(const Json& j, ClipProperty property, ClipKey& key, bool& stepped) {
    if (j.is_boolean()) {
        key.v[0] = j.get<bool>() ? 1.f : 0.f;
        stepped = true;
        return true;
    }
    if (j.is_number()) {
        key.v[0] = j.get<float>();
        return true;
    }
    if (j.is_string()) {
        Color c;
        // On a colour track, text that reads as a colour becomes four numbers and leaves `stepped`
        // alone; other text falls through and is kept as text.
        if (property == ClipProperty::Color && FieldCodec<Color>::Read(j, c, {})) {
            key.v[0] = c.r, key.v[1] = c.g, key.v[2] = c.b, key.v[3] = c.a;
            key.count = 4;
            return true;
        }
        key.text = j.get<std::string>();
        stepped = true;
        return true;
    }
    // The limit of four keeps the loop within v[0] to v[3]; an empty array is refused.
    if (j.is_array() && !j.empty() && j.size() <= 4) {
        key.count = static_cast<int>(j.size());
        for (std::size_t i = 0; i < j.size(); ++i) {
            if (!j[i].is_number()) return false;
            key.v[i] = j[i].get<float>();
        }
        // A colour of three parts is opaque.
        if (property == ClipProperty::Color && key.count == 3) key.v[3] = 1, key.count = 4;
        return true;
    }
    return false;
}

bool ReadKey(const Json& j, ClipTrack& track, std::string* error) {
    ClipKey key;
    const Json* value = nullptr;
    // Takes two forms: [0.5, [1, 2]] and {"time": 0.5, "value": [1, 2]} give the same key.
    // Anything else leaves `value` null and fails below.
    if (j.is_array() && j.size() == 2 && j[0].is_number()) {
        key.time = j[0].get<float>();
        value = &j[1];
    } else if (j.is_object() && j.contains("time") && j["time"].is_number() && j.contains("value")) {
        key.time = j["time"].get<float>();
        value = &j["value"];
    }
    if (!value || !ReadValue(*value, track.property, key, track.stepped)) {
        if (error) *error = "bad key in track '" + track.path + "'";
        return false;
    }
    track.keys.push_back(std::move(key));
    return true;
}

bool ReadTrack(const Json& j, AnimationClip& clip, std::string* error) {
    ClipTrack track;
    track.path = j.value("path", std::string());
    std::string property = j.value("property", std::string());
    auto kind = PropertyOf(property, track.type, track.member);
    if (!kind) {
        if (error) *error = "unknown property '" + property + "'";
        return false;
    }
    track.property = *kind;
    // Has to come before the keys are read, because ReadValue may switch the flag on and this
    // assignment would undo that.
    track.stepped = track.property == ClipProperty::Active || track.property == ClipProperty::Sprite;
    // Refusing empty tracks is what lets FromJson call keys.back() without a test.
    if (!j.contains("keys") || !j["keys"].is_array() || j["keys"].empty()) {
        if (error) *error = "track '" + property + "' has no keys";
        return false;
    }
    for (const Json& k : j["keys"])
        if (!ReadKey(k, track, error)) return false;
    // A stable sort keeps keys of equal time in their written order, so a jump written as 0 and
    // then 1 at the same time stays that way round. It also puts the latest time last.
    std::stable_sort(track.keys.begin(), track.keys.end(),
                     [](const ClipKey& a, const ClipKey& b) { return a.time < b.time; });
    clip.tracks.push_back(std::move(track));
    return true;
}

WrapMode WrapOf(std::string_view s) {
    if (s == "Loop") return WrapMode::Loop;
    if (s == "PingPong") return WrapMode::PingPong;
    if (s == "ClampForever") return WrapMode::ClampForever;
    // Any other text, "loop" in lower case included, plays once.
    return WrapMode::Once;
}

}  // namespace

std::optional<AnimationClip> AnimationClip::FromJson(const Json& json, std::string* error) {
    if (!json.is_object()) {
        if (error) *error = "a clip is a JSON object";
        return std::nullopt;
    }
    AnimationClip clip;
    clip.name = json.value("name", std::string());
    clip.wrap = WrapOf(json.value("wrap", std::string("Once")));
    // A missing or non-array "tracks" is no error; the clip simply has none.
    if (const auto it = json.find("tracks"); it != json.end() && it->is_array())
        for (const Json& t : *it)
            if (!ReadTrack(t, clip, error)) return std::nullopt;
    if (const auto it = json.find("events"); it != json.end() && it->is_array())
        for (const Json& e : *it) {
            ClipEvent ev;
            ev.time = e.value("time", 0.f);
            ev.function = e.value("function", std::string());
            ev.stringParameter = e.value("string", std::string());
            ev.floatParameter = e.value("float", 0.f);
            ev.intParameter = e.value("int", 0);
            // Dropped before the length is worked out, so a nameless event cannot lengthen the
            // clip.
            if (ev.function.empty()) continue;
            clip.events.push_back(std::move(ev));
        }
    std::stable_sort(clip.events.begin(), clip.events.end(),
                     [](const ClipEvent& a, const ClipEvent& b) { return a.time < b.time; });
    float last = 0;
    for (const auto& t : clip.tracks) last = std::max(last, t.keys.back().time);
    for (const auto& e : clip.events) last = std::max(last, e.time);
    // The last key or event sets the length unless the JSON does: tracks ending at 1.5 and 2 with
    // an event at 2.5 give 2.5, "length": 2 gives 2 although the event lies beyond it, and
    // "length": -1 gives 0.
    clip.length = std::max(0.f, json.value("length", last));
    return clip;
}

namespace {
std::map<std::string, std::shared_ptr<const AnimationClip>, std::less<>>& Cache() {
    // Never deleted, so the cache stays usable while other statics are destroyed at exit.
    static auto* cache = new std::map<std::string, std::shared_ptr<const AnimationClip>, std::less<>>;
    return *cache;
}
}  // namespace

std::shared_ptr<const AnimationClip> AnimationClips::From(const Json& json) {
    if (json.is_string()) return Load(json.get<std::string>());
    std::string error;
    auto clip = AnimationClip::FromJson(json, &error);
    if (!clip) {
        ENGINE_LOG_WARNING(kCategory, "clip skipped: {}", error);
        return nullptr;
    }
    return std::make_shared<const AnimationClip>(std::move(*clip));
}

std::shared_ptr<const AnimationClip> AnimationClips::Load(std::string_view resourcePath) {
    auto& cache = Cache();
    if (auto it = cache.find(resourcePath); it != cache.end()) return it->second;
    std::shared_ptr<const AnimationClip> clip;
    if (auto json = Resources::LoadJson(resourcePath)) {
        std::string error;
        if (auto parsed = AnimationClip::FromJson(*json, &error)) {
            if (parsed->name.empty()) {
                // A clip without a name takes the last part of its path: "Doors/Open" becomes
                // "Open". The cache key remains the full path.
                auto slash = resourcePath.rfind('/');
                parsed->name = std::string(slash == std::string_view::npos ? resourcePath
                                                                           : resourcePath.substr(slash + 1));
            }
            clip = std::make_shared<const AnimationClip>(std::move(*parsed));
        } else {
            ENGINE_LOG_WARNING(kCategory, "clip '{}' unreadable: {}", resourcePath, error);
        }
    } else {
        ENGINE_LOG_WARNING(kCategory, "clip '{}' not found", resourcePath);
    }
    // Failures are stored too, as null, so a missing or broken clip is looked up and warned about
    // once until ClearCache.
    cache.emplace(std::string(resourcePath), clip);
    return clip;
}

// Releases only the cache's own shares: clips still in use live on, and the next Load builds a
// separate object.
void AnimationClips::ClearCache() { Cache().clear(); }

}  // namespace engine
