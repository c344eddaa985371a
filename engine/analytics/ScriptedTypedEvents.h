#pragma once
// A second analytics service for tests: the dependency check and the fetch wait until the test
// finishes them, and then their continuations run on a real thread of their own, as the real
// service's do (FinishCheck can leave that thread running so a test can race it). Records every
// event and property in order; values are set by the test and active at once or after Activate.
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/analytics/TypedEventService.h"

namespace engine {

class ScriptedTypedEvents final : public TypedEventService {
public:
    struct Event {
        std::string name;
        std::vector<TypedParameter> params;
    };

    ~ScriptedTypedEvents() override;

    void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done) override;
    void SetAnalyticsCollectionEnabled(bool enabled) override { collecting = enabled; }
    void LogEvent(const std::string& name, const std::vector<TypedParameter>& params) override;
    void SetUserProperty(const std::string& name, const std::string& value) override;
    void FetchAsync(std::function<void(TaskOutcome, LastFetchStatus)> done) override;
    LastFetchStatus LastFetch() const override;
    void ActivateAsync() override;
    std::string GetValue(const std::string& key) const override;

    // Test script. Each runs the waiting continuation on a new thread; `wait`: joins it first.
    bool FinishCheck(DependencyStatus status, bool wait = true);
    bool FinishFetch(TaskOutcome outcome, LastFetchStatus status, bool wait = true);
    void Join();  // waits for every continuation started so far
    bool CheckWaiting() const;
    int checkCalls() const;
    // Fetched values (active after the game activates them); unreadable: GetValue throws.
    void SetFetchedValues(std::map<std::string, std::string> values) { fetched_ = std::move(values); }
    void SetActiveValues(std::map<std::string, std::string> values) { active_ = std::move(values); }
    void SetUnreadable(bool unreadable) { unreadable_ = unreadable; }

    std::vector<Event> Events() const;
    std::vector<Event> Named(const std::string& name) const;
    std::vector<std::pair<std::string, std::string>> Properties() const;
    bool collecting = false;
    int activations = 0;

private:
    mutable std::mutex mutex_;
    std::vector<Event> events_;
    std::vector<std::pair<std::string, std::string>> properties_;
    std::function<void(DependencyStatus)> check_;
    std::function<void(TaskOutcome, LastFetchStatus)> fetch_;
    int checkCalls_ = 0;
    LastFetchStatus lastFetch_ = LastFetchStatus::Pending;
    std::map<std::string, std::string> fetched_, active_;
    bool unreadable_ = false;
    std::vector<std::thread> threads_;
};

}  // namespace engine
