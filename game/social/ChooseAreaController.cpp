/*
 * Keeps track of the area chooser on screen and wires its buttons. Enabling the panel takes the
 * shared slot that Instance() reads and disabling gives it back, so a caller gets the panel only
 * between the two.
 */
#include "game/social/ChooseAreaController.h"

#include "engine/fields/TypeRegistry.h"
#include "game/core/SceneInstance.h"
#include "game/core/ShowObject.h"
#include "game/social/SocialUi.h"

namespace game {
namespace {
SceneInstance<ChooseAreaController> shown;
}  // namespace

ChooseAreaController* ChooseAreaController::Instance() { return shown.Get(); }

void ChooseAreaController::OnEnable() {
    shown.Take(this);
    if (engine::Button* b = btnClose.Get()) {
        // OnEnable runs at each showing; without Clear, handlers would pile up and one click would
        // run ClosePopup several times.
        b->onClick.Clear();
        b->onClick.Connect([this] { ClosePopup(); });
    }
}

void ChooseAreaController::OnDisable() { shown.Release(this); }

void ChooseAreaController::ClosePopup() {
    SocialUi::Close();
    game::Show(this, false);
}

void ItemArea::OnEnable() {
    if (engine::Button* b = btnChooseArea.Get()) {
        b->onClick.Clear();
        b->onClick.Connect([this] { OnClickChooseArea(); });
    }
}

namespace {
const bool kRegistered = [] {
    engine::TypeRegistry::Register<ChooseAreaController>("ChooseAreaController")
        .Field("btnClose", &ChooseAreaController::btnClose);
    engine::TypeRegistry::Register<ItemArea>("ItemArea")
        .Field("id", &ItemArea::id)
        .Field("btnChooseArea", &ItemArea::btnChooseArea);
    return true;
}();
}  // namespace

}  // namespace game
