/*
 * Wires the two buttons of the quit confirmation: Cancel hides the popup and Quit asks the device
 * layer to end the game. Both play the click sound first. The handlers are connected in
 * InitButtonEvents and cleared in RemoveButtonEvents, and a button the template leaves unset is
 * skipped in both.
 */
#include "game/profile/QuitGameController.h"

#include "engine/fields/TypeRegistry.h"
#include "engine/io/Device.h"
#include "game/audio/AudioManager.h"
#include "game/audio/Sound.h"
#include "game/popups/LeastPopup.h"

namespace game {

void QuitGameController::InitButtonEvents() {
    PopWindowsBase::InitButtonEvents();
    if (auto* b = btnCancel.Get()) b->onClick.Connect([this] { OnClickBtnCancel(); });
    if (auto* b = btnQuit.Get()) b->onClick.Connect([this] { OnClickBtnQuit(); });
}

void QuitGameController::RemoveButtonEvents() {
    PopWindowsBase::RemoveButtonEvents();
    for (auto* b : {btnCancel.Get(), btnQuit.Get()})
        if (b) b->onClick.Clear();
}

void QuitGameController::OnClickBtnCancel() {
    Sound(&AudioManager::PlaySoundClickBtn);
    // Passes false, unlike popups here that close with OnHide(true), so Cancel just dismisses the
    // question.
    OnHide(false);
}

void QuitGameController::OnClickBtnQuit() {
    Sound(&AudioManager::PlaySoundClickBtn);
    engine::Device::Quit();
}

namespace {
const bool kRegistered = [] {
    RegisterPopupTypes();
    engine::TypeRegistry::Register<QuitGameController>("QuitGameController")
        .Base<PopWindowsBase>()
        .Field("btnCancel", &QuitGameController::btnCancel)
        .Field("btnQuit", &QuitGameController::btnQuit);
    return true;
}();
}  // namespace

}  // namespace game
