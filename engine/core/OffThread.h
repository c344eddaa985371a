#pragma once
// Work that would stall frames (unpacking an archive) run on a worker thread while the frame loop goes
// on. A routine on the main thread starts it and waits for it, so its completion is handled on the main
// thread, in the routine, like any other wait:
//
//   engine::OffThread<std::string> unpack([zip, folder] { return Unpack(zip, folder); });
//   co_await engine::WaitUntil([&] { return unpack.ready(); });
//   const std::string why = unpack.get();
//
// Worker threads are used only once UseWorkerThreads(true) was called, as the windowed app does: there
// frames follow the clock and a player sees a stall. Elsewhere (headless runs, tests) frames do not wait
// for the clock, so the work runs at once, in the constructor, and a run plays the same frames on any
// machine. The work must not touch game objects; it gets copies of what it needs. Destroying an
// OffThread whose work still runs (its routine was stopped) waits for the work to end.
#include <chrono>
#include <functional>
#include <future>
#include <utility>

namespace engine {

class OffThreadPolicy {
public:
    static void UseWorkerThreads(bool use) { workers_ = use; }
    static bool workerThreads() { return workers_; }

private:
    static inline bool workers_ = false;
};

template <class T>
class OffThread {
public:
    explicit OffThread(std::function<T()> work)
        : result_(std::async(OffThreadPolicy::workerThreads() ? std::launch::async : std::launch::deferred,
                             std::move(work))) {
        if (!OffThreadPolicy::workerThreads()) result_.wait();  // a deferred task runs here, in wait()
    }
    OffThread(const OffThread&) = delete;
    OffThread& operator=(const OffThread&) = delete;

    bool ready() const { return result_.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }
    // The work's result (or its exception); once only, after ready().
    T get() { return result_.get(); }

private:
    std::future<T> result_;
};

}  // namespace engine
