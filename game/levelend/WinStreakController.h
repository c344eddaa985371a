#pragma once
// The win-streak popup ("Moulds/UI/Map/UIWinStreak"): the streak's three steps lit by the current
// streak, their labels and the character's clip, the bonus text, Play (presses the map's Play) and the
// rules button. Opened from the map; owned by the popup opener. Main thread only.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/popups/PopWindowsBase.h"
#include "game/store/IAPController.h"

namespace game {

class WinStreakController final : public PopWindowsBase {
public:
    const char* TypeName() const override { return "WinStreakController"; }

    engine::Handle<engine::Text> txtStreakreward;
    engine::Handle<engine::Text> txtWinStreakOLD, txtWinStreak, txtWinStreakNew;
    engine::Handle<engine::Image> imgrank1, imgrank2, imgrank3;
    std::vector<engine::Sprite> _sprrank;  // 0 unreached, 1 reached
    std::vector<engine::Handle<engine::GameObject>> _anirank;
    engine::Handle<engine::GameObject> character;
    engine::Handle<engine::Button> btnplay, btnInfo;
    std::string StyleTextFull = "TextFontIAP";
    std::string StyleTextUnfull = "ButtonBlue";
    // Where the popup was opened from; the map's streak button sets them once it has loaded.
    std::string locationInit;
    TYPE_POPUP typeShow = TYPE_POPUP::AUTO_SHOW;

    void LoadData();
    void OnClickBtnPlay();
    void OnClickBtnInfo();
    void InitButtonEvents() override;
    void RemoveButtonEvents() override;

protected:
    void OnEnable() override;
};

}  // namespace game
