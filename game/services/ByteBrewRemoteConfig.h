#pragma once
// The first analytics service's start in the first scene: asks the service to start, reports the
// app version at once, opens the analytics layer once the service says it started (and sends the
// install's "first_open"), and reads the remote configuration that may replace the database and
// version-file addresses before the first scene downloads them. Offline it lets the first scene use
// its local version file at once; online it waits at most 10 s (counted from the start, the
// service's own start included) and then lets the first scene download the version file; a handler
// that comes later still applies its values. Persistent; the counter runs on game time.
#include <map>
#include <string>

#include "engine/core/Routine.h"
#include "game/core/SingletonPersistent.h"

namespace game {

class ByteBrewRemoteConfig final : public SingletonPersistent<ByteBrewRemoteConfig> {
public:
    static constexpr int kTimeOutSeconds = 10;

    const char* TypeName() const override { return "ByteBrewRemoteConfig"; }

    // The app version without its dots: the suffix of every remote key.
    static inline std::string currentVersion;
    int timeOutCounter = 0;

    // The configuration handler: the remote values by key ("StateABTest" + version, "DB_URL_" +
    // version, ...); a key that is absent keeps its default.
    void OnRemoteConfig(const std::map<std::string, std::string>& values);

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Routine WaitForService();
    engine::Routine GetRemoteConfig();
    void CountTimeOut();
    void OnRemoteConfigUpdated();
};

}  // namespace game
