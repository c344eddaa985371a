#include "engine/net/Reachability.h"

#include <cstdint>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/net/Http.h"

namespace engine {
namespace {

struct State {
    std::string url;
    std::optional<bool> pinned;
    bool reachable = false;
    bool probed = false;  // a probe has answered since the URL was set
    bool frameAnswer = false;
    std::int64_t frame = -1;  // the frame whose answer is frameAnswer
    double lastProbe = -1e9;  // real time the last probe started
    HttpRequest probe;
    bool hooked = false;
};

State& S() {
    static State s;
    return s;
}

void StartProbe() {
    State& s = S();
    s.lastProbe = Time::unscaledTime();
    HttpOptions options;
    options.timeoutSeconds = Reachability::kProbeTimeoutSeconds;
    options.maxBodyBytes = 64 << 10;
    const std::string url = s.url;
    s.probe = Http::Get(url, [url](const HttpResponse& r) {
        State& st = S();
        if (st.url != url) return;  // answered for a URL no longer asked about
        st.reachable = r.status > 0;
        st.probed = true;
    });
}

// A world reset cancels every transfer, the probe's too, so the next question starts another; and a
// test's pinned answer ends with its world.
void HookReset() {
    State& s = S();
    if (s.hooked) return;
    s.hooked = true;
    World::hooks().reset.Connect([] {
        State& st = S();
        st.frame = -1;
        st.lastProbe = -1e9;
        st.pinned.reset();
    });
}

void ProbeWhenDue() {
    State& s = S();
    if (!s.probe.running() && Time::unscaledTime() - s.lastProbe >= Reachability::kProbePeriodSeconds)
        StartProbe();
}

}  // namespace

void Reachability::SetProbeUrl(std::string url) {
    HookReset();
    State& s = S();
    s.probe.Cancel();
    s.url = std::move(url);
    s.reachable = false;
    s.probed = false;
    s.frame = -1;
    s.lastProbe = -1e9;
    if (!s.url.empty()) StartProbe();
}

const std::string& Reachability::ProbeUrl() { return S().url; }

bool Reachability::IsReachable() {
    State& s = S();
    if (s.pinned) return *s.pinned;
    if (s.url.empty()) return true;
    const std::int64_t frame = Time::frameCount();
    if (frame == s.frame) return s.frameAnswer;
    ProbeWhenDue();
    s.frame = frame;
    s.frameAnswer = s.probed && s.reachable;
    return s.frameAnswer;
}

bool Reachability::Answered() {
    State& s = S();
    if (s.pinned || s.url.empty() || s.probed) return true;
    ProbeWhenDue();
    return false;
}

void Reachability::SetOverride(std::optional<bool> reachable) {
    HookReset();
    S().pinned = reachable;
}

}  // namespace engine
