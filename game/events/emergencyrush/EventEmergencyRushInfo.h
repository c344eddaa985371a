#pragma once
// The emergency rush's two small popups: the rules page, whose header is a picture in the languages
// that have one and the text otherwise, and the lock notice in its two forms (GameSetting::isWarning
// set: the event is below the player's level; cleared: the event's hospital is locked).
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/popups/PopWindowsBase.h"

namespace game {

class EventEmergencyRushInfoController final : public PopWindowsBase {
public:
    const char* TypeName() const override { return "EventEmergencyRushInfoController"; }
    static EventEmergencyRushInfoController* Instance();

    engine::Handle<engine::Text> txtHeader;
    engine::Handle<engine::Image> imgHeader;
    std::vector<engine::Sprite> lstText;  // English, Japanese, Korean, Chinese, Thai

protected:
    void Awake() override;
    void OnDestroy() override;
};

class EventEmergencyRushWarning final : public PopWindowsBase {
public:
    const char* TypeName() const override { return "EventEmergencyRushWarning"; }
    static EventEmergencyRushWarning* Instance();

    engine::Handle<engine::Button> btnOK;
    engine::Handle<engine::GameObject> objType1, objType2;
    engine::Handle<engine::Text> txtEventEmergencyRush, txtHos, txtLock;
    engine::Handle<engine::Image> iconEventEmergencyRush;
    std::vector<engine::Sprite> SprEventEmergencyRush;  // by hospital id

    void InitButtonEvents() override;
    void RemoveButtonEvents() override;
    void UpdateUI() override;

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace game
