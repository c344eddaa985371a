/*
 * Connects the game to the support service and keeps its unread state. DoInit registers the
 * callbacks and starts the service; once that reports back, OnInitialized sends the player's data
 * and starts polling, and each count received goes through OnUnreadCount to the static fields and
 * the listeners. The Show methods describe a screen and pass it to Open, which needs a live
 * manager and refreshes the player's data before showing it.
 */
#include "game/services/AIHelpServiceManager.h"

#include "engine/core/Log.h"
#include "engine/core/Timers.h"
#include "engine/i18n/LocalizationManager.h"
#include "engine/io/Device.h"
#include "game/core/EventManager.h"
#include "game/core/GameSetting.h"
#include "game/data/DataManager.h"
#include "game/services/OnesignalManager.h"
#include "game/startup/BundleLinks.h"
#include "game/startup/DataLoginUtils.h"

namespace game {
namespace {

constexpr const char* kCategory = "Support";
constexpr float kVipSpent = 32.0f;

engine::SupportService& Service() { return engine::Support::Service(); }

engine::SupportShow Conversation(const char* welcomeTerm, std::string storyNode) {
    engine::SupportShow show;
    show.screen = engine::SupportScreen::Conversation;
    show.welcomeMessage = engine::LocalizationManager::GetTranslation(welcomeTerm);
    show.storyNode = std::move(storyNode);
    return show;
}

std::string Domain() {
    if (!AIHelpServiceManager::DOMAIN.empty()) return AIHelpServiceManager::DOMAIN;
    return BundleLinks::Server().empty() ? std::string() : BundleLinks::Server() + "/support/";
}

}  // namespace

void AIHelpServiceManager::DoInit() {
    // Initialised once per run; a reconnection only refreshes what the service knows of the player.
    if (initStarted_) {
        if (aiHelpInited_) UpdateUserInfo();
        return;
    }
    // Set before Init, not in its callback, so a second DoInit arriving while the service is still
    // starting cannot initialise it twice.
    initStarted_ = true;
    engine::SupportCallbacks callbacks;
    callbacks.onInitialized = [this] { OnInitialized(); };
    callbacks.onFormSubmitted = [] {};
    callbacks.onOpened = [] {};
    callbacks.onClosed = [this] { OnClosed(); };
    Service().Init(APP_KEY, Domain(), APP_ID, std::move(callbacks));
}

void AIHelpServiceManager::OnInitialized() {
    aiHelpInited_ = true;
    UpdateUserInfo();
    Service().StartUnreadMessageCountPolling([this](int count) { OnUnreadCount(count); });
}

void AIHelpServiceManager::OnClosed() {
    // The timer carries this as its owner, so OnDestroy can cancel it before the lambda would run
    // on a destroyed manager.
    engine::Timers::After(
        engine::Clock::Real, kCloseDelay,
        [this] {
            // One-shot: a later close of a screen opened elsewhere must not run the chain step again.
            auto action = std::move(onCloseAiHelpCallBack);
            // Cleared before the call, so a new close action registered by the running one is not
            // wiped.
            onCloseAiHelpCallBack = nullptr;
            if (action) action();
        },
        this);
}

void AIHelpServiceManager::OnDestroy() { engine::Timers::CancelOwner(this); }

void AIHelpServiceManager::OnUnreadCount(int count) {
    // Just a rise over the previous count notifies: counts 0, 2, 2, 3, 1 notify at the first 2 and
    // at 3. The other listeners hear of every count, after the static fields are updated.
    const bool rose = count > 0 && count > lastServiceCount_;
    lastServiceCount_ = count;
    unreadMsgCount = count;
    hasNewMessage = count > 0;
    if (onAiHelpNewMsg) onAiHelpNewMsg();
    EventManager::RaiseCheckNotiMessageAIHelp();
    if (rose) OnesignalManager::NotifySupportMessage();
}

// The highest tag is tested first and its limit is inclusive: 32.0 spent gives VIP_USER, while
// 31.5 with one purchase gives PURCHASER. Without a DataManager the player counts as FREE.
std::string AIHelpServiceManager::UserTag() {
    DataManager* data = DataManager::GetInstance();
    if (!data) return "FREE";
    if (data->m_DataCurrency().TotalPurchases() >= kVipSpent) return "VIP_USER";
    if (data->m_DataCurrency().TotalBuyIAP() > 0) return "PURCHASER";
    return "FREE";
}

// Values are sent as text, numbers included; without a DataManager the gem, spending and purchase
// figures are sent as zero.
engine::OrderedJson AIHelpServiceManager::CustomData() {
    DataManager* data = DataManager::GetInstance();
    const std::string userId = std::to_string(DataLoginUtils::SyncUserId());
    engine::OrderedJson custom = engine::OrderedJson::object();
    custom["user_id"] = userId;
    custom["device_id"] = DataLoginUtils::GetDeviceID();
    custom["os"] = "ANDROID";
    custom["device_name"] = engine::Device::DeviceName();
    custom["version"] = engine::Device::AppVersion();
    custom["gem"] = std::to_string(data ? data->m_DataCurrency().CurrentGem() : 0);
    custom["money_spent"] = GameSetting::GetExactFormat(data ? data->m_DataCurrency().TotalPurchases() : 0.f);
    custom["buy_inapp"] = std::to_string(data ? data->m_DataCurrency().TotalBuyIAP() : 0);
    return custom;
}

void AIHelpServiceManager::UpdateUserInfo() {
    engine::SupportUserInfo info;
    info.userId = std::to_string(DataLoginUtils::SyncUserId());
    info.userName = DataLoginUtils::SyncFullName();
    info.tags = {UserTag()};
    info.customData = CustomData().dump();
    Service().UpdateUserInfo(info);
    Service().SetPushToken(DataLoginUtils::GetOneSignalToken(), "FCM");
}

void AIHelpServiceManager::Open(const char* name, const engine::SupportShow& show) {
    // Noted before the manager is looked up, so the entry point is remembered even when nothing
    // can be shown.
    lastOpened = name;
    AIHelpServiceManager* manager = Instance();
    if (!manager) {
        ENGINE_LOG_WARNING(kCategory, "support {} asked for before the service started", name);
        return;
    }
    // Gems and spending may have changed since the last update, so they are sent again before the
    // screen opens.
    manager->UpdateUserInfo();
    Service().Show(show);
}

void AIHelpServiceManager::ShowFAQsWithConfig() {
    engine::SupportShow show;
    show.screen = engine::SupportScreen::AllFAQs;
    Open("FAQs", show);
}

void AIHelpServiceManager::ShowFAQsWithConfig1(const std::string& FAQid) {
    engine::SupportShow show;
    show.screen = engine::SupportScreen::SingleFAQ;
    show.faqId = FAQid;
    Open("FAQ", show);
}

void AIHelpServiceManager::ShowConversationWithConfig() {
    Open("Conversation", Conversation(kWelcomeTerm, ""));
}

void AIHelpServiceManager::ShowMissKeyMessage() { Open("MissKey", Conversation(kWelcomeTerm, "miss key")); }

void AIHelpServiceManager::ShowCustomRateMessage() { Open("Rate", Conversation(kRateTerm, "rate message")); }

// lastServiceCount_ is left alone: if the service reports the same count again after a reset, the
// unread mark returns but no second notification is sent.
void AIHelpServiceManager::Reset() {
    unreadMsgCount = 0;
    hasNewMessage = false;
    if (onAiHelpNewMsg) onAiHelpNewMsg();
    // The help buttons' unread marks listen to this; without it a read chat kept its mark.
    EventManager::RaiseCheckNotiMessageAIHelp();
}

}  // namespace game
