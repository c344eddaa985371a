/*
 * Holds the data of a tapped push until the map's arrival chain asks for it, then either opens the
 * support chat or lets the chain continue.
 */
#include "game/services/OneSignalCustomAction.h"

#include "game/services/AIHelpServiceManager.h"
#include "game/services/OnesignalManager.h"

namespace game {

void OneSignalCustomAction::OnNotificationClicked(const engine::Json& additionalData) {
    // Null data leaves an earlier, still unhandled tap in place.
    if (additionalData.is_null()) return;
    currentDict = additionalData;
}

void OneSignalCustomAction::CheckOneSignalCustomAction(const std::function<void()>& nextStep) {
    if (currentDict && currentDict->is_object() && currentDict->contains("action")) {
        const engine::Json& action = currentDict->at("action");
        // An action that isn't a string is compared as its JSON text, so the number 5 becomes "5".
        const std::string text = action.is_string() ? action.get<std::string>() : action.dump();
        if (text.empty()) {
            if (nextStep) nextStep();
            return;
        }
        if (text == OnesignalManager::kSupportAction) {
            AIHelpServiceManager::ShowConversationWithConfig();
            // The chain's next step is handed over to run when the chat closes.
            if (AIHelpServiceManager* support = AIHelpServiceManager::Instance())
                support->SetOnCloseAiHelpCallBack(nextStep);
            else if (nextStep)
                nextStep();  // no support screen opened, so nothing would close and go on
            currentDict.reset();
            return;
        }
    }
    if (nextStep) nextStep();
    currentDict.reset();
}

}  // namespace game
