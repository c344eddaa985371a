#pragma once
// The link under the Socket.IO client: one WebSocket connection attempt, on a network thread of its
// own. The handlers run on that thread, in order, never after the transport is destroyed; Send and
// Close may be called from any thread. A message larger than the transport's limit is read to its end
// and reported by size only, so one oversized message does not take the link down.
#include <cstddef>
#include <functional>
#include <memory>
#include <string>

namespace engine {

struct SocketAddress {
    bool secure = false;  // wss: TLS with the peer's certificate and host name checked
    std::string host;
    std::string port;
    std::string target;  // path and query
};

struct SocketTransportHandlers {
    std::function<void()> opened;
    std::function<void(std::string text)> text;
    std::function<void(std::size_t bytes)> binary;     // dropped: the client speaks text only
    std::function<void(std::size_t bytes)> oversized;  // dropped: over the limit
    std::function<void(std::string why)> ended;        // once: the attempt failed or the link closed
};

class SocketTransport {
public:
    virtual ~SocketTransport() = default;
    virtual void Send(std::string text) = 0;
    virtual void Close() = 0;
};

using SocketTransportFactory = std::function<std::unique_ptr<SocketTransport>(
    const SocketAddress& address, std::size_t maxMessageBytes, SocketTransportHandlers handlers)>;

// The WebSocket transport (Boost.Beast, in the library "libcorvenna_websocket.so" opened on the first
// call, from the executable's folder, "../lib" beside it, or the system's search path); it starts
// connecting at once. Without the library the attempt ends at once, saying so.
std::unique_ptr<SocketTransport> MakeWebSocketTransport(const SocketAddress& address,
                                                        std::size_t maxMessageBytes,
                                                        SocketTransportHandlers handlers);

}  // namespace engine
