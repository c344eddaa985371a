#include "engine/core/Component.h"

#include <cassert>
#include <typeindex>
#include <unordered_map>

#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/RoutineRunner.h"

namespace engine {

int detail::CastTypeIndex(const std::type_info& type) {
    // Keyed by type, not by type_info address: a type seen from two libraries keeps one number. Each
    // address seen is remembered too, so most components skip hashing their type's name.
    static std::unordered_map<const std::type_info*, int> byAddress;
    if (auto it = byAddress.find(&type); it != byAddress.end()) return it->second;
    static std::unordered_map<std::type_index, int> indices;
    const int index =
        indices.try_emplace(std::type_index(type), static_cast<int>(indices.size())).first->second;
    byAddress.emplace(&type, index);
    return index;
}

void Component::TouchMark() const {
    if (owner_) owner_->transform().Touch();
}

// Asked many times a frame: the attached case passes no guard of a function-local static.
Transform& Component::transform() const {
    if (owner_) return owner_->transform();
    assert(false && "transform() of an unattached component");
    static Transform detached(nullptr);
    return detached;
}

const std::string& Component::name() const {
    if (owner_) return owner_->name();
    static const std::string unattached;
    return unattached;
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // The flag is already stored, so an unattached copy remembers it, but no lifecycle call is
    // made.
    if (!owner_ || destroying_) return;
    // The flag is read by walks even when no OnEnable or OnDisable follows (an inactive object).
    owner_->TreeChangedHere();
    if (enabled) {
        // On an inactive object only the flag changes and no OnEnable follows here.
        if (owner_->activeInHierarchy()) Lifecycle::AwakeAndEnable(*this);
    } else {
        Lifecycle::Disable(*this);
    }
}

// Not the same as enabled(): a component whose flag is set on an object that was never active
// answers false.
bool Component::isActiveAndEnabled() const { return enabledCalled_ && !destroying_; }

RoutineId Component::StartRoutine(Routine routine) { return RoutineRunner::Start(this, std::move(routine)); }

void Component::StopRoutine(RoutineId id) { RoutineRunner::Stop(id); }

void Component::StopAllRoutines() { RoutineRunner::StopOwner(this); }

bool Component::IsRoutineRunning(RoutineId id) const { return RoutineRunner::IsRunning(id); }

void Component::Invoke(std::string name, std::function<void()> fn, float delay) {
    // The 0 is the period, which makes this a single call; InvokeRepeating passes its own there.
    Timers::Schedule(Clock::Game, delay, 0, std::move(fn), this, std::move(name));
}

void Component::InvokeRepeating(std::string name, std::function<void()> fn, float delay, float period) {
    Timers::Schedule(Clock::Game, delay, period, std::move(fn), this, std::move(name));
}

bool Component::IsInvoking(std::string_view name) const { return Timers::IsScheduled(this, name); }

bool Component::IsInvoking() const { return Timers::CountOwned(this) > 0; }

void Component::CancelInvoke(std::string_view name) { Timers::CancelNamed(this, name); }

void Component::CancelInvoke() { Timers::CancelOwner(this); }

}  // namespace engine
