#pragma once
// Least form of the analytics wrapper's start-up remote configuration. Offline it lets the first scene
// apply its local version file at once; online it counts seconds until the remote configuration
// arrives (OnRemoteConfig, which no service on this machine calls; tests do) or 10 s have passed, and
// then lets the first scene download the version file. Persistent; the counter runs on game time.
#include <map>
#include <string>

#include "game/core/SingletonPersistent.h"

namespace game {

class ByteBrewRemoteConfig final : public SingletonPersistent<ByteBrewRemoteConfig> {
public:
    static constexpr int kTimeOutSeconds = 10;

    const char* TypeName() const override { return "ByteBrewRemoteConfig"; }

    // The app version without its dots.
    static inline std::string currentVersion;
    int timeOutCounter = 0;

    // The remote values by key ("StateABTest" + version, "DB_URL_" + version, ...).
    void OnRemoteConfig(const std::map<std::string, std::string>& values);

protected:
    void Start() override;

private:
    void CountTimeOut();
};

}  // namespace game
