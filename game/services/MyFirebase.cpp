/*
 * Connects to the typed event service and holds events back until it is ready. Awake calls
 * InitializeFirebase, whose answer lands in the shared flags; MyFirebaseInitTrigger sees it in
 * Update and calls OnMyFirebaseInitFinished, which starts the remote fetch, drains the queue and
 * sends the session count. The fetch's answer travels the same way through
 * FirebaseRemoteConfigTrigger. While the service is not ready, IsFirebaseReady schedules a new
 * attempt whenever it is asked, so an event or property sent meanwhile also pushes the connection
 * forward.
 */
#include "game/services/MyFirebase.h"

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/io/Json.h"
#include "engine/io/Prefs.h"
#include "game/core/GameSetting.h"
#include "game/services/AnalyticsRecorder.h"
#include "game/services/ByteBrewTracking.h"

namespace game {
namespace {

constexpr const char* kCategory = "analytics";

engine::TypedEventService& Service() { return engine::TypedEvents::Service(); }

}  // namespace

// Each branch tests the exact held type, so nothing is converted by accident: an int 3 leaves as
// the integer 3, while a std::int64_t 3 leaves as the text "3". The exception for an empty value
// is caught in LogNow, which drops that event.
engine::TypedParameter FirebaseValue::ToParameter(const std::string& name) const {
    return std::visit(
        [&](const auto& v) -> engine::TypedParameter {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::monostate>)
                throw std::invalid_argument("parameter " + name + " has no value");
            else if constexpr (std::is_same_v<T, int>)
                return {name, static_cast<std::int64_t>(v)};
            else if constexpr (std::is_same_v<T, double>)
                return {name, v};
            else if constexpr (std::is_same_v<T, bool>)
                return {name, std::string(v ? "True" : "False")};
            else if constexpr (std::is_same_v<T, float>)
                return {name, engine::FloatToString(v)};
            else if constexpr (std::is_same_v<T, std::int64_t>)
                return {name, std::to_string(v)};
            else
                return {name, v};
        },
        value_);
}

// --- relays ---

void FirebaseRemoteConfigTrigger::Update() {
    if (!flags) return;
    MyFirebase* firebase = MyFirebase::instance();
    // The exchange reads and clears in one step, so a raised flag is acted on once even though
    // another thread writes it. It is cleared also when there is no instance to tell.
    if (flags->isFetchedData.exchange(false) && firebase) {
        firebase->OnFetchDataComplete();
        return;  // the step removed this relay
    }
    if (flags->isFetchedDataError.exchange(false) && firebase) firebase->OnFetchDataCompleteWithErrorStatus();
}

void FirebaseRemoteConfigTrigger::StartDownloadTimeout() {
    if (flags) flags->isFetchedDataError = false;
    engine::Destroy(this);
}

void MyFirebaseInitTrigger::Update() {
    if (!flags || !flags->isMyFirebaseInitFinish.exchange(false)) return;
    if (MyFirebase* firebase = MyFirebase::instance()) firebase->OnMyFirebaseInitFinished();
}

// --- the connection ---

MyFirebase* MyFirebase::getInstance() {
    if (MyFirebase* existing = Instance()) return existing;
    engine::GameObject* object = engine::GameObject::Create("MyFirebase");
    object->AddComponent<MyFirebase>();
    return Instance();
}

void MyFirebase::Awake() {
    SingletonPersistent<MyFirebase>::Awake();
    // Compared only after the base Awake has run; a component that is not the instance stops here
    // and starts no check of its own.
    if (Instance() != this) return;
    InitializeFirebase();
}

engine::DependencyStatus MyFirebase::dependencyStatus() const {
    return static_cast<engine::DependencyStatus>(flags_->dependencyStatus.load());
}

void MyFirebase::InitializeFirebase() {
    ByteBrewTracking::ServiceEvent("StartInitFirebase");
    // A check that ended available but whose relay has not run yet counts as under way: starting
    // another would drop its result.
    if (firebaseInitialized_ || flags_->firebaseIniting || flags_->isMyFirebaseInitFinish) return;
    engine::GameObject* object = gameObject();
    // Relays are reused or added again, since a relay destroys itself from view once its step has
    // run: after an unavailable check, for example, the fetch relay is gone and a new attempt
    // needs another.
    auto* fetchRelay = object->GetComponent<FirebaseRemoteConfigTrigger>();
    if (!fetchRelay) fetchRelay = object->AddComponent<FirebaseRemoteConfigTrigger>();
    fetchRelay->flags = flags_;
    auto* initRelay = object->GetComponent<MyFirebaseInitTrigger>();
    if (!initRelay) initRelay = object->AddComponent<MyFirebaseInitTrigger>();
    initRelay->flags = flags_;
    flags_->isFetchedData = false;
    // Raised before the check starts, so an answer that comes at once is not overwritten by it.
    flags_->firebaseIniting = true;
    try {
        // Worker thread: only the shared flags are touched there.
        Service().CheckAndFixDependenciesAsync([flags = flags_](engine::DependencyStatus status) {
            // The lambda holds its own share of the flags, so they stay valid if this component is
            // destroyed first. The status is written before the finish flag because
            // OnMyFirebaseInitFinished reads it once that flag is seen.
            flags->dependencyStatus = static_cast<int>(status);
            flags->firebaseIniting = false;
            // An unavailable service raises the fetch flag instead: OnFetchDataComplete then finds
            // firebaseInitialized_ false, logs the failure and leaves AB_Test as it was. The catch
            // below takes the same route.
            if (status == engine::DependencyStatus::Available)
                flags->isMyFirebaseInitFinish = true;
            else
                flags->isFetchedData = true;
        });
    } catch (const std::exception& e) {
        ENGINE_LOG_ERROR(kCategory, "the second service's check did not start: {}", e.what());
        flags_->firebaseIniting = false;
        flags_->isFetchedData = true;
    }
}

bool MyFirebase::IsFirebaseReady() {
    if (firebaseInitialized_) return true;
    // The instance is passed as a parameter, not captured: a coroutine copies its parameters into
    // its frame, while captures would die with this temporary lambda before the next frame.
    // Several calls in one frame schedule several attempts, which the checks in InitializeFirebase
    // sort out.
    StartRoutine([](MyFirebase* self) -> engine::Routine {
        co_await engine::NextFrame();
        self->InitializeFirebase();
    }(this));
    return false;
}

void MyFirebase::OnMyFirebaseInitFinished() {
    if (dependencyStatus() != engine::DependencyStatus::Available || firebaseInitialized_) return;
    Service().SetAnalyticsCollectionEnabled(true);
    // Must be set before the last two calls below: SendSessionCountProp goes through
    // SetUserProperty, which drops the property while this is false.
    firebaseInitialized_ = true;
    if (auto* relay = gameObject()->GetComponent<MyFirebaseInitTrigger>()) engine::Destroy(relay);
    ByteBrewTracking::ServiceEvent("EndInitFirebase");
    StartFetch();
    SendCachedEvents();
    SendSessionCountProp();
}

void MyFirebase::StartFetch() {
    try {
        Service().FetchAsync([flags = flags_](engine::TaskOutcome outcome, engine::LastFetchStatus status) {
            // Stored before either flag is raised, so the step that follows can log it.
            flags->fetchOutcome = static_cast<int>(outcome);
            switch (status) {
                case engine::LastFetchStatus::Success:
                    flags->isFetchedData = true;
                    break;
                // A fetch still pending is handled like a failed one: the error step removes the
                // relay and AB_Test keeps its value.
                case engine::LastFetchStatus::Failure:
                case engine::LastFetchStatus::Pending:
                    flags->isFetchedDataError = true;
                    break;
            }
        });
    } catch (const std::exception& e) {
        ENGINE_LOG_ERROR(kCategory, "remote values fetch did not start: {}", e.what());
    }
}

void MyFirebase::SendSessionCountProp() {
    // With nothing saved this sends "1" and saves 2, and the next run sends "2". Only runs in
    // which the service became ready are counted.
    const int count = engine::Prefs::GetInt(kSessionCount, 1);
    engine::Prefs::SetInt(kSessionCount, count + 1);
    SetUserProperty(kSessionCount, std::to_string(count));
}

namespace {

void LogFetchOutcome(int outcome) {
    static constexpr const char* kTexts[] = {"Fetch completed successfully!", "Fetch canceled.",
                                             "Fetch encountered an error."};
    // The steps pass the stored outcome and put -1 back, so -1 means nothing to log. The texts
    // have to stay in the order of engine::TaskOutcome, whose number is the index.
    if (outcome >= 0 && outcome < 3) ENGINE_LOG_INFO(kCategory, "{}", kTexts[outcome]);
}

}  // namespace

void MyFirebase::OnFetchDataComplete() {
    LogFetchOutcome(flags_->fetchOutcome.exchange(-1));
    if (auto* relay = gameObject()->GetComponent<FirebaseRemoteConfigTrigger>()) engine::Destroy(relay);
    try {
        if (!firebaseInitialized_) throw std::runtime_error("the service is not ready");
        if (Service().LastFetch() == engine::LastFetchStatus::Success) Service().ActivateAsync();
        GameSetting::AB_Test = GetRemoteConfigValue("AB_TEST");
    } catch (const std::exception& e) {
        ENGINE_LOG_ERROR(kCategory, "AB_Test catch {}", e.what());
        ENGINE_LOG_ERROR(kCategory, "DB_URL catch {}", GameSetting::DB_URL);
    }
}

void MyFirebase::OnFetchDataCompleteWithErrorStatus() {
    LogFetchOutcome(flags_->fetchOutcome.exchange(-1));
    if (auto* relay = gameObject()->GetComponent<FirebaseRemoteConfigTrigger>()) engine::Destroy(relay);
}

std::string MyFirebase::GetRemoteConfigValue(const std::string& key) const { return Service().GetValue(key); }

// --- events ---

void MyFirebase::LogNow(const std::string& eventName, const FirebaseParams* paramList) {
    try {
        // All parameters are converted before LogEvent, so one bad value loses the whole event and
        // never sends part of it.
        std::vector<engine::TypedParameter> params;
        if (paramList)
            for (const auto& [name, value] : *paramList) params.push_back(value.ToParameter(name));
        Service().LogEvent(eventName, params);
    } catch (const std::exception& e) {
        ENGINE_LOG_WARNING(kCategory, "{} lost: {}", eventName, e.what());
    }
}

void MyFirebase::TrackEvent(const std::string& eventName, const FirebaseParams* paramList) {
    if (IsFirebaseReady()) {
        LogNow(eventName, paramList);
        return;
    }
    // A full queue drops the newcomer and keeps the 500 earliest events.
    if (_cachedEvents.size() >= maximumCachedEventsCount) return;
    // The parameters are copied because the pointer belongs to the caller and the event may wait
    // many frames.
    _cachedEvents.push_back({eventName, paramList ? std::optional(*paramList) : std::nullopt});
}

void MyFirebase::TrackEvent(const std::string& eventName, const std::string& paramsName,
                            const std::string& paramsValue) {
    // Not queued, unlike the overload above, but the question itself schedules a start attempt.
    if (!IsFirebaseReady()) return;
    FirebaseParams params{{paramsName, paramsValue}};
    LogNow(eventName, &params);
}

void MyFirebase::TrackEvent(const std::string& eventName,
                            const std::vector<std::pair<std::string, std::string>>& parameters) {
    std::vector<std::string> args{eventName};
    for (const auto& [name, value] : parameters) args.push_back(name + "=" + value);
    // Recorded whether the event is then sent, queued or dropped.
    AnalyticsRecorder::Record({"MyFirebase.TrackEvent", std::move(args)});
    FirebaseParams params;
    for (const auto& [name, value] : parameters) params.emplace_back(name, value);
    if (MyFirebase* firebase = getInstance()) firebase->TrackEvent(eventName, &params);
}

void MyFirebase::SendCachedEvents() {
    // The queue is emptied first and each event goes straight to LogNow, so none can be put back
    // in it; a failing event does not stop those behind it.
    std::deque<CachedEvent> queued;
    queued.swap(_cachedEvents);
    for (const CachedEvent& event : queued)
        LogNow(event.name, event.parameters ? &*event.parameters : nullptr);
}

void MyFirebase::SetUserProperty(const std::string& pName, const std::string& property) {
    if (!IsFirebaseReady()) return;
    try {
        Service().SetUserProperty(pName, property);
    } catch (const std::exception& e) {
        ENGINE_LOG_WARNING(kCategory, "property {} lost: {}", pName, e.what());
    }
}

}  // namespace game
