#pragma once
// The platform's customer-support service (FAQ and chat) as the game sees it: started with its app
// key, domain and id, told who the player is, polled for the count of unread messages, and asked to
// open its screens. One service is installed for the process (Support::Install). A desktop build
// (LocalSupport) shows its own panel (the FAQ, or the conversation with its welcome text and the
// team's messages) and reads the unread count and the messages from its domain, a local server; with
// no domain the count is 0 and the conversation holds the welcome text alone. Tests install
// ScriptedSupport. Callbacks run on the main thread, never inside the call that caused them.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Timers.h"
#include "engine/net/Http.h"
#include "engine/platform/ServicePanel.h"

namespace engine {

struct SupportUserInfo {
    std::string userId;
    std::string userName;
    std::vector<std::string> tags;
    std::string customData;  // a JSON text
};

struct SupportCallbacks {
    std::function<void()> onInitialized;
    std::function<void()> onFormSubmitted;
    std::function<void()> onOpened;
    std::function<void()> onClosed;
};

enum class SupportScreen { AllFAQs, SingleFAQ, Conversation };

struct SupportShow {
    SupportScreen screen = SupportScreen::AllFAQs;
    std::string faqId;
    std::string welcomeMessage;
    std::string storyNode;
    bool alwaysShowHumanSupport = true;
};

class SupportService {
public:
    virtual ~SupportService() = default;
    virtual void Init(const std::string& appKey, const std::string& domain, const std::string& appId,
                      SupportCallbacks callbacks) = 0;
    virtual void UpdateUserInfo(const SupportUserInfo& info) = 0;
    virtual void SetPushToken(const std::string& token, const std::string& platform) = 0;
    virtual void StartUnreadMessageCountPolling(std::function<void(int)> onCount) = 0;
    virtual void Show(const SupportShow& show) = 0;
};

class Support {
public:
    static SupportService& Service();  // a LocalSupport when none was installed
    static void Install(std::unique_ptr<SupportService> service);
    static void Reset();
};

class LocalSupport final : public SupportService {
public:
    static constexpr const char* kPanel = "Moulds/Platform/SupportPanel";
    static constexpr float kPollSeconds = 30;

    LocalSupport() = default;
    ~LocalSupport() override;

    void Init(const std::string& appKey, const std::string& domain, const std::string& appId,
              SupportCallbacks callbacks) override;
    void UpdateUserInfo(const SupportUserInfo& info) override { user_ = info; }
    void SetPushToken(const std::string& token, const std::string&) override { pushToken_ = token; }
    void StartUnreadMessageCountPolling(std::function<void(int)> onCount) override;
    void Show(const SupportShow& show) override;

    ServicePanel& panel() { return panel_; }
    const SupportUserInfo& user() const { return user_; }
    const std::string& pushToken() const { return pushToken_; }
    void Close();

private:
    void Poll();
    void ShowMessages(const std::string& welcome, const std::string& body);

    std::string domain_;
    SupportCallbacks callbacks_;
    SupportUserInfo user_;
    std::string pushToken_;
    std::function<void(int)> onCount_;
    ServicePanel panel_;
    TimerHandle poller_, later_;
    HttpRequest pollRequest_, messagesRequest_;
};

class ScriptedSupport final : public SupportService {
public:
    void Init(const std::string& appKey, const std::string& domain, const std::string&,
              SupportCallbacks c) override {
        ++initCount;
        key = appKey;
        this->domain = domain;
        callbacks = std::move(c);
    }
    void UpdateUserInfo(const SupportUserInfo& info) override { users.push_back(info); }
    void SetPushToken(const std::string& token, const std::string&) override { pushToken = token; }
    void StartUnreadMessageCountPolling(std::function<void(int)> cb) override {
        ++pollingStarts;
        onCount = std::move(cb);
    }
    void Show(const SupportShow& show) override { shows.push_back(show); }

    int initCount = 0, pollingStarts = 0;
    std::string key, domain, pushToken;
    SupportCallbacks callbacks;
    std::vector<SupportUserInfo> users;
    std::vector<SupportShow> shows;
    std::function<void(int)> onCount;
};

}  // namespace engine
