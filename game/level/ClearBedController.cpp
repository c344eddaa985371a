#include "game/level/ClearBedController.h"

#include "engine/core/Time.h"
#include "game/core/GameConfigManager.h"
#include "game/core/GameSetting.h"
#include "game/level/GameController.h"
#include "game/upgrade/GameData.h"

namespace game {

void ClearBedController::ShowOnly(int element) {
    for (int i = 0; i < static_cast<int>(objNotification.size()); ++i)
        if (engine::GameObject* e = objNotification[i].Get()) e->SetActive(i == element);
}

void ClearBedController::Start() {
    LeastPopupOf<ClearBedController>::Start();
    _time = 0;
    _wordTime = 2;
    GameController* driver = GameController::Instance();
    const int bed = driver ? driver->iDBedClearBed : 0;
    const int hint = GameSetting::NotificationGamePlay;
    if (hint < 1 || hint > 6) {
        ShowOnly(-1);
        return;
    }
    ShowOnly(hint);
    if (hint == 1) ShowHand(bed);
    if (hint == 2) {
        const GameConfigManager* config = GameConfigManager::Instance();
        if (config && GameData::OnGetLevel() <= config->tableGameConfig.LevelShowClearBed)
            ShowHand(bed);
        else if (engine::GameObject* picture = cleanbed.Get())
            picture->SetActive(false);
    }
}

void ClearBedController::ShowHand(int ID) {
    gameObject()->SetActive(true);
    GameController* driver = GameController::Instance();
    auto* devices = driver ? driver->_DevicesController.Get() : nullptr;
    if (!devices) return;
    const std::vector<BedHint> beds = devices->HintBeds();
    if (ID < 0 || ID >= static_cast<int>(beds.size())) return;
    if (const engine::GameObject* bed = beds[ID].object.Get()) {
        const engine::Vec3 at = bed->transform().position();
        gameObject()->transform().SetPosition({at.x, at.y, 0});
    }
}

void ClearBedController::Update() {
    LeastPopupOf<ClearBedController>::Update();
    _time += engine::Time::deltaTime();
    if (_time >= _wordTime) {
        _time = -1e9f;  // closes once
        OnClickBtnClose();
    }
}

void ClearBedController::OnClickBtnClose() {
    if (GameController* driver = GameController::Instance()) {
        driver->isCheck = false;
        driver->_time = 0;
    }
    LeastPopupOf<ClearBedController>::OnClickBtnClose();
}

namespace {
const bool kRegistered = [] {
    RegisterPopupTypes();
    engine::TypeRegistry::Register<ClearBedController>("ClearBedController")
        .Base<LeastPopup>()
        .Field("objNotification", &ClearBedController::objNotification)
        .Field("cleanbed", &ClearBedController::cleanbed);
    return true;
}();
}  // namespace

}  // namespace game
