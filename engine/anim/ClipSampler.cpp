/*
 * Turns a clip's tracks into values at one clip time and writes them to the objects the tracks
 * name. Apply walks the tracks in order and finds each target from the root; ApplyTrack then gets
 * a blended or held key from Evaluate and picks the setter by property. A track whose target,
 * component or member is absent is passed over without a word. Two tracks on the same property
 * both write, so the later one stays.
 */
#include "engine/anim/ClipSampler.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/fields/TypeRegistry.h"

namespace engine {

namespace {

// Parts the key doesn't carry keep their current value: count 2 with v {3, 4} on (0, 0, 7) gives
// (3, 4, 7).
Vec3 Merge(const ClipKey& k, Vec3 current) {
    return {k.v[0], k.count > 1 ? k.v[1] : current.y, k.count > 2 ? k.v[2] : current.z};
}

// A single number stays a plain number, so a scalar member isn't handed a one-element array.
Json NumbersOf(const ClipKey& k) {
    if (k.count == 1) return k.v[0];
    Json a = Json::array();
    for (int i = 0; i < k.count; ++i) a.push_back(k.v[i]);
    return a;
}

Component* WithMember(GameObject& g, std::string_view member) {
    for (const auto& c : g.components()) {
        const TypeInfo* info = TypeRegistry::FindFor(*c);
        if (info && info->FindMember(member)) return c.get();
    }
    return nullptr;
}

// Climbs the base chain of each component, so a track that names a base type also reaches a
// derived component.
Component* OfType(GameObject& g, std::string_view type) {
    for (const auto& c : g.components()) {
        const TypeInfo* info = TypeRegistry::FindFor(*c);
        for (; info; info = info->base)
            if (info->name == type) return c.get();
    }
    return nullptr;
}

void SetAlpha(GameObject& g, float alpha) {
    // A canvas group fades a whole subtree; otherwise the object's own colour takes the alpha.
    if (Component* c = WithMember(g, "alpha")) {
        TypeRegistry::Set(*c, "alpha", alpha);
        return;
    }
    Component* c = WithMember(g, "color");
    if (!c) return;
    Color color;
    // Only alpha may change, so the present colour is read first; if it can't be read, nothing is
    // written.
    auto current = TypeRegistry::Get(*c, "color");
    if (!current || !FieldCodec<Color>::Read(*current, color, {})) return;
    color.a = alpha;
    TypeRegistry::Set(*c, "color", Json::array({color.r, color.g, color.b, color.a}));
}

void ApplyTrack(const ClipTrack& track, float time, GameObject& target) {
    ClipKey k = ClipSampler::Evaluate(track, time);
    Transform& t = target.transform();
    switch (track.property) {
        case ClipProperty::Position:
            t.SetLocalPosition(Merge(k, t.localPosition()));
            break;
        case ClipProperty::Scale:
            t.SetLocalScale(Merge(k, t.localScale()));
            break;
        case ClipProperty::Rotation:
            // A single number turns about z, the 2D game's axis.
            t.SetLocalEulerAngles(k.count == 1 ? Vec3{t.localEulerAngles().x, t.localEulerAngles().y, k.v[0]}
                                               : Merge(k, t.localEulerAngles()));
            break;
        case ClipProperty::Active:
            target.SetActive(k.v[0] != 0);
            break;
        case ClipProperty::Alpha:
            SetAlpha(target, k.v[0]);
            break;
        case ClipProperty::Color:
            if (Component* c = WithMember(target, "color")) TypeRegistry::Set(*c, "color", NumbersOf(k));
            break;
        case ClipProperty::Sprite:
            if (Component* c = WithMember(target, "sprite")) TypeRegistry::Set(*c, "sprite", k.text);
            break;
        case ClipProperty::Member:
            if (Component* c = OfType(target, track.type)) {
                // Text goes first. A stepped single number is offered as a boolean, and again as a
                // number if the member refuses that: 3 is tried as true, then as 3.
                Json value = !k.text.empty()                 ? Json(k.text)
                             : track.stepped && k.count == 1 ? Json(k.v[0] != 0)
                                                             : NumbersOf(k);
                if (!TypeRegistry::Set(*c, track.member, value) && track.stepped && k.text.empty())
                    TypeRegistry::Set(*c, track.member, NumbersOf(k));
            }
            break;
    }
}

}  // namespace

// Needs at least one key, sorted by time. Times outside the keys hold the first or last one.
ClipKey ClipSampler::Evaluate(const ClipTrack& track, float time) {
    const auto& keys = track.keys;
    if (time <= keys.front().time) return keys.front();
    if (time >= keys.back().time) return keys.back();
    // Finds the first key later than `time`; the returns above ensure that it exists and has one
    // before it.
    auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                 [](float t, const ClipKey& k) { return t < k.time; });
    const ClipKey& b = *next;
    const ClipKey& a = *(next - 1);
    if (track.stepped || !a.text.empty()) return a;
    float span = b.time - a.time;
    // Keys of 10 at time 0 and 20 at time 2 give u = 0.25 and the value 12.5 at time 0.5.
    float u = span > 0 ? (time - a.time) / span : 1.f;
    ClipKey out = a;
    out.time = time;
    out.count = std::min(a.count, b.count);
    for (int i = 0; i < out.count; ++i) out.v[i] = a.v[i] + (b.v[i] - a.v[i]) * u;
    return out;
}

void ClipSampler::Apply(const AnimationClip& clip, float time, GameObject& root) {
    for (const ClipTrack& track : clip.tracks) {
        GameObject* target = track.path.empty() ? &root : root.Find(track.path);
        if (target && !target->IsDestroying()) ApplyTrack(track, time, *target);
    }
}

}  // namespace engine
