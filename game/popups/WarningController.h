#pragma once
// The warning popup ("Moulds/UI/Map/UIWarning"): the player-visible failures of every subsystem, one
// of 26 messages chosen by WARNING_TYPE, with an OK button (some kinds add a step to it), a mailbox
// button for the mail warnings, the support chat's help button with its unread mark, and a separate
// panel for a cancelled purchase. Single: while one exists a second copy destroys itself (the
// template is pooled, so the opener shows the same popup again). Owned by the opener.
#include <string>

#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/SceneInstance.h"
#include "game/popups/PopWindowsBase.h"

namespace game {

class WarningController final : public PopWindowsBase {
public:
    enum class WARNING_TYPE : int {
        NO_INTERNET_PURCHASE = 1,
        NO_INTERNET = 2,
        UNLOCK_AT = 3,
        NAME_LENGHT = 4,
        PURCHASE_CANCELED = 5,
        NO_MAIL = 6,
        SERVER_ERROR = 7,
        CANT_CLAIM_GIFT_EVENT = 8,
        SERVER_ERROR_EVENTRACING = 9,
        WARNING_DECOR = 10,
        WARNING_LOGOUTFB = 11,
        WARNING_SOCKET = 12,
        Chat_Msg_Input = 13,
        Chat_Msg_Long = 14,
        Member_Notice = 15,
        TeamName_Notice1 = 16,
        TeamName_Notice2 = 17,
        Name_Notice = 18,
        Try_Again1 = 19,
        SERVER_ERROR_EmergencyRush = 20,
        CANT_CLAIM_GIFT_EmergencyRush = 21,
        WARNING_MAILBOX_COIN = 22,
        WARNING_MAILBOX_HEART = 23,
        FULL_ADS_TODAY = 24,
        NO_ADS_READY = 25,
        LOCK_MINIGAME = 26,
    };

    const char* TypeName() const override { return "WarningController"; }
    static WarningController* Instance() { return instance_.Get(); }

    engine::Handle<engine::Button> btnOK, btnHelp, btnPurchar, btnMailBox;
    engine::Handle<engine::Text> txtOK, txtContent;
    engine::Sprite sprBtnRed;
    engine::Handle<engine::GameObject> objMessage;
    engine::Handle<engine::GameObject> objPurcharfail, objWarning;
    WARNING_TYPE _warningType = WARNING_TYPE::NO_INTERNET_PURCHASE;

    // The message term of a kind; the first no-internet text for a kind without one.
    static const char* TermOf(WARNING_TYPE type);
    // levelUnlock is the level (or number) some messages name; content the text LOCK_MINIGAME names.
    void SetTextContent(WARNING_TYPE warningType, int levelUnlock, const std::string& content);

    void OnClickOK();
    void OnClickMailBox();
    void OnClickHelp();
    // Shows the unread-support mark while the support service reports a new message.
    void ShowNotiMessage();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void InitButtonEvents() override;
    void RemoveButtonEvents() override;

private:
    static inline SceneInstance<WarningController> instance_;
};

}  // namespace game
