#pragma once
// Least form of the reachability watcher: the persistent component that answers whether there is
// internet. Until the platform's reachability verifier exists, its two inputs are set from outside
// (the network layer, tests): whether a working connection was verified, and whether the platform
// reports any network. Nothing is reachable until told so, so the game plays offline by default.
#include "engine/net/Reachability.h"
#include "game/core/SingletonPersistent.h"

namespace game {

class SkeletonIRVExample : public SingletonPersistent<SkeletonIRVExample> {
public:
    const char* TypeName() const override { return "SkeletonIRVExample"; }

    // Verified connection, else any platform reachability (the game server's probe among it).
    bool HasInternet() const { return verified_ || platformReachable_ || engine::Reachability::IsReachable(); }

    void SetVerified(bool verified) { verified_ = verified; }
    void SetPlatformReachable(bool reachable) { platformReachable_ = reachable; }

private:
    bool verified_ = false;
    bool platformReachable_ = false;
};

}  // namespace game
