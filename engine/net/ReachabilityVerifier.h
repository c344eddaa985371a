#pragma once
// Checks that the network really works, not only that an interface is up: it fetches a probe address
// of the game server and compares the reply's body with the expected text. Five states: offline
// (nothing answered, or no probe address at all), pending verification, error (the server answered
// with a failure status), mismatch (something answered with another body: a captive portal) and
// verified. It checks again every few seconds of real time (less often once verified, so a lost
// connection is still noticed) and at once after ForceReverification. statusChanged carries each new
// state. Lives on an object; main thread only.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Signal.h"
#include "engine/net/Http.h"

namespace engine {

class ReachabilityVerifier final : public Component {
public:
    enum class Status { Offline = 0, PendingVerification = 1, Error = 2, Mismatch = 3, NetVerified = 4 };

    static constexpr const char* kExpectedBody = "corvenna-reachable";
    static constexpr float kRetrySeconds = 5;
    static constexpr float kVerifiedRecheckSeconds = 15;
    static constexpr float kTimeoutSeconds = 3;

    const char* TypeName() const override { return "ReachabilityVerifier"; }
    Signal<Status> statusChanged;

    // Empty: no server, so always offline.
    void SetProbeUrl(std::string url);
    Status status() const { return status_; }
    bool IsVerified() const { return status_ == Status::NetVerified; }
    void ForceReverification();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Probe();
    void SetStatus(Status status);

    std::string url_;
    Status status_ = Status::PendingVerification;
    double nextProbe_ = 0;
    HttpRequest request_;
};

const char* StatusName(ReachabilityVerifier::Status status);

}  // namespace engine
