#pragma once
// Constants shared by the REST client and its schedules.
#include <array>
#include <string>

namespace game {

class APIConstants {
public:
    // The chat server's Socket.IO address, a deployment setting; empty: no chat server (offline).
    static inline std::string API_SOCKET_URL;
    // Seconds between two save pushes; the remote version file may replace it.
    static inline int DEFAULT_TIME_SCHEDULE = 5;
    // Delay before the n-th retry of a login or a push, at index min(n, 3).
    static constexpr std::array<float, 4> DEFAULT_TIME_RETRY = {5, 7, 10, 14};

    static float RetryDelay(int retries) {
        return DEFAULT_TIME_RETRY[static_cast<std::size_t>(retries < 0 ? 0 : (retries > 3 ? 3 : retries))];
    }
};

}  // namespace game
