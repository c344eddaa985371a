#pragma once
// The thank-you-for-updating popup ("Moulds/UI/Map/UIThankUpdate", or "...NewHos"). Least form: the
// reward record the table loader stores (ConnectDB::LoadThanksUpdate) and a stand-in popup whose hide
// callback the opener sets; the popup itself comes with the start-up subsystem.
#include "game/popups/LeastPopup.h"
#include "game/startup/ItemThankUpdate.h"

namespace game {

class UIThankUpdate final : public LeastPopupOf<UIThankUpdate> {
public:
    const char* TypeName() const override { return "UIThankUpdate"; }
    static inline ItemThankUpdate item;
};

}  // namespace game
