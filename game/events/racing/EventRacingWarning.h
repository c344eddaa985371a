#pragma once
// The warning before leaving a level that holds racing points not yet counted: it tells how many points
// will be lost. OK keeps the player in the level with the points; the close gives them up and carries on
// with what the player asked (restart, quit, or giving up the rescue), chosen by typeWarning, which the
// opening popup sets once the warning has loaded. Owned by the opener; main thread only.
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/levelend/RestartGameplayController.h"
#include "game/popups/PopWindowsBase.h"

namespace game {

class EventRacingWarning final : public PopWindowsBase {
public:
    const char* TypeName() const override { return "EventRacingWarning"; }
    static EventRacingWarning* Instance();

    TYPE_SHOW_RACING_WARNING typeWarning = TYPE_SHOW_RACING_WARNING::QUIT;
    engine::Handle<engine::Button> btnOK;
    engine::Handle<engine::GameObject> objEventRacing;
    engine::Handle<engine::Text> txtScoreEventRacing;
    engine::Handle<engine::Image> iconEventRacing;
    std::vector<engine::Sprite> SprEventRacing;  // by kind - 1

    void SetType(TYPE_SHOW_RACING_WARNING type) { typeWarning = type; }
    void SetUIEventRacing();
    void OnClickBtnOK();
    void OnClickBtnClose() override;
    void InitButtonEvents() override;
    void RemoveButtonEvents() override;
    void UpdateUI() override;

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace game
