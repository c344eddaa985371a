// The level-play least forms that templates name.
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/templates/Template.h"
#include "game/core/GameSetting.h"
#include "game/level/ClearBedController.h"
#include "game/level/GameController.h"
#include "game/level/ManagerHospital.h"
#include "game/level/UIGameplay.h"
#include "game/popups/UIController.h"
#include "game/tutorial/TutorialManage.h"

namespace game {

// Does nothing during a tutorial, after the end or when already paused, so repeated presses do not
// stack pause popups. The flag is set before the popup opens.
void UIGameplay::PauseGame() {
    TutorialManage* tutorial = TutorialManage::Instance();
    if ((tutorial && tutorial->hasTutorial) || GameSetting::isPauseGame || GameSetting::isEndGame) return;
    GameSetting::isPauseGame = true;
    if (UIController* opener = UIController::Instance()) opener->InitUIGamePause();
}

// A missing template is only logged: an empty object named after the hospital id, such as
// "Hospital3", takes its place so that the level driver still has an object to live on.
void ManagerHospital::InsHos() {
    const std::string path = std::string(UIConstants::Hospital) + std::to_string(GameSetting::IDHospital());
    engine::GameObject* hospital = nullptr;
    if (engine::Templates::Exists(path)) {
        hospital = engine::Templates::Instantiate(path);
    } else {
        engine::Log::Warning("Level", "hospital template missing: " + path);
        hospital = engine::GameObject::Create("Hospital" + std::to_string(GameSetting::IDHospital()));
    }
    // Added only when the template does not bring its own, which avoids a second driver on the
    // same object.
    if (hospital && !hospital->GetComponent<GameController>()) hospital->AddComponent<GameController>();
}

namespace {
// Initialising this constant runs the registrations during static initialisation, without an
// explicit call. The strings are the lookup names, so they must match those used in templates.
const bool kRegistered = [] {
    engine::TypeRegistry::Register<UIGameplay>("UIGameplay");
    engine::TypeRegistry::Register<GameController>("GameController");
    RegisterLeastPopup<ClearBedController>("ClearBedController");
    return true;
}();
}  // namespace

}  // namespace game
