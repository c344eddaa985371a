/*
 * Provides the process-wide social service and two implementations of it: one that talks to a
 * graph server over HTTP and one that plays back scripted replies. In the HTTP one, a sign-in runs
 * from LogInWithReadPermissions through the panel to SignIn, which fetches a token, and then to
 * Finish, which hands the result to the waiting callback. Graph needs that token and a server
 * address, and AppRequest is built on Graph. Results that need no request are still delivered
 * through a zero-delay timer, so the caller has returned before its callback runs.
 */
#include "engine/social/Social.h"

#include <fmt/format.h>

#include <cctype>

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr const char* kLog = "Social";

std::unique_ptr<SocialService>& Installed() {
    static std::unique_ptr<SocialService> service;
    return service;
}

// Percent-encodes byte by byte, so UTF-8 text becomes one escape per byte: "a b" gives "a%20b" and
// "é" gives "%C3%A9". The loop variable is unsigned because std::isalnum is undefined for negative
// values, which a plain char can hold.
std::string Escape(const std::string& text) {
    std::string out;
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.')
            out += static_cast<char>(c);
        else
            out += fmt::format("%{:02X}", c);
    }
    return out;
}

std::string WithParams(std::string path, const std::map<std::string, std::string>& params) {
    for (const auto& [k, v] : params) {
        // The separator is chosen again for each parameter, since the first one may add the "?".
        // "me" with a=1 and b=2 becomes "me?a=1&b=2", "me?fields=id" continues with "&", and a
        // path ending in "?" needs no separator, which '\0' stands for.
        const char sep = path.find('?') == std::string::npos ? '?' : (path.back() == '?' ? '\0' : '&');
        if (sep) path += sep;
        path += Escape(k) + "=" + Escape(v);
    }
    return path;
}

GraphResult ToResult(const HttpResponse& r) {
    GraphResult out;
    out.rawResult = r.body;
    if (!r.ok())
        out.error = r.error;
    else if (r.status != 200)
        out.error = fmt::format("graph status {}", r.status);
    // The body is parsed even after a failed status, so a 400 with a JSON object gives both an
    // error and a filled result. The first error found is kept. Valid JSON that is not an object,
    // such as a list, leaves result null without setting an error.
    try {
        Json parsed = Json::parse(r.body);
        if (parsed.is_object()) out.result = std::move(parsed);
    } catch (const std::exception&) {
        if (out.error.empty()) out.error = "graph reply is not JSON";
    }
    return out;
}

}  // namespace

// The reference is valid only until the next Install or Reset, which destroys the service it
// points to. The fallback is created without a graph URL, so its sign-ins fail until SetGraphUrl
// is called.
SocialService& Social::Service() {
    if (!Installed()) Installed() = std::make_unique<LocalSocial>();
    return *Installed();
}

void Social::Install(std::unique_ptr<SocialService> service) { Installed() = std::move(service); }

void Social::Reset() { Installed().reset(); }

// The timer set by Init and the login request capture this, so they are cancelled before the
// members they use go away.
LocalSocial::~LocalSocial() {
    for (TimerHandle& t : later_) t.Cancel();
    login_.Cancel();
}

void LocalSocial::Init(std::function<void()> onInitComplete) {
    // Handles that are no longer active are dropped before a new one is added, which keeps the
    // list from growing with every call.
    std::erase_if(later_, [](const TimerHandle& t) { return !t.Active(); });
    later_.push_back(Timers::After(Clock::Real, 0, [this, done = std::move(onInitComplete)] {
        // The flag changes in the timer, so IsInitialized is still false when Init returns.
        initialized_ = true;
        if (done) done();
    }));
}

void LocalSocial::LogInWithReadPermissions(const std::vector<std::string>&,
                                           std::function<void(const SocialLoginResult&)> done) {
    // The callback waits here while the player uses the panel; Finish takes it out.
    pending_ = std::move(done);
    if (graphUrl_.empty()) {
        SocialLoginResult failed;
        failed.error = "the social network cannot be reached";
        Finish(failed);
        return;
    }
    if (!panel_.Open(kPanel)) {
        SocialLoginResult failed;
        failed.error = "no sign-in panel";
        Finish(failed);
        return;
    }
    panel_.OnClick("Panel/BtnSignIn", [this] { SignIn(); });
    panel_.OnClick("Panel/BtnCancel", [this] {
        panel_.Close();
        SocialLoginResult cancelled;
        // A cancelled sign-in has an empty error too, so callers must check cancelled before
        // treating it as a success.
        cancelled.cancelled = true;
        Finish(cancelled);
    });
}

void LocalSocial::SignIn() {
    if (login_.running()) return;
    const std::string name = panel_.InputText("Panel/InputName");
    // An empty name does not call Finish: the panel stays open and the callback keeps waiting for
    // another try.
    if (name.empty()) {
        panel_.SetText("Panel/txtError", "Enter the name of your account");
        return;
    }
    panel_.SetText("Panel/txtError", "");
    login_ = Http::Get(graphUrl_ + "login?name=" + Escape(name), [this](const HttpResponse& r) {
        SocialLoginResult result;
        result.rawResult = r.body;
        // The token stays empty after a transport error, a status other than 200, unreadable JSON
        // or a missing key, so the single check below covers them all.
        std::string token;
        try {
            if (r.ok() && r.status == 200) token = Json::parse(r.body).value("access_token", "");
        } catch (const std::exception&) {
        }
        if (token.empty()) {
            result.error = r.ok() ? fmt::format("sign-in refused ({})", r.status) : r.error;
            panel_.SetText("Panel/txtError", "Sign-in failed");
            Finish(result);
            return;
        }
        panel_.Close();
        // Stored before Finish, so IsLoggedIn is already true when the callback runs.
        token_ = token;
        result.accessToken = token;
        Finish(result);
    });
}

void LocalSocial::Finish(SocialLoginResult result) {
    // A moved-from std::function has an unspecified state, hence the explicit reset. The timer
    // owns the callback and the result and does not touch this object.
    auto done = std::move(pending_);
    pending_ = nullptr;
    std::erase_if(later_, [](const TimerHandle& t) { return !t.Active(); });
    later_.push_back(Timers::After(Clock::Real, 0, [done = std::move(done), result = std::move(result)] {
        if (done) done(result);
    }));
}

void LocalSocial::Graph(const std::string& path, const std::map<std::string, std::string>& params,
                        std::function<void(const GraphResult&)> done) {
    if (graphUrl_.empty() || token_.empty()) {
        GraphResult failed;
        failed.error = graphUrl_.empty() ? "the social network cannot be reached" : "nobody is signed in";
        std::erase_if(later_, [](const TimerHandle& t) { return !t.Active(); });
        later_.push_back(Timers::After(Clock::Real, 0, [done = std::move(done), failed] {
            if (done) done(failed);
        }));
        return;
    }
    // The base URL ends in "/", so leading slashes are removed to avoid a double one: "/me" is
    // requested as "me".
    std::string relative = path;
    while (!relative.empty() && relative.front() == '/') relative.erase(0, 1);
    HttpOptions options;
    options.timeoutSeconds = 15;
    options.headers.emplace_back("Authorization", "Bearer " + token_);
    Http::Get(
        graphUrl_ + WithParams(relative, params),
        [done = std::move(done)](const HttpResponse& r) {
            if (done) done(ToResult(r));
        },
        nullptr, options);
}

void LocalSocial::AppRequest(const std::string& message, const std::vector<std::string>& to,
                             const std::string& title, std::function<void(const GraphResult&)> done) {
    std::string ids;
    // Ids 1 and 2 become "1,2", which WithParams then escapes to "1%2C2"; an empty list sends an
    // empty "to".
    for (const std::string& id : to) ids += (ids.empty() ? "" : ",") + id;
    Graph("apprequest", {{"message", message}, {"title", title}, {"to", ids}}, std::move(done));
}

// The attempt is recorded even when it is scripted to fail, and done runs inside this call. A
// failure leaves a token from an earlier sign-in in place.
void ScriptedSocial::LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                              std::function<void(const SocialLoginResult&)> done) {
    logins.push_back(permissions);
    SocialLoginResult result;
    if (loginToken.empty())
        result.error = "scripted failure";
    else
        token = result.accessToken = loginToken;
    if (done) done(result);
}

void ScriptedSocial::Graph(const std::string& path, const std::map<std::string, std::string>& params,
                           std::function<void(const GraphResult&)> done) {
    // Logged unescaped with the parameters in key order, for example "me?fields=id|limit=5", while
    // the reply is looked up under "me" alone.
    std::string line = path;
    for (const auto& [k, v] : params) line += "|" + k + "=" + v;
    requests.push_back(line);
    const std::string key = path.substr(0, path.find('?'));
    GraphResult result;
    auto it = replies.find(key);
    if (it == replies.end() || it->second.empty()) {
        result.error = "no scripted reply";
    } else {
        HttpResponse r;
        r.status = 200;
        r.body = it->second.front();
        it->second.erase(it->second.begin());
        // Goes through the same conversion as a real reply, so a scripted body that is not JSON
        // gives the same error.
        result = ToResult(r);
    }
    if (done) done(result);
}

void ScriptedSocial::AppRequest(const std::string&, const std::vector<std::string>& to, const std::string&,
                                std::function<void(const GraphResult&)> done) {
    appRequests.push_back(to);
    if (done) done(GraphResult{});
}

}  // namespace engine
