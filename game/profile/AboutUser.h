#pragma once
// Least form of the account-information popup of the settings: its delete button, which starts the
// account deletion. The user id and version texts come with the settings screen.
#include "game/popups/LeastPopup.h"

namespace game {

class AboutUser final : public LeastPopupOf<AboutUser> {
public:
    const char* TypeName() const override { return "AboutUser"; }
    // Opens the deletion's progress summary over this popup, which stays open.
    void OnClickBtnDelete();
};

}  // namespace game
