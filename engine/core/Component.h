#pragma once
// Base of every behaviour attached to a GameObject. See GameObject.h for the lifecycle order.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Timers.h"

namespace engine {

class GameObject;
class Transform;

namespace detail {
// A dense number per most-derived type, handed out on first sight.
int CastTypeIndex(const std::type_info& type);
}  // namespace detail

class Component : public Object {
public:
    Component() = default;
    // Copies state, not attachment: the copy is unattached, not awoken and not started.
    Component(const Component& o) : Object(o), enabled_(o.enabled_) {}
    Component& operator=(const Component&) = delete;
    ~Component() override = default;

    GameObject* gameObject() const { return owner_; }  // null only for an unattached copy
    Transform& transform() const;
    // Moves the object's change mark (Transform::Touch): for a component whose drawn state changed.
    void TouchMark() const;
    const std::string& name() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;  // OnEnable has run and OnDisable has not

    // Routines: run to their first wait now (refused, with a warning, on an inactive object). They stop
    // when this component is destroyed or its object deactivated; disabling the component alone does
    // not stop them.
    RoutineId StartRoutine(Routine routine);
    void StopRoutine(RoutineId id);
    void StopAllRoutines();
    bool IsRoutineRunning(RoutineId id) const;

    // Named invocations on game time (the classic Invoke family); real-time helpers live in Timers.
    // They keep running while the component is disabled or its object inactive, and end with its
    // destruction. A delay of 0 runs in this frame's timed-call pass.
    void Invoke(std::string name, std::function<void()> fn, float delay);
    void InvokeRepeating(std::string name, std::function<void()> fn, float delay, float period);
    bool IsInvoking(std::string_view name) const;
    bool IsInvoking() const;  // any timed call this component owns, named or not
    void CancelInvoke(std::string_view name);
    void CancelInvoke();  // every timed call this component owns

    // For Instantiate: a copy of this component's state, or null when the type cannot be copied.
    virtual std::unique_ptr<Component> Clone() const { return nullptr; }
    // A readable type name for templates and logs.
    virtual const char* TypeName() const { return "Component"; }
    // This object's most-derived type as a small number, for the caches of ComponentCast.
    int CastIndex() const {
        if (castIndex_ < 0) castIndex_ = detail::CastTypeIndex(typeid(*this));
        return castIndex_;
    }

protected:
    friend class GameObject;
    friend class World;
    friend class Lifecycle;
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool paused) {}
    virtual void OnApplicationFocus(bool focused) {}
    virtual void OnApplicationQuit() {}

private:
    GameObject* owner_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledCalled_ = false;  // OnEnable ran and OnDisable has not
    mutable int castIndex_ = -1;
};

// Copyable components derive from this to get Clone and TypeName for free.
template <class Derived, class Base = Component>
class ComponentOf : public Base {
public:
    std::unique_ptr<Component> Clone() const override {
        if constexpr (std::is_copy_constructible_v<Derived>) {
            return std::make_unique<Derived>(static_cast<const Derived&>(*this));
        } else {
            return nullptr;
        }
    }
};

}  // namespace engine
