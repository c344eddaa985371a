#pragma once
// The reachability watcher: a persistent component that answers the game's one internet question and,
// each time its verifier confirms a working connection to the game server, logs in (or pushes) and
// starts the support service again. Without a game server the verifier stays offline and the answer
// is the platform's reachability, so the default game, whose sandbox services stand in for the
// outside world, plays online. Main thread only.
#include <optional>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/net/Reachability.h"
#include "engine/net/ReachabilityVerifier.h"
#include "game/core/SingletonPersistent.h"

namespace game {

class SkeletonIRVExample : public SingletonPersistent<SkeletonIRVExample> {
public:
    // The game server's probe, under its base address; the server answers the verifier's text.
    static constexpr const char* kProbePath = "/reachability";

    const char* TypeName() const override { return "SkeletonIRVExample"; }

    bool HasInternet() const;
    bool isNetVerified() const;
    void forceReverification();
    void netStatusChanged(engine::ReachabilityVerifier::Status newStatus);

    engine::ReachabilityVerifier* verifier() const { return internetReachabilityVerifier.Get(); }

    // Tests pin the two answers instead of probing.
    void SetVerified(bool verified) { pinnedVerified_ = verified; }
    void SetPlatformReachable(bool reachable) { pinnedPlatform_ = reachable; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine WaitVerified();

    engine::Handle<engine::ReachabilityVerifier> internetReachabilityVerifier;
    engine::ConnectionId statusConnection_ = 0;
    bool subscribed_ = false;
    std::optional<bool> pinnedVerified_;
    std::optional<bool> pinnedPlatform_;
};

}  // namespace game
