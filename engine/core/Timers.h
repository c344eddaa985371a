#pragma once
// Delayed and repeating calls on game or real time. An entry may belong to a component and ends with
// it (its destruction cancels it; disabling does not). Within a tick, due entries run in order of
// (due time, scheduling order), game clock first, then real clock; entries added during a tick first
// run on the next tick; a repeat advances due += period so it never drifts and catches up after a
// long frame. Main thread only.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Object.h"
#include "engine/core/Time.h"

namespace engine {

class Component;

// Cancels its entry when asked; copying shares the entry. Cancelling a finished entry does nothing.
class TimerHandle {
public:
    TimerHandle() = default;
    explicit TimerHandle(std::uint64_t id) : id_(id) {}
    void Cancel();
    bool Active() const;  // still scheduled
    explicit operator bool() const { return Active(); }

private:
    std::uint64_t id_ = 0;
};

class Timers {
public:
    // First call after `delay` (0 = in this frame's tick, or the next one when scheduled from a tick),
    // then every `period` seconds when period > 0. An owner already being destroyed gets no entry.
    static TimerHandle Schedule(Clock clock, float delay, float period, std::function<void()> fn,
                                Component* owner = nullptr, std::string name = {});
    static TimerHandle After(Clock clock, float delay, std::function<void()> fn, Component* owner = nullptr) {
        return Schedule(clock, delay, 0, std::move(fn), owner);
    }
    static TimerHandle Every(Clock clock, float firstDelay, float period, std::function<void()> fn,
                             Component* owner = nullptr) {
        return Schedule(clock, firstDelay, period, std::move(fn), owner);
    }
    static bool IsScheduled(const Component* owner, std::string_view name);
    static void CancelNamed(const Component* owner, std::string_view name);
    static void CancelOwner(const Component* owner);
    static int CountOwned(const Component* owner);  // live entries of this owner, named or not
    static int PendingCount();

    // Frame loop only: runs the due entries of both clocks.
    static void Tick();
    static void Clear();
};

}  // namespace engine
