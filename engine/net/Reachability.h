#pragma once
// Whether the game server can be reached. A probe (a GET of the probe URL with a short time-out)
// runs in the background through Http; any reply, whatever its status, counts as reachable. The
// answer is fixed for the frame that first asks, and a new probe starts when the last one is older
// than the probe period (real time). With no probe URL nothing is reachable: the game plays offline.
// Main thread only.
#include <optional>
#include <string>

namespace engine {

class Reachability {
public:
    static constexpr float kProbeTimeoutSeconds = 3;
    static constexpr float kProbePeriodSeconds = 5;

    static void SetProbeUrl(std::string url);  // empty: offline; forgets the last answer
    static const std::string& ProbeUrl();
    static bool IsReachable();
    // Tests pin the answer (nullopt: probe again).
    static void SetOverride(std::optional<bool> reachable);
};

}  // namespace engine
