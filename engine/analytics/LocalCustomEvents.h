#pragma once
// The first analytics service of a desktop build: every event goes to one JSON-lines file under the
// persistent folder ({"time", "event", "params": [[key, value], ...]}), progression and ad events
// with their own "kind". It counts as started a moment (real time) after Initialize; events handed to
// it before that are written too, as the real service queues them. Remote values come from
// RemoteValues. Main thread only.
#include <memory>
#include <optional>
#include <string>

#include "engine/analytics/CustomEventService.h"
#include "engine/analytics/JsonLinesFile.h"
#include "engine/analytics/RemoteValues.h"

namespace engine {

class LocalCustomEvents final : public CustomEventService {
public:
    static constexpr const char* kFileName = "Analytics/events.jsonl";
    static constexpr float kStartSeconds = 0.3f;

    // An empty path: kFileName under the persistent folder.
    explicit LocalCustomEvents(std::string path = "", float startSeconds = kStartSeconds);

    void Initialize() override;
    bool IsInitialized() const override;
    void NewCustomEvent(const std::string& name, const TextParams& params) override;
    void NewProgressionEvent(ProgressionKind kind, const std::string& environment,
                             const std::string& stage) override;
    void NewAdEvent(AdEventKind kind, const std::string& location, const std::string& adId,
                    const std::string& network) override;
    void RemoteConfigsUpdated(std::function<void()> updated) override;
    std::optional<std::string> RetrieveRemoteConfigValue(const std::string& key) const override;

    const std::string& path() const { return file_.path(); }

private:
    void Write(OrderedJson line);

    JsonLinesFile file_;
    float startSeconds_;
    bool initializing_ = false;
    mutable double startedAt_ = 0;
    RemoteValueMap values_;
    // A reply that comes after this service was replaced finds it gone.
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace engine
