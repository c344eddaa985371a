#pragma once
// A first analytics service for tests: it starts only when the test says so (or at once), records
// everything it is handed in order, and answers a remote-configuration request when the test sends
// the values (or at once, with the values set beforehand). Main thread only.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/analytics/CustomEventService.h"

namespace engine {

class ScriptedCustomEvents final : public CustomEventService {
public:
    struct Event {
        std::string name;
        TextParams params;
    };

    // Ready: IsInitialized from the start, as if it had started long ago.
    explicit ScriptedCustomEvents(bool ready = true) : ready_(ready) {}

    void Initialize() override { ++initializeCalls; }
    bool IsInitialized() const override { return ready_; }
    void NewCustomEvent(const std::string& name, const TextParams& params) override {
        events.push_back({name, params});
    }
    void NewProgressionEvent(ProgressionKind kind, const std::string& environment,
                             const std::string& stage) override {
        progressions.push_back(std::string(KindName(kind)) + ":" + environment + ":" + stage);
    }
    void NewAdEvent(AdEventKind kind, const std::string& location, const std::string& adId,
                    const std::string& network) override {
        adEvents.push_back(std::string(KindName(kind)) + ":" + location + ":" + adId + ":" + network);
    }
    void RemoteConfigsUpdated(std::function<void()> updated) override;
    std::optional<std::string> RetrieveRemoteConfigValue(const std::string& key) const override;

    // Test script.
    void SetReady(bool ready) { ready_ = ready; }
    // Values answered to a request; with answerAtOnce a request is answered at the next tick.
    void SetRemoteValues(std::map<std::string, std::string> values, bool answerAtOnce = false);
    // Runs the waiting handler now (false when none waits).
    bool SendRemoteUpdate();
    bool HasRemoteRequest() const { return static_cast<bool>(pending_); }

    // The recorded events named `name`, in order.
    std::vector<Event> Named(const std::string& name) const;

    std::vector<Event> events;
    std::vector<std::string> progressions;  // "Started:Hospital3:Level57"
    std::vector<std::string> adEvents;      // "Reward:location:adId:network"
    int initializeCalls = 0;
    int remoteRequests = 0;

private:
    bool ready_;
    bool answerAtOnce_ = false;
    std::map<std::string, std::string> script_;
    std::map<std::string, std::string> values_;
    std::function<void()> pending_;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace engine
