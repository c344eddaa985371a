#pragma once
// The platform's push-notification service as the game sees it: started with its application id,
// it reports the device's subscription (an id and a token), keeps the player's tags, and hands the
// additional data of a tapped push to its click handler. One service is installed for the process
// (Push::Install). A desktop build (LocalPush) makes the id and token once per install and keeps them
// and the tags in files under the persistent folder; a push to this device shows the banner panel,
// a tap on it is the click. Tests install ScriptedPush. Handlers run on the main thread, never inside
// the call that caused them.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/io/Json.h"

namespace engine {

struct PushHandlers {
    std::function<void(const Json& additionalData)> onClicked;
    std::function<void()> onForegroundWillDisplay;
    std::function<void()> onPermissionChanged;
    std::function<void(const std::string& subscriptionId, const std::string& token)> onSubscriptionChanged;
};

class PushService {
public:
    virtual ~PushService() = default;
    virtual void Initialize(const std::string& appId, PushHandlers handlers) = 0;
    virtual void ClearHandlers() = 0;
    virtual void AddTag(const std::string& tag, const std::string& value) = 0;
    virtual std::map<std::string, std::string> Tags() const = 0;
    // One notification to this device only, carrying `additionalData`.
    virtual void NotifyThisDevice(const std::string& title, const std::string& text,
                                  const Json& additionalData) = 0;
};

class Push {
public:
    static PushService& Service();  // a LocalPush when none was installed
    static void Install(std::unique_ptr<PushService> service);
    static void Reset();
};

class LocalPush final : public PushService {
public:
    static constexpr const char* kSubscriptionFile = "Notifications/push.json";
    static constexpr const char* kTagsFile = "Notifications/tags.json";
    static constexpr const char* kBanner = "Moulds/Platform/NotificationBanner";

    explicit LocalPush(std::string folder = "");
    ~LocalPush() override;
    void Initialize(const std::string& appId, PushHandlers handlers) override;
    void ClearHandlers() override { handlers_ = {}; }
    void AddTag(const std::string& tag, const std::string& value) override;
    std::map<std::string, std::string> Tags() const override { return tags_; }
    void NotifyThisDevice(const std::string& title, const std::string& text,
                          const Json& additionalData) override;

    const std::string& subscriptionId() const { return id_; }
    const std::string& token() const { return token_; }
    bool BannerShown() const;
    void TapBanner();

private:
    struct Impl;
    std::string folder_;
    std::string id_, token_;
    std::map<std::string, std::string> tags_;
    PushHandlers handlers_;
    std::unique_ptr<Impl> impl_;
};

class ScriptedPush final : public PushService {
public:
    void Initialize(const std::string& id, PushHandlers h) override {
        appId = id;
        handlers = std::move(h);
        ++initCount;
    }
    void ClearHandlers() override { handlers = {}; }
    void AddTag(const std::string& tag, const std::string& value) override { tags[tag] = value; }
    std::map<std::string, std::string> Tags() const override { return tags; }
    void NotifyThisDevice(const std::string& title, const std::string& text, const Json& data) override {
        sent.push_back({title, text, data});
    }
    struct Sent {
        std::string title, text;
        Json data;
    };
    std::string appId;
    PushHandlers handlers;
    std::map<std::string, std::string> tags;
    std::vector<Sent> sent;
    int initCount = 0;
};

}  // namespace engine
