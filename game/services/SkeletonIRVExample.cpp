/*
 * Keeps a reachability verifier on its own object and reacts to its status changes. Awake creates
 * the verifier and sets its probe address, and OnEnable looks that same component up and
 * subscribes, so Awake has to come first. Status changes arrive in netStatusChanged, which renews
 * the login and support service, while HasInternet and isNetVerified can be asked at any time and
 * prefer pinned answers over live ones.
 */
#include "game/services/SkeletonIRVExample.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/net/Reachability.h"
#include "game/services/AIHelpServiceManager.h"
#include "game/startup/APIServerManager.h"
#include "game/startup/BundleLinks.h"

namespace game {
namespace {

constexpr const char* kCategory = "Reachability";

}  // namespace

void SkeletonIRVExample::Awake() {
    SingletonPersistent<SkeletonIRVExample>::Awake();
    // A duplicate that is not the registered instance stops here, so it adds no verifier and sets
    // no address.
    if (Instance() != this) return;
    // The verifier sits on the same object; the watcher brings it along.
    auto* verifier = gameObject()->GetComponent<engine::ReachabilityVerifier>();
    if (!verifier) verifier = gameObject()->AddComponent<engine::ReachabilityVerifier>();
    const std::string& server = BundleLinks::Server();
    // With no server the address stays empty instead of becoming a bare "/reachability".
    verifier->SetProbeUrl(server.empty() ? std::string() : server + kProbePath);
}

void SkeletonIRVExample::OnEnable() {
    // The flag keeps a repeated enable from connecting twice, which would run the login step twice
    // per change.
    if (Instance() != this || subscribed_) return;
    internetReachabilityVerifier = gameObject()->GetComponent<engine::ReachabilityVerifier>();
    engine::ReachabilityVerifier* verifier = internetReachabilityVerifier.Get();
    if (!verifier) return;
    // The callback captures a bare this, so OnDisable has to drop the connection.
    statusConnection_ = verifier->statusChanged.Connect(
        [this](engine::ReachabilityVerifier::Status status) { netStatusChanged(status); });
    subscribed_ = true;
    StartRoutine(WaitVerified());
}

void SkeletonIRVExample::OnDisable() {
    if (engine::ReachabilityVerifier* verifier = internetReachabilityVerifier.Get(); verifier && subscribed_)
        verifier->statusChanged.Disconnect(statusConnection_);
    // Cleared even when the verifier is already gone, so the next OnEnable can subscribe again.
    subscribed_ = false;
}

engine::Routine SkeletonIRVExample::WaitVerified() {
    co_await engine::EndOfFrame();
    co_await engine::WaitUntil([this] { return isNetVerified(); });
    ENGINE_LOG_INFO(kCategory, "network verified");
}

bool SkeletonIRVExample::isNetVerified() const {
    if (pinnedVerified_) return *pinnedVerified_;
    const engine::ReachabilityVerifier* verifier = internetReachabilityVerifier.Get();
    return verifier && verifier->IsVerified();
}

bool SkeletonIRVExample::HasInternet() const {
    // A verified connection outranks the platform's answer: pinned verified true with pinned
    // platform false still gives true.
    if (isNetVerified()) return true;
    if (pinnedPlatform_) return *pinnedPlatform_;
    // A query that throws counts as offline, so callers need no handler for it.
    try {
        return engine::Reachability::IsReachable();
    } catch (const std::exception& e) {
        ENGINE_LOG_WARNING(kCategory, "reachability query failed: {}", e.what());
        return false;
    }
}

void SkeletonIRVExample::forceReverification() {
    if (engine::ReachabilityVerifier* verifier = internetReachabilityVerifier.Get())
        verifier->ForceReverification();
}

void SkeletonIRVExample::netStatusChanged(engine::ReachabilityVerifier::Status newStatus) {
    ENGINE_LOG_INFO(kCategory, "network status {}", engine::StatusName(newStatus));
    if (newStatus != engine::ReachabilityVerifier::Status::NetVerified) return;
    if (APIServerManager* server = APIServerManager::Instance()) {
        // A session already logged in pushes its data; otherwise a login starts. The support
        // service below is started in both cases, and also without a server manager.
        if (server->CheckLogin())
            server->DOPushData();
        else
            server->DoLogin();
    }
    if (AIHelpServiceManager* support = AIHelpServiceManager::Instance()) support->DoInit();
}

}  // namespace game
