/*
 * Fills the warning popup for one kind of warning and carries out its buttons. SetTextContent
 * stores the kind, chooses between the cancelled-purchase panel and the message panel, and finds
 * the message through a table of terms. The stored kind is read again when OK is pressed, so the
 * text has to be set before the player can answer. Button handlers and the support-message
 * listener are attached and removed in matching pairs of methods.
 */
#include "game/popups/WarningController.h"

#include "engine/ui/Image.h"
#include "game/audio/AudioManager.h"
#include "game/audio/Sound.h"
#include "game/core/EventManager.h"
#include "game/core/I18nExtension.h"
#include "game/core/ShowObject.h"
#include "game/map/MapButtonController.h"
#include "game/map/MapController.h"
#include "game/popups/TextStyle.h"
#include "game/popups/UIController.h"
#include "game/profile/SettingController.h"
#include "game/services/AIHelpServiceManager.h"
#include "game/social/MailManage.h"
#include "game/social/SocialManager.h"
#include "game/upgrade/DecorateManager.h"

namespace game {

namespace {

// Keeps TermOf from returning null: a kind without a row still gets a readable text.
constexpr const char* kFallbackTerm = "No_internet_content1";

struct Message {
    WarningController::WARNING_TYPE type;
    const char* term;
};

using W = WarningController::WARNING_TYPE;
// Rows are matched by type, so their order is free, and the first match would win over a
// duplicate. PURCHASE_CANCELED has no row because SetTextContent shows its own panel and returns
// before the lookup. A new kind needs a row here or it shows the fallback text.
constexpr Message kMessages[] = {
    {W::NO_INTERNET_PURCHASE, "No_internet_content1"},
    {W::NO_INTERNET, "No_internet_content2"},
    {W::UNLOCK_AT, "Unlock_at"},
    {W::NAME_LENGHT, "EditProfile/Name_lenght"},
    {W::NO_MAIL, "Social/no_message"},
    {W::SERVER_ERROR, "Social/Server_error"},
    {W::CANT_CLAIM_GIFT_EVENT, "EventRacing/Notice"},
    {W::SERVER_ERROR_EVENTRACING, "EventRacing/Server_error_Racing"},
    {W::WARNING_DECOR, "TutorialGamePlay/Complete_deco"},
    {W::WARNING_LOGOUTFB, "Content_Notice_Facebook"},
    {W::WARNING_SOCKET, "Social/UNEXPECTED_ERROR_MSG"},
    {W::Chat_Msg_Input, "Social/TipText_Chat_Msg_Input"},
    {W::Chat_Msg_Long, "Social/TipText_Chat_Msg_Long"},
    {W::Member_Notice, "Social/Member_Notice"},
    {W::TeamName_Notice1, "Social/TeamName_Notice1"},
    {W::TeamName_Notice2, "Social/TeamName_Notice2"},
    {W::Name_Notice, "Social/Name_Notice"},
    {W::Try_Again1, "Social/Try_Again1"},
    {W::SERVER_ERROR_EmergencyRush, "EmergencyRush/Server_error_Racing"},
    {W::CANT_CLAIM_GIFT_EmergencyRush, "EmergencyRush/Notice"},
    {W::WARNING_MAILBOX_COIN, "Social/Infor_BtnCoin"},
    {W::WARNING_MAILBOX_HEART, "Social/Infor_BtnHeart"},
    {W::FULL_ADS_TODAY, "Watched_ads"},
    {W::NO_ADS_READY, "NoAdsContent"},
    {W::LOCK_MINIGAME, "MiniGame/UnlockAt"},
};

}  // namespace

// The result points to a string literal, so callers may keep it and must not free it.
const char* WarningController::TermOf(WARNING_TYPE type) {
    for (const Message& m : kMessages)
        if (m.type == type) return m.term;
    return kFallbackTerm;
}

void WarningController::Awake() {
    PopWindowsBase::Awake();
    instance_.ClaimOrDestroy(this);
}

void WarningController::SetTextContent(WARNING_TYPE warningType, int levelUnlock,
                                       const std::string& content) {
    // Stored ahead of the early return, because the purchase panel's button also ends in
    // OnClickOK, which reads it.
    _warningType = warningType;
    if (warningType == WARNING_TYPE::PURCHASE_CANCELED) {
        game::Show(objPurcharfail, true);
        game::Show(objWarning, false);
        return;
    }
    // Both panels are set on both paths, since a popup that is shown again may still have the
    // other one open.
    game::Show(objPurcharfail, false);
    game::Show(objWarning, true);
    // UNLOCK_AT with levelUnlock 12 fills {0} with "12". LOCK_MINIGAME puts content in {0} and the
    // number in {1}, so its text needs the two in that order. Other kinds pass no parameters, and
    // their levelUnlock and content are ignored.
    engine::TermParams params;
    if (warningType == WARNING_TYPE::UNLOCK_AT || warningType == WARNING_TYPE::NAME_LENGHT)
        params = {{"0", std::to_string(levelUnlock)}};
    else if (warningType == WARNING_TYPE::LOCK_MINIGAME)
        params = {{"0", content}, {"1", std::to_string(levelUnlock)}};
    I18nExtension::SetTextI18n(txtContent.Get(), TermOf(warningType), params);

    // The button's sprite and its label style change together so that they match; a missing
    // button, label or component is skipped.
    if (warningType == WARNING_TYPE::NAME_LENGHT) {
        if (engine::Button* ok = btnOK.Get())
            if (auto* image = ok->gameObject()->GetComponent<engine::Image>()) image->SetSprite(sprBtnRed);
        if (engine::Text* label = txtOK.Get())
            if (auto* style = label->gameObject()->GetComponent<TextStyle>())
                style->ChangeStyleText(UIConstants::ButtonRed);
    }
    // For the two mail kinds the mailbox button takes the place of OK, so the answer leads to
    // OnClickMailBox.
    if (warningType == WARNING_TYPE::WARNING_MAILBOX_COIN ||
        warningType == WARNING_TYPE::WARNING_MAILBOX_HEART) {
        if (engine::Button* ok = btnOK.Get()) ok->gameObject()->SetActive(false);
        if (engine::Button* mail = btnMailBox.Get()) mail->gameObject()->SetActive(true);
    }
}

void WarningController::InitButtonEvents() {
    PopWindowsBase::InitButtonEvents();
    if (auto* ok = btnOK.Get()) ok->onClick.Connect([this] { OnClickOK(); });
    // The purchase panel's button shares the OK handler. Its kind is PURCHASE_CANCELED, so the
    // decoration step there is passed over and the popup just closes.
    if (auto* purchase = btnPurchar.Get()) purchase->onClick.Connect([this] { OnClickOK(); });
    if (auto* mail = btnMailBox.Get()) mail->onClick.Connect([this] { OnClickMailBox(); });
    if (auto* help = btnHelp.Get()) help->onClick.Connect([this] { OnClickHelp(); });
}

void WarningController::RemoveButtonEvents() {
    PopWindowsBase::RemoveButtonEvents();
    // Missing buttons are skipped, as they were when connecting. Clearing matters because the
    // handlers hold a bare this.
    for (auto* button : {btnOK.Get(), btnPurchar.Get(), btnMailBox.Get(), btnHelp.Get()})
        if (button) button->onClick.Clear();
}

void WarningController::OnEnable() {
    PopWindowsBase::OnEnable();
    // Called once directly, because the event may have been raised while the popup was disabled
    // and nobody was listening.
    ShowNotiMessage();
    EventManager::onCheckNotiMessageAIHelp += Delegate<>(this, &WarningController::ShowNotiMessage);
}

void WarningController::OnDisable() {
    // The delegate must name the same object and method as in OnEnable to be found and removed;
    // otherwise the event would go on calling a disabled popup.
    EventManager::onCheckNotiMessageAIHelp -= Delegate<>(this, &WarningController::ShowNotiMessage);
    PopWindowsBase::OnDisable();
}

void WarningController::ShowNotiMessage() { game::Show(objMessage, AIHelpServiceManager::hasNewMessage); }

void WarningController::OnClickOK() {
    ClickSound();
    // Only the decoration warning adds a step: its list is sorted before the map button handles
    // the warning. Without a map button the popup still closes.
    if (_warningType == WARNING_TYPE::WARNING_DECOR) {
        DecorateManager::SortListDecor();
        if (MapButtonController* map = MapButtonController::Instance()) map->ClickWarningDecor();
    }
    OnHide(true);
}

void WarningController::OnClickMailBox() {
    ClickSound();
    // The mail list is requested before the popup hides, and the social window, if there is one,
    // is closed last.
    MailManage::GetListMail();
    OnHide(true);
    if (SocialManager* social = SocialManager::Instance()) social->ClosePopup();
}

void WarningController::OnClickHelp() {
    ClickSound();
    // An unread message opens the conversation and is then reset; with none waiting, the other
    // support entry is shown. Neither path hides the warning, so it is still there afterwards.
    if (AIHelpServiceManager::hasNewMessage) {
        AIHelpServiceManager::ShowConversationWithConfig();
        AIHelpServiceManager::Reset();
    } else {
        AIHelpServiceManager::ShowMissKeyMessage();
    }
}

}  // namespace game
