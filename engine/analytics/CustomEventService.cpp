/*
 * Holds the process's analytics service and implements the local and scripted ones. The local one
 * turns each event into a JSON line that Write stamps and appends to its file, whether or not the
 * service has started. Both serve remote values from a snapshot: lookups read values_, which is
 * replaced whole just before the update callback runs, so until then they return the earlier
 * values or nothing.
 */
#include "engine/analytics/CustomEventService.h"

#include <chrono>

#include "engine/analytics/LocalCustomEvents.h"
#include "engine/analytics/ScriptedCustomEvents.h"
#include "engine/core/Time.h"
#include "engine/core/Timers.h"
#include "engine/io/Files.h"

namespace engine {

const char* KindName(ProgressionKind kind) {
    switch (kind) {
        case ProgressionKind::Started:
            return "Started";
        case ProgressionKind::Completed:
            return "Completed";
        case ProgressionKind::Failed:
            return "Failed";
    }
    return "Unknown";
}

const char* KindName(AdEventKind kind) {
    return kind == AdEventKind::Interstitial ? "Interstitial" : "Reward";
}

namespace {
std::unique_ptr<CustomEventService>& Installed() {
    static std::unique_ptr<CustomEventService> service;
    return service;
}
}  // namespace

CustomEventService& CustomEvents::Service() {
    if (!Installed()) Installed() = std::make_unique<LocalCustomEvents>();
    return *Installed();
}

// The previous service is destroyed here, so a reference obtained from Service() must not be kept
// across Install or Reset.
void CustomEvents::Install(std::unique_ptr<CustomEventService> service) { Installed() = std::move(service); }

void CustomEvents::Reset() { Installed().reset(); }

// --- the local service ---

LocalCustomEvents::LocalCustomEvents(std::string path, float startSeconds)
    : file_(path.empty() ? Files::Combine(Files::PersistentDataPath(), kFileName) : std::move(path)),
      startSeconds_(startSeconds) {}

void LocalCustomEvents::Initialize() {
    // A second call must not move startedAt_, or the start would be put off again.
    if (initializing_) return;
    initializing_ = true;
    startedAt_ = Time::Now(Clock::Real);
}

bool LocalCustomEvents::IsInitialized() const {
    if (!initializing_) return false;
    const double now = Time::Now(Clock::Real);
    // The wait begins again from the clock's new reading: with a start at 10 and a clock now at 2,
    // the default delay makes the service count as started at 2.3.
    if (now < startedAt_) startedAt_ = now;  // the clock was restarted under us
    return now - startedAt_ >= startSeconds_;
}

void LocalCustomEvents::Write(OrderedJson line) {
    // The line is rebuilt because an ordered object keeps insertion order, and the time has to
    // come first.
    OrderedJson out;
    out["time"] = std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
    for (auto& [key, value] : line.items()) out[key] = std::move(value);
    file_.Append(out);
}

void LocalCustomEvents::NewCustomEvent(const std::string& name, const TextParams& params) {
    OrderedJson list = OrderedJson::array();
    // Each parameter becomes a two-element array rather than an object member, which keeps the
    // caller's order and any repeated names.
    for (const auto& [key, value] : params) list.push_back({key, value});
    OrderedJson line;
    line["event"] = name;
    line["params"] = std::move(list);
    Write(std::move(line));
}

void LocalCustomEvents::NewProgressionEvent(ProgressionKind kind, const std::string& environment,
                                            const std::string& stage) {
    OrderedJson line;
    line["kind"] = "progression";
    line["event"] = KindName(kind);
    line["params"] = OrderedJson::array({{"environment", environment}, {"stage", stage}});
    Write(std::move(line));
}

void LocalCustomEvents::NewAdEvent(AdEventKind kind, const std::string& location, const std::string& adId,
                                   const std::string& network) {
    OrderedJson line;
    line["kind"] = "ad";
    line["event"] = KindName(kind);
    line["params"] = OrderedJson::array({{"location", location}, {"adId", adId}, {"network", network}});
    Write(std::move(line));
}

void LocalCustomEvents::RemoteConfigsUpdated(std::function<void()> updated) {
    std::weak_ptr<int> alive = alive_;
    RemoteValues::Fetch([this, alive, updated = std::move(updated)](RemoteValueMap values, bool) {
        // This check must come before any use of the captured this, which dangles once the service
        // is destroyed.
        if (alive.expired()) return;
        values_ = std::move(values);
        if (updated) updated();
    });
}

std::optional<std::string> LocalCustomEvents::RetrieveRemoteConfigValue(const std::string& key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    return it->second;
}

// --- the scripted service ---

void ScriptedCustomEvents::RemoteConfigsUpdated(std::function<void()> updated) {
    ++remoteRequests;
    // Only the latest callback is kept: a request made before the previous one was answered
    // replaces it, and the earlier callback never runs. If two answer timers are then pending, the
    // first answers and the second finds nothing to run.
    pending_ = std::move(updated);
    std::weak_ptr<int> alive = alive_;
    if (answerAtOnce_)
        Timers::After(Clock::Real, 0, [this, alive] {
            if (!alive.expired()) SendRemoteUpdate();
        });
}

void ScriptedCustomEvents::SetRemoteValues(std::map<std::string, std::string> values, bool answerAtOnce) {
    // Lookups do not see these values until SendRemoteUpdate copies them into values_.
    script_ = std::move(values);
    answerAtOnce_ = answerAtOnce;
}

bool ScriptedCustomEvents::SendRemoteUpdate() {
    if (!pending_) return false;
    values_ = script_;
    // Taken out and cleared before it runs, so a callback that makes a new request does not have
    // that request wiped afterwards.
    auto run = std::move(pending_);
    pending_ = nullptr;
    run();
    return true;
}

std::optional<std::string> ScriptedCustomEvents::RetrieveRemoteConfigValue(const std::string& key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    return it->second;
}

std::vector<ScriptedCustomEvents::Event> ScriptedCustomEvents::Named(const std::string& name) const {
    std::vector<Event> out;
    for (const Event& e : events)
        if (e.name == name) out.push_back(e);
    return out;
}

}  // namespace engine
