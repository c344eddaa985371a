#pragma once
// The platform's social-network service as the game sees it: started once, a sign-in with read
// permissions that yields an access token, graph requests answered with the reply's text and object,
// app events and app requests. One service is installed for the process (Social::Install). A desktop
// build (LocalSocial) shows its own sign-in panel (a name, Sign in, Cancel) and asks a graph server
// (a local one) for everything; with no graph server a sign-in fails. The token is sent only in the
// Authorization header, never in an address. Tests install ScriptedSocial. Callbacks run on the main
// thread, never inside the call that caused them.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Timers.h"
#include "engine/io/Json.h"
#include "engine/net/Http.h"
#include "engine/platform/ServicePanel.h"

namespace engine {

struct SocialLoginResult {
    std::string error;  // empty on success
    bool cancelled = false;
    std::string rawResult;
    std::string accessToken;
};

struct GraphResult {
    std::string error;  // empty on success
    std::string rawResult;
    Json result;  // the reply's object; null when the reply was not one
};

class SocialService {
public:
    virtual ~SocialService() = default;
    virtual void Init(std::function<void()> onInitComplete) = 0;
    virtual bool IsInitialized() const = 0;
    virtual void ActivateApp() = 0;
    virtual void SetAutoLogAppEvents(bool on) = 0;
    virtual void LogAppEvent(const std::string& name) = 0;
    virtual bool IsLoggedIn() const = 0;
    virtual std::string CurrentAccessToken() const = 0;
    virtual void LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                          std::function<void(const SocialLoginResult&)> done) = 0;
    virtual void LogOut() = 0;
    // `path` as the graph names it ("me?fields=name,id"); `params` are added to its query.
    virtual void Graph(const std::string& path, const std::map<std::string, std::string>& params,
                       std::function<void(const GraphResult&)> done) = 0;
    virtual void AppRequest(const std::string& message, const std::vector<std::string>& to,
                            const std::string& title, std::function<void(const GraphResult&)> done) = 0;
};

class Social {
public:
    static SocialService& Service();  // a LocalSocial when none was installed
    static void Install(std::unique_ptr<SocialService> service);
    static void Reset();
};

class LocalSocial final : public SocialService {
public:
    static constexpr const char* kPanel = "Moulds/Platform/SocialSignIn";

    // `graphUrl`: the graph server's base, ending in "/"; empty: none.
    explicit LocalSocial(std::string graphUrl = "") : graphUrl_(std::move(graphUrl)) {}
    ~LocalSocial() override;
    void SetGraphUrl(std::string url) { graphUrl_ = std::move(url); }

    void Init(std::function<void()> onInitComplete) override;
    bool IsInitialized() const override { return initialized_; }
    void ActivateApp() override {}
    void SetAutoLogAppEvents(bool) override {}
    void LogAppEvent(const std::string& name) override { events_.push_back(name); }
    bool IsLoggedIn() const override { return !token_.empty(); }
    std::string CurrentAccessToken() const override { return token_; }
    void LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                  std::function<void(const SocialLoginResult&)> done) override;
    void LogOut() override { token_.clear(); }
    void Graph(const std::string& path, const std::map<std::string, std::string>& params,
               std::function<void(const GraphResult&)> done) override;
    void AppRequest(const std::string& message, const std::vector<std::string>& to, const std::string& title,
                    std::function<void(const GraphResult&)> done) override;

    ServicePanel& panel() { return panel_; }
    const std::vector<std::string>& events() const { return events_; }

private:
    void SignIn();
    void Finish(SocialLoginResult result);

    std::string graphUrl_;
    bool initialized_ = false;
    std::string token_;
    std::vector<std::string> events_;
    std::function<void(const SocialLoginResult&)> pending_;
    ServicePanel panel_;
    HttpRequest login_;
    std::vector<TimerHandle> later_;
};

// Answers at once. Graph replies are scripted by path (the part before "?"), in order; a path with
// none left fails.
class ScriptedSocial final : public SocialService {
public:
    void Init(std::function<void()> done) override {
        ++initCount;
        initialized = true;
        if (done) done();
    }
    bool IsInitialized() const override { return initialized; }
    void ActivateApp() override { ++activations; }
    void SetAutoLogAppEvents(bool on) override { autoLog = on; }
    void LogAppEvent(const std::string& name) override { events.push_back(name); }
    bool IsLoggedIn() const override { return !token.empty(); }
    std::string CurrentAccessToken() const override { return token; }
    void LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                  std::function<void(const SocialLoginResult&)> done) override;
    void LogOut() override { token.clear(); }
    void Graph(const std::string& path, const std::map<std::string, std::string>& params,
               std::function<void(const GraphResult&)> done) override;
    void AppRequest(const std::string& message, const std::vector<std::string>& to, const std::string& title,
                    std::function<void(const GraphResult&)> done) override;

    void Reply(const std::string& path, std::string body) { replies[path].push_back(std::move(body)); }

    bool initialized = false;
    int initCount = 0, activations = 0;
    bool autoLog = true;
    std::vector<std::string> events;
    std::string token;
    std::string loginToken = "scripted-token";  // the token a sign-in yields; empty: the sign-in fails
    std::vector<std::vector<std::string>> logins;
    std::map<std::string, std::vector<std::string>> replies;
    std::vector<std::string> requests;  // path + "|" + each param "k=v"
    std::vector<std::vector<std::string>> appRequests;
};

}  // namespace engine
