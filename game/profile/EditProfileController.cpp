/*
 * Lets the player preview a name, avatar and frame and writes them to the common data only on OK.
 * OnShow loads the stored values into the label and the two ids, then opens the avatar tab, which
 * builds its grid on first use. A pressed cell comes back through Select, which updates the
 * pending id, the preview and the OK button. The pending name lives in the label itself, where the
 * name popup puts it. Closing the popup by either way also runs the starter pack step.
 */
#include "game/profile/EditProfileController.h"

#include "engine/core/GameObject.h"
#include "engine/fields/TypeRegistry.h"
#include "game/audio/AudioManager.h"
#include "game/audio/Sound.h"
#include "game/core/EventDispatcher.h"
#include "game/core/GameConfigManager.h"
#include "game/core/GameConstan.h"
#include "game/core/GameSetting.h"
#include "game/core/GameUtils.h"
#include "game/core/I18nExtension.h"
#include "game/core/ShowObject.h"
#include "game/core/UIUtils.h"
#include "game/data/DataManager.h"
#include "game/map/AutoPopupChain.h"
#include "game/map/MapButtonController.h"
#include "game/offers/StarterPackManager.h"
#include "game/popups/LeastPopup.h"
#include "game/popups/TextStyle.h"
#include "game/popups/UIController.h"
#include "game/profile/EditNameController.h"
#include "game/profile/SettingController.h"
#include "game/startup/DataLoginUtils.h"

namespace game {
namespace {

// Null when there is no data model; OnShow then falls back to the default name and id 1, and
// OnClickBtnOK skips the storing.
DataCommon* Common() {
    DataModel* model = DataManager::GetDataModel();
    return model ? &model->common : nullptr;
}

void Draw(const engine::Handle<engine::Image>& image, const engine::Sprite& sprite) {
    if (engine::Image* i = image.Get()) {
        i->SetSprite(sprite);
        i->SetNativeSize();
    }
}

// A missing text, or a text without a TextStyle component, is left as it is.
void Style(const engine::Handle<engine::Text>& text, const char* style) {
    if (engine::Text* t = text.Get())
        if (auto* s = t->gameObject()->GetComponent<TextStyle>()) s->ChangeStyleText(style);
}

void Tint(const engine::Handle<engine::Text>& text, const char* hex) {
    if (engine::Text* t = text.Get()) t->SetColor(UIUtils::HexToColor(hex));
}

}  // namespace

void EditProfileController::Awake() {
    PopWindowsBase::Awake();
    instance_.ClaimOrDestroy(this);
}

// The ids must be set before SelectTab, because BuildGrid marks the chosen cell by comparing each
// cell's ID with them.
void EditProfileController::OnShow() {
    PopWindowsBase::OnShow();
    instance_.Take(this);
    DataCommon* common = Common();
    SetName(common ? common->GetString(kName, kDefaultName) : kDefaultName);
    idAvatar = common ? common->GetInt(kAvatar, 1) : 1;
    idFrame = common ? common->GetInt(kFrame, 1) : 1;
    SetAvatar(idAvatar);
    SetFrame(idFrame);
    SelectTab(1);
}

void EditProfileController::Start() {
    PopWindowsBase::Start();
    // The navigation is asked to hide only when the map exists and is really on screen; an
    // inactive map gets no event.
    if (MapButtonController* map = MapButtonController::Instance();
        map && map->gameObject()->activeInHierarchy())
        EventDispatcher::Instance().Dispatch(EventName::HideNavi, std::any{});
}

// Touches the label and not the data. The label is the only holder of an edited name until
// OnClickBtnOK reads it back.
void EditProfileController::SetName(const std::string& text) {
    if (engine::Text* t = txtName.Get()) t->SetText(text);
}

void EditProfileController::SetAvatar(int id) { Draw(imgAvatar, GameUtils::GetAvatarIcon(id)); }
void EditProfileController::SetFrame(int id) { Draw(imgFrame, GameUtils::GetFrameIcon(id)); }

// Tab 1 is the avatars; any other value opens the frames.
void EditProfileController::SelectTab(int tab) {
    const bool avatars = tab == 1;
    const std::pair<engine::Button*, bool> buttons[] = {{btnAvatar.Get(), avatars},
                                                        {btnFrame.Get(), !avatars}};
    for (const auto& [button, on] : buttons)
        if (button)
            // The layout's size, not the sprite's: the tab art is a small square under a wide caption.
            if (auto* image = button->gameObject()->GetComponent<engine::Image>())
                image->SetSprite(on ? sprTab2 : sprTab1);
    game::Show(tabAvatar, avatars);
    game::Show(tabFrame, !avatars);
    Tint(avatars ? txtAvatar : txtFrame, "2463B9");
    Style(avatars ? txtFrame : txtAvatar, "ButtonBlue");
    // Runs on every tab change, but returns at once when that tab's grid is already built.
    BuildGrid(avatars);
}

void EditProfileController::OnClickBtnAvatar() {
    Sound(&AudioManager::PlaySoundClickBtn);
    SelectTab(1);
}

void EditProfileController::OnClickBtnFrame() {
    Sound(&AudioManager::PlaySoundClickBtn);
    SelectTab(2);
}

// Fills one tab's grid on its first opening: copies the prototype for each usable table row, marks
// the chosen cell, and for avatars adds the social network's cell at the end.
void EditProfileController::BuildGrid(bool avatars) {
    bool& inited = avatars ? initedAvatars : initedFrames;
    if (inited) return;
    // Set before any work, so a tab is built at most once and later openings cannot add the same
    // cells twice.
    inited = true;
    const GameConfigManager* config = GameConfigManager::Instance();
    engine::GameObject* original = (avatars ? avatarItem : frameItem).Get();
    auto& cells = avatars ? avatarItemControllers : frameItemControllers;
    if (config && original) {
        // The prototype is switched off and stays in the layout only as the source of the copies,
        // so each copy is switched on below.
        original->SetActive(false);
        for (const AvatarItemData& row : avatars ? config->tableAvatar.Avatar : config->tableAvatar.Frame) {
            // Rows with State 0 get no cell. If the stored id belongs to such a row, no cell is
            // marked and the current handle stays empty.
            if (row.State == 0) continue;
            engine::GameObject* object =
                engine::Instantiate(original, (avatars ? avatarParent : frameParent).Get());
            object->SetActive(true);
            auto* cell = object->GetComponent<AvatarItemController>();
            if (!cell) continue;
            if (avatars)
                cell->InitAvatar(row, this);
            else
                cell->InitFrame(row, this);
            cell->SetUI(false);
            cells.emplace_back(cell);
        }
    }
    const int chosen = avatars ? idAvatar : idFrame;
    for (const auto& handle : cells)
        if (AvatarItemController* cell = handle.Get(); cell && cell->data.ID == chosen) {
            (avatars ? currentAvatar : currentFrame) = cell;
            cell->SetUI(true);
        }
    // The social network's cell joins after the marking loop because InitFaceBook gets the stored
    // id and settles its own mark. It is still put in the list, so that Select can clear that mark
    // when another avatar is chosen.
    if (avatars)
        if (AvatarItemController* fb = avtFB.Get()) {
            fb->InitFaceBook(this, idAvatar);
            if (idAvatar == AvatarItemController::kFaceBookAvatar) currentAvatar = fb;
            cells.emplace_back(fb);
        }
    UpdateBtnOK();
}

void EditProfileController::SelectAvatar(AvatarItemController* cell) { Select(cell, true); }
void EditProfileController::SelectFrame(AvatarItemController* cell) { Select(cell, false); }

// Makes a cell the pending choice whether or not it is unlocked: a locked one is previewed too,
// but OK goes grey and a bubble tells how to unlock it. Nothing is stored.
void EditProfileController::Select(AvatarItemController* cell, bool avatars) {
    if (!cell) return;
    (avatars ? currentAvatar : currentFrame) = cell;
    (avatars ? idAvatar : idFrame) = cell->data.ID;
    UpdateBtnOK();
    if (avatars)
        SetAvatar(idAvatar);
    else
        SetFrame(idFrame);
    if (!cell->IsUnlocked()) ShowUnlockBubble(cell);
    // Marks are cleared by ID, so the pressed cell's own mark is not touched in this loop.
    for (const auto& handle : avatars ? avatarItemControllers : frameItemControllers)
        if (AvatarItemController* other = handle.Get(); other && other->data.ID != cell->data.ID)
            other->SetUI(false);
}

// Both choices must be unlocked, whichever tab is open: a locked avatar blocks OK while the player
// looks at frames. An empty handle passes, which is the normal case for the frame until its tab is
// first opened.
bool EditProfileController::CanConfirm() const {
    const AvatarItemController* avatar = currentAvatar.Get();
    const AvatarItemController* frame = currentFrame.Get();
    return (!avatar || avatar->IsUnlocked()) && (!frame || frame->IsUnlocked());
}

// Must run after each change of currentAvatar or currentFrame, since the button keeps the state it
// was last given.
void EditProfileController::UpdateBtnOK() {
    const bool on = CanConfirm();
    if (engine::Button* b = btnOK.Get()) {
        b->SetInteractable(on);
        if (auto* image = b->gameObject()->GetComponent<engine::Image>())
            image->SetSprite(on ? sprBtnGreen : sprBtnGrey);
    }
    Style(txtOK, on ? "ButtonGreen" : "ButtonGrey");
}

void EditProfileController::ShowUnlockBubble(AvatarItemController* cell) {
    UIController* ui = UIController::Instance();
    if (!ui) return;
    // The cell takes no presses while its bubble is up; the callback below switches it on again.
    // This comes after the check for the UI controller, because without a bubble nothing would
    // call back.
    cell->SetEnableBtnSelect(false);
    // A cell with a nonzero EventUnlock gets the text of its own key; the others get the level
    // text with UnlockLevel put in place of parameter 0.
    const std::string text =
        cell->data.EventUnlock != 0
            ? I18nExtension::GetTextI18n("EditProfile/" + cell->data.KeyI2)
            : I18nExtension::GetTextI18n("EditProfile/Complete_level",
                                         {{"0", std::to_string(cell->data.UnlockLevel)}});
    // The callback runs later, when the cell may already be destroyed with the popup, so it holds
    // a handle and not the bare pointer.
    engine::Handle<AvatarItemController> again(cell);
    ui->ShowBubbleReward(BR_DIRECTION_TYPE::BOTTOM, BR_CONTENT_TYPE::TEXT, objBubbleParent.Get(),
                         cell->gameObject()->transform().position(), {0, 70}, {}, text,
                         [again] {
                             if (AvatarItemController* c = again.Get()) c->SetEnableBtnSelect(true);
                         },
                         {350, 120});
}

void EditProfileController::OnClickBtnOK() {
    Sound(&AudioManager::PlaySoundClickBtn);
    if (!CanConfirm()) return;
    const std::string name = txtName ? txtName->text() : std::string();
    // The data is written before the calls below: the map's redraw and SendProfile are not passed
    // the new values.
    if (DataCommon* common = Common()) {
        common->SetInt(kAvatar, idAvatar);
        common->SetInt(kFrame, idFrame);
        common->SetString(kName, name);
    }
    if (MapButtonController* map = MapButtonController::Instance()) map->SetPlayerAvatar();
    GameUtils::SendProfile();
    DataLoginUtils::SyncFullName(name);
    OnHide(false);
}

void EditProfileController::OnClickBtnEditName() {
    Sound(&AudioManager::PlaySoundClickBtn);
    UIController* ui = UIController::Instance();
    if (!ui) return;
    // Copied into the callback by value, so the name popup starts from the label's text, including
    // an edit not yet confirmed.
    const std::string shown = txtName ? txtName->text() : std::string();
    ui->InitUIUIEditName([shown](PopWindowsBase* popup) {
        if (auto* name = dynamic_cast<EditNameController*>(popup)) name->SetName(shown);
    });
}

void EditProfileController::InitButtonEvents() {
    PopWindowsBase::InitButtonEvents();
    if (auto* b = btnOK.Get()) b->onClick.Connect([this] { OnClickBtnOK(); });
    if (auto* b = btnEditName.Get()) b->onClick.Connect([this] { OnClickBtnEditName(); });
    if (auto* b = btnAvatar.Get()) b->onClick.Connect([this] { OnClickBtnAvatar(); });
    if (auto* b = btnFrame.Get()) b->onClick.Connect([this] { OnClickBtnFrame(); });
}

void EditProfileController::RemoveButtonEvents() {
    PopWindowsBase::RemoveButtonEvents();
    for (auto* b : {btnOK.Get(), btnEditName.Get(), btnAvatar.Get(), btnFrame.Get()})
        if (b) b->onClick.Clear();
}

// The instance is released first, so code run by the base class's hiding no longer finds this
// popup through Instance.
void EditProfileController::OnHide(bool close) {
    instance_.Release(this);
    PopWindowsBase::OnHide(close);
    StarterPackStep();
}

// Counts a close of the profile towards the automatic starter pack offer and opens the offer once
// the count is reached. The stored flag StarterPack_showed ends this for good after one showing.
void EditProfileController::StarterPackStep() {
    DataModel* model = DataManager::GetDataModel();
    if (!model || model->iap.GetInt("StarterPack_showed", 0) != 0 || !StarterPackManager::CanShowButton())
        return;
    // The step is advanced before the open switch is tested, so closes made while
    // Open_IAP_StarterPack is 0 are counted as well.
    GameSetting::CurrentStepAutoStarterPack = GameUtils::AddStepAutoShowPopup(
        GameConstan::StepAutoShowStarterPack, GameSetting::CurrentStepAutoStarterPack, 2);
    if (GameSetting::Open_IAP_StarterPack == 0 ||
        !GameUtils::CheckStepAutoShowPopup(GameConstan::StepAutoShowStarterPack,
                                           GameSetting::CurrentStepAutoStarterPack))
        return;
    // Reached only when the offer is due. The steps are cleared and the flag is stored before the
    // popup is requested, so a further close cannot ask for it again.
    GameSetting::CurrentStepAutoStarterPack.clear();
    model->iap.SetInt("StarterPack_showed", 1);
    if (UIController* ui = UIController::Instance())
        ui->InitUIStarterPack(AutoPopupChain::Loaded("Edit_Profile"), {}, nullptr, nullptr);
    AutoPopupChain::Report("StarterPack", AutoPopupChain::kTypeAutoShow, "Edit_Profile");
}

// The settings popup may still be open beneath, so its avatar is refreshed when this one goes,
// after OK and after a plain close alike.
void EditProfileController::OnDestroy() {
    PopWindowsBase::OnDestroy();
    if (SettingController* settings = SettingController::Instance()) settings->SetAvatar();
}

namespace {
// Runs during static initialisation and ties the field names to members. The ids, the cell lists,
// the current cells and the built flags are left out, because OnShow and BuildGrid fill them at
// run time.
const bool kRegistered = [] {
    RegisterPopupTypes();
    using E = EditProfileController;
    engine::TypeRegistry::Register<E>("EditProfileController")
        .Base<PopWindowsBase>()
        .Field("btnOK", &E::btnOK)
        .Field("btnEditName", &E::btnEditName)
        .Field("btnAvatar", &E::btnAvatar)
        .Field("btnFrame", &E::btnFrame)
        .Field("txtName", &E::txtName)
        .Field("txtOK", &E::txtOK)
        .Field("txtAvatar", &E::txtAvatar)
        .Field("txtFrame", &E::txtFrame)
        .Field("imgAvatar", &E::imgAvatar)
        .Field("imgFrame", &E::imgFrame)
        .Field("avatarItem", &E::avatarItem)
        .Field("frameItem", &E::frameItem)
        .Field("avatarParent", &E::avatarParent)
        .Field("frameParent", &E::frameParent)
        .Field("objBubbleParent", &E::objBubbleParent)
        .Field("tabAvatar", &E::tabAvatar)
        .Field("tabFrame", &E::tabFrame)
        .Field("sprBtnGreen", &E::sprBtnGreen)
        .Field("sprBtnGrey", &E::sprBtnGrey)
        .Field("sprTab1", &E::sprTab1)
        .Field("sprTab2", &E::sprTab2)
        .Field("avtFB", &E::avtFB);
    return true;
}();
}  // namespace

}  // namespace game
