/*
 * Parses skeleton data from Json and keeps what was loaded by path. FromJson must read slots
 * before skins, because ReadSkin looks slots up by name and takes their rectangles as defaults.
 * Many absent fields fall back to defaults, but a slot or skin without a name, or a skin that
 * names an unknown slot, fails the whole parse. SkeletonDataCache hands out the result as shared
 * const data, so several skeletons can use one copy.
 */
#include "engine/anim/SkeletonData.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/fields/FieldCodec.h"
#include "engine/io/Files.h"

namespace engine {

namespace {

constexpr const char* kCategory = "Anim";

// An absent key gives the fallback.
Color ColorOr(const Json& j, const char* key, Color fallback) {
    Color c = fallback;
    if (auto it = j.find(key); it != j.end()) FieldCodec<Color>::Read(*it, c, {});
    return c;
}

// A "rect" [x, y, width, height] of an entry, when it has one.
void ReadRect(const Json& j, float& x, float& y, float& width, float& height) {
    auto r = j.find("rect");
    if (r == j.end() || !r->is_array() || r->size() != 4) return;
    // All four values are checked before the first is written, so [1, 2, "3", 4] leaves the
    // caller's rectangle whole instead of half changed.
    for (const auto& v : *r)
        if (!v.is_number()) return;
    x = (*r)[0].get<float>(), y = (*r)[1].get<float>(), width = (*r)[2].get<float>(),
    height = (*r)[3].get<float>();
}

// Builds the skin aside and adds it to `data` only at the end, so a failed one leaves no trace
// there. `error` may be null.
bool ReadSkin(const Json& j, SkeletonData& data, std::string* error) {
    Skin skin(j.value("name", std::string()));
    if (skin.name().empty()) {
        if (error) *error = "a skin without a name";
        return false;
    }
    if (auto it = j.find("attachments"); it != j.end() && it->is_object())
        for (const auto& [slotName, entries] : it->items()) {
            int slot = data.FindSlot(slotName);
            if (slot < 0 || !entries.is_object()) {
                if (error) *error = "skin '" + skin.name() + "' names unknown slot '" + slotName + "'";
                return false;
            }
            for (const auto& [key, a] : entries.items()) {
                // An entry that isn't an object is still set under its key, with the defaults of
                // Attachment.
                Attachment attachment;
                if (a.is_object()) {
                    // Without a name of its own, the attachment goes by its key.
                    attachment.name = a.value("name", key);
                    attachment.sprite = a.value("sprite", std::string());
                    attachment.color = ColorOr(a, "color", Color::White());
                    const SlotData& owner = data.slots[static_cast<std::size_t>(slot)];
                    // The slot's rectangle comes first and a valid "rect" then replaces all of it;
                    // a slot at 0, 0, 10, 20 passes these numbers to each attachment without one.
                    attachment.x = owner.x, attachment.y = owner.y;
                    attachment.width = owner.width, attachment.height = owner.height;
                    ReadRect(a, attachment.x, attachment.y, attachment.width, attachment.height);
                }
                skin.SetAttachment(slot, key, std::move(attachment));
            }
        }
    data.skins.push_back(std::move(skin));
    return true;
}

void ReadAnimation(const std::string& name, const Json& j, SkeletonData& data) {
    SkeletonAnimationData a;
    a.name = name;
    // A bare number is short for an object with only a duration: 1.5 means the same as
    // {"duration": 1.5}. Other kinds of value give 0, and so do negative durations.
    a.duration = std::max(0.f, j.is_object()   ? j.value("duration", 0.f)
                               : j.is_number() ? j.get<float>()
                                               : 0.f);
    if (j.is_object()) {
        if (auto it = j.find("bones"); it != j.end() && it->is_array())
            for (const auto& b : *it)
                if (b.is_number_integer()) a.boneTimelines.push_back(b.get<int>());
        if (auto it = j.find("events"); it != j.end() && it->is_array())
            for (const auto& e : *it) {
                SkeletonEventData ev;
                ev.name = e.value("name", std::string());
                ev.time = e.value("time", 0.f);
                ev.intValue = e.value("int", 0);
                ev.floatValue = e.value("float", 0.f);
                ev.stringValue = e.value("string", std::string());
                // Events without a name are dropped, while the rest of the animation is kept.
                if (!ev.name.empty()) a.events.push_back(std::move(ev));
            }
    }
    // Leaves events in time order; the stable sort keeps those at the same time in the order of
    // the data. Times 0.5, 0.2, 0.5 become 0.2 and then the two at 0.5 as they were written.
    std::stable_sort(a.events.begin(), a.events.end(),
                     [](const auto& x, const auto& y) { return x.time < y.time; });
    data.animations[name] = std::move(a);
}

}  // namespace

// The index returned is the slot's place in `slots`, which skins and Skeleton use as the slot's
// identity; -1 means none. With duplicate names the first one wins.
int SkeletonData::FindSlot(std::string_view slotName) const {
    for (std::size_t i = 0; i < slots.size(); ++i)
        if (slots[i].name == slotName) return static_cast<int>(i);
    return -1;
}

// The pointer leads into the `skins` vector, so adding or removing skins can leave it dangling.
const Skin* SkeletonData::FindSkin(std::string_view skinName) const {
    for (const auto& s : skins)
        if (s.name() == skinName) return &s;
    return nullptr;
}

const SkeletonAnimationData* SkeletonData::FindAnimation(std::string_view animationName) const {
    auto it = animations.find(animationName);
    return it == animations.end() ? nullptr : &it->second;
}

std::optional<SkeletonData> SkeletonData::FromJson(const Json& json, std::string* error) {
    if (!json.is_object()) {
        if (error) *error = "skeleton data is a JSON object";
        return std::nullopt;
    }
    SkeletonData data;
    data.name = json.value("name", std::string());
    if (auto it = json.find("size"); it != json.end()) FieldCodec<Vec2>::Read(*it, data.size, {});
    data.color = ColorOr(json, "color", Color::White());
    // A bone is either a plain string or an object with a "name". Its place in the list is kept
    // even if that name is absent.
    if (auto it = json.find("bones"); it != json.end() && it->is_array())
        for (const auto& b : *it)
            data.bones.push_back(b.is_string() ? b.get<std::string>() : b.value("name", std::string()));
    if (auto it = json.find("slots"); it != json.end() && it->is_array())
        for (const auto& s : *it) {
            SlotData slot;
            slot.name = s.value("name", std::string());
            slot.bone = s.value("bone", std::string());
            if (auto a = s.find("attachment"); a != s.end() && a->is_string())
                slot.attachment = a->get<std::string>();
            slot.color = ColorOr(s, "color", Color::White());
            ReadRect(s, slot.x, slot.y, slot.width, slot.height);
            if (slot.name.empty()) {
                if (error) *error = "a slot without a name";
                return std::nullopt;
            }
            data.slots.push_back(std::move(slot));
        }
    if (auto it = json.find("skins"); it != json.end() && it->is_array())
        for (const auto& s : *it)
            if (!ReadSkin(s, data, error)) return std::nullopt;
    // Ensures that a skin named "default" exists. An added one is empty and goes in front, which
    // moves the others up by one index.
    if (!data.FindSkin("default")) data.skins.insert(data.skins.begin(), Skin("default"));
    if (auto it = json.find("animations"); it != json.end() && it->is_object())
        for (const auto& [name, a] : it->items()) ReadAnimation(name, a, data);
    return data;
}

namespace {
std::map<std::string, std::shared_ptr<const SkeletonData>, std::less<>>& Cache() {
    // Allocated once and never deleted, so the map still exists while other static objects are
    // destroyed at exit.
    static auto* cache = new std::map<std::string, std::shared_ptr<const SkeletonData>, std::less<>>;
    return *cache;
}
}  // namespace

// A string is a resource path and goes through the cache. Inline data is parsed anew on each call,
// so two components with the same inline Json don't share a copy. Null means that it couldn't be
// read.
std::shared_ptr<const SkeletonData> SkeletonDataCache::From(const Json& json) {
    if (json.is_string()) return Load(json.get<std::string>());
    std::string error;
    auto data = SkeletonData::FromJson(json, &error);
    if (!data) {
        ENGINE_LOG_WARNING(kCategory, "skeleton data skipped: {}", error);
        return nullptr;
    }
    return std::make_shared<const SkeletonData>(std::move(*data));
}

std::shared_ptr<const SkeletonData> SkeletonDataCache::Load(std::string_view resourcePath) {
    auto& cache = Cache();
    if (auto it = cache.find(resourcePath); it != cache.end()) return it->second;
    std::shared_ptr<const SkeletonData> data;
    if (auto json = Resources::LoadJson(resourcePath)) {
        std::string error;
        if (auto parsed = SkeletonData::FromJson(*json, &error)) {
            // Only loaded data can take its path as a name; inline data without one stays
            // nameless.
            if (parsed->name.empty()) parsed->name = std::string(resourcePath);
            data = std::make_shared<const SkeletonData>(std::move(*parsed));
        } else {
            ENGINE_LOG_WARNING(kCategory, "skeleton data '{}' unreadable: {}", resourcePath, error);
        }
    } else {
        ENGINE_LOG_WARNING(kCategory, "skeleton data '{}' not found", resourcePath);
    }
    // Failures are stored too, as null: a missing or unreadable path is logged once and then
    // returns null from the cache until ClearCache.
    cache.emplace(std::string(resourcePath), data);
    return data;
}

// Data still held by a skeleton lives on through its shared pointer; the next Load of that path
// reads it again and gives a separate object.
void SkeletonDataCache::ClearCache() { Cache().clear(); }

}  // namespace engine
