/*
 * Keeps the one installed service and implements two: a local one that appends JSON lines to a
 * file and runs callbacks on its worker, and a scripted one that holds callbacks until a test
 * releases them. In the local one, remote values land in fetched_ and reach GetValue after
 * activation has copied them to active_. Both call the callbacks with the mutex released, so a
 * callback may call the service again without deadlock.
 */
#include "engine/analytics/TypedEventService.h"

#include <chrono>
#include <stdexcept>

#include "engine/analytics/LocalTypedEvents.h"
#include "engine/analytics/RemoteValues.h"
#include "engine/analytics/ScriptedTypedEvents.h"
#include "engine/io/Files.h"

namespace engine {
namespace {

std::unique_ptr<TypedEventService>& Installed() {
    static std::unique_ptr<TypedEventService> service;
    return service;
}

// The tag in the middle keeps the type apart from the number's spelling: an integer 57 named
// "level" becomes ["level","int",57]. Once both get_if tests fail, text is the alternative left.
OrderedJson ParameterJson(const TypedParameter& p) {
    if (const auto* i = std::get_if<std::int64_t>(&p.value)) return OrderedJson::array({p.name, "int", *i});
    if (const auto* d = std::get_if<double>(&p.value)) return OrderedJson::array({p.name, "double", *d});
    return OrderedJson::array({p.name, "text", std::get<std::string>(p.value)});
}

}  // namespace

// Creates the local service on first use, and again on the first call after Reset. The reference
// dies with the next Install or Reset, so fetch it anew rather than keeping it.
TypedEventService& TypedEvents::Service() {
    if (!Installed()) Installed() = std::make_unique<LocalTypedEvents>();
    return *Installed();
}

void TypedEvents::Install(std::unique_ptr<TypedEventService> service) { Installed() = std::move(service); }

void TypedEvents::Reset() { Installed().reset(); }

// --- the local service ---

LocalTypedEvents::LocalTypedEvents(std::string path, int checkMilliseconds)
    : file_(path.empty() ? Files::Combine(Files::PersistentDataPath(), kFileName) : std::move(path)),
      checkMilliseconds_(checkMilliseconds) {}

LocalTypedEvents::~LocalTypedEvents() {
    {
        // The flag changes under the mutex, so the waiting check cannot test it, miss the wake-up
        // and then sleep through its whole delay.
        std::lock_guard lock(mutex_);
        closing_ = true;
    }
    closingWake_.notify_all();
}

void LocalTypedEvents::CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done) {
    const int wait = checkMilliseconds_;
    worker_.Post([this, wait, done = std::move(done)] {
        {
            std::unique_lock lock(mutex_);
            // Sleeps for the delay or until the destructor sets closing_; the predicate sends a
            // spurious wake-up back to sleep. The mutex is free meanwhile, so logging goes on. The
            // callback runs in either case.
            closingWake_.wait_for(lock, std::chrono::milliseconds(wait), [this] { return closing_; });
        }
        if (done) done(DependencyStatus::Available);
    });
}

void LocalTypedEvents::SetAnalyticsCollectionEnabled(bool enabled) {
    std::lock_guard lock(mutex_);
    collecting_ = enabled;
}

void LocalTypedEvents::LogEvent(const std::string& name, const std::vector<TypedParameter>& params) {
    {
        std::lock_guard lock(mutex_);
        // Events logged while collection is off are dropped, not kept for later. User properties
        // do not look at this flag.
        if (!collecting_) return;
    }
    OrderedJson list = OrderedJson::array();
    for (const TypedParameter& p : params) list.push_back(ParameterJson(p));
    OrderedJson line;
    // Wall-clock seconds: this may run off the main thread, where the game clock is not read.
    line["time"] = std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
    line["event"] = name;
    line["params"] = std::move(list);
    file_.Append(line);
}

void LocalTypedEvents::SetUserProperty(const std::string& name, const std::string& value) {
    OrderedJson line;
    line["time"] = std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
    line["property"] = name;
    line["value"] = value;
    file_.Append(line);
}

void LocalTypedEvents::FetchAsync(std::function<void(TaskOutcome, LastFetchStatus)> done) {
    // The reply may come after this service is gone. The weak pointer is tested before anything
    // touches `this`; if it has expired, `done` is not called.
    std::weak_ptr<int> alive = alive_;
    RemoteValues::Fetch([this, alive, done = std::move(done)](RemoteValueMap values, bool fetched) {
        if (alive.expired()) return;
        {
            std::lock_guard lock(mutex_);
            lastFetch_ = fetched ? LastFetchStatus::Success : LastFetchStatus::Failure;
            // A failed fetch keeps the earlier values, so a later activation still applies them. A
            // 404 counts as fetched and replaces them with an empty map.
            if (fetched) fetched_ = std::move(values);
        }
        // Posted after lastFetch_ is set, so a callback that asks LastFetch finds this fetch
        // already recorded. The task captures no `this`, just the flag and the callback.
        worker_.Post([fetched, done] {
            if (done)
                done(fetched ? TaskOutcome::Completed : TaskOutcome::Faulted,
                     fetched ? LastFetchStatus::Success : LastFetchStatus::Failure);
        });
    });
}

LastFetchStatus LocalTypedEvents::LastFetch() const {
    std::lock_guard lock(mutex_);
    return lastFetch_;
}

void LocalTypedEvents::ActivateAsync() {
    // The copy happens when the worker gets here, behind tasks posted earlier, so GetValue right
    // after ActivateAsync may still give the old values.
    worker_.Post([this] {
        std::lock_guard lock(mutex_);
        active_ = fetched_;
    });
}

std::string LocalTypedEvents::GetValue(const std::string& key) const {
    std::lock_guard lock(mutex_);
    auto it = active_.find(key);
    return it == active_.end() ? std::string() : it->second;
}

// --- the scripted service ---

ScriptedTypedEvents::~ScriptedTypedEvents() { Join(); }

void ScriptedTypedEvents::CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done) {
    std::lock_guard lock(mutex_);
    ++checkCalls_;
    // A second request before FinishCheck replaces the first callback, which then never runs,
    // though checkCalls_ counts both.
    check_ = std::move(done);
}

int ScriptedTypedEvents::checkCalls() const {
    std::lock_guard lock(mutex_);
    return checkCalls_;
}

bool ScriptedTypedEvents::CheckWaiting() const {
    std::lock_guard lock(mutex_);
    return static_cast<bool>(check_);
}

void ScriptedTypedEvents::LogEvent(const std::string& name, const std::vector<TypedParameter>& params) {
    std::lock_guard lock(mutex_);
    events_.push_back({name, params});
}

void ScriptedTypedEvents::SetUserProperty(const std::string& name, const std::string& value) {
    std::lock_guard lock(mutex_);
    properties_.emplace_back(name, value);
}

void ScriptedTypedEvents::FetchAsync(std::function<void(TaskOutcome, LastFetchStatus)> done) {
    std::lock_guard lock(mutex_);
    fetch_ = std::move(done);
}

LastFetchStatus ScriptedTypedEvents::LastFetch() const {
    std::lock_guard lock(mutex_);
    return lastFetch_;
}

void ScriptedTypedEvents::ActivateAsync() {
    std::lock_guard lock(mutex_);
    ++activations;
    // Takes effect before the call returns, unlike the local service, which leaves it to its
    // worker.
    active_ = fetched_;
}

std::string ScriptedTypedEvents::GetValue(const std::string& key) const {
    std::lock_guard lock(mutex_);
    if (unreadable_) throw std::runtime_error("remote values unavailable");
    auto it = active_.find(key);
    return it == active_.end() ? std::string() : it->second;
}

bool ScriptedTypedEvents::FinishCheck(DependencyStatus status, bool wait) {
    std::function<void(DependencyStatus)> done;
    {
        std::lock_guard lock(mutex_);
        done = std::move(check_);
        // A moved-from std::function has an unspecified state; clearing it makes CheckWaiting
        // false and a second FinishCheck return false.
        check_ = nullptr;
    }
    if (!done) return false;
    // With `wait` false the thread stays in threads_ until a later Join, at the latest the
    // destructor's; destroying a joinable std::thread would end the process.
    threads_.emplace_back([done = std::move(done), status] { done(status); });
    if (wait) Join();
    return true;
}

bool ScriptedTypedEvents::FinishFetch(TaskOutcome outcome, LastFetchStatus status, bool wait) {
    std::function<void(TaskOutcome, LastFetchStatus)> done;
    {
        std::lock_guard lock(mutex_);
        done = std::move(fetch_);
        fetch_ = nullptr;
        // Recorded even when no fetch is waiting, in which case the call still returns false.
        lastFetch_ = status;
    }
    if (!done) return false;
    threads_.emplace_back([done = std::move(done), outcome, status] { done(outcome, status); });
    if (wait) Join();
    return true;
}

// Takes no lock, since the continuations it waits for may need the mutex. Not to be called from a
// continuation, as a thread cannot join itself.
void ScriptedTypedEvents::Join() {
    for (std::thread& t : threads_)
        if (t.joinable()) t.join();
    threads_.clear();
}

std::vector<ScriptedTypedEvents::Event> ScriptedTypedEvents::Events() const {
    std::lock_guard lock(mutex_);
    return events_;
}

std::vector<ScriptedTypedEvents::Event> ScriptedTypedEvents::Named(const std::string& name) const {
    std::vector<Event> out;
    // Events() returns a copy, so moving entries out of it leaves the recorded list whole.
    for (Event& e : Events())
        if (e.name == name) out.push_back(std::move(e));
    return out;
}

std::vector<std::pair<std::string, std::string>> ScriptedTypedEvents::Properties() const {
    std::lock_guard lock(mutex_);
    return properties_;
}

}  // namespace engine
