#pragma once
// The racing event's intro and info popups. Showing the intro joins the player silently; its first show
// in an event opens the info popup after a second and lets the map's racing button appear; its Play and
// its close both lead to the racing popup (or, offline and not joined, to the no-internet warning). The
// info popup shows the rules of the event's kind under a picture header in the languages that have one.
#include <vector>

#include "engine/core/Routine.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/popups/PopWindowsBase.h"

namespace game {

class EventRacingIntroController final : public PopWindowsBase {
public:
    const char* TypeName() const override { return "EventRacingIntroController"; }
    static EventRacingIntroController* Instance();

    engine::Handle<engine::Image> icon;
    std::vector<engine::Sprite> lstIcon;  // by kind - 1
    engine::Handle<engine::Text> txtHeader, txtContent, txtTimeCountdown;
    engine::Handle<engine::Button> btnPlay;

    void OnClickBtnPlay();
    void OnClickBtnClose() override { OnClickBtnPlay(); }
    void SetTextCountdownTime();
    void OnCountdownTime();
    void UpdateUI() override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Routine ShowInfo();
    engine::RoutineId countdown_{};
    bool shownOnce_ = false;
};

class EventRacingInfoController final : public PopWindowsBase {
public:
    const char* TypeName() const override { return "EventRacingInfoController"; }
    static EventRacingInfoController* Instance();

    engine::Handle<engine::Text> txtHeader;
    engine::Handle<engine::Image> imgHeader, imgItem2;
    std::vector<engine::Sprite> lstText;   // English, Japanese, Korean, Chinese, Thai
    std::vector<engine::Sprite> sprItem2;  // by kind - 1

    void LoadImgHeader();
    void UpdateUI() override;

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace game
