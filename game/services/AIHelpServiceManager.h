#pragma once
// Least form of the customer-support wrapper: the unread-message flag and the chat entry points,
// which only record what was asked until the support service is connected. Static; main thread only.
#include <string>

namespace game {

class AIHelpServiceManager {
public:
    static inline bool hasNewMessage = false;
    // The entry point opened last ("Conversation", "MissKey", "FAQs"), "" before any.
    static inline std::string lastOpened;

    static void ShowConversationWithConfig() { lastOpened = "Conversation"; }
    static void ShowMissKeyMessage() { lastOpened = "MissKey"; }
    static void ShowFAQsWithConfig() { lastOpened = "FAQs"; }
    // Clears the unread state and tells the listeners.
    static void Reset();
};

}  // namespace game
