/*
 * Speaks Socket.IO over a replaceable WebSocket transport. Transport callbacks only push items
 * into a locked queue; PollAll, hooked before the world's update, has each client drain its queue
 * and run its event handlers there. Each link has its own generation number, and items from an
 * older link are skipped. A link counts as open only after two steps: the server's handshake is
 * answered with "40", then the server confirms with its own. A lost link is retried after growing
 * delays.
 */
#include "engine/net/SocketIO.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <deque>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/core/SharedLibrary.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace engine {

namespace {

constexpr const char* kCategory = "socket";

// A monotonic clock for the silence check, so a change of the system time neither hides nor fakes
// a silent link.
double WallSeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Pointers that own nothing: the constructor adds a client and the destructor removes it, so
// PollAll can look here to learn whether one still exists.
std::vector<SocketIOClient*>& Clients() {
    static std::vector<SocketIOClient*> clients;
    return clients;
}

// Read each time a link starts, so a new factory affects later links and leaves running ones
// alone.
SocketTransportFactory& Factory() {
    static SocketTransportFactory factory = MakeWebSocketTransport;
    return factory;
}

void Install() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    World::hooks().beforeUpdate.Connect([] { SocketIOClient::PollAll(); });
}

bool IsLoopback(const std::string& host) {
    return host == "127.0.0.1" || host == "localhost" || host == "::1" || host.rfind("127.", 0) == 0;
}

std::string Shorten(const std::string& text) { return text.size() > 60 ? text.substr(0, 60) + "..." : text; }

// An attempt that cannot start: it ends at once, with the reason.
class FailedTransport final : public SocketTransport {
public:
    // `ended` runs inside the constructor, before StartLink has stored the transport. That works
    // because its handler only queues an item, which is drained once transport_ is set.
    FailedTransport(SocketTransportHandlers handlers, const std::string& why) {
        if (handlers.ended) handlers.ended(why);
    }
    void Send(std::string) override {}
    void Close() override {}
};

// Looks beside the executable, then in the sibling "lib" folder: for /opt/game/bin/app that is
// /opt/game/bin, then /opt/game/lib. The bare name is the last resort and leaves the search to the
// system's loader.
std::string TransportLibrary() {
    constexpr const char* kName = "libcorvenna_websocket.so";
    std::error_code ec;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec)
        for (const auto& dir : {exe.parent_path(), exe.parent_path().parent_path() / "lib"})
            if (std::filesystem::exists(dir / kName, ec)) return (dir / kName).string();
    return kName;
}

}  // namespace

std::unique_ptr<SocketTransport> MakeWebSocketTransport(const SocketAddress& address,
                                                        std::size_t maxMessageBytes,
                                                        SocketTransportHandlers handlers) {
    using Make = SocketTransport*(const SocketAddress&, std::size_t, SocketTransportHandlers&);
    // Loaded and bound on the first call only; the outcome is kept for the run, so after a failure
    // later attempts end with the same reason without trying the library again.
    static SharedLibrary library(TransportLibrary());
    static Make* make = nullptr;
    static const bool bound = library.ok() && library.Bind(make, "corvenna_make_websocket_transport");
    if (!bound)
        return std::make_unique<FailedTransport>(std::move(handlers), "the WebSocket library is missing");
    return std::unique_ptr<SocketTransport>(make(address, maxMessageBytes, handlers));
}

// One transport event on its way to Poll. `text` holds a message or the reason of an end; `bytes`
// is the size of a binary or oversized message, whose content is not kept.
struct SocketIOClient::Inbound {
    enum class Kind { Opened, Text, Binary, Oversized, Ended };
    std::uint64_t generation = 0;
    Kind kind = Kind::Text;
    std::string text;
    std::size_t bytes = 0;
};

// Owned by the client and held weakly by the transport's callbacks, so a callback that comes after
// the client is gone finds nothing to push to.
struct SocketIOClient::Shared {
    std::mutex mutex;
    std::deque<Inbound> queue;
    void Push(Inbound item) {
        std::lock_guard<std::mutex> lock(mutex);
        queue.push_back(std::move(item));
    }
};

// Returns the reason for a refusal, or an empty string when the address is accepted; `out` is
// written only then.
std::string SocketIOClient::CheckUrl(const std::string& url, SocketAddress* out) {
    SocketAddress a;
    std::string rest;
    for (const auto& [scheme, secure] :
         {std::pair{"https://", true}, {"wss://", true}, {"http://", false}, {"ws://", false}}) {
        if (url.rfind(scheme, 0) == 0) {
            a.secure = secure;
            rest = url.substr(std::char_traits<char>::length(scheme));
            break;
        }
    }
    if (rest.empty()) return "not an http, https, ws or wss address: " + url;
    const std::size_t slash = rest.find('/');
    std::string authority = rest.substr(0, slash);
    a.target = slash == std::string::npos ? "/" : rest.substr(slash);
    // Refused before the host is split off: in "user:word@host" the first colon would make "user"
    // the host.
    if (authority.find('@') != std::string::npos) return "an address with credentials is refused";
    // A bracketed IPv6 host has colons of its own, so the port is looked for only after the
    // bracket: "[::1]:8080" gives host "::1" and port "8080".
    if (!authority.empty() && authority.front() == '[') {
        const std::size_t close = authority.find(']');
        if (close == std::string::npos) return "a bad host in " + url;
        a.host = authority.substr(1, close - 1);
        if (close + 1 < authority.size() && authority[close + 1] == ':') a.port = authority.substr(close + 2);
    } else {
        const std::size_t colon = authority.find(':');
        a.host = authority.substr(0, colon);
        if (colon != std::string::npos) a.port = authority.substr(colon + 1);
    }
    if (a.host.empty()) return "no host in " + url;
    if (a.port.empty()) a.port = a.secure ? "443" : "80";
    if (!std::all_of(a.port.begin(), a.port.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return "a bad port in " + url;
    if (!a.secure && !IsLoopback(a.host)) return "plain ws is only allowed to a loopback host: " + a.host;
    if (out) *out = a;
    return {};
}

void SocketIOClient::SetTransportFactory(SocketTransportFactory factory) {
    Factory() = factory ? std::move(factory) : SocketTransportFactory(MakeWebSocketTransport);
}

SocketIOClient::SocketIOClient(std::string url, SocketOptions options,
                               std::shared_ptr<const SocketEncoder> encoder)
    : url_(std::move(url)),
      options_(std::move(options)),
      encoder_(encoder ? std::move(encoder) : std::make_shared<SocketEncoder>()),
      shared_(std::make_shared<Shared>()) {
    Install();
    Clients().push_back(this);
    // A refusal is only stored here. Poll reports it as "connect_error", when the caller has had
    // time to register handlers.
    refused_ = CheckUrl(url_, &address_);
    if (refused_.empty()) {
        // Joins an existing query or starts one: "/" becomes "/?EIO=4&transport=websocket", while
        // "/live?x=1" continues with "&".
        address_.target += address_.target.find('?') == std::string::npos ? "?" : "&";
        address_.target += "EIO=4&transport=websocket";
        for (const auto& [key, value] : options_.query) address_.target += "&" + key + "=" + value;
    }
    pendingConnect_ = options_.autoConnect;
}

SocketIOClient::~SocketIOClient() {
    auto& clients = Clients();
    // Leaving the list makes PollAll skip this client even when another client's handler destroys
    // it in the middle of a pass.
    clients.erase(std::remove(clients.begin(), clients.end(), this), clients.end());
    transport_.reset();
}

// Only marks the wish; the next Poll starts the link. It does nothing while a link is open, being
// made or waiting for a retry.
void SocketIOClient::Connect() {
    if (state_ != SocketState::Closed) return;
    pendingConnect_ = true;
}

void SocketIOClient::Close() {
    pendingConnect_ = false;
    if (transport_) {
        // "41" leaves the namespace, so it is sent only once the namespace has been joined.
        if (state_ == SocketState::Open) transport_->Send("41");
        transport_->Close();
        transport_.reset();
    }
    // Clearing the queue is not enough when a handler calls Close during Poll, as the items being
    // handled were already taken out of it. The new generation makes the rest of them stale.
    ++generation_;
    {
        std::lock_guard<std::mutex> lock(shared_->mutex);
        shared_->queue.clear();
    }
    state_ = SocketState::Closed;
    attempt_ = 0;
    wasOpen_ = false;
}

void SocketIOClient::On(const std::string& event, Handler handler) { handlers_[event] = std::move(handler); }
void SocketIOClient::Off(const std::string& event) { handlers_.erase(event); }
void SocketIOClient::OffAll() { handlers_.clear(); }

// Nothing is kept for later: without an open link the event is dropped and the result is false.
// True means handed to the transport, not received. Emit("move", [1, 2]) encodes ["move", 1, 2];
// `args` that are not an array are left out.
bool SocketIOClient::Emit(const std::string& event, const OrderedJson& args) {
    if (state_ != SocketState::Open || !transport_) return false;
    OrderedJson list = OrderedJson::array({event});
    if (args.is_array())
        for (const auto& a : args) list.push_back(a);
    transport_->Send("42" + encoder_->Encode(list));
    return true;
}

void SocketIOClient::StartLink() {
    ++generation_;
    // The callbacks capture a weak pointer and this link's number, never the client itself, so
    // they may outlive both the link and the client.
    std::weak_ptr<Shared> shared = shared_;
    const std::uint64_t gen = generation_;
    auto push = [shared, gen](Inbound::Kind kind, std::string text, std::size_t bytes) {
        if (auto s = shared.lock()) s->Push(Inbound{gen, kind, std::move(text), bytes});
    };
    SocketTransportHandlers h;
    h.opened = [push] { push(Inbound::Kind::Opened, {}, 0); };
    h.text = [push](std::string text) { push(Inbound::Kind::Text, std::move(text), 0); };
    h.binary = [push](std::size_t n) { push(Inbound::Kind::Binary, {}, n); };
    h.oversized = [push](std::size_t n) { push(Inbound::Kind::Oversized, {}, n); };
    h.ended = [push](std::string why) { push(Inbound::Kind::Ended, std::move(why), 0); };
    // No limit until the handshake gives the ping timing; otherwise the old link's limit and
    // last-heard time could end the new one at once.
    silenceLimit_ = 0;
    transport_ = Factory()(address_, options_.maxMessageBytes, std::move(h));
}

void SocketIOClient::Raise(const std::string& event, const OrderedJson& args) {
    auto it = handlers_.find(event);
    if (it == handlers_.end()) return;
    Handler handler = it->second;  // the handler may replace or remove itself
    // A handler's exception is logged here, so it does not stop Poll from handling the remaining
    // items.
    try {
        handler(args);
    } catch (const std::exception& e) {
        ENGINE_LOG_ERROR(kCategory, "handler of \"{}\" failed: {}", event, e.what());
    }
}

void SocketIOClient::OnDropped(const std::string& why) {
    transport_.reset();
    ++generation_;
    // Taken before the state changes: "disconnect" is raised only for a link that had opened, not
    // for each failed attempt.
    const bool wasOpen = state_ == SocketState::Open;
    ENGINE_LOG_WARNING(kCategory, "link to {} ended: {}", url_, why);
    if (!options_.reconnection) {
        state_ = SocketState::Closed;
    } else {
        ++attempt_;
        // With a limit of 3, the first three drops in a row each schedule a retry and the fourth
        // gives up. A limit of 0 retries without end.
        if (options_.reconnectionAttempts > 0 && attempt_ > options_.reconnectionAttempts) {
            state_ = SocketState::Closed;
            attempt_ = 0;
        } else {
            // The delay doubles up to the maximum: from 1 s with a maximum of 5 s it runs 1, 2, 4,
            // 5, 5. A maximum set below the base delay is raised to it.
            const double delay =
                std::min<double>(options_.reconnectionDelay * std::pow(2.0, attempt_ - 1),
                                 std::max(options_.reconnectionDelay, options_.reconnectionDelayMax));
            nextTryAt_ = Time::Now(Clock::Real) + delay;
            state_ = SocketState::Reconnecting;
        }
    }
    // Decided before any handler runs, since a "disconnect" handler may change the state.
    const bool failed = options_.reconnection && state_ == SocketState::Closed;
    if (wasOpen) Raise("disconnect", OrderedJson::array({why}));
    if (failed) Raise("reconnect_failed", OrderedJson::array());
}

void SocketIOClient::HandleInbound(Inbound& item) {
    switch (item.kind) {
        case Inbound::Kind::Opened:
            lastHeard_ = WallSeconds();
            return;
        case Inbound::Kind::Text:
            lastHeard_ = WallSeconds();
            return HandleEngineText(item.text);
        case Inbound::Kind::Binary:
            ENGINE_LOG_WARNING(kCategory, "a binary message of {} bytes dropped", item.bytes);
            return;
        case Inbound::Kind::Oversized:
            ENGINE_LOG_WARNING(kCategory, "a message of {} bytes dropped: over {} bytes", item.bytes,
                               options_.maxMessageBytes);
            return;
        case Inbound::Kind::Ended:
            return OnDropped(item.text);
    }
}

// The first character is the Engine.IO packet type. A ping '2' is answered with '3' and the same
// payload, and '4' wraps a Socket.IO packet. Only items of the current generation get here, so
// transport_ is set.
void SocketIOClient::HandleEngineText(const std::string& text) {
    const char type = text.empty() ? '\0' : text.front();
    const std::string body = text.empty() ? std::string() : text.substr(1);
    switch (type) {
        case '0': {  // open: the server's session and ping timing
            const auto open = ParseOrderedJson(body);
            if (open && open->is_object()) {
                const double interval = open->value("pingInterval", 25000.0);
                const double timeout = open->value("pingTimeout", 20000.0);
                // Milliseconds to seconds: the fallback values 25000 and 20000 allow 45 s of
                // silence. If the body is not a JSON object the limit stays 0 and silence is not
                // checked.
                silenceLimit_ = (interval + timeout) / 1000.0;
            }
            transport_->Send("40");
            if (attempt_ > 0) {
                const int tries = attempt_;
                // The handshake ends the row of failures, so the next drop starts again at the
                // shortest delay. "reconnect" is thus raised before "connect", which waits for the
                // namespace.
                attempt_ = 0;
                Raise("reconnect", OrderedJson::array({tries}));
            }
            return;
        }
        case '1':
            return OnDropped("the server closed the session");
        case '2':
            transport_->Send("3" + body);
            return;
        case '3':
        case '5':
        case '6':
            return;
        case '4':
            return HandleSocketPacket(body);
        default:
            ENGINE_LOG_WARNING(kCategory, "a bad packet dropped: \"{}\"", Shorten(text));
    }
}

void SocketIOClient::HandleSocketPacket(const std::string& packet) {
    const char type = packet.empty() ? '\0' : packet.front();
    std::string rest = packet.empty() ? std::string() : packet.substr(1);
    // A packet may name its namespace up to a comma. "/" is the default one and its prefix is cut
    // off.
    if (!rest.empty() && rest.front() == '/') {
        const std::size_t comma = rest.find(',');
        const std::string nsp = rest.substr(0, comma);
        if (nsp != "/") return;  // another namespace's packet: not ours
        rest = comma == std::string::npos ? std::string() : rest.substr(comma + 1);
    }
    switch (type) {
        case '0':
            state_ = SocketState::Open;
            wasOpen_ = true;
            return Raise("connect", OrderedJson::array());
        case '1':
            // Sent away by the server: no reconnection, as a server's refusal would only repeat.
            transport_.reset();
            ++generation_;
            state_ = SocketState::Closed;
            return Raise("disconnect", OrderedJson::array({"io server disconnect"}));
        // For 217["move",1,2] the digits 17 after the type are skipped, and "move" is raised with
        // [1, 2]. No acknowledgement is sent back.
        case '2': {
            const std::size_t start = rest.find_first_not_of("0123456789");  // an ack id, not asked for
            const auto list = encoder_->Decode(
                start == std::string::npos ? std::string_view() : std::string_view(rest).substr(start));
            if (!list || !list->is_array() || list->empty() || !list->front().is_string()) {
                ENGINE_LOG_WARNING(kCategory, "a bad event dropped: \"{}\"", Shorten(packet));
                return;
            }
            OrderedJson args = OrderedJson::array();
            for (std::size_t i = 1; i < list->size(); ++i) args.push_back((*list)[i]);
            return Raise(list->front().get<std::string>(), args);
        }
        case '3':
            return;
        case '4': {
            const auto data = ParseOrderedJson(rest);
            // A reason that is not valid JSON is passed on as plain text.
            return Raise("connect_error", OrderedJson::array({data.value_or(OrderedJson(rest))}));
        }
        case '5':
        case '6':
            ENGINE_LOG_WARNING(kCategory, "a binary event dropped");
            return;
        default:
            ENGINE_LOG_WARNING(kCategory, "a bad packet dropped: \"4{}\"", Shorten(packet));
    }
}

void SocketIOClient::Poll() {
    // Expires with the client, so after a handler has run this local copy can tell whether the
    // object still exists without touching it.
    std::weak_ptr<int> life = life_;
    if (pendingConnect_) {
        // Cleared before any handler runs, so a Connect called from "connect_error" is kept for
        // the next Poll.
        pendingConnect_ = false;
        if (!refused_.empty()) {
            ENGINE_LOG_ERROR(kCategory, "{}", refused_);
            Raise("connect_error", OrderedJson::array({refused_}));
            return;
        }
        state_ = SocketState::Connecting;
        StartLink();
    }
    std::deque<Inbound> items;
    {
        // The queue is swapped out so that the lock is free while handlers run: Close takes the
        // same mutex and would deadlock here. Items pushed meanwhile wait for the next Poll.
        std::lock_guard<std::mutex> lock(shared_->mutex);
        items.swap(shared_->queue);
    }
    for (Inbound& item : items) {
        // Tested for each item, since handling the one before may have closed or dropped the link.
        if (item.generation != generation_) continue;
        HandleInbound(item);
        if (life.expired()) return;
    }
    // The state stays Reconnecting until the server confirms the namespace, so the transport_ test
    // is what prevents a second link while one is being made.
    if (state_ == SocketState::Reconnecting && !transport_ && Time::Now(Clock::Real) >= nextTryAt_) {
        const int tries = attempt_;
        StartLink();
        Raise("reconnect_attempt", OrderedJson::array({tries}));
        if (life.expired()) return;
        Raise("reconnecting", OrderedJson::array({tries}));
        if (life.expired()) return;
    }
    // Checked after the drain, which renews lastHeard_, so messages that piled up during a long
    // frame count as heard before the silence is measured.
    if (transport_ && silenceLimit_ > 0 && WallSeconds() - lastHeard_ > silenceLimit_)
        OnDropped("ping timeout");
}

void SocketIOClient::PollAll() {
    // Iterates over a copy, because handlers may create or destroy clients. Each pointer is looked
    // up in the live list before use, and a client created during the pass is first polled in the
    // next one.
    const std::vector<SocketIOClient*> clients = Clients();
    for (SocketIOClient* client : clients) {
        auto& live = Clients();
        if (std::find(live.begin(), live.end(), client) != live.end()) client->Poll();
    }
}

}  // namespace engine
