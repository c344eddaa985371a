#pragma once
// The second analytics service of a desktop build: events ({"time", "event", "params": [[name, type,
// value], ...]}) and user properties ({"time", "property", "value"}) go to one JSON-lines file under
// the persistent folder. The dependency check takes a moment on its worker thread and reports
// available (at once when the service closes first, so an exit never waits it out); the fetch reads
// RemoteValues on the main thread and reports on the worker thread.
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "engine/analytics/JsonLinesFile.h"
#include "engine/analytics/TypedEventService.h"
#include "engine/analytics/WorkerThread.h"

namespace engine {

class LocalTypedEvents final : public TypedEventService {
public:
    static constexpr const char* kFileName = "Analytics/typed-events.jsonl";
    static constexpr int kCheckMilliseconds = 200;

    explicit LocalTypedEvents(std::string path = "", int checkMilliseconds = kCheckMilliseconds);
    ~LocalTypedEvents() override;

    void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done) override;
    void SetAnalyticsCollectionEnabled(bool enabled) override;
    void LogEvent(const std::string& name, const std::vector<TypedParameter>& params) override;
    void SetUserProperty(const std::string& name, const std::string& value) override;
    void FetchAsync(std::function<void(TaskOutcome, LastFetchStatus)> done) override;
    LastFetchStatus LastFetch() const override;
    void ActivateAsync() override;
    std::string GetValue(const std::string& key) const override;

    const std::string& path() const { return file_.path(); }

private:
    JsonLinesFile file_;
    int checkMilliseconds_;
    mutable std::mutex mutex_;
    // Set by the destructor: a check still waiting ends at once, so closing never waits it out.
    bool closing_ = false;
    std::condition_variable closingWake_;
    bool collecting_ = true;
    LastFetchStatus lastFetch_ = LastFetchStatus::Pending;
    std::map<std::string, std::string> fetched_, active_;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
    WorkerThread worker_;  // last: joined first, while the rest still stands
};

}  // namespace engine
