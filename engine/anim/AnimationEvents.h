#pragma once
// The methods clip events may call, registered by component type and name (the game registers its own,
// once, at start-up):
//
//   AnimationEvents::Register<CarSos>("SetAnimStart", &CarSos::SetAnimStart);
//   AnimationEvents::Register<DevicesBase>("Playeff", &DevicesBase::Playeff);   // derived types hear too
//
// An event is sent to every enabled component of the animated object that has a method of that name,
// with the event's int, float or string when the method takes one. Static registry, main thread.
#include <functional>
#include <string>
#include <string_view>

#include "engine/anim/AnimationClip.h"
#include "engine/core/Component.h"

namespace engine {

class GameObject;

class AnimationEvents {
public:
    using Call = std::function<bool(Component&, const ClipEvent&)>;  // false: not this component's type

    template <class T>
    static void Register(std::string name, void (T::*method)()) {
        Add(std::move(name),
            [method](Component& c, const ClipEvent&) { return Invoke<T>(c, [&](T& t) { (t.*method)(); }); });
    }
    template <class T>
    static void Register(std::string name, void (T::*method)(int)) {
        Add(std::move(name), [method](Component& c, const ClipEvent& e) {
            return Invoke<T>(c, [&](T& t) { (t.*method)(e.intParameter); });
        });
    }
    template <class T>
    static void Register(std::string name, void (T::*method)(float)) {
        Add(std::move(name), [method](Component& c, const ClipEvent& e) {
            return Invoke<T>(c, [&](T& t) { (t.*method)(e.floatParameter); });
        });
    }
    template <class T>
    static void Register(std::string name, void (T::*method)(const std::string&)) {
        Add(std::move(name), [method](Component& c, const ClipEvent& e) {
            return Invoke<T>(c, [&](T& t) { (t.*method)(e.stringParameter); });
        });
    }
    template <class T>
    static void Register(std::string name, void (T::*method)(std::string)) {
        Add(std::move(name), [method](Component& c, const ClipEvent& e) {
            return Invoke<T>(c, [&](T& t) { (t.*method)(e.stringParameter); });
        });
    }

    // Calls the event's method on the object's components; false (and a warning) when none has it.
    static bool Send(GameObject& target, const ClipEvent& event);
    static void Clear();

private:
    template <class T, class Fn>
    static bool Invoke(Component& c, Fn&& fn) {
        auto* t = dynamic_cast<T*>(&c);
        if (!t) return false;
        fn(*t);
        return true;
    }
    static void Add(std::string name, Call call);
};

}  // namespace engine
