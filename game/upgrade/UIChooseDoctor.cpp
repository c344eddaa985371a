/*
 * Runs the doctor choice as two steps held in _GrDoctor. Start wires the buttons and uses Id_Sick
 * to pick the path: a set number goes to UnlockDoctor, zero goes to UpgradeNumDoctor, so the
 * opener must fill Id_Sick and LvUnlock before Start. Pressing a card runs SetNumDoctor, which
 * stores the specialty, dresses both figures and moves on to the gender step. SetGenderDoctor
 * keeps the second choice, and BtnSaveGenderDoctor writes both to the game data and closes.
 */
#include "game/upgrade/UIChooseDoctor.h"

#include "engine/core/GameObject.h"
#include "engine/fields/TypeRegistry.h"
#include "game/audio/AudioManager.h"
#include "game/audio/Sound.h"
#include "game/core/EventDispatcher.h"
#include "game/core/GameSetting.h"
#include "game/core/I18nExtension.h"
#include "game/core/ShowObject.h"
#include "game/data/DataManager.h"
#include "game/map/MapButtonController.h"
#include "game/map/TopbarManager.h"
#include "game/popups/LeastPopup.h"
#include "game/upgrade/GameData.h"

namespace game {
namespace {

constexpr int kSpecialties = 5;
constexpr const char* kColours[] = {"purple", "blue", "red", "green", "yellow"};

// Gives null for an index outside the list as well as for an empty handle, so callers need one
// null test and a layout with fewer entries is tolerated.
template <class T>
T* At(const std::vector<engine::Handle<T>>& list, int i) {
    return i >= 0 && i < static_cast<int>(list.size()) ? list[static_cast<std::size_t>(i)].Get() : nullptr;
}

// Turns a specialty number into a skin colour through the hospital's list. An entry of 3 gives
// "green"; a number outside the list, or an entry outside 0 to 4, falls back to "purple". It is a
// template because each hospital list has its own enum type.
template <class E>
const char* ColourName(const std::vector<E>& colours, int id) {
    const int c = id >= 0 && id < static_cast<int>(colours.size())
                      ? static_cast<int>(colours[static_cast<std::size_t>(id)])
                      : 0;
    return kColours[c >= 0 && c < 5 ? c : 0];
}

std::string Hospital() { return std::to_string(GameSetting::IDHospital()); }

// In hospital 2, card 3 gives the text key "Upgrade/hos2bs3", and CardPicture gives
// "Res2/Item/ChooseDoctor_3".
std::string CardName(int number) { return "Upgrade/hos" + Hospital() + "bs" + std::to_string(number); }

std::string CardPicture(int number) {
    return "Res" + Hospital() + "/Item/ChooseDoctor_" + std::to_string(number);
}

}  // namespace

void UIChooseDoctor::Awake() {
    PopWindowsBase::Awake();
    instance_.ClaimOrDestroy(this);
}

void UIChooseDoctor::Start() {
    PopWindowsBase::Start();
    MapButtonController* bar = MapButtonController::Instance();
    if (bar && bar->gameObject()->activeInHierarchy())
        EventDispatcher::Instance().Dispatch(EventName::HideNavi, {});
    if (engine::Button* save = btnSetGenderDoctor.Get())
        save->onClick.Connect([this] { BtnSaveGenderDoctor(); });
    // A card's button takes its specialty; the first frame is the man's, the second the woman's.
    for (int n = 1; n <= kSpecialties; ++n)
        if (engine::Image* card = At(gr_DoctorSetSick, n))
            if (auto* button = card->gameObject()->GetComponent<engine::Button>())
                button->onClick.Connect([this, n] { SetNumDoctor(n); });
    for (int i = 0; i < 2; ++i)
        if (engine::Image* frame = At(imgSelect, i))
            if (auto* button = frame->gameObject()->GetComponent<engine::Button>())
                button->onClick.Connect([this, i] { SetGenderDoctor(i == 0 ? 1 : 0); });
    // Both steps start hidden with the close button showing. If UpgradeNumDoctor then finds no
    // matching level, the popup stays in this state and can still be closed.
    ShowGrDoctor(false, false);
    if (Id_Sick != 0)
        UnlockDoctor();
    else
        UpgradeNumDoctor();
}

// The handlers capture this popup, so each button wired in Start is cleared here. A button added
// there needs its match here.
void UIChooseDoctor::RemoveButtonEvents() {
    PopWindowsBase::RemoveButtonEvents();
    if (engine::Button* save = btnSetGenderDoctor.Get()) save->onClick.Clear();
    for (const auto* list : {&gr_DoctorSetSick, &imgSelect})
        for (const auto& image : *list)
            if (engine::Image* i = image.Get())
                if (auto* button = i->gameObject()->GetComponent<engine::Button>()) button->onClick.Clear();
}

// Close is offered when neither step is on show. Opening the specialty step also resets the gender
// to 1, which plays the confirm sound as a side effect.
void UIChooseDoctor::ShowGrDoctor(bool gr1, bool gr2) {
    if (engine::GameObject* g = At(_GrDoctor, 0)) g->SetActive(gr1);
    if (engine::GameObject* g = At(_GrDoctor, 1)) g->SetActive(gr2);
    game::Show(btnClose.Get(), !gr1 && !gr2);
    if (gr2) SetGenderDoctor(1);
}

void UIChooseDoctor::ShowCard(int number) {
    game::Show(At(gr_DoctorSetSick, number), true);
    I18nExtension::SetTextI18n(At(txt_SetSick, number), CardName(number));
    if (engine::Image* picture = At(img_DoctorSetSick, number)) picture->SetSprite(CardPicture(number));
}

void UIChooseDoctor::UnlockDoctor() {
    ShowGrDoctor(false, true);
    // The cards are narrowed to the new specialty when it has no doctor yet; otherwise they keep
    // the state they already had.
    if (GameData::GetDataDoctor(Id_Sick).numDoctor != 0) return;
    for (int n = 1; n <= kSpecialties; ++n) game::Show(At(gr_DoctorSetSick, n), false);
    ShowCard(Id_Sick);
    I18nExtension::SetTextI18n(txtNew.Get(), "Unlock_new_specialy");
    I18nExtension::SetTextI18n(At(txt_Btn, Id_Sick), "OK");
    LayOutCards();
}

void UIChooseDoctor::UpgradeNumDoctor() {
    const int level = GameData::OnGetLevel();
    for (int row = 0; row < kSpecialties; ++row) {
        auto it = GameSetting::_LoadInfoDoctor.find(row);
        // The level must match exactly: a row with LevelUnlockBs 12 is found at level 12, not at
        // 13. One match is enough, since SetShowDoctorSick goes through all specialties itself.
        if (it != GameSetting::_LoadInfoDoctor.end() && it->second.LevelUnlockBs == level) {
            SetShowDoctorSick();
            return;
        }
    }
}

// Offers the specialties that have exactly one doctor. With counts 1, 2, 1, 0, 0 it shows cards 1
// and 3, and Id_Sick is left at 3, the last one found, until a card is pressed.
void UIChooseDoctor::SetShowDoctorSick() {
    _lstiDSetNum.clear();
    for (int n = 1; n <= kSpecialties; ++n) {
        if (GameData::GetDataDoctor(n).numDoctor == 1) {
            ShowCard(n);
            Id_Sick = n;
            _lstiDSetNum.push_back(n);
        } else {
            game::Show(At(gr_DoctorSetSick, n), false);
        }
    }
    ShowGrDoctor(false, true);
    // Must follow ShowGrDoctor, which has just hidden the close button. With no card to choose,
    // the button comes back so the player can leave.
    game::Show(btnClose.Get(), _lstiDSetNum.empty());
    LayOutCards();
}

// Counts the cards by their own active flag, so it has to run after the cards have been shown or
// hidden.
void UIChooseDoctor::LayOutCards() {
    int shown = 0;
    for (int n = 1; n < static_cast<int>(gr_DoctorSetSick.size()); ++n)
        if (engine::Image* card = At(gr_DoctorSetSick, n); card && card->gameObject()->activeSelf()) ++shown;
    // A single card stands in the middle of the grid.
    if (engine::GridLayoutGroup* grid = _gridLayoutGroup.Get(); grid && shown <= 1) grid->padding.left = -500;
}

std::string UIChooseDoctor::ColorOf(int id) const {
    switch (GameSetting::IDHospital()) {
        case 1:
            return ColourName(_ColorSickHos1, id);
        case 6:
            return ColourName(_ColorSickHos6, id);
        // Every hospital other than 1 and 6 shares the list of hospital 2.
        default:
            return ColourName(_ColorSickHos2, id);
    }
}

void UIChooseDoctor::SetNumDoctor(int id) {
    Sound(&AudioManager::Sound_Click_Confirm);
    Id_Sick = id;
    const std::string prefix = "Upgrade/info_choosedoctor_hos" + Hospital() + "_";
    I18nExtension::SetTextI18n(txtInfoBoy.Get(), prefix + std::to_string(id));
    // The second figure's texts sit five numbers higher: in hospital 2, specialty 3 uses
    // "..._hos2_3" for the boy and "..._hos2_8" for the girl.
    I18nExtension::SetTextI18n(txtInfoGirl.Get(), prefix + std::to_string(id + 5));
    const std::string colour = ColorOf(id);
    for (auto [figure, skin] :
         {std::pair{_aniDoctorG.Get(), "girl-" + colour}, std::pair{_aniDoctorB.Get(), "boy-" + colour}}) {
        if (!figure) continue;
        // The skin is set before the forced Initialize, so the figure is set up again with the new
        // colour.
        figure->SetInitialSkin(skin);
        figure->Initialize(true);
    }
    BtnSaveSetDoctor();
}

// Switches the groups directly rather than through ShowGrDoctor, which leaves the close button as
// it is.
void UIChooseDoctor::BtnSaveSetDoctor() {
    ClickSound();
    if (engine::GameObject* g = At(_GrDoctor, 0)) g->SetActive(true);
    if (engine::GameObject* g = At(_GrDoctor, 1)) g->SetActive(false);
}

void UIChooseDoctor::SetGenderDoctor(int id) {
    Sound(&AudioManager::Sound_Click_Confirm);
    iDSetGender = id;
    if ((id != 0 && id != 1) || sprSelect.size() < 2) return;
    // Sprite 0 marks the chosen frame and sprite 1 the other. For id 1, frames 0 and 1 get sprites
    // 0 and 1; for id 0 they get 1 and 0.
    const std::size_t first = id == 1 ? 0 : 1;
    for (std::size_t i = 0; i < 2; ++i)
        if (engine::Image* frame = At(imgSelect, static_cast<int>(i))) {
            frame->SetSprite(sprSelect[i == 0 ? first : 1 - first]);
            frame->SetNativeSize();
        }
}

void UIChooseDoctor::BtnSaveGenderDoctor() {
    ClickSound();
    // LvUnlock of 0 means the opener gave no unlock level, so nothing is recorded on the hospital.
    // Both writes come before the popup closes.
    if (LvUnlock != 0)
        if (DataManager* data = DataManager::GetInstance())
            data->GetDataHospital(GameSetting::IDHospital()).Lv_UpDoctor(LvUnlock);
    GameData::SetDataDoctor(Id_Sick, iDSetGender);
    OnClickBtnClose();
}

void UIChooseDoctor::UpdateTopbar() {
    PopWindowsBase::UpdateTopbar();
    TopbarManager::UpdateTopBarState();
}

namespace {
const bool kRegistered = [] {
    // C++ does not fix the order in which source files initialise their statics, so the popup
    // types are registered explicitly before this type names PopWindowsBase as its base.
    RegisterPopupTypes();
    engine::TypeRegistry::Register<UIChooseDoctor>("UIChooseDoctor")
        .Base<PopWindowsBase>()
        .Field("_aniDoctorB", &UIChooseDoctor::_aniDoctorB)
        .Field("_aniDoctorG", &UIChooseDoctor::_aniDoctorG)
        .Field("gr_DoctorSetSick", &UIChooseDoctor::gr_DoctorSetSick)
        .Field("img_DoctorSetSick", &UIChooseDoctor::img_DoctorSetSick)
        .Field("imgSelect", &UIChooseDoctor::imgSelect)
        .Field("_GrDoctor", &UIChooseDoctor::_GrDoctor)
        .Field("txt_SetSick", &UIChooseDoctor::txt_SetSick)
        .Field("txt_Btn", &UIChooseDoctor::txt_Btn)
        .Field("txtInfoBoy", &UIChooseDoctor::txtInfoBoy)
        .Field("txtInfoGirl", &UIChooseDoctor::txtInfoGirl)
        .Field("txtNew", &UIChooseDoctor::txtNew)
        .Field("_gridLayoutGroup", &UIChooseDoctor::_gridLayoutGroup)
        .Field("btnSetGenderDoctor", &UIChooseDoctor::btnSetGenderDoctor)
        .Field("sprSelect", &UIChooseDoctor::sprSelect)
        .Field("_ColorSickHos1", &UIChooseDoctor::_ColorSickHos1)
        .Field("_ColorSickHos2", &UIChooseDoctor::_ColorSickHos2)
        .Field("_ColorSickHos6", &UIChooseDoctor::_ColorSickHos6);
    return true;
}();
}  // namespace

}  // namespace game
