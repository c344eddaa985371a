/*
 * Fills the detail popup from an upgrade row. SetUI shows the row's sprite; SetUIDoctor instead
 * works out the specialty's colour, reads the hired doctors from GameData and passes each one to
 * ShowPair, which picks the man or woman figure and dresses it. Both go through SetTexts for the
 * translated name and description. The colour travels from SetUIDoctor to ShowPair in _Color, so
 * it has to be set first.
 */
#include "game/upgrade/DetailController.h"

#include "engine/core/GameObject.h"
#include "engine/fields/TypeRegistry.h"
#include "game/core/GameSetting.h"
#include "game/core/I18nExtension.h"
#include "game/map/TopbarManager.h"
#include "game/popups/LeastPopup.h"
#include "game/upgrade/GameData.h"

namespace game {

namespace {
constexpr std::size_t kFigures = 4;
}  // namespace

void DetailController::Awake() {
    // When the instance slot is not granted to this popup, the base set-up is skipped as well.
    if (!instance_.ClaimOrDestroy(this)) return;
    PopWindowsBase::Awake();
}

void DetailController::Start() { TopbarManager::ShowTopbarFull(true, true, true); }

void DetailController::InitButtonEvents() {
    PopWindowsBase::InitButtonEvents();
    if (engine::Button* ok = btnOK.Get()) ok->onClick.Connect([this] { PopWindowsBase::OnClickBtnClose(); });
}

void DetailController::UpdateTopbar() { TopbarManager::UpdateTopBarState(); }

// The table is chosen by hospital and indexed by the specialty's id, which counts from 1. Id 2 in
// hospital 6 reads kHos6[1], red; id 5 in hospital 3 reads kOther[4], yellow. The range check
// keeps the index inside the five entries, and other ids come out green.
colorDotor DetailController::ColorOf(int doctorId, int hospital) {
    using C = colorDotor;
    static constexpr C kHos1[] = {C::green, C::red, C::yellow, C::blue, C::purple};
    static constexpr C kHos6[] = {C::purple, C::red, C::green, C::yellow, C::blue};
    static constexpr C kOther[] = {C::purple, C::blue, C::red, C::green, C::yellow};
    if (doctorId < 1 || doctorId > 5) return C::green;
    const C* table = hospital == 1 ? kHos1 : hospital == 6 ? kHos6 : kOther;
    return table[doctorId - 1];
}

void DetailController::SetTexts(const UpgradeItemData& data) {
    I18nExtension::SetTextI18n(txtName.Get(), "Upgrade/" + data.NameKey);
    I18nExtension::SetTextI18n(txtDetail.Get(), "Upgrade/" + data.DetailKey);
}

void DetailController::SetUI(const UpgradeItemData& data, const engine::Sprite& spr) {
    SetTexts(data);
    engine::Image* icon = imgIcon.Get();
    if (!icon) return;
    // SetUIDoctor may have hidden the icon, so it is switched on again here.
    icon->gameObject()->SetActive(true);
    icon->SetSprite(spr);
    icon->SetNativeSize();
    icon->transform().SetLocalScale({kIconScale, kIconScale, 1});
}

void DetailController::SetUIDoctor(const UpgradeItemData& data) {
    _Color = ColorOf(data.ID, GameSetting::IDHospital());
    SetTexts(data);
    if (data.Group == "Doctor") {
        if (imgIcon) imgIcon->gameObject()->SetActive(false);
        // All figures go off first, because ShowPair touches only the pairs of hired doctors and
        // the others could still show an earlier row.
        for (const auto& figure : Ani_Doctor)
            if (figure) figure->gameObject()->SetActive(false);
        const DoctorItem hired = GameData::GetDataDoctor(data.ID);
        // Only counts of 1 and 2 have figures; any other count shows none. The loop also stops at
        // the end of IdGender, which can be shorter than the count.
        const int shown = hired.numDoctor == 2 || hired.numDoctor == 1 ? hired.numDoctor : 0;
        for (int pair = 0; pair < shown && pair < static_cast<int>(hired.IdGender.size()); ++pair)
            ShowPair(pair, hired.IdGender[static_cast<std::size_t>(pair)]);
    }
    if (imgIcon) imgIcon->transform().SetLocalScale({kIconScale, kIconScale, 1});
}

// Pair 0 is figures 0 (man) and 2 (woman), pair 1 figures 1 and 3.
void DetailController::ShowPair(int pair, int gender) {
    // With four figures present, pair + 2 is at most 3 for pairs 0 and 1, so both indexes stay in
    // range.
    if (Ani_Doctor.size() < kFigures) return;
    engine::SkeletonGraphic* man = Ani_Doctor[static_cast<std::size_t>(pair)].Get();
    engine::SkeletonGraphic* woman = Ani_Doctor[static_cast<std::size_t>(pair) + 2].Get();
    // Gender 1 shows the man and 0 the woman; any other value hides both.
    if (man) man->gameObject()->SetActive(gender == 1);
    if (woman) woman->gameObject()->SetActive(gender == 0);
    const std::string colour = ColorName(_Color);
    for (auto [figure, skin] : {std::pair{man, "boy-" + colour}, std::pair{woman, "girl-" + colour}}) {
        if (!figure) continue;
        // The skin is set before Initialize so that the forced rebuild starts with it.
        figure->SetInitialSkin(skin);
        figure->Initialize(true);
    }
}

namespace {
// Runs during static initialization, so the type and its fields are registered without an explicit
// call. The strings are the names the registry knows and do not follow a renamed member.
const bool kRegistered = [] {
    RegisterPopupTypes();
    engine::TypeRegistry::Register<DetailController>("DetailController")
        .Base<PopWindowsBase>()
        .Field("imgIcon", &DetailController::imgIcon)
        .Field("txtName", &DetailController::txtName)
        .Field("txtDetail", &DetailController::txtDetail)
        .Field("btnOK", &DetailController::btnOK)
        .Field("Ani_Doctor", &DetailController::Ani_Doctor);
    return true;
}();
}  // namespace

}  // namespace game
