#pragma once
// The data of a skeletal-animation stand-in: bones, slots with their setup attachments, skins mapping
// (slot, attachment name) to what is shown, and named animations with a duration and events. No meshes
// or timelines: the figure is drawn as a placeholder that shows its animation and skin. As JSON (a
// resource of its own or inline in a template):
//
//   {"name": "Nurse", "size": [1.2, 2.0], "color": "E8A0B0",
//    "bones": ["root", "body", "head"],
//    "slots": [{"name": "head", "bone": "head", "attachment": "head"}, {"name": "tray", "attachment": null}],
//    "skins": [{"name": "default", "attachments": {"head": {"head": {"sprite": "Nurse/head0"}}}},
//              {"name": "Head/Head1", "attachments": {"head": {"head": {"name": "head1"}}}}],
//    "animations": {"Idle": {"duration": 1.0},
//                   "Walk": {"duration": 0.8, "bones": [0, 1], "events": [{"time": 0.4, "name": "step"}]}}}
//
// Immutable once loaded and shared by every skeleton made from it.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/Skin.h"
#include "engine/core/Math.h"
#include "engine/io/Json.h"

namespace engine {

struct SlotData {
    std::string name;
    std::string bone;
    std::string attachment;  // setup attachment name; empty for none
    Color color = Color::White();
    // Where its attachments sit on the figure's picture unless they say (see Attachment).
    float x = 0, y = 0, width = 0, height = 0;
};

struct SkeletonEventData {
    std::string name;
    float time = 0;
    int intValue = 0;
    float floatValue = 0;
    std::string stringValue;
};

struct SkeletonAnimationData {
    std::string name;
    float duration = 0;
    std::vector<int> boneTimelines;         // bone indices its timelines drive
    std::vector<SkeletonEventData> events;  // sorted by time
};

struct SkeletonData {
    std::string name;
    Vec2 size{1, 2};  // placeholder figure size in world units
    Color color = Color::White();
    std::vector<std::string> bones;
    std::vector<SlotData> slots;
    std::vector<Skin> skins;  // the one named "default" is the fallback for every skin
    std::map<std::string, SkeletonAnimationData, std::less<>> animations;

    int FindSlot(std::string_view name) const;  // -1 when absent
    const Skin* FindSkin(std::string_view name) const;
    const Skin* defaultSkin() const { return FindSkin("default"); }
    const SkeletonAnimationData* FindAnimation(std::string_view name) const;

    static std::optional<SkeletonData> FromJson(const Json& json, std::string* error = nullptr);
};

class SkeletonDataCache {
public:
    // Inline object or resource path (cached); null (logged) when unreadable.
    static std::shared_ptr<const SkeletonData> From(const Json& json);
    static std::shared_ptr<const SkeletonData> Load(std::string_view resourcePath);
    static void ClearCache();
};

}  // namespace engine
