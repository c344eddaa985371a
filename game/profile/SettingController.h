#pragma once
// Least form of the settings popup: the mail tab the warning popup's mailbox button opens, and the
// social log-out button.
#include <vector>

#include "engine/io/Json.h"
#include "game/popups/LeastPopup.h"

namespace game {

class SettingController final : public LeastPopupOf<SettingController> {
public:
    const char* TypeName() const override { return "SettingController"; }
    // The mail list for the mail tab.
    void UpdateDataMail(const std::vector<engine::Json>& lstMail) { mails = lstMail; }
    // Switches to the mail tab.
    void SetUITabMail() { mailTab = true; }
    // Asks for the log-out warning, whose OK signs out.
    void OnClickLogoutFB();
    bool isOpenSocial = false;
    bool mailTab = false;
    std::vector<engine::Json> mails;
};

}  // namespace game
