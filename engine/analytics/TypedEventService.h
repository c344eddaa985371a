#pragma once
// The platform's second analytics service as the game sees it: an asynchronous dependency check that
// must report "available" before anything is logged, events with typed parameters (integer, floating
// point or text), user properties, and remote values fetched and then activated. Like the real
// service, the check's and the fetch's continuations run on a worker thread; the game carries their
// outcome to the main thread itself. LogEvent and SetUserProperty may be called from any thread; the
// rest from the main thread. One service is installed for the process (TypedEvents::Install); a
// desktop build writes to a JSON-lines file (LocalTypedEvents), tests install ScriptedTypedEvents.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace engine {

enum class DependencyStatus {
    Available = 0,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableMissing,
    UnavailablePermission,
    UnavailableUpdaterequired,
    UnavailableUpdating,
    UnavailableOther,
};

enum class TaskOutcome { Completed = 0, Canceled = 1, Faulted = 2 };
enum class LastFetchStatus { Success = 0, Failure = 1, Pending = 2 };

struct TypedParameter {
    std::string name;
    std::variant<std::int64_t, double, std::string> value;
    bool operator==(const TypedParameter&) const = default;
};

class TypedEventService {
public:
    virtual ~TypedEventService() = default;

    // `done` runs once, on a worker thread, with the outcome of the check.
    virtual void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done) = 0;
    virtual void SetAnalyticsCollectionEnabled(bool enabled) = 0;
    virtual void LogEvent(const std::string& name, const std::vector<TypedParameter>& params) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;

    // Fetches the remote values (not yet active); `done` runs once, on a worker thread, with the task's
    // outcome and the fetch status it left.
    virtual void FetchAsync(std::function<void(TaskOutcome, LastFetchStatus)> done) = 0;
    virtual LastFetchStatus LastFetch() const = 0;
    // Makes the fetched values the active ones, some time later, on a worker thread.
    virtual void ActivateAsync() = 0;
    // The active value of a key ("" when it has none); throws std::runtime_error when the values
    // cannot be read.
    virtual std::string GetValue(const std::string& key) const = 0;
};

class TypedEvents {
public:
    static TypedEventService& Service();  // a local one when none was installed
    static void Install(std::unique_ptr<TypedEventService> service);
    static void Reset();
};

}  // namespace engine
