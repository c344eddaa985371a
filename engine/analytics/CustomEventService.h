#pragma once
// The platform's first analytics service as the game sees it: it starts on request and says when it
// has, takes custom events whose parameters are texts in the caller's order, progression and ad
// events, and serves remote configuration values once it has refreshed them. One service is installed
// for the process (CustomEvents::Install); a desktop build writes what it is given to a JSON-lines file
// (LocalCustomEvents) and tests install ScriptedCustomEvents. Main thread only.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine {

using TextParams = std::vector<std::pair<std::string, std::string>>;

enum class ProgressionKind { Started = 0, Completed = 1, Failed = 2 };
enum class AdEventKind { Interstitial = 0, Reward = 1 };

const char* KindName(ProgressionKind kind);
const char* KindName(AdEventKind kind);

class CustomEventService {
public:
    virtual ~CustomEventService() = default;

    // Starts the service; a second call does nothing. IsInitialized turns true some time later.
    virtual void Initialize() = 0;
    virtual bool IsInitialized() const = 0;

    virtual void NewCustomEvent(const std::string& name, const TextParams& params) = 0;
    virtual void NewProgressionEvent(ProgressionKind kind, const std::string& environment,
                                     const std::string& stage) = 0;
    virtual void NewAdEvent(AdEventKind kind, const std::string& location, const std::string& adId,
                            const std::string& network) = 0;

    // Asks for fresh remote values; `updated` runs once, on the main thread, when they are in (with no
    // values when there are none), never inside this call.
    virtual void RemoteConfigsUpdated(std::function<void()> updated) = 0;
    // A remote value, or nullopt when the service has none for the key.
    virtual std::optional<std::string> RetrieveRemoteConfigValue(const std::string& key) const = 0;
};

class CustomEvents {
public:
    // The installed service; a local one when none was installed.
    static CustomEventService& Service();
    static void Install(std::unique_ptr<CustomEventService> service);
    static void Reset();
};

}  // namespace engine
