/*
 * Shows one hint of the in-level panel, places it over a bed when the hint calls for that, and
 * closes it after a short wait. Start picks the element from GameSetting::NotificationGamePlay and
 * the bed from the level driver, Update counts the time, and OnHide hands control back by
 * resetting the driver's isCheck and _time. The closed_ flag makes the closing happen once,
 * whichever way it is reached.
 */
#include "game/level/ClearBedController.h"

#include "engine/core/Time.h"
#include "engine/fields/TypeRegistry.h"
#include "engine/scene2d/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/GameConfigManager.h"
#include "game/core/GameSetting.h"
#include "game/core/I18nExtension.h"
#include "game/level/GameController.h"
#include "game/popups/LeastPopup.h"
#include "game/upgrade/GameData.h"

namespace game {

void ClearBedController::Awake() {
    // A panel that fails to claim the instance skips the base set-up, as it is on its way out.
    if (!instance_.ClaimOrDestroy(this)) return;
    PopWindowsBase::Awake();
}

// Activates the element at that index and deactivates the others; -1 matches no index and so hides
// them all. An element past the end of kTerms is still shown, but its text is left alone.
void ClearBedController::ShowOnly(int element) {
    for (int i = 0; i < static_cast<int>(objNotification.size()); ++i) {
        engine::GameObject* e = objNotification[i].Get();
        if (!e) continue;
        e->SetActive(i == element);
        if (i != element || i >= static_cast<int>(kTerms.size())) continue;
        if (engine::GameObject* label = e->FindDeep(kTextChild))
            I18nExtension::SetTextI18n(label->GetComponent<engine::Text>(), kTerms[i]);
    }
}

void ClearBedController::Start() {
    PopWindowsBase::Start();
    _time = 0;
    _wordTime = 2;
    GameController* driver = GameController::Instance();
    const int bed = driver ? driver->iDBedClearBed : 0;
    const int hint = GameSetting::NotificationGamePlay;
    // Only hints 1 to 6 have a text. For other numbers the panel shows nothing, yet Update still
    // runs and closes it, which frees the driver's gate.
    if (hint < 1 || hint > 6) {
        ShowOnly(-1);
        return;
    }
    ShowOnly(hint);
    if (hint == 1) ShowHand(bed);
    if (hint == 2) {
        const GameConfigManager* config = GameConfigManager::Instance();
        // The level limit is inclusive: with LevelShowClearBed at 10, level 10 gets the panel over
        // the bed and level 11 has the picture hidden instead.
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
    // The slot is a zero-based index into the beds' hints; one out of range leaves the panel where
    // its layout put it.
    if (ID < 0 || ID >= static_cast<int>(beds.size())) return;
    const engine::GameObject* bed = beds[ID].object.Get();
    engine::GameObject* panel = root.Get();
    const engine::Camera* camera = engine::Camera::main();
    auto* area = engine::RectTransform::Of(gameObject());
    auto* rect = panel ? engine::RectTransform::Of(panel) : nullptr;
    if (!bed || !camera || !area || !rect) return;
    // The panel lives on the popup canvas; the bed in the world: meet through the screen.
    engine::Vec2 local;
    if (engine::Camera::ScreenToCanvasPoint(*area, camera->WorldToScreenPoint(bed->transform().position()),
                                            local))
        rect->SetAnchoredPosition(local);
}

void ClearBedController::Update() {
    if (closed_) return;
    _time += engine::Time::deltaTime();
    if (_time >= _wordTime) OnClickBtnClose();
}

void ClearBedController::OnHide(bool close) {
    if (closed_) return;
    // Set before the base call, so a second OnHide arriving during or after it does nothing.
    closed_ = true;
    if (GameController* driver = GameController::Instance()) {
        driver->isCheck = false;
        driver->_time = 0;
    }
    _time = 0;
    PopWindowsBase::OnHide(close);
}

namespace {
const bool kRegistered = [] {
    RegisterPopupTypes();
    engine::TypeRegistry::Register<ClearBedController>("ClearBedController")
        .Base<PopWindowsBase>()
        .Field("objNotification", &ClearBedController::objNotification)
        .Field("cleanbed", &ClearBedController::cleanbed);
    return true;
}();
}  // namespace

}  // namespace game
