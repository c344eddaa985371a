// The animation component types and their members by name. Clips and skeleton data are given inline
// (objects) or by resource path (strings); see AnimationClip.h and SkeletonData.h for their shapes.
#include "engine/anim/AnimTypes.h"

#include "engine/anim/Animator.h"
#include "engine/anim/ClipAnimation.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/fields/TypeRegistry.h"
#include "engine/ui/UiSystem.h"

namespace engine {
namespace {

Json ClockName(Clock c) { return c == Clock::Real ? "Real" : "Game"; }

// Writes `out` only for the exact texts "Real" and "Game"; "real" or a number is refused and
// leaves it as it was.
bool ReadClock(const Json& j, Clock& out) {
    if (!j.is_string()) return false;
    if (j == "Real")
        out = Clock::Real;
    else if (j == "Game")
        out = Clock::Game;
    else
        return false;
    return true;
}

template <class T>
bool ReadClips(T& target, const Json& j) {
    // Only a value that is not an array refuses the member. A clip that cannot be read is left out
    // and the others still go in; nothing is cleared first.
    if (!j.is_array()) return false;
    for (const Json& c : j)
        if (auto clip = AnimationClips::From(c)) target.AddClip(std::move(clip));
    return true;
}

// Reading and writing differ: clip objects and resource paths come in, but only names go out.
template <class T>
Json ClipNames(const T& names) {
    Json a = Json::array();
    for (const auto& n : names) a.push_back(n);
    return a;
}

// Adds the members that the world and the UI skeleton share, so T must offer the same getters and
// setters in both. The builder comes by reference, and the caller can go on adding its own members
// to it.
template <class T>
void SkeletonMembers(TypeRegistry::Builder<T>& b) {
    // Writes out just the data's name, or null when there is none. On reading, data that cannot be
    // loaded refuses the member before the component is touched, so it keeps what it had.
    b.Custom(
         "skeletonData", MemberKind::Property,
         [](const T& s) { return s.skeletonData() ? Json(s.skeletonData()->name) : Json(nullptr); },
         [](T& s, const Json& j, const FieldContext&) {
             auto data = SkeletonDataCache::From(j);
             if (!data) return false;
             s.SetSkeletonData(std::move(data));
             if (s.valid()) s.Initialize(true);  // set after waking: show the new data at once
             return true;
         })
        .Property("initialSkin", &T::initialSkin, [](T& s, const std::string& v) { s.SetInitialSkin(v); })
        .Property("animationName", &T::animationName,
                  [](T& s, const std::string& v) { s.SetAnimationName(v); })
        .Property("loop", &T::loop, [](T& s, bool v) { s.SetLoop(v); })
        .Property("timeScale", &T::timeScale, [](T& s, float v) { s.SetTimeScale(v); })
        .Custom(
            "clock", MemberKind::Property, [](const T& s) { return ClockName(s.clock()); },
            [](T& s, const Json& j, const FieldContext&) {
                Clock c = Clock::Game;
                // Returning here leaves the component's clock alone; the starting value of `c`
                // never reaches it.
                if (!ReadClock(j, c)) return false;
                s.SetClock(c);
                return true;
            });
}

void RegisterClipTypes() {
    TypeRegistry::Register<ClipAnimation>("ClipAnimation")
        .Custom(
            "clips", MemberKind::Property, [](const ClipAnimation& a) { return ClipNames(a.ClipNames()); },
            [](ClipAnimation& a, const Json& j, const FieldContext&) { return ReadClips(a, j); })
        .Property("clip", &ClipAnimation::clip, &ClipAnimation::SetClip)
        .Property("playAutomatically", &ClipAnimation::playAutomatically,
                  &ClipAnimation::SetPlayAutomatically)
        .Custom(
            "clock", MemberKind::Property, [](const ClipAnimation& a) { return ClockName(a.clock()); },
            [](ClipAnimation& a, const Json& j, const FieldContext&) {
                Clock c = Clock::Game;
                if (!ReadClock(j, c)) return false;
                a.SetClock(c);
                return true;
            });
    // The animator's clips are written as an empty array whatever it holds, while its transitions
    // are written in full.
    TypeRegistry::Register<Animator>("Animator")
        .Custom(
            "clips", MemberKind::Property, [](const Animator&) { return Json::array(); },
            [](Animator& a, const Json& j, const FieldContext&) { return ReadClips(a, j); })
        .Property("entry", &Animator::entry, &Animator::SetEntry)
        .Property("speed", &Animator::speed, &Animator::SetSpeed)
        .Custom(
            "transitions", MemberKind::Property,
            [](const Animator& a) {
                // Uses the keys the reader below expects: parameter "open", value true and clip
                // "Door" become {"when":"open","is":true,"play":"Door"}.
                Json out = Json::array();
                for (const auto& t : a.transitions())
                    out.push_back({{"when", t.parameter}, {"is", t.value}, {"play", t.clip}});
                return out;
            },
            [](Animator& a, const Json& j, const FieldContext&) {
                if (!j.is_array()) return false;
                for (const Json& t : j) {
                    // "when" and "play" are required, and "is" defaults to true. Entries ahead of
                    // a bad one have already been added when this returns false.
                    if (!t.is_object() || !t.contains("when") || !t.contains("play")) return false;
                    a.AddTransition(
                        {t["when"].get<std::string>(), t.value("is", true), t["play"].get<std::string>()});
                }
                return true;
            });
}

}  // namespace

void RegisterAnimTypes() {
    static bool done = false;
    if (done) return;
    // Set before the work starts, so a call that arrives during registration returns at once
    // instead of registering twice.
    done = true;
    RegisterUiTypes();  // SkeletonGraphic inherits Graphic's members
    RegisterClipTypes();
    auto world = TypeRegistry::Register<SkeletonAnimation>("SkeletonAnimation");
    SkeletonMembers(world);
    // Sorting layer and order are added for the world skeleton alone; the UI one takes Graphic's
    // members instead.
    world
        .Property("sortingLayerName", &SkeletonAnimation::sortingLayerName,
                  [](SkeletonAnimation& s, const std::string& n) { s.SetSortingLayerName(n); })
        .Property("sortingOrder", &SkeletonAnimation::sortingOrder,
                  [](SkeletonAnimation& s, int o) { s.SetSortingOrder(o); });
    auto ui = TypeRegistry::Register<SkeletonGraphic>("SkeletonGraphic");
    ui.Base<Graphic>();
    SkeletonMembers(ui);
}

// The comma operator gives the void call a value, so initialising this constant runs the
// registration. `done` is constant-initialised and therefore valid this early, and the UI types
// are registered by a direct call, so the order in which source files initialise does not matter.
const bool kAnimTypesRegistered = (RegisterAnimTypes(), true);

}  // namespace engine
