#pragma once
// A Socket.IO (v4) client on the root namespace, over Engine.IO 4 on a WebSocket. The link runs on a
// network thread; what arrives is queued and delivered on the main thread by Poll, which the world
// runs once per frame before Update (installed with the first client). Handlers never run after
// Close, nor after the client is destroyed, and never from inside a call of the client.
//
//   - The address is the server's "/socket.io/" path (http, https, ws or wss); the client adds
//     "EIO=4&transport=websocket". wss checks the certificate and host name; plain ws (or http) only
//     to a loopback host. A refused address is reported as "connect_error" at the next Poll.
//   - Events are JSON arrays, event name first, through a pluggable encoder. On(event) sets the one
//     handler of an event (replacing any), Off removes it, OffAll removes every one.
//   - Emit sends while connected and drops the event otherwise.
//   - Pings are answered; a server silent past its ping interval and time-out counts as a drop.
//   - After a drop the client reconnects: the first delay, doubling up to the bound; each try raises
//     "reconnect_attempt" and "reconnecting" (the try number), a new link "reconnect", the namespace
//     "connect" again; a bound on tries, when set, ends in "reconnect_failed". "disconnect" carries the
//     reason when a connected link drops.
//   - A bad text, a binary or an oversized message is logged and dropped; the link stays up.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/io/Json.h"
#include "engine/net/SocketTransport.h"

namespace engine {

// Turns an event (a JSON array) into packet text and back.
class SocketEncoder {
public:
    virtual ~SocketEncoder() = default;
    virtual std::string Encode(const OrderedJson& list) const { return list.dump(); }
    // nullopt when the text is not JSON.
    virtual std::optional<OrderedJson> Decode(std::string_view text) const { return ParseOrderedJson(text); }
};

enum class SocketState { Closed, Connecting, Open, Reconnecting };

struct SocketOptions {
    bool autoConnect = true;
    bool reconnection = true;
    float reconnectionDelay = 2;      // seconds of real time before the first try
    float reconnectionDelayMax = 10;  // the bound the delay doubles up to
    int reconnectionAttempts = 0;     // 0: no bound
    std::size_t maxMessageBytes = 1u << 20;
    std::vector<std::pair<std::string, std::string>> query;  // extra query fields
};

class SocketIOClient {
public:
    using Handler = std::function<void(const OrderedJson& args)>;  // the event's arguments, an array

    SocketIOClient(std::string url, SocketOptions options = {},
                   std::shared_ptr<const SocketEncoder> encoder = nullptr);
    ~SocketIOClient();
    SocketIOClient(const SocketIOClient&) = delete;
    SocketIOClient& operator=(const SocketIOClient&) = delete;

    void Connect();  // from Closed; a client made with autoConnect connects at its first Poll
    void Close();
    SocketState state() const { return state_; }
    bool IsConnected() const { return state_ == SocketState::Open; }
    const std::string& url() const { return url_; }

    void On(const std::string& event, Handler handler);
    void Off(const std::string& event);
    void OffAll();
    bool HasHandler(const std::string& event) const { return handlers_.count(event) != 0; }
    std::size_t HandlerCount() const { return handlers_.size(); }
    // Sends [event, args...]; `args` is an array.
    bool Emit(const std::string& event, const OrderedJson& args = OrderedJson::array());

    // Delivers what arrived for every client. Safe to call more than once a frame.
    static void PollAll();
    // Why `url` may not be reached, or empty; `out` receives the WebSocket address.
    static std::string CheckUrl(const std::string& url, SocketAddress* out = nullptr);
    // Tests put a transport of their own under the client.
    static void SetTransportFactory(SocketTransportFactory factory);

    struct Inbound;  // what the network thread queues

private:
    void Poll();
    void StartLink();
    void OnDropped(const std::string& why);
    void Raise(const std::string& event, const OrderedJson& args);
    void HandleInbound(Inbound& item);
    void HandleEngineText(const std::string& text);
    void HandleSocketPacket(const std::string& packet);

    std::string url_;
    SocketOptions options_;
    std::shared_ptr<const SocketEncoder> encoder_;
    SocketAddress address_;
    std::string refused_;
    SocketState state_ = SocketState::Closed;
    std::map<std::string, Handler> handlers_;
    std::unique_ptr<SocketTransport> transport_;
    struct Shared;  // the queue, shared with the network thread
    std::shared_ptr<Shared> shared_;
    std::uint64_t generation_ = 0;
    int attempt_ = 0;       // reconnection tries since the last open link
    double nextTryAt_ = 0;  // real time of the next try
    bool wasOpen_ = false;
    bool pendingConnect_ = false;
    double lastHeard_ = 0;     // wall seconds
    double silenceLimit_ = 0;  // ping interval plus time-out, wall seconds; 0 until the server said
    std::shared_ptr<int> life_ =
        std::make_shared<int>(0);  // expires with the client, for handlers that end it
};

}  // namespace engine
