#pragma once
// The season's intro: opened once a season by the map's arrival queue, it shows the time left in the
// season, starts the map tutorial that points at its Play, and Play opens the season pass with the
// queue's callback handed on. One live instance. Owned by the popup opener; the countdown runs on
// real time, every second, and stops at the season's end. Main thread only.
#include <vector>

#include "engine/core/Routine.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/daily/SeasonPassManager.h"
#include "game/popups/PopWindowsBase.h"

namespace game {

class SSPIntroController final : public PopWindowsBase {
public:
    const char* TypeName() const override { return "SSPIntroController"; }
    static constexpr const char* kEndedTerm = SeasonPassManager::kEndedTerm;
    static constexpr int kTutorialShowType = 6;

    // The intro while it exists (absent once released).
    static SSPIntroController* Instance();

    engine::Handle<engine::Text> txtHeader;
    engine::Handle<engine::Image> imgHeader;
    std::vector<engine::Sprite> lstText;  // title pictures: English, Japanese, Korean, Chinese, Thai
    engine::Handle<engine::Text> txtTimeCountdown;
    engine::Handle<engine::Button> btnPlay;

    void LoadImgHeader();
    void SetTextCountdownTime();
    void OnCountdownTime();
    void OnClickBtnPlay();
    void InitButtonEvents() override;
    void RemoveButtonEvents() override;
    void UpdateUI() override;
    void UpdateTopbar() override;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine CheckShowTutorial();
    void StopCountdown();

    engine::RoutineId countdown_{};
};

}  // namespace game
