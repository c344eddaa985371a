/*
 * Update starts a probe when none is running and its time has come; the reply is classed into a
 * status, which also sets the delay to the next probe. nextProbe_ is the one schedule: 0 means at
 * once, 1e300 means a reply is awaited. Without an address no request is made and the status is
 * Offline.
 */
#include "engine/net/ReachabilityVerifier.h"

#include "engine/core/Time.h"

namespace engine {

const char* StatusName(ReachabilityVerifier::Status status) {
    switch (status) {
        case ReachabilityVerifier::Status::Offline:
            return "Offline";
        case ReachabilityVerifier::Status::PendingVerification:
            return "PendingVerification";
        case ReachabilityVerifier::Status::Error:
            return "Error";
        case ReachabilityVerifier::Status::Mismatch:
            return "Mismatch";
        case ReachabilityVerifier::Status::NetVerified:
            return "NetVerified";
    }
    return "?";
}

void ReachabilityVerifier::SetProbeUrl(std::string url) {
    url_ = std::move(url);
    request_.Cancel();
    ForceReverification();
}

void ReachabilityVerifier::ForceReverification() {
    SetStatus(Status::PendingVerification);
    nextProbe_ = 0;
}

// OnDisable can cancel a probe whose callback would have replaced the 1e300 set in Probe, so the
// time is cleared here or Update would not probe again.
void ReachabilityVerifier::OnEnable() { nextProbe_ = 0; }

void ReachabilityVerifier::OnDisable() { request_.Cancel(); }

void ReachabilityVerifier::Update() {
    if (request_.running() || Time::Now(Clock::Real) < nextProbe_) return;
    if (url_.empty()) {
        SetStatus(Status::Offline);
        nextProbe_ = Time::Now(Clock::Real) + kRetrySeconds;
        return;
    }
    Probe();
}

void ReachabilityVerifier::Probe() {
    HttpOptions options;
    options.timeoutSeconds = kTimeoutSeconds;
    options.maxBodyBytes = 4096;
    nextProbe_ = 1e300;  // until the reply
    request_ = Http::Get(
        url_,
        [this](const HttpResponse& r) {
            Status next = Status::NetVerified;
            // A failure status comes with an error text too: the server answered, so it is no outage.
            if (r.status >= 400)
                next = Status::Error;
            else if (!r.ok() || r.status == 0)
                next = Status::Offline;
            else if (r.body != kExpectedBody)
                next = Status::Mismatch;
            // Set before SetStatus emits, so a listener that calls ForceReverification keeps its 0
            // and is not put off by 5 or 15 seconds.
            nextProbe_ = Time::Now(Clock::Real) +
                         (next == Status::NetVerified ? kVerifiedRecheckSeconds : kRetrySeconds);
            SetStatus(next);
        },
        this, options);
}

void ReachabilityVerifier::SetStatus(Status status) {
    if (status == status_) return;
    status_ = status;
    statusChanged.Emit(status);
}

}  // namespace engine
