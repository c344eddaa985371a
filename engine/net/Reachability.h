#pragma once
// Whether the outside world can be reached, decided here once for the whole game.
//   - No probe URL (the default game, no server configured): the sandbox services (store, ads, the
//     built-in content) stand in for the outside world, so the game is online; requests to a game
//     server fail on their own, since there is none.
//   - A probe URL (`--server URL`): the server's probe decides. A GET of the URL with a short time-out
//     runs in the background through Http; any reply, whatever its status, counts as reachable. The
//     first probe starts with the URL; later ones when the last is older than the probe period (real
//     time). Until the first probe has answered (a reply or its time-out) nothing is reachable and
//     Answered() is false, so a start-up that must choose a branch can wait for it.
// The answer is fixed for the frame that first asks. Tests script it either way with SetOverride.
// Main thread only.
#include <optional>
#include <string>

namespace engine {

class Reachability {
public:
    static constexpr float kProbeTimeoutSeconds = 3;
    static constexpr float kProbePeriodSeconds = 5;

    static void SetProbeUrl(std::string url);  // empty: the sandbox world; forgets the last answer
    static const std::string& ProbeUrl();
    static bool IsReachable();
    // Whether IsReachable gives a decided answer: the first probe has answered, there is nothing to
    // probe, or a test pinned the answer.
    static bool Answered();
    // Tests pin the answer until the world is reset (nullopt: back to the probe, or to the sandbox
    // without a URL).
    static void SetOverride(std::optional<bool> reachable);
};

}  // namespace engine
