#pragma once
// The game's connection to the second analytics service (engine::TypedEvents): a persistent component
// made on first use. It runs the service's dependency check, queues events (at most 500) until the
// service is ready and then sends them in order, reads the remote value "AB_TEST" once, and reports
// the start number. The check's and the fetch's continuations run on a worker thread, where they
// only set flags; the two relay components carry the outcome to the main thread once a frame, where
// the queue is drained, so an event sent meanwhile is neither lost nor sent twice.
#include <atomic>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/analytics/TypedEventService.h"
#include "game/core/EnumText.h"
#include "game/core/SingletonPersistent.h"

namespace game {

// One event parameter as the screens hand it: typed by what it holds. Empty stands for a missing
// value, which loses the event.
class FirebaseValue {
public:
    using Storage = std::variant<std::monostate, int, double, bool, float, std::int64_t, std::string>;

    FirebaseValue() = default;
    FirebaseValue(int v) : value_(v) {}
    FirebaseValue(double v) : value_(v) {}
    FirebaseValue(bool v) : value_(v) {}
    FirebaseValue(float v) : value_(v) {}
    FirebaseValue(std::int64_t v) : value_(v) {}
    FirebaseValue(std::string v) : value_(std::move(v)) {}
    FirebaseValue(const char* v) : value_(std::string(v)) {}
    template <NamedEnum E>
    FirebaseValue(E v) : value_(EnumToString(v)) {}

    // The service's parameter: 32-bit integers as integers, doubles as floating point, the rest as
    // text ("True"/"False", names, shortest decimals). Throws for an empty value.
    engine::TypedParameter ToParameter(const std::string& name) const;
    bool empty() const { return std::holds_alternative<std::monostate>(value_); }

private:
    Storage value_;
};

using FirebaseParams = std::vector<std::pair<std::string, FirebaseValue>>;

// Flags the worker-thread continuations set and the relays read.
struct FirebaseFlags {
    std::atomic<bool> firebaseIniting{false};
    std::atomic<int> dependencyStatus{static_cast<int>(engine::DependencyStatus::UnavailableOther)};
    std::atomic<bool> isMyFirebaseInitFinish{false};
    std::atomic<bool> isFetchedData{false};
    std::atomic<bool> isFetchedDataError{false};
    std::atomic<int> fetchOutcome{-1};
};

class FirebaseRemoteConfigTrigger final : public engine::Component {
public:
    const char* TypeName() const override { return "FirebaseRemoteConfigTrigger"; }
    std::shared_ptr<FirebaseFlags> flags;
    // Clears a failure nobody waits for.
    void StartDownloadTimeout();

protected:
    void Update() override;
};

class MyFirebaseInitTrigger final : public engine::Component {
public:
    const char* TypeName() const override { return "MyFirebaseInitTrigger"; }
    std::shared_ptr<FirebaseFlags> flags;

protected:
    void Update() override;
};

class MyFirebase final : public SingletonPersistent<MyFirebase> {
public:
    static constexpr std::size_t maximumCachedEventsCount = 500;
    static constexpr const char* kSessionCount = "SESSION_COUNT";

    struct CachedEvent {
        std::string name;
        std::optional<FirebaseParams> parameters;
    };

    const char* TypeName() const override { return "MyFirebase"; }

    // The instance; made on an object "MyFirebase" when there is none.
    static MyFirebase* getInstance();
    // The instance or null, never making one (the ad close and the chat events).
    static MyFirebase* instance() { return Instance(); }

    // Logs the event when the service is ready, else queues it. Null: no parameters.
    void TrackEvent(const std::string& eventName, const FirebaseParams* paramList);
    // One text parameter, only when ready.
    void TrackEvent(const std::string& eventName, const std::string& paramsName,
                    const std::string& paramsValue);
    // Text parameters in order, through the instance (made if needed).
    static void TrackEvent(const std::string& eventName,
                           const std::vector<std::pair<std::string, std::string>>& parameters);

    // Lost when the service is not ready.
    void SetUserProperty(const std::string& pName, const std::string& property);
    // The active remote value; throws when the service cannot read its values.
    std::string GetRemoteConfigValue(const std::string& key) const;
    // True when ready; otherwise schedules another start attempt for the next frame.
    bool IsFirebaseReady();
    bool firebaseInitialized() const { return firebaseInitialized_; }
    engine::DependencyStatus dependencyStatus() const;
    std::size_t CachedCount() const { return _cachedEvents.size(); }

    void InitializeFirebase();
    // The relays' steps, on the main thread.
    void OnMyFirebaseInitFinished();
    void OnFetchDataComplete();
    void OnFetchDataCompleteWithErrorStatus();

    std::shared_ptr<FirebaseFlags> flags() const { return flags_; }

protected:
    void Awake() override;

private:
    void LogNow(const std::string& eventName, const FirebaseParams* paramList);
    void SendCachedEvents();
    void SendSessionCountProp();
    void StartFetch();

    bool firebaseInitialized_ = false;
    std::shared_ptr<FirebaseFlags> flags_ = std::make_shared<FirebaseFlags>();
    std::deque<CachedEvent> _cachedEvents;
};

}  // namespace game
