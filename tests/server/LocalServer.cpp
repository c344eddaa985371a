#include "tests/server/LocalServer.h"

#include <httplib.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

namespace testserver {
namespace {

// The -1 for anything but a hex digit is what lets Decode tell a broken escape from a real one.
int Hex(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Turns '+' into a space and %XX into one byte, so "a%20b+c" gives "a b c". A '%' without two hex
// digits after it, as in "100%", is kept as it stands.
std::string Decode(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '+') {
            out += ' ';
        } else if (c == '%' && i + 2 < text.size() && Hex(text[i + 1]) >= 0 && Hex(text[i + 2]) >= 0) {
            out += static_cast<char>(Hex(text[i + 1]) * 16 + Hex(text[i + 2]));
            i += 2;
        } else {
            out += c;
        }
    }
    return out;
}

// Splits at '&' and '=' before decoding, so an encoded %26 or %3D stays inside its value.
// "a=1&b&a=2" gives fields (a,1), (b,""), (a,2), while form keeps the last value of a repeated
// name: a is "2", b is "".
void ParseForm(const std::string& text, Request& out) {
    std::stringstream in(text);
    std::string pair;
    while (std::getline(in, pair, '&')) {
        if (pair.empty()) continue;
        const auto eq = pair.find('=');
        std::string name = Decode(pair.substr(0, eq));
        std::string value = eq == std::string::npos ? "" : Decode(pair.substr(eq + 1));
        out.form[name] = value;
        out.fields.emplace_back(std::move(name), std::move(value));
    }
}

// A file below `folder` for a request path; empty when the path would leave it.
std::string FileFor(const std::string& folder, const std::string& path) {
    if (folder.empty() || path.find("..") != std::string::npos || path.find('\\') != std::string::npos)
        return {};
    return folder + (path.empty() || path[0] != '/' ? "/" : "") + path;
}

}  // namespace

LocalServer::LocalServer() : server_(std::make_unique<httplib::Server>()) {}

LocalServer::LocalServer(const std::string& certFile, const std::string& keyFile)
    : server_(std::make_unique<httplib::SSLServer>(certFile.c_str(), keyFile.c_str())), tls_(true) {}

LocalServer::~LocalServer() { Stop(); }

// Refuses a second start while the thread exists, and a server that is not valid, such as one
// whose certificate did not load. A failed bind leaves port_ at -1 and no thread, so Stop then has
// nothing to join.
bool LocalServer::Start(int port) {
    if (thread_ || !server_->is_valid()) return false;
    Install();
    port_ = port == 0 ? server_->bind_to_any_port("127.0.0.1")
                      : (server_->bind_to_port("127.0.0.1", port) ? port : -1);
    if (port_ <= 0) return false;
    thread_ = std::make_unique<std::thread>([this] { server_->listen_after_bind(); });
    // The loop comes up on the other thread, so wait for it, up to about five seconds, before
    // telling the caller that requests can be sent.
    for (int i = 0; i < 5000 && !server_->is_running(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return server_->is_running();
}

void LocalServer::Stop() {
    // Set before the server is stopped, so a slow reply still being streamed gives up at its next
    // piece instead of holding up the join.
    stopping_ = true;
    if (!thread_) return;
    server_->stop();
    thread_->join();
    thread_.reset();
}

std::string LocalServer::Url(const std::string& path) const {
    return std::string(tls_ ? "https" : "http") + "://127.0.0.1:" + std::to_string(port_) + path;
}

void LocalServer::Serve(const std::string& path, Handler handler) {
    std::lock_guard<std::mutex> lock(mutex_);
    handlers_[path] = std::move(handler);
}

void LocalServer::Serve(const std::string& path, Reply reply) {
    // The lambda holds its own copy of the reply, so the same answer is given on each request
    // until the path is replaced or forgotten.
    Serve(path, [reply](const Request&) { return reply; });
}

void LocalServer::ServeFolder(const std::string& folder) {
    std::lock_guard<std::mutex> lock(mutex_);
    folder_ = folder;
}

void LocalServer::Forget(const std::string& path) {
    std::lock_guard<std::mutex> lock(mutex_);
    handlers_.erase(path);
}

std::vector<Request> LocalServer::Requests() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return requests_;
}

int LocalServer::Hits(const std::string& path) const {
    std::lock_guard<std::mutex> lock(mutex_);
    int n = 0;
    for (const Request& r : requests_)
        if (r.path == path) ++n;
    return n;
}

void LocalServer::Install() {
    // Shared by GET and POST. The body comes as its own argument because the POST route reads it
    // itself and leaves in.body unused.
    auto handle = [this](const httplib::Request& in, const std::string& body, httplib::Response& out) {
        Request request{in.method, in.path, body, {}, {}, {}};
        for (const auto& [key, value] : in.params) request.form[key] = value;
        for (const auto& [key, value] : in.headers) request.headers[key] = value;
        // Only the start of the header is compared, so a type followed by "; charset=UTF-8" still
        // counts as a form. Form fields are added after the query parameters and win over them on
        // equal names.
        if (in.get_header_value("Content-Type").rfind("application/x-www-form-urlencoded", 0) == 0)
            ParseForm(body, request);
        Handler handler;
        std::string file;
        {
            // The request is recorded before its handler runs, so Hits already counts one whose
            // handler is still blocked. The handler is copied out and called after the lock is
            // released: it may then call Serve or Requests itself without a deadlock, and a slow
            // one does not hold up other requests.
            std::lock_guard<std::mutex> lock(mutex_);
            requests_.push_back(request);
            auto it = handlers_.find(in.path);
            if (it != handlers_.end())
                handler = it->second;
            else
                file = FileFor(folder_, in.path);
        }
        Reply reply;
        if (handler) {
            reply = handler(request);
        } else {
            std::ifstream stream(file, std::ios::binary);
            if (file.empty() || !stream) {
                out.status = 404;
                out.set_content("<html><body>Not found</body></html>", "text/html");
                return;
            }
            reply.body.assign(std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>());
        }
        out.status = reply.status;
        for (const auto& [key, value] : reply.headers) out.set_header(key, value);
        if (reply.chunkDelayMs <= 0) {
            std::string body;
            for (std::size_t i = 0; i < reply.repeatBody; ++i) body += reply.body;
            out.set_content(body, reply.contentType.c_str());
            return;
        }
        // The provider runs after this function has returned, so it shares ownership of the body
        // and holds its own copy of the reply.
        auto whole = std::make_shared<std::string>();
        for (std::size_t i = 0; i < reply.repeatBody; ++i) *whole += reply.body;
        auto provide = [this, whole, reply](std::size_t offset, httplib::DataSink& sink) {
            if (stopping_ || offset >= whole->size()) {
                sink.done();
                return !stopping_;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(reply.chunkDelayMs));
            // The last piece is cut to what is left: 2500 bytes with chunkBytes 1024 go out as
            // 1024, 1024 and 452.
            const std::size_t n = std::min(reply.chunkBytes, whole->size() - offset);
            return sink.write(whole->data() + offset, n);
        };
        if (reply.withoutLength)
            out.set_chunked_content_provider(reply.contentType, provide);
        else
            out.set_content_provider(whole->size(), reply.contentType,
                                     [provide](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                         return provide(offset, sink);
                                     });
    };
    // Short keep-alive, so Stop does not wait long on a client's idle connection.
    server_->set_keep_alive_timeout(1);
    server_->Get(".*",
                 [handle](const httplib::Request& in, httplib::Response& out) { handle(in, in.body, out); });
    // Bodies are read here: the library's own form reading refuses forms over 8 KB (a limit fixed when
    // it was compiled), and a whole-save push is tens of kilobytes.
    server_->Post(".*", [handle](const httplib::Request& in, httplib::Response& out,
                                 const httplib::ContentReader& read) {
        std::string body;
        read([&body](const char* data, std::size_t size) {
            body.append(data, size);
            return true;
        });
        handle(in, body, out);
    });
    server_->Post(".*",
                  [handle](const httplib::Request& in, httplib::Response& out) { handle(in, in.body, out); });
}

}  // namespace testserver
