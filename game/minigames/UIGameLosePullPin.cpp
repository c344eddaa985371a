/*
 * Runs the popup shown after a lost pull-pin level. Enabling it records the instance, Start picks
 * the title for the current language, and the two buttons lead either back into the level through
 * the PullPinGameController or out to the map scene. The title choice is static because
 * UIGameWinPullPin calls it with its own image and text.
 */
#include "game/minigames/UIGameLosePullPin.h"

#include <array>

#include "engine/fields/TypeRegistry.h"
#include "engine/i18n/LocalizationManager.h"
#include "game/audio/Sound.h"
#include "game/core/GameSetting.h"
#include "game/core/ShowObject.h"
#include "game/minigames/PullPinGameController.h"
#include "game/minigames/UIPullPinGamePlay.h"
#include "game/popups/LeastPopup.h"
#include "game/popups/UIController.h"

namespace game {

// The position of the language in kPictured is also the index into pictures, so both lists must
// keep the same order. Korean gives index 2 and needs at least three pictures; with only two, or
// with a language outside the list, the picture is hidden and the text shown.
void UIGameLosePullPin::LoadImgHeader(engine::Image* picture, const std::vector<std::string>& pictures,
                                      engine::Text* text) {
    static constexpr std::array<const char*, 5> kPictured = {"English", "Japanese", "Korean", "Thai",
                                                             "Chinese"};
    const std::string& language = engine::LocalizationManager::CurrentLanguage();
    int index = -1;
    for (size_t i = 0; i < kPictured.size(); ++i)
        if (language == kPictured[i]) index = static_cast<int>(i);
    const bool pictured = index >= 0 && index < static_cast<int>(pictures.size());
    if (picture) {
        picture->gameObject()->SetActive(pictured);
        if (pictured) {
            picture->SetSprite(pictures[index]);
            picture->SetNativeSize();
        }
    }
    if (text) text->gameObject()->SetActive(!pictured);
}

void UIGameLosePullPin::OnEnable() {
    PopWindowsBase::OnEnable();
    instance_.Take(this);
}

void UIGameLosePullPin::Start() {
    LoadImgHeader(imgHeader.Get(), lstText, txtHeader.Get());
    PopWindowsBase::Start();
}

void UIGameLosePullPin::InitButtonEvents() {
    PopWindowsBase::InitButtonEvents();
    if (auto* b = btnRetry.Get()) b->onClick.Connect([this] { ClickRetry(); });
    if (auto* b = btnSkip.Get()) b->onClick.Connect([this] { ClickSkip(); });
}

void UIGameLosePullPin::RemoveButtonEvents() {
    PopWindowsBase::RemoveButtonEvents();
    for (auto* b : {btnRetry.Get(), btnSkip.Get()})
        if (b) b->onClick.Clear();
}

// The popup hides itself even when no host exists; only the restart depends on one.
void UIGameLosePullPin::ClickRetry() {
    OnHide(true);
    if (PullPinGameController* host = PullPinGameController::Instance()) host->RetryGame();
}

// The HUD is a separate object, so it is destroyed here as well as hiding the popup.
void UIGameLosePullPin::ClickSkip() {
    Sound(&AudioManager::UnPauseAllMusic, true);
    if (UIController* opener = UIController::Instance())
        opener->CreatLoadingScene(
            GameSetting::CurrentSceneMap, [] {}, true, false);
    UIPullPinGamePlay::DestroyHud();
    OnHide(true);
}

namespace {
const bool kRegistered = [] {
    // Runs during static initialisation, before any template can ask for the class by name.
    RegisterPopupTypes();
    using L = UIGameLosePullPin;
    engine::TypeRegistry::Register<L>("UIGameLosePullPin")
        .Base<PopWindowsBase>()
        .Field("btnRetry", &L::btnRetry)
        .Field("btnSkip", &L::btnSkip)
        .Field("imgHeader", &L::imgHeader)
        .Field("lstText", &L::lstText)
        .Field("txtHeader", &L::txtHeader);
    return true;
}();
}  // namespace

}  // namespace game
