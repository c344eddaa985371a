#include "game/level/UIGameplay.h"

#include "engine/fields/TypeRegistry.h"
#include "game/core/GameSetting.h"
#include "game/popups/UIController.h"
#include "game/tutorial/TutorialManage.h"

namespace game {

void UIGameplay::SetTextInfo(const std::string& text, float value, bool isLast) {
    textInfo = text;
    valueInfo = value;
    isLastInfo = isLast;
    if (engine::Text* label = txtInfo.Get()) label->SetText(text);
}

void UIGameplay::UsingBoostFreeze() {
    if (engine::Image* fill = _imgProcessFreeze.Get()) fill->SetFillAmount(0);
}

void UIGameplay::UsingBoostRobotService() {
    if (engine::Image* fill = _imgProcessRobotService.Get()) fill->SetFillAmount(0);
}

engine::Vec3 UIGameplay::RobotServicePosition() const {
    const engine::GameObject* button = btnRobotService.Get();
    return button ? button->transform().position() : engine::Vec3{};
}

void UIGameplay::PauseGame() {
    TutorialManage* tutorial = TutorialManage::Instance();
    if ((tutorial && tutorial->hasTutorial) || GameSetting::isPauseGame || GameSetting::isEndGame) return;
    GameSetting::isPauseGame = true;
    if (UIController* opener = UIController::Instance()) opener->InitUIGamePause();
}

namespace {
const bool kRegistered = [] {
    engine::TypeRegistry::Register<UIGameplay>("UIGameplay")
        .Field("objBoost", &UIGameplay::objBoost)
        .Field("_imgProcessFreeze", &UIGameplay::_imgProcessFreeze)
        .Field("_imgProcessRobotService", &UIGameplay::_imgProcessRobotService)
        .Field("btnRobotService", &UIGameplay::btnRobotService)
        .Field("txtInfo", &UIGameplay::txtInfo);
    return true;
}();
}  // namespace

}  // namespace game
