#pragma once
// A clip animation as data: keyframe tracks on objects below the animated one, and events that call a
// named method at given times. Read from JSON, as authored in templates or as a resource of its own:
//
//   {"name": "DoorOpen", "length": 1.0, "wrap": "Once",            (Once, Loop, PingPong, ClampForever)
//    "tracks": [
//      {"path": "Leaf", "property": "position", "keys": [[0, [0, 0, 0]], [1, [2, 0]]]},   (z kept when
//      absent)
//      {"path": "", "property": "alpha", "keys": [[0, 1], [1, 0]]},
//      {"path": "Light", "property": "active", "keys": [[0, false], [0.5, true]]},
//      {"path": "", "property": "sprite", "keys": [[0, "door_a"], [0.5, "door_b"]]},
//      {"path": "Bar", "property": "Image.fillAmount", "keys": [[0, 0], [1, 1]]}],        (any registered
//      member)
//    "events": [{"time": 0.5, "function": "OpenDone", "string": "", "float": 0, "int": 0}]}
//
// Properties: position, scale, rotation (local, Euler degrees), color, alpha, active, sprite, or
// "Type.member" of the type registry. Numbers, vectors and colours interpolate linearly between keys;
// active, sprite and text hold the last key's value. "length" defaults to the last key or event time.
// Immutable once loaded; shared by every player of it.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/io/Json.h"

namespace engine {

enum class WrapMode { Once, Loop, PingPong, ClampForever };

enum class ClipProperty { Position, Scale, Rotation, Color, Alpha, Active, Sprite, Member };

struct ClipKey {
    float time = 0;
    float v[4] = {0, 0, 0, 0};
    int count = 1;     // how many of v a numeric key gives
    std::string text;  // sprite names and text members
};

struct ClipTrack {
    std::string path;  // below the animated object; "" is the object itself
    ClipProperty property = ClipProperty::Position;
    std::string type;      // Member: the component type name
    std::string member;    // Member: the member name
    bool stepped = false;  // holds values instead of blending (active, sprite, text)
    std::vector<ClipKey> keys;
};

struct ClipEvent {
    float time = 0;
    std::string function;
    std::string stringParameter;
    float floatParameter = 0;
    int intParameter = 0;
};

struct AnimationClip {
    std::string name;
    float length = 0;
    WrapMode wrap = WrapMode::Once;
    std::vector<ClipTrack> tracks;
    std::vector<ClipEvent> events;  // sorted by time

    // nullopt (with the reason in `error`) when the JSON is not a clip.
    static std::optional<AnimationClip> FromJson(const Json& json, std::string* error = nullptr);
};

class AnimationClips {
public:
    // A clip from an inline object or a resource path (cached); null (logged) when unreadable.
    static std::shared_ptr<const AnimationClip> From(const Json& json);
    static std::shared_ptr<const AnimationClip> Load(std::string_view resourcePath);
    static void ClearCache();
};

}  // namespace engine
