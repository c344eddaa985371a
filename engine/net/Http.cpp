/*
 * Runs HTTP requests, and reads of local files, without blocking on the network: a request is
 * checked, stored in a shared state under an id, and moved forward by Poll before each world
 * update. Start is the common entry of Get, PostForm and Download; it refuses a request, queues a
 * plain local file, or hands a handle to libcurl's multi interface. Poll collects the finished
 * transfers, restarts those that were redirected, and calls the callbacks last. A refusal also
 * reaches its callback through Poll, not from inside the call that made the request. The state has
 * no lock, so calls must not overlap between threads.
 */
#include "engine/net/Http.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <string_view>
#include <system_error>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/net/Curl.h"

namespace engine {
namespace {

constexpr const char* kCategory = "Net";
constexpr int kMaxRedirects = 5;

enum class Kind { Memory, File };

// One request from Start until Drop. It is held by unique_ptr because libcurl keeps its address as
// callback data, so it must not move while the handle is in use.
struct Transfer {
    std::uint64_t id = 0;
    Kind kind = Kind::Memory;
    CURL* easy = nullptr;
    std::string url;
    std::string host;
    std::string form;  // POST body; empty and unused for GET
    bool post = false;
    // The final name. Data is written to this name plus ".part" and renamed only once the response
    // is ok.
    std::string filePath;
    std::FILE* file = nullptr;
    Http::Callback done;
    // An id rather than a pointer, so an owner that has been destroyed can still be looked up; 0
    // means no owner.
    ObjectId owner = 0;
    HttpOptions options;
    std::uint64_t received = 0;
    std::string body;
    std::string abortReason;  // set by the write callback when it stops the transfer
    bool abortedForSize = false;
    std::string key;        // RequestKey as asked, before any redirect
    std::string localPath;  // a plain local file, read without libcurl (then `easy` stays null)
    int redirects = 0;
    // From 0 to 1; it stays 0 during a network transfer whose length was not announced.
    float progress = 0;
    curl_slist* headers = nullptr;  // the request's extra headers, alive as long as the handle uses them

    ~Transfer() {
        // Runs after Drop has cleaned up the easy handle, which still points at this list until
        // then. The test also keeps a local read from loading libcurl just to free nothing.
        if (headers) Curl().slist_free_all(headers);
    }
};

struct State {
    CURLM* multi = nullptr;
    std::map<std::uint64_t, std::unique_ptr<Transfer>> transfers;
    std::vector<std::pair<Http::Callback, HttpResponse>> refused;  // delivered at the next Poll
    std::vector<std::string> fileRoots;
    // Requests whose reply was too large, by RequestKey: fetching them again would only fail again.
    std::map<std::string, std::string> tooLarge;
    // Incremented before use, so the first id is 1 and 0 can mean "no request".
    std::uint64_t nextId = 0;
    bool installed = false;
    bool curlTried = false;
};

State& S() {
    static State s;
    return s;
}

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

struct ParsedUrl {
    std::string scheme, host, path;
    bool ok = false;
};

// Splits a URL into lower-case scheme and host and a decoded path. Plain local files are
// recognised first, which keeps them from loading libcurl; for other URLs a missing library gives
// ok false.
ParsedUrl Parse(const std::string& url) {
    ParsedUrl out;
    if (std::string local = Http::PlainFilePath(url); !local.empty()) {
        out.scheme = "file";
        out.path = std::move(local);
        out.ok = true;
        return out;
    }
    if (!Curl().ok) return out;
    CURLU* u = Curl().url();
    if (!u) return out;
    // With no flags set, libcurl does not guess a scheme, so a URL without one fails here.
    if (Curl().url_set(u, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK) {
        char* part = nullptr;
        if (Curl().url_get(u, CURLUPART_SCHEME, &part, 0) == CURLUE_OK) out.scheme = Lower(part);
        // Each part is a string allocated by libcurl. When the getter fails the pointer is still
        // null, which curl_free accepts.
        Curl().free(part);
        part = nullptr;
        if (Curl().url_get(u, CURLUPART_HOST, &part, 0) == CURLUE_OK) out.host = Lower(part);
        Curl().free(part);
        part = nullptr;
        // Decoded, so that the folder check sees the name on disk and not its %XX form.
        if (Curl().url_get(u, CURLUPART_PATH, &part, CURLU_URLDECODE) == CURLUE_OK) out.path = part;
        Curl().free(part);
        out.ok = true;
    }
    Curl().url_cleanup(u);
    return out;
}

bool IsLoopback(const std::string& host) {
    if (host == "localhost" || host == "[::1]" || host == "::1") return true;
    // 127.0.0.0/8, written as a dotted quad.
    if (host.rfind("127.", 0) != 0) return false;
    int dots = 0;
    for (char c : host) {
        if (c == '.')
            ++dots;
        else if (!std::isdigit(static_cast<unsigned char>(c)))
            return false;
    }
    return dots == 3;
}

bool UnderFileRoot(const std::string& path) {
    std::error_code ec;
    // Resolves symlinks and ".." in the part of the path that exists, and accepts a remainder that
    // does not exist yet.
    const std::filesystem::path target = std::filesystem::weakly_canonical(path, ec);
    if (ec) return false;
    for (const std::string& root : S().fileRoots) {
        const std::filesystem::path base = std::filesystem::weakly_canonical(root, ec);
        if (ec) continue;
        // Compares whole path components, not characters: root /srv/data matches /srv/data/a.db
        // but not /srv/data2/a.db, where "data2" differs from "data" before the root is used up.
        auto [b, t] = std::mismatch(base.begin(), base.end(), target.begin(), target.end());
        if (b == base.end()) return true;
    }
    return false;
}

bool OwnerGone(const Transfer& t) {
    if (t.owner == 0) return false;
    Object* o = Object::Find(t.owner);
    return !o || o->IsDestroying();
}

// Receives each piece of a network body. Returning anything but n makes libcurl fail the transfer,
// and Finish then reports abortReason in place of the general write error.
std::size_t OnWrite(char* data, std::size_t size, std::size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    const std::size_t n = size * count;
    // Stays negative when the server announces no length; the running total below then enforces
    // the limit alone.
    curl_off_t announced = -1;
    Curl().easy_getinfo(t->easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &announced);
    if (announced >= 0 && static_cast<std::uint64_t>(announced) > t->options.maxBodyBytes) {
        t->abortReason = "announced length " + std::to_string(announced) + " is over the limit";
        t->abortedForSize = true;
        return 0;
    }
    // A piece that would cross the limit is dropped whole: with a limit of 100 and 90 received, 16
    // more bytes make 106, so nothing is stored and received stays 90.
    if (t->received + n > t->options.maxBodyBytes) {
        t->abortReason = "body over the limit of " + std::to_string(t->options.maxBodyBytes) + " bytes";
        t->abortedForSize = true;
        return 0;
    }
    if (announced >= 0 && t->received + n > static_cast<std::uint64_t>(announced)) {
        t->abortReason = "body larger than its announced length";
        return 0;
    }
    t->received += n;
    // An announced length of 0 is left out because it would divide by zero.
    if (announced > 0) t->progress = static_cast<float>(t->received) / static_cast<float>(announced);
    if (t->kind == Kind::Memory) {
        t->body.append(data, n);
        return n;
    }
    return std::fwrite(data, 1, n, t->file) == n ? n : 0;
}

// Closes the output and either renames the ".part" file into place or deletes it. Poll calls this
// with the outcome and Drop calls it again with keep false; by then a kept file has its final
// name, so the second call finds no ".part" to remove.
void CloseFile(Transfer& t, bool keep) {
    if (t.file) std::fclose(t.file);
    t.file = nullptr;
    if (t.kind != Kind::File) return;
    std::error_code ec;
    const std::string part = t.filePath + ".part";
    if (keep) {
        std::filesystem::rename(part, t.filePath, ec);
        if (ec) ENGINE_LOG_ERROR(kCategory, "could not keep {}: {}", t.filePath, ec.message());
    } else {
        std::filesystem::remove(part, ec);
    }
}

std::string OpenFile(Transfer& t);

// Sets the easy handle up for the transfer's current URL and (re)opens the file; false with a reason.
std::string Configure(Transfer& t) {
    CURL* e = t.easy;
    // The same handle is set up again after a redirect. The reset clears the old options, so
    // everything the transfer needs must be set again below.
    Curl().easy_reset(e);
    Curl().easy_setopt(e, CURLOPT_URL, t.url.c_str());
    Curl().easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https,file");
    Curl().easy_setopt(e, CURLOPT_FOLLOWLOCATION, 0L);  // redirects are checked and followed here
    Curl().easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    Curl().easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
    Curl().easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
    // A time-out of 0 or less waits as long as the peer keeps the connection (the connect still gives up).
    const long timeoutMs =
        t.options.timeoutSeconds > 0 ? std::max(1L, static_cast<long>(t.options.timeoutSeconds * 1000)) : 0L;
    // A positive time-out is raised to at least 1 ms, because libcurl takes 0 to mean no limit.
    Curl().easy_setopt(e, CURLOPT_TIMEOUT_MS, timeoutMs);
    // Connecting gets at most 10 seconds: an overall limit of 3000 ms also limits the connect to
    // 3000, while 30000 or no limit gives 10000.
    Curl().easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, timeoutMs > 0 ? std::min(timeoutMs, 10000L) : 10000L);
    // On a redirect the old list can go now, since the reset above made the handle forget it.
    // Without this, each redirect would append the headers a second time.
    if (t.headers) Curl().slist_free_all(t.headers);
    t.headers = nullptr;
    for (const auto& [name, value] : t.options.headers)
        t.headers = Curl().slist_append(t.headers, (name + ": " + value).c_str());
    if (t.headers) Curl().easy_setopt(e, CURLOPT_HTTPHEADER, t.headers);
    // Lets libcurl stop early when it knows the size beforehand; OnWrite covers bodies of unknown
    // length.
    Curl().easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(t.options.maxBodyBytes));
    Curl().easy_setopt(e, CURLOPT_WRITEFUNCTION, &OnWrite);
    Curl().easy_setopt(e, CURLOPT_WRITEDATA, &t);
    // Lets Poll get from a finished handle back to its transfer.
    Curl().easy_setopt(e, CURLOPT_PRIVATE, &t);
    if (t.post) {
        Curl().easy_setopt(e, CURLOPT_POST, 1L);
        Curl().easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(t.form.size()));
        // libcurl does not copy this buffer, so form must stay unchanged until the transfer ends.
        Curl().easy_setopt(e, CURLOPT_POSTFIELDS, t.form.c_str());
    }
    return OpenFile(t);
}

// Starts a body from zero, for a new request and again after a redirect. Opening with "wb" empties
// the ".part" file, so nothing from the redirect reply's own body ends up in the result.
std::string OpenFile(Transfer& t) {
    t.received = 0;
    t.body.clear();
    t.abortReason.clear();
    t.progress = 0;
    if (t.kind == Kind::File) {
        if (t.file) std::fclose(t.file);
        std::error_code ec;
        const std::filesystem::path parent = std::filesystem::path(t.filePath).parent_path();
        // The error is not looked at here because fopen fails next if the folder is missing.
        if (!parent.empty()) std::filesystem::create_directories(parent, ec);
        t.file = std::fopen((t.filePath + ".part").c_str(), "wb");
        if (!t.file) return "cannot write " + t.filePath;
    }
    return {};
}

void Install() {
    State& s = S();
    if (s.installed) return;
    // Hooks are connected once; a second connection would run Poll twice per update.
    s.installed = true;
    World::hooks().beforeUpdate.Connect([] { Http::Poll(); });
    // A world reset drops running requests, queued refusals and the size memo. The allowed file
    // roots and the loaded library stay.
    World::hooks().reset.Connect([] {
        Http::CancelAll();
        S().tooLarge.clear();
    });
}

// libcurl is opened at the first transfer that needs it; false when it is missing (logged by the loader).
bool LoadCurl() {
    State& s = S();
    if (s.curlTried) return s.multi != nullptr;
    // Set before the attempt, so a failure is remembered and global_init runs at most once.
    s.curlTried = true;
    if (!Curl().ok) return false;
    Curl().global_init(CURL_GLOBAL_DEFAULT);
    s.multi = Curl().multi_init();
    return s.multi != nullptr;
}

// A local file read whole, as libcurl reads a file:// URL within one poll, with the same results.
void ReadLocal(Transfer& t, HttpResponse& r) {
    std::error_code ec;
    const std::uint64_t size = std::filesystem::file_size(t.localPath, ec);
    std::FILE* in = ec ? nullptr : std::fopen(t.localPath.c_str(), "rb");
    if (!in) {
        r.error = "Couldn't read a file:// file";
        return;
    }
    // Checked before reading, so an oversized file costs no read, and worded like the refusal in
    // OnWrite.
    if (size > t.options.maxBodyBytes) {
        std::fclose(in);
        r.error = "announced length " + std::to_string(size) + " is over the limit";
        r.tooLarge = true;
        return;
    }
    char buffer[1 << 14];
    bool written = true;
    while (const std::size_t n = std::fread(buffer, 1, sizeof buffer, in)) {
        t.received += n;
        if (t.kind == Kind::Memory)
            t.body.append(buffer, n);
        else if (std::fwrite(buffer, 1, n, t.file) != n)
            written = false;
        if (!written) break;
    }
    const bool readOk = !std::ferror(in);
    std::fclose(in);
    if (!readOk) {
        r.error = "Couldn't read a file:// file";
        return;
    }
    if (!written) {
        r.error = "Failed writing received data to disk/application";
        return;
    }
    t.progress = 1;
    r.status = 200;
    r.body = std::move(t.body);
}

// Queues the failure for the next Poll, so a caller's callback does not run before the request
// function has returned.
void Refuse(Http::Callback done, std::string why) {
    ENGINE_LOG_WARNING(kCategory, "request refused: {}", why);
    HttpResponse r;
    r.error = std::move(why);
    S().refused.emplace_back(std::move(done), std::move(r));
}

// What makes two requests the same for the size memo; a larger limit makes another request.
std::string RequestKey(const Transfer& t) {
    // With the limit in the key, a reply that was too large at 1000 bytes is still fetched when
    // asked for with 2000.
    return (t.post ? "POST " : "GET ") + t.url + " " + std::to_string(t.options.maxBodyBytes) + " " + t.form;
}

// Takes over the transfer and returns a handle, or an empty HttpRequest when it is refused; the
// callback then gets its error from Poll.
HttpRequest Start(std::unique_ptr<Transfer> t) {
    Install();
    State& s = S();
    // Taken now because a redirect changes url, and the memo must match what the caller will ask
    // for again.
    t->key = RequestKey(*t);
    if (auto it = s.tooLarge.find(t->key); it != s.tooLarge.end()) {
        ENGINE_LOG_INFO(kCategory, "not fetched again, its reply was too large: {}", t->url);
        HttpResponse r;
        r.error = it->second;
        r.tooLarge = true;
        s.refused.emplace_back(std::move(t->done), std::move(r));
        return {};
    }
    // Left empty for a POST, which therefore goes through libcurl whatever its URL.
    if (!t->post) t->localPath = Http::PlainFilePath(t->url);
    // Comes before CheckUrl, which needs the library to parse most URLs: without it, a missing
    // library would be reported as a bad URL.
    if (t->localPath.empty() && !LoadCurl()) {
        Refuse(std::move(t->done), "no network library");
        return {};
    }
    const std::string why = Http::CheckUrl(t->url);
    if (!why.empty()) {
        Refuse(std::move(t->done), why);
        return {};
    }
    t->host = Parse(t->url).host;
    t->id = ++s.nextId;
    if (!t->localPath.empty()) {
        if (std::string error = OpenFile(*t); !error.empty()) {
            Refuse(std::move(t->done), error);
            return {};
        }
        // Copied first, because t is null once it has been moved into the map.
        const std::uint64_t id = t->id;
        s.transfers.emplace(id, std::move(t));
        return HttpRequest(id);
    }
    t->easy = Curl().easy_init();
    if (!t->easy) {
        Refuse(std::move(t->done), "no transfer handle");
        return {};
    }
    const std::string error = Configure(*t);
    if (!error.empty()) {
        // The handle has not joined the multi handle yet, so cleaning it up is enough here.
        Curl().easy_cleanup(t->easy);
        Refuse(std::move(t->done), error);
        return {};
    }
    Curl().multi_add_handle(s.multi, t->easy);
    const std::uint64_t id = t->id;
    s.transfers.emplace(id, std::move(t));
    return HttpRequest(id);
}

// Ends a transfer without calling its callback; callers that want the callback move it out first.
// An unknown id is ignored, so cancelling a finished request does no harm.
void Drop(std::uint64_t id) {
    State& s = S();
    auto it = s.transfers.find(id);
    if (it == s.transfers.end()) return;
    Transfer& t = *it->second;
    if (t.easy) {
        // A handle has to leave the multi handle before it is cleaned up.
        Curl().multi_remove_handle(s.multi, t.easy);
        Curl().easy_cleanup(t.easy);
    }
    CloseFile(t, false);
    s.transfers.erase(it);
}

// A 3xx with a location: the next URL when it may be followed, else the reason it may not.
bool FollowRedirect(Transfer& t, long status, std::string& why) {
    if (status < 300 || status >= 400) return false;
    char* location = nullptr;
    Curl().easy_getinfo(t.easy, CURLINFO_REDIRECT_URL, &location);
    if (!location) return false;
    const std::string next = location;
    const ParsedUrl parsed = Parse(next);
    // Only the host is compared here; the scheme is checked again by CheckUrl below, so https
    // cannot be redirected to plain http unless the host is loopback.
    if (!parsed.ok || parsed.host != t.host) {
        why = "redirect to another host refused (" + parsed.host + ")";
        return false;
    }
    // The fifth redirect brings the count to 5 and is followed; the sixth makes it 6 and fails.
    if (++t.redirects > kMaxRedirects) {
        why = "too many redirects";
        return false;
    }
    why = Http::CheckUrl(next);
    if (!why.empty()) return false;
    t.url = next;
    return true;
}

// The finished transfer's response; true when it was restarted on a redirect instead.
bool Finish(Transfer& t, CURLcode code, HttpResponse& r) {
    State& s = S();
    Curl().easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &r.status);
    if (code != CURLE_OK) {
        // The reason noted by OnWrite is more exact than libcurl's text, which would only speak of
        // a failed write.
        r.error = !t.abortReason.empty() ? t.abortReason : Curl().easy_strerror(code);
        if (code == CURLE_FILESIZE_EXCEEDED) r.error = "body over the limit";
        r.tooLarge = t.abortedForSize || code == CURLE_FILESIZE_EXCEEDED;
        return false;
    }
    std::string why;
    if (FollowRedirect(t, r.status, why)) {
        // A finished handle still belongs to the multi handle and must be removed and added again
        // to run once more. If Configure fails, why is set and the error return below takes over.
        Curl().multi_remove_handle(s.multi, t.easy);
        why = Configure(t);
        if (why.empty()) {
            Curl().multi_add_handle(s.multi, t.easy);
            return true;
        }
    }
    if (!why.empty()) {
        r.error = why;
        return false;
    }
    if (t.url.rfind("file:", 0) == 0 && r.status == 0) r.status = 200;  // a local file has no status line
    r.body = std::move(t.body);
    // This also catches a 3xx without a location: a 304 ends as "HTTP 304".
    if (r.status < 200 || r.status >= 300) r.error = "HTTP " + std::to_string(r.status);
    return false;
}

}  // namespace

bool HttpRequest::running() const { return id_ != 0 && S().transfers.count(id_) != 0; }

float HttpRequest::progress() const {
    auto it = S().transfers.find(id_);
    // An id no longer in the map counts as 1, even if the request failed or was cancelled; an
    // empty handle gives 0.
    return it == S().transfers.end() ? (id_ != 0 ? 1.f : 0.f) : std::clamp(it->second->progress, 0.f, 1.f);
}

void HttpRequest::Cancel() { Drop(id_); }

// Builds the form body before Start, since the body is part of the request key. Names and values
// are escaped one by one, so fields a="1" and b="x y" become "a=1&b=x%20y", and a '&' inside a
// value cannot split it.
HttpRequest Http::PostForm(const std::string& url, const HttpFields& fields, Callback done,
                           const Component* owner, HttpOptions options) {
    Install();
    auto t = std::make_unique<Transfer>();
    t->url = url;
    t->post = true;
    CURL* escaper = LoadCurl() ? Curl().easy_init() : nullptr;
    for (const auto& [key, value] : fields) {
        if (!escaper) break;
        if (!t->form.empty()) t->form += '&';
        char* k = Curl().easy_escape(escaper, key.data(), static_cast<int>(key.size()));
        char* v = Curl().easy_escape(escaper, value.data(), static_cast<int>(value.size()));
        t->form += std::string(k ? k : "") + "=" + (v ? v : "");
        Curl().free(k);
        Curl().free(v);
    }
    if (escaper) Curl().easy_cleanup(escaper);
    t->done = std::move(done);
    t->owner = owner ? static_cast<const Object*>(owner)->Id() : 0;
    t->options = options;
    return Start(std::move(t));
}

HttpRequest Http::Get(const std::string& url, Callback done, const Component* owner, HttpOptions options) {
    auto t = std::make_unique<Transfer>();
    t->url = url;
    t->done = std::move(done);
    t->owner = owner ? static_cast<const Object*>(owner)->Id() : 0;
    t->options = options;
    return Start(std::move(t));
}

// Like Get, but the body goes to filePath and the response's own body stays empty.
HttpRequest Http::Download(const std::string& url, const std::string& filePath, Callback done,
                           const Component* owner, HttpOptions options) {
    auto t = std::make_unique<Transfer>();
    t->kind = Kind::File;
    t->url = url;
    t->filePath = filePath;
    t->done = std::move(done);
    t->owner = owner ? static_cast<const Object*>(owner)->Id() : 0;
    t->options = options;
    return Start(std::move(t));
}

// One step for all requests: drop those whose owner is gone, read local files, advance libcurl,
// then deliver. Callbacks come last because they may start or cancel requests, which would change
// the map while it is being walked.
void Http::Poll() {
    State& s = S();
    if (s.transfers.empty() && s.refused.empty()) return;
    std::vector<std::pair<Callback, HttpResponse>> ready;
    // Swapped out, so a refusal caused by a callback below waits for the next Poll.
    ready.swap(s.refused);
    // Ids are gathered first because Drop erases from the map this loop walks.
    std::vector<std::uint64_t> gone;
    for (auto& [id, t] : s.transfers)
        if (OwnerGone(*t)) gone.push_back(id);
    for (std::uint64_t id : gone) Drop(id);
    std::vector<std::uint64_t> read;
    for (auto& [id, t] : s.transfers) {
        // A null easy handle marks a local file; the others are advanced by libcurl below.
        if (t->easy) continue;
        HttpResponse r;
        ReadLocal(*t, r);
        if (r.tooLarge) s.tooLarge[t->key] = r.error;
        CloseFile(*t, r.ok());
        ready.emplace_back(std::move(t->done), std::move(r));
        read.push_back(id);
    }
    for (std::uint64_t id : read) Drop(id);
    if (s.multi && !s.transfers.empty()) {
        int stillRunning = 0;
        Curl().multi_perform(s.multi, &stillRunning);
        int left = 0;
        while (CURLMsg* msg = Curl().multi_info_read(s.multi, &left)) {
            if (msg->msg != CURLMSG_DONE) continue;
            Transfer* t = nullptr;
            Curl().easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &t);
            if (!t) continue;
            HttpResponse r;
            // True means the transfer was restarted on a redirect, so it stays in the map and its
            // callback waits.
            if (Finish(*t, msg->data.result, r)) continue;
            if (r.tooLarge) s.tooLarge[t->key] = r.error;
            CloseFile(*t, r.ok());
            // The callback must be moved out before Drop destroys the transfer.
            ready.emplace_back(std::move(t->done), std::move(r));
            Drop(t->id);
        }
    }
    for (auto& [done, response] : ready) {
        if (!done) continue;
        // A std::exception from one callback is logged, so the remaining ones still run.
        try {
            done(response);
        } catch (const std::exception& e) {
            ENGINE_LOG_ERROR(kCategory, "completion failed: {}", e.what());
        }
    }
}

// Answers with the kOffline error through the refusal queue, so the caller sees the same late
// delivery as with a real request.
void Http::Offline(Callback done) {
    Install();
    HttpResponse r;
    r.error = kOffline;
    S().refused.emplace_back(std::move(done), std::move(r));
}

// Counts transfers only; refusals waiting for delivery are not included.
int Http::RunningCount() { return static_cast<int>(S().transfers.size()); }

void Http::CancelAll() {
    std::vector<std::uint64_t> ids;
    for (auto& [id, t] : S().transfers) ids.push_back(id);
    for (std::uint64_t id : ids) Drop(id);
    // Queued refusals go too, so their callbacks are not called.
    S().refused.clear();
}

// Returns an empty string when the URL may be used, else the reason. Both Start and FollowRedirect
// ask it, so a redirect target meets the same rules as the first URL.
std::string Http::CheckUrl(const std::string& url) {
    const ParsedUrl u = Parse(url);
    if (!u.ok) return "not a URL: " + url;
    if (u.scheme == "https") return {};
    if (u.scheme == "http")
        return IsLoopback(u.host) ? std::string() : "plain http only to loopback: " + u.host;
    if (u.scheme == "file") {
        if (!u.host.empty() && u.host != "localhost") return "file URL with a host";
        return UnderFileRoot(u.path) ? std::string() : "file outside the allowed folders: " + u.path;
    }
    return "scheme not allowed: " + u.scheme;
}

void Http::AllowFileRoot(const std::string& folder) {
    // Compared as written; links and relative parts are resolved at each check in UnderFileRoot.
    if (std::find(S().fileRoots.begin(), S().fileRoots.end(), folder) == S().fileRoots.end())
        S().fileRoots.push_back(folder);
}

// Escaped here rather than by the network library, which a start from built-in content never needs to
// load: every byte but the unreserved ones is written as %XX, as the library does.
std::string Http::FileUrl(const std::string& path) {
    std::error_code ec;
    const std::string absolute = std::filesystem::absolute(path, ec).string();
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out = "file://";
    for (unsigned char c : absolute) {
        const bool unreserved = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                                c == '-' || c == '.' || c == '_' || c == '~';
        if (c == '/' || unreserved) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

// Turns a simple file URL into its path without libcurl. An empty result does not mean the URL is
// bad, only that it is left to libcurl's parser, as with a query, a fragment or a host.
std::string Http::PlainFilePath(const std::string& url) {
    constexpr std::string_view kPrefix = "file:///";
    if (url.compare(0, kPrefix.size(), kPrefix) != 0) return {};
    auto hex = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    // Starts with the root slash, so a dot or another slash right after the prefix is caught by
    // the segment test below.
    std::string path = "/";
    for (std::size_t i = kPrefix.size(); i < url.size(); ++i) {
        const char c = url[i];
        const bool unreserved = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                                c == '-' || c == '_' || c == '~';
        if (unreserved) {
            path += c;
        } else if (c == '.' || c == '/') {
            // Dot segments and empty segments are the parser's to normalise.
            if (path.back() == '/') return {};
            path += c;
        } else if (c == '%' && i + 2 < url.size() && hex(url[i + 1]) >= 0 && hex(url[i + 2]) >= 0) {
            // "%41" gives 4 * 16 + 1 = 65, the letter A.
            const auto byte = static_cast<unsigned char>(hex(url[i + 1]) * 16 + hex(url[i + 2]));
            // Control characters are refused by the parser when it decodes; a '.' spelled out may be a
            // dot segment.
            if (byte < 0x20 || byte == 0x7f || byte == '.' || byte == '/') return {};
            path += static_cast<char>(byte);
            // Skips the two digits; the loop's own step passes the percent sign.
            i += 2;
        } else {
            return {};
        }
    }
    return path;
}

}  // namespace engine
