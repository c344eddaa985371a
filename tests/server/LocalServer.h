#pragma once
// The local game server: an HTTP server on a free loopback port, run on its own threads while the
// object lives. Tests start one in-process and script its replies per path; `corvenna-server` runs
// one for a person. It serves static files (version file, database zip, bundles, banners) from a
// folder, and scripted replies take precedence over files. With a certificate and key it speaks TLS
// instead (tests use a self-signed one). Every request is recorded in arrival order.
#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace httplib {
class Server;
}

namespace testserver {

struct Request {
    std::string method;
    std::string path;
    std::string body;
    std::map<std::string, std::string> form;  // url-encoded form fields (POST) or query parameters
    std::vector<std::pair<std::string, std::string>> fields;  // the POST form's fields in sent order
    std::map<std::string, std::string> headers;
};

struct Reply {
    int status = 200;
    std::string body;
    std::string contentType = "application/octet-stream";
    std::map<std::string, std::string> headers;
    // Streamed in pieces of `chunkBytes` with `chunkDelayMs` between them (a slow reply for progress,
    // time-out and cancel tests), with its length unless `withoutLength`. 0: sent at once.
    int chunkDelayMs = 0;
    std::size_t chunkBytes = 1024;
    bool withoutLength = false;
    std::size_t repeatBody = 1;  // the body sent this many times over (large replies from a small body)

    Reply WithHeader(const std::string& key, const std::string& value) const {
        Reply copy = *this;
        copy.headers[key] = value;
        return copy;
    }
};

inline Reply Said(int status, std::string body, std::string contentType = "text/plain") {
    Reply reply;
    reply.status = status;
    reply.body = std::move(body);
    reply.contentType = std::move(contentType);
    return reply;
}

class LocalServer {
public:
    using Handler = std::function<Reply(const Request&)>;

    LocalServer();
    // TLS with this certificate and private key (PEM files).
    LocalServer(const std::string& certFile, const std::string& keyFile);
    ~LocalServer();
    LocalServer(const LocalServer&) = delete;
    LocalServer& operator=(const LocalServer&) = delete;

    // Binds 127.0.0.1 (port 0: a free one) and starts serving; false when it cannot.
    bool Start(int port = 0);
    void Stop();
    int port() const { return port_; }
    // "http://127.0.0.1:<port>" followed by `path` ("https" under TLS).
    std::string Url(const std::string& path = "") const;

    void Serve(const std::string& path, Handler handler);  // any method
    void Serve(const std::string& path, Reply reply);
    void ServeFolder(const std::string& folder);  // GET of any other path reads the file below it
    void Forget(const std::string& path);

    std::vector<Request> Requests() const;
    int Hits(const std::string& path) const;

private:
    void Install();
    std::unique_ptr<httplib::Server> server_;
    bool tls_ = false;
    int port_ = 0;
    std::atomic<bool> stopping_{false};
    mutable std::mutex mutex_;
    std::map<std::string, Handler> handlers_;
    std::string folder_;
    std::vector<Request> requests_;
    std::unique_ptr<std::thread> thread_;
};

}  // namespace testserver
