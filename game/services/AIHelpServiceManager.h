#pragma once
// The customer-support wrapper: a persistent component that starts the support service once, keeps
// the player's information there up to date, takes its unread-message count (raising the game's
// unread event, and when the count rises, one notification to this device that opens the chat) and
// opens its FAQ and conversation for the game's help buttons. The unread state and the entry points
// are static, so help buttons reach them with or without the manager; a tapped push's chain step sets
// the one-shot close action. Support callbacks and timed calls run on the main thread, real time.
#include <functional>
#include <string>

#include "engine/io/Json.h"
#include "engine/support/Support.h"
#include "game/core/SingletonPersistent.h"

namespace game {

class AIHelpServiceManager : public SingletonPersistent<AIHelpServiceManager> {
public:
    // Settings of the support tenant.
    static inline std::string APP_KEY = "CORVENNA_app_5f1c0a7e93b24d6c8e0f2a4b6c8d0e1f";
    static inline std::string APP_ID = "corvenna_platform_0b9e7d5c3a1f4e2d8c6b4a29e7f5d3c1";
    // The tenant's support domain; empty: the game server's "/support/", when there is one.
    static inline std::string DOMAIN;
    static constexpr const char* kWelcomeTerm = "AIHelp/aihelp_chat_custom_message";
    static constexpr const char* kRateTerm = "AIHelp/message_rate";
    static constexpr float kCloseDelay = 0.1f;

    const char* TypeName() const override { return "AIHelpServiceManager"; }

    static inline bool hasNewMessage = false;
    static inline int unreadMsgCount = 0;
    // The entry point opened last ("Conversation", "MissKey", "Rate", "FAQs", "FAQ"), "" before any.
    static inline std::string lastOpened;
    // Raised when the unread count arrives or is reset.
    static inline std::function<void()> onAiHelpNewMsg;

    void DoInit();
    bool aiHelpInited() const { return aiHelpInited_; }
    void UpdateUserInfo();
    void OnUnreadCount(int count);
    void SetOnCloseAiHelpCallBack(std::function<void()> action) { onCloseAiHelpCallBack = std::move(action); }

    static bool HasNewMessage() { return hasNewMessage; }
    static void ShowFAQsWithConfig();
    static void ShowFAQsWithConfig1(const std::string& FAQid);
    static void ShowConversationWithConfig();
    static void ShowMissKeyMessage();
    static void ShowCustomRateMessage();
    // Clears the unread state and tells the listeners.
    static void Reset();

    // The player's tag and custom data, as sent.
    static std::string UserTag();
    static engine::OrderedJson CustomData();

protected:
    void OnDestroy() override;

private:
    static void Open(const char* name, const engine::SupportShow& show);
    void OnInitialized();
    void OnClosed();

    bool initStarted_ = false;
    bool aiHelpInited_ = false;
    int lastServiceCount_ = 0;
    std::function<void()> onCloseAiHelpCallBack;
};

}  // namespace game
