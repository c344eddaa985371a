/*
 * Takes a new player name, checks its length and edges, and hands it to the profile popup. Each
 * change of the text recolours the OK button through SetUIBtnOK, and the press is judged again in
 * OnClickBtnOK. Nothing is stored here: the accepted name goes to EditProfileController::SetName,
 * which only changes a label. The shared instance is taken on showing and given up on hiding.
 */
#include "game/profile/EditNameController.h"

#include "engine/core/GameObject.h"
#include "engine/fields/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "game/audio/AudioManager.h"
#include "game/audio/Sound.h"
#include "game/popups/LeastPopup.h"
#include "game/popups/TextStyle.h"
#include "game/popups/UIController.h"
#include "game/popups/WarningController.h"
#include "game/profile/EditProfileController.h"

namespace game {

// Counts lead bytes only, so broken UTF-8 is measured rather than rejected. "é" (C3 A9) gives 1
// and a four-byte emoji gives 2, so six such emoji fill the limit of 12.
int EditNameController::Utf16Length(const std::string& utf8) {
    int units = 0;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const auto byte = static_cast<unsigned char>(utf8[i]);
        if ((byte & 0xC0) == 0x80) continue;  // a continuation byte
        units += byte >= 0xF0 ? 2 : 1;        // beyond the basic plane: a surrogate pair
    }
    return units;
}

bool EditNameController::HasEdgeSpace(const std::string& text) {
    return !text.empty() && (text.front() == ' ' || text.back() == ' ');
}

bool EditNameController::IsAcceptable(const std::string& text) {
    const int length = Utf16Length(text);
    return length >= 1 && length <= nameLenght && !HasEdgeSpace(text);
}

void EditNameController::Awake() {
    PopWindowsBase::Awake();
    instance_.ClaimOrDestroy(this);
}

// OnHide releases the instance, so a popup shown again must take it back here; Awake covers only
// the first showing.
void EditNameController::OnShow() {
    PopWindowsBase::OnShow();
    instance_.Take(this);
    SetUIBtnOK();
}

std::string EditNameController::Typed() const { return ifName ? ifName->text() : std::string(); }

void EditNameController::SetName(const std::string& text) {
    if (engine::InputField* field = ifName.Get()) field->SetText(text);
    SetUIBtnOK();
}

// Only the look changes. A grey button still receives presses, and OnClickBtnOK needs them to
// raise the length warning.
void EditNameController::SetUIBtnOK() {
    const bool ok = IsAcceptable(Typed());
    if (engine::Button* b = btnOK.Get())
        if (auto* image = b->gameObject()->GetComponent<engine::Image>())
            image->SetSprite(ok ? sprBtnGreen : sprBtnGrey);
    if (engine::Text* t = txtOK.Get())
        if (auto* style = t->gameObject()->GetComponent<TextStyle>())
            style->ChangeStyleText(ok ? "ButtonGreen" : "ButtonGrey");
}

void EditNameController::OnClickBtnOK() {
    const std::string name = Typed();
    // The edge test comes before the length test: 13 units ending in a space leave here silently,
    // without click sound or warning.
    if (name.empty() || HasEdgeSpace(name)) return;
    Sound(&AudioManager::PlaySoundClickBtn);
    if (Utf16Length(name) > nameLenght) {
        if (UIController* ui = UIController::Instance())
            ui->InitUIWarning([](PopWindowsBase* popup) {
                if (auto* warning = dynamic_cast<WarningController*>(popup))
                    warning->SetTextContent(WarningController::WARNING_TYPE::NAME_LENGHT, nameLenght, "");
            });
        // The popup stays open with its text, so the player can shorten the name.
        return;
    }
    if (EditProfileController* profile = EditProfileController::Instance()) profile->SetName(name);
    OnHide(false);
}

void EditNameController::InitButtonEvents() {
    PopWindowsBase::InitButtonEvents();
    if (auto* b = btnOK.Get()) b->onClick.Connect([this] { OnClickBtnOK(); });
    if (auto* f = ifName.Get()) f->onValueChanged.Connect([this](const std::string&) { SetUIBtnOK(); });
}

void EditNameController::RemoveButtonEvents() {
    PopWindowsBase::RemoveButtonEvents();
    if (auto* b = btnOK.Get()) b->onClick.Clear();
    if (auto* f = ifName.Get()) f->onValueChanged.Clear();
}

void EditNameController::OnHide(bool close) {
    instance_.Release(this);
    PopWindowsBase::OnHide(close);
}

namespace {
const bool kRegistered = [] {
    RegisterPopupTypes();
    using E = EditNameController;
    engine::TypeRegistry::Register<E>("EditNameController")
        .Base<PopWindowsBase>()
        .Field("btnOK", &E::btnOK)
        .Field("txtOK", &E::txtOK)
        .Field("ifName", &E::ifName)
        .Field("sprBtnGreen", &E::sprBtnGreen)
        .Field("sprBtnGrey", &E::sprBtnGrey);
    return true;
}();
}  // namespace

}  // namespace game
