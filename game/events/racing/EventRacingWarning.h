#pragma once
// Least form of the racing warning: the stand-in panel whose close button gives up the level's racing
// points and carries on with what the player asked (restart, quit, or giving up the rescue), while the
// OK path and a tap outside only hide it. Opened by UIController::InitUIWarningEventRacing, which sets
// typeWarning once it has loaded. Owned by the opener; main thread only.
#include "game/levelend/RestartGameplayController.h"
#include "game/popups/LeastPopup.h"

namespace game {

class EventRacingWarning final : public LeastPopupOf<EventRacingWarning> {
public:
    const char* TypeName() const override { return "EventRacingWarning"; }
    TYPE_SHOW_RACING_WARNING typeWarning = TYPE_SHOW_RACING_WARNING::QUIT;

    void OnClickBtnOK() { OnHide(true); }
    void OnClickBtnClose() override;
    void OnClickBtnOutside() override { OnClickBtnOK(); }
};

}  // namespace game
