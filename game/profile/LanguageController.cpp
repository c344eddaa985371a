/*
 * Shows the language picker with one cell for each enabled row of the language table. A click on a
 * cell moves the tick and makes the picker remember that row's name; the language itself changes
 * only when OK is pressed. The cells are rebuilt on each show, which also drops a choice left
 * unconfirmed. The picker takes the shared instance slot on show and gives it up on hide.
 */
#include "game/profile/LanguageController.h"

#include "engine/core/GameObject.h"
#include "engine/fields/TypeRegistry.h"
#include "engine/i18n/LocalizationManager.h"
#include "engine/i18n/Localize.h"
#include "game/audio/AudioManager.h"
#include "game/audio/Sound.h"
#include "game/core/EventDispatcher.h"
#include "game/core/I18nExtension.h"
#include "game/core/ShowObject.h"
#include "game/popups/LeastPopup.h"

namespace game {

// --- one cell ---

void LanguageItemController::Init(const LanguageItemData& row, LanguageController* picker) {
    data = row;
    controller = picker;
    // The label's term is built from the row's name: a row named English would use
    // Settings/Languages_English.
    I18nExtension::SetTextI18n(txtLanguage.Get(), "Settings/Languages_" + row.Name);
}

// Changes the tick alone; the remembered choice is set in LanguageController::Select.
void LanguageItemController::SetUI(bool selected) { game::Show(objTick, selected); }

void LanguageItemController::Start() {
    if (engine::Button* b = btnSelect.Get()) b->onClick.Connect([this] { OnClickBtnSelect(); });
}

void LanguageItemController::OnDisable() {
    // The handler captures this, so it is dropped when the cell is disabled. The next show builds
    // new cells that connect their own.
    if (engine::Button* b = btnSelect.Get()) b->onClick.Clear();
}

void LanguageItemController::OnClickBtnSelect() {
    Sound(&AudioManager::PlaySoundClickBtn);
    // The cell ticks itself because Select only clears the ticks of the others.
    SetUI(true);
    if (LanguageController* picker = controller.Get()) picker->Select(this);
}

// --- the picker ---

void LanguageController::Awake() {
    PopWindowsBase::Awake();
    instance_.ClaimOrDestroy(this);
}

void LanguageController::OnShow() {
    PopWindowsBase::OnShow();
    // Taken on each show as well as in Awake, because OnHide releases it.
    instance_.Take(this);
    BuildCells();
}

void LanguageController::BuildCells() {
    // The old cells are destroyed before the list is cleared, since the list is how they are
    // found.
    for (const auto& cell : languageItemControllers)
        if (LanguageItemController* c = cell.Get()) engine::Destroy(c->gameObject());
    languageItemControllers.clear();
    // An empty name means nothing has been picked since this show.
    nameLanguage.clear();
    engine::GameObject* original = languageItem.Get();
    if (!original) return;
    // The original is only a pattern to clone; being inactive, it needs each clone to be activated
    // below.
    original->SetActive(false);
    const std::string& current = engine::LocalizationManager::CurrentLanguage();
    for (const LanguageItemData& row : TableLanguage::LoadLocalCfg().datas) {
        if (!row.TurnOn) continue;
        engine::GameObject* object = engine::Instantiate(original, languageParent.Get());
        object->SetActive(true);
        auto* cell = object->GetComponent<LanguageItemController>();
        if (!cell) continue;
        cell->Init(row, this);
        // Ticks the language in use, without counting it as a choice.
        cell->SetUI(row.Name == current);
        languageItemControllers.emplace_back(cell);
    }
}

void LanguageController::Select(LanguageItemController* cell) {
    // Cells are compared by row ID, so rows sharing an ID would not untick each other.
    for (const auto& other : languageItemControllers)
        if (LanguageItemController* c = other.Get(); c && c->data.ID != cell->data.ID) c->SetUI(false);
    nameLanguage = cell->data.Name;
}

void LanguageController::InitButtonEvents() {
    PopWindowsBase::InitButtonEvents();
    if (engine::Button* b = btnOK.Get()) b->onClick.Connect([this] { OnClickBtnOK(); });
}

void LanguageController::RemoveButtonEvents() {
    PopWindowsBase::RemoveButtonEvents();
    if (engine::Button* b = btnOK.Get()) b->onClick.Clear();
}

void LanguageController::OnHide(bool close) {
    instance_.Release(this);
    PopWindowsBase::OnHide(close);
}

void LanguageController::OnClickBtnOK() {
    Sound(&AudioManager::PlaySoundClickBtn);
    // With no cell clicked the language stays as it is, yet the event is still sent and the popup
    // still closes.
    if (!nameLanguage.empty()) engine::LocalizationManager::ChooseLanguage(nameLanguage);
    // Sent after ChooseLanguage, so that listeners refresh once the new language has been set.
    EventDispatcher::Instance().Dispatch(EventName::ChangeLanguage, std::any{});
    OnHide(true);
}

namespace {
// Runs while this constant is initialised. Localize is registered only if its name is not yet
// known, so an earlier registration is kept.
const bool kRegistered = [] {
    RegisterPopupTypes();
    // Template labels that follow the language name their term.
    if (!engine::TypeRegistry::Find("Localize"))
        engine::TypeRegistry::Register<engine::Localize>("Localize")
            .Field("term", &engine::Localize::Term, &engine::Localize::SetTerm);
    engine::TypeRegistry::Register<LanguageItemController>("LanguageItemController")
        .Field("btnSelect", &LanguageItemController::btnSelect)
        .Field("txtLanguage", &LanguageItemController::txtLanguage)
        .Field("objTick", &LanguageItemController::objTick);
    engine::TypeRegistry::Register<LanguageController>("LanguageController")
        .Base<PopWindowsBase>()
        .Field("languageItem", &LanguageController::languageItem)
        .Field("languageParent", &LanguageController::languageParent)
        .Field("btnOK", &LanguageController::btnOK);
    return true;
}();
}  // namespace

}  // namespace game
