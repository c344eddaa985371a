// The WebSocket link on Boost.Beast, kept to this one file (its headers are slow to compile) and built
// as a library of its own that the client opens on first use. One io_context and one thread per
// connection attempt; every operation of the stream runs on that
// thread, so the stream needs no lock. Sends are queued and written one at a time.
// Boost 1.74's TLS wrapper still names OpenSSL calls that 3.0 deprecated; this file calls none of them.
#undef OPENSSL_NO_DEPRECATED
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
#include <boost/asio/connect.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/strand.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>
#pragma GCC diagnostic pop

#include <atomic>
#include <chrono>
#include <deque>
#include <future>
#include <memory>
#include <thread>
#include <type_traits>

#include "engine/net/SocketTransport.h"

namespace engine {
namespace {

namespace beast = boost::beast;
namespace websocket = beast::websocket;
namespace asio = boost::asio;
namespace ssl = boost::asio::ssl;
using tcp = asio::ip::tcp;

// One deadline for the TCP connect and the TLS handshake together: OnResolved sets it and it is
// not renewed before Upgrade. A connect that takes 7 seconds leaves 3 for TLS. Name resolution
// comes before it and is not covered.
constexpr auto kConnectTimeout = std::chrono::seconds(10);
// Upper bound of one read, not of a message: a 150 KiB message needs at least three reads, which
// OnRead joins.
constexpr std::size_t kReadChunk = 64 * 1024;

using PlainStream = websocket::stream<beast::tcp_stream>;
using SecureStream = websocket::stream<beast::ssl_stream<beast::tcp_stream>>;

// One connection: resolve, connect, (TLS), WebSocket handshake, then the read loop and the write queue.
template <class Stream>
class Session : public std::enable_shared_from_this<Session<Stream>> {
public:
    // `streamArgs` go to the layers under the WebSocket: the ssl::context for a SecureStream,
    // nothing for a PlainStream. The context is held by reference, so it has to outlive the
    // handshake set-up.
    template <class... StreamArgs>
    Session(asio::io_context& io, SocketAddress address, std::size_t maxBytes,
            SocketTransportHandlers handlers, StreamArgs&&... streamArgs)
        : resolver_(io),
          ws_(asio::make_strand(io), std::forward<StreamArgs>(streamArgs)...),
          address_(std::move(address)),
          maxBytes_(maxBytes),
          handlers_(std::move(handlers)) {}

    // Separate from the constructor because shared_from_this needs an owning shared_ptr to exist
    // already. Each pending operation then holds a reference to the session, which keeps the
    // buffers and the stream alive until its completion has run.
    void Start() {
        resolver_.async_resolve(
            address_.host, address_.port,
            [self = this->shared_from_this()](beast::error_code ec, tcp::resolver::results_type r) {
                self->OnResolved(ec, r);
            });
    }

    // Callable from any thread: the work is posted to the stream's executor, so the queue and the
    // flags are touched on the network thread only. Text sent before the handshake is done, or
    // after an end, is dropped without a report.
    void Send(std::string text) {
        asio::post(ws_.get_executor(), [self = this->shared_from_this(), text = std::move(text)]() mutable {
            // Nothing goes out behind a close: the stream takes one write-side operation at a time.
            if (!self->open_ || self->ended_ || self->closing_) return;
            self->queue_.push_back(std::move(text));
            // A size of 1 means no write is under way. With A then B sent, A starts the writing, B
            // makes the size 2 and waits, and A's completion starts B.
            if (self->queue_.size() == 1) self->WriteNext();
        });
    }

    void Close() {
        asio::post(ws_.get_executor(), [self = this->shared_from_this()] {
            if (self->ended_ || self->closing_) return;  // a second close would overlap the first
            // There is no WebSocket to close politely yet, so the step under way is cancelled and
            // the end reported at once. A step that then completes with an error calls End again,
            // which does nothing.
            if (!self->open_) {
                beast::get_lowest_layer(self->ws_).cancel();
                self->resolver_.cancel();
                self->End("closed");
                return;
            }
            // Stops new sends and further queued writes; texts still waiting in the queue are not
            // sent. The read loop goes on, so messages may still be delivered until the close
            // completes.
            self->closing_ = true;
            self->ws_.async_close(websocket::close_code::normal,
                                  [self](beast::error_code) { self->End("closed"); });
        });
    }

private:
    void OnResolved(beast::error_code ec, const tcp::resolver::results_type& results) {
        if (ec) return End("resolve: " + ec.message());
        beast::get_lowest_layer(ws_).expires_after(kConnectTimeout);
        beast::get_lowest_layer(ws_).async_connect(
            results, [self = this->shared_from_this()](beast::error_code ec, const tcp::endpoint&) {
                self->OnConnected(ec);
            });
    }

    void OnConnected(beast::error_code ec) {
        if (ec) return End("connect: " + ec.message());
        // Resolved at compile time, because a PlainStream has no TLS layer for this branch to
        // compile against.
        if constexpr (std::is_same_v<Stream, SecureStream>) {
            auto& tls = ws_.next_layer();
            // Must precede the handshake: the name travels in its first message, and a server with
            // several hosts picks its certificate by it. The verification below then checks the
            // certificate against the same name.
            if (!SSL_set_tlsext_host_name(tls.native_handle(), address_.host.c_str()))
                return End("TLS: the host name was not accepted");
            tls.set_verify_mode(ssl::verify_peer);
            tls.set_verify_callback(ssl::host_name_verification(address_.host));
            tls.async_handshake(ssl::stream_base::client,
                                [self = this->shared_from_this()](beast::error_code ec) {
                                    if (ec) return self->End("TLS: " + ec.message());
                                    self->Upgrade();
                                });
        } else {
            Upgrade();
        }
    }

    void Upgrade() {
        // From here the WebSocket stream runs its own timeouts. Left in place, the deadline set in
        // OnResolved would still count against an established link.
        beast::get_lowest_layer(ws_).expires_never();
        websocket::stream_base::timeout timeouts =
            websocket::stream_base::timeout::suggested(beast::role_type::client);
        timeouts.handshake_timeout = std::chrono::seconds(10);
        ws_.set_option(timeouts);
        // Zero lifts the stream's own limit, which would otherwise fail the connection on a large
        // message instead of letting OnRead skip it.
        ws_.read_message_max(0);  // the read loop applies its own limit without failing the link
        ws_.auto_fragment(false);
        const std::string host = address_.host + ":" + address_.port;
        ws_.async_handshake(host, address_.target, [self = this->shared_from_this()](beast::error_code ec) {
            if (ec) return self->End("handshake: " + ec.message());
            // Set before `opened` runs and before the first read, so `opened` comes ahead of any
            // message. A Send made inside `opened` is posted and finds the link open.
            self->open_ = true;
            self->ws_.text(true);
            if (self->handlers_.opened) self->handlers_.opened();
            self->Read();
        });
    }

    void Read() {
        ws_.async_read_some(
            buffer_, kReadChunk,
            [self = this->shared_from_this()](beast::error_code ec, std::size_t) { self->OnRead(ec); });
    }

    void OnRead(beast::error_code ec) {
        if (ec) return End(ec == websocket::error::closed ? "closed by the peer" : "read: " + ec.message());
        // The buffer is emptied after every read, so its size is just what this read brought.
        const std::size_t size = buffer_.size();
        received_ += size;
        // Counting goes on past the limit but storing stops, so memory stays bounded. With a limit
        // of 100 and reads of 64 and 64 bytes, the first is kept, the second makes the count 128
        // and is skipped, and `oversized` gets 128. A message of exactly 100 bytes passes.
        if (received_ <= maxBytes_) message_.append(static_cast<const char*>(buffer_.data().data()), size);
        buffer_.consume(size);
        if (ws_.is_message_done()) {
            const bool binary = ws_.got_binary();
            if (received_ > maxBytes_) {
                if (handlers_.oversized) handlers_.oversized(received_);
            } else if (binary) {
                if (handlers_.binary) handlers_.binary(received_);
            } else if (handlers_.text) {
                handlers_.text(std::move(message_));
            }
            // Also needed after the move above, which leaves the string in an unspecified state;
            // the next message has to start empty.
            message_.clear();
            received_ = 0;
        }
        if (!ended_) Read();
    }

    void WriteNext() {
        // The text stays at the front of the queue until its write completes, since the buffer
        // only points into it. Appending to a deque leaves that reference valid.
        ws_.async_write(asio::buffer(queue_.front()),
                        [self = this->shared_from_this()](beast::error_code ec, std::size_t) {
                            if (ec) return self->End("write: " + ec.message());
                            self->queue_.pop_front();
                            if (!self->queue_.empty() && !self->closing_) self->WriteNext();
                        });
    }

    // Every failure and close arrives here, and the first reason wins. Closing the socket makes
    // operations still pending complete with errors, whose own calls return at the flag, so
    // `ended` runs once.
    void End(const std::string& why) {
        if (ended_) return;
        ended_ = true;
        beast::error_code ignored;
        beast::get_lowest_layer(ws_).socket().close(ignored);
        if (handlers_.ended) handlers_.ended(why);
    }

    tcp::resolver resolver_;
    Stream ws_;
    SocketAddress address_;
    std::size_t maxBytes_;
    SocketTransportHandlers handlers_;
    beast::flat_buffer buffer_;
    std::string message_;
    std::size_t received_ = 0;
    std::deque<std::string> queue_;
    // These flags move from false to true only, on the network thread. `open_` stays true after
    // the end, so `ended_` has to be tested as well.
    bool open_ = false;
    bool closing_ = false;
    bool ended_ = false;
};

class BeastTransport final : public SocketTransport {
public:
    BeastTransport(const SocketAddress& address, std::size_t maxBytes, SocketTransportHandlers handlers) {
        if (address.secure) {
            tls_ = std::make_unique<ssl::context>(ssl::context::tls_client);
            // Loads the system's trusted roots; without them peer verification would have nothing
            // to check a certificate against.
            tls_->set_default_verify_paths();
            auto session =
                std::make_shared<Session<SecureStream>>(io_, address, maxBytes, std::move(handlers), *tls_);
            // The callables hide which Session type was made and share its ownership, so Send and
            // Close still have a session to post to after the link has ended.
            send_ = [session](std::string text) { session->Send(std::move(text)); };
            close_ = [session] { session->Close(); };
            session->Start();
        } else {
            auto session =
                std::make_shared<Session<PlainStream>>(io_, address, maxBytes, std::move(handlers));
            send_ = [session](std::string text) { session->Send(std::move(text)); };
            close_ = [session] { session->Close(); };
            session->Start();
        }
        // Started after Start has queued the first operation: run returns as soon as it has no
        // work. It also returns once the session has ended and nothing is pending, and that
        // fulfils `done_`.
        thread_ = std::thread([this] {
            io_.run();
            done_.set_value();
        });
    }

    ~BeastTransport() override {
        Close();
        // The main thread waits here: a peer slow to answer the closing handshake is cut off.
        if (done_.get_future().wait_for(std::chrono::milliseconds(250)) != std::future_status::ready)
            io_.stop();
        // After the join no handler can run any more. A handler must therefore not destroy the
        // transport, as its thread cannot join itself.
        thread_.join();
        send_ = nullptr;
        close_ = nullptr;
    }

    void Send(std::string text) override { send_(std::move(text)); }
    void Close() override { close_(); }

private:
    // Declared first so that it is destroyed last: the session's resolver and stream refer to it.
    asio::io_context io_;
    std::unique_ptr<ssl::context> tls_;
    std::function<void(std::string)> send_;
    std::function<void()> close_;
    std::promise<void> done_;
    std::thread thread_;
};

}  // namespace

}  // namespace engine

// The library's one entry, found by name by the Socket.IO client.
extern "C" __attribute__((visibility("default"))) engine::SocketTransport* corvenna_make_websocket_transport(
    const engine::SocketAddress& address, std::size_t maxMessageBytes,
    engine::SocketTransportHandlers& handlers) {
    // The caller owns the returned object, and its `handlers` are moved from.
    return new engine::BeastTransport(address, maxMessageBytes, std::move(handlers));
}
