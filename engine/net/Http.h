#pragma once
// HTTP for the game: form POST and GET into memory, GET into a file with progress, each with a
// time-out, on libcurl's multi interface. Nothing blocks: transfers advance in Poll, which the world
// runs once per frame before Update (installed with the first request), and every completion is
// called back from there, on the main thread, in the order transfers finish.
//
// The whole interface the game builds on:
//   - Http::PostForm / Get / Download start a transfer and return its HttpRequest handle.
//   - The callback gets an HttpResponse: `status` (0 when no reply came), `body` (memory transfers),
//     `error` (empty on success; any non-2xx status is an error too, with its status and body kept).
//   - A transfer is cancelled by HttpRequest::Cancel, by the destruction of the component passed as
//     `owner` (checked each Poll; the callback is then never called), and by World::Reset.
//   - HttpOptions: the time-out, the largest body accepted and extra request headers.
// Safety, checked on every URL and every redirect: https with the peer's certificate and host name
// verified; plain http only to a loopback host; file:// only under a folder given to AllowFileRoot
// (the built-in content); a redirect only to the same host; a body over the limit, or a file larger
// than its announced length, stops the transfer with an error. A refused URL is reported through the
// callback at the next Poll, never from inside the call that asked. A plain local file (PlainFilePath)
// is read at the next Poll without libcurl, which a start from the built-in content then never loads.
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace engine {

class Component;

struct HttpResponse {
    long status = 0;
    std::string body;
    std::string error;
    // The reply was refused for its size (announced or received past `maxBodyBytes`). The same request
    // with the same limit is then refused at once for the rest of the run, without connecting.
    bool tooLarge = false;
    bool ok() const { return error.empty(); }
};

struct HttpOptions {
    float timeoutSeconds = 30;  // 0 or less: no time-out for the whole transfer
    std::uint64_t maxBodyBytes = 64ull << 20;
    std::vector<std::pair<std::string, std::string>> headers;  // extra request headers, in order
};

// A transfer's handle; a copy refers to the same transfer. Reads as not running once it finished or
// was cancelled.
class HttpRequest {
public:
    HttpRequest() = default;
    explicit HttpRequest(std::uint64_t id) : id_(id) {}
    bool running() const;
    float progress() const;  // 0..1 of the announced length; 0 while unknown, 1 once done
    void Cancel();
    std::uint64_t id() const { return id_; }

private:
    std::uint64_t id_ = 0;
};

using HttpFields = std::vector<std::pair<std::string, std::string>>;

class Http {
public:
    using Callback = std::function<void(const HttpResponse&)>;

    // application/x-www-form-urlencoded POST; the reply body comes back in memory.
    static HttpRequest PostForm(const std::string& url, const HttpFields& fields, Callback done,
                                const Component* owner = nullptr, HttpOptions options = {});
    static HttpRequest Get(const std::string& url, Callback done, const Component* owner = nullptr,
                           HttpOptions options = {});
    // Streams the body into `filePath` (through "<filePath>.part", renamed once complete, so a failed
    // transfer leaves no file behind and never replaces a good one).
    static HttpRequest Download(const std::string& url, const std::string& filePath, Callback done,
                                const Component* owner = nullptr, HttpOptions options = {});

    // A request with nowhere to go (no server configured): `done` gets status 0 and kOffline at the next
    // Poll, like a refused URL, and nothing is kept.
    static constexpr const char* kOffline = "offline: no server configured";
    static void Offline(Callback done);

    // Advances every transfer and delivers what finished. Safe to call more than once a frame.
    static void Poll();
    static int RunningCount();
    static void CancelAll();  // no callbacks

    // Why `url` may not be fetched, or empty when it may.
    static std::string CheckUrl(const std::string& url);
    // file:// URLs below this folder may be fetched (several folders may be allowed).
    static void AllowFileRoot(const std::string& folder);
    // file:// URL of a local path.
    static std::string FileUrl(const std::string& path);
    // The decoded path of a plain local file URL ("file:///", then unreserved characters, '/' and %XX
    // escapes, no dot segment, no empty segment), read without loading libcurl; empty for any other URL,
    // which libcurl parses and fetches.
    static std::string PlainFilePath(const std::string& url);
};

}  // namespace engine
