#pragma once
// Resumable timed routines (C++20 coroutines) owned by a component:
//
//   engine::Routine Blink() {
//       co_await engine::WaitForSeconds(0.5f);          // game time; stops while timeScale is 0
//       co_await engine::WaitForSecondsRealtime(1.f);   // real time
//       co_await engine::NextFrame();
//       co_await engine::EndOfFrame();
//       co_await engine::WaitUntil([&] { return ready; });
//       co_await engine::WaitWhile([&] { return busy; });
//       co_await Other();                               // nested routine runs to completion first
//   }
//   StartRoutine(Blink());
//
// A routine runs synchronously up to its first wait when started. Routines are resumed after Update
// (end-of-frame waits after rendering), in the order they were started; every wait but the end of the
// frame resumes no earlier than the next frame, so a wait of 0 s means "next frame". A routine is
// destroyed (its frames freed) when stopped, when its component is destroyed or when the component's
// object is deactivated; disabling the component alone does not stop it. An exception escaping a
// routine is logged and stops it.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

struct RoutineWait {
    enum class Kind { None, Seconds, SecondsRealtime, NextFrame, EndOfFrame, Until, While, Nested };
    Kind kind = Kind::None;
    float seconds = 0;
    std::function<bool()> condition;
};

class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        RoutineWait wait;
        Handle nested;  // a child routine being awaited
        std::exception_ptr error;
        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Reset();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    ~Routine() { Reset(); }

    bool Valid() const { return static_cast<bool>(handle_); }
    Handle Release() { return std::exchange(handle_, {}); }

    // co_await of a nested routine.
    bool await_ready() const noexcept { return !handle_; }
    template <class P>
    void await_suspend(std::coroutine_handle<P> parent) {
        parent.promise().wait = {RoutineWait::Kind::Nested, 0, {}};
        parent.promise().nested = Release();
    }
    void await_resume() const noexcept {}

private:
    void Reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

struct RoutineAwaiter {
    RoutineWait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) { h.promise().wait = std::move(wait); }
    void await_resume() const noexcept {}
};

inline RoutineAwaiter WaitForSeconds(float s) { return {{RoutineWait::Kind::Seconds, s, {}}}; }
inline RoutineAwaiter WaitForSecondsRealtime(float s) {
    return {{RoutineWait::Kind::SecondsRealtime, s, {}}};
}
inline RoutineAwaiter NextFrame() { return {{RoutineWait::Kind::NextFrame, 0, {}}}; }
inline RoutineAwaiter EndOfFrame() { return {{RoutineWait::Kind::EndOfFrame, 0, {}}}; }
inline RoutineAwaiter WaitUntil(std::function<bool()> c) {
    return {{RoutineWait::Kind::Until, 0, std::move(c)}};
}
inline RoutineAwaiter WaitWhile(std::function<bool()> c) {
    return {{RoutineWait::Kind::While, 0, std::move(c)}};
}

// Identifies a started routine so it can be stopped; reads as finished once done or stopped.
struct RoutineId {
    std::uint64_t value = 0;
    explicit operator bool() const { return value != 0; }
    bool operator==(const RoutineId&) const = default;
};

}  // namespace engine
