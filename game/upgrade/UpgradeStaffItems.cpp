// The nurse and doctor rows.
#include "engine/anim/SkeletonData.h"
#include "engine/core/GameObject.h"
#include "game/core/GameConfigManager.h"
#include "game/core/GameSetting.h"
#include "game/upgrade/GameData.h"
#include "game/upgrade/UpgradeController.h"
#include "game/upgrade/UpgradeItems.h"
#include "game/upgrade/UpgradeRules.h"

namespace game {
namespace {

// Gives the list entry as text, or an empty string when the index lies outside the list. With
// three entries, index 2 gives the last and index 3 gives "", so a short property list leaves a
// blank in the effect text instead of reading past the end.
std::string Entry(const std::vector<int>& list, int i) {
    return i >= 0 && i < static_cast<int>(list.size()) ? std::to_string(list[static_cast<std::size_t>(i)])
                                                       : "";
}

}  // namespace

const char* ColorName(colorDotor color) {
    // The order must follow the values of colorDotor, since the colour is used as the index: 0 is
    // purple, 4 is yellow. The words become parts of sprite, style and skin names, so changing one
    // breaks those lookups.
    static constexpr const char* kNames[] = {"purple", "blue", "red", "green", "yellow"};
    const int i = static_cast<int>(color);
    // A value outside 0..4 falls back to purple, so callers always get a usable name.
    return i >= 0 && i < 5 ? kNames[i] : kNames[0];
}

// --- nurse ---

void UpgradeNurseItem::OnSetItemData() {
    UpgradeItemBase::OnSetItemData();
    TakeRow(currentUpgradeData.Nurse, nurseID, GameData::kRankNurse);
}

void UpgradeNurseItem::OnSetUI() {
    UpgradeItemBase::OnSetUI();
    // Without a row there is no data to price or describe, so only the base class's part of the
    // drawing is done.
    if (!rowFound_) return;
    currentPrice = UpgradeRules::NextPrice(data, currentRank);
    ShowPrice(currentPrice, true);
    SetTitle(data.NameKey, "TextBlueUpgrade");
    const int r = currentRank;
    // At MaxRank there is no next value to show. Below it, nurse 1 at rank 1 passes entries 0 and
    // 1 of Property1, the list being counted from 0, while the other nurses pass entry 1 for both
    // placeholders.
    if (r < data.MaxRank)
        SetEffect(data.EffectKey1, data.EffectProperty1,
                  {{"0", Entry(data.Property1, nurseID == 1 ? r - 1 : r)}, {"1", Entry(data.Property1, r)}},
                  nurseID == 1);
    OnSetData(data.LevelUnlock, currentRank, data.MaxRank, "", "", IconPath(data, currentRank, true), true);
}

void UpgradeNurseItem::UpgradeItem() {
    // Charges the price that OnSetUI last worked out, so the row has to be drawn again after a
    // rank change before the next purchase.
    BuyWithCoins(currentPrice, "UpgradeNurse", "UpgradeNurseItem_" + std::to_string(nurseID));
}

void UpgradeNurseItem::OnUpgradeSuccessful(int coinSpent) {
    // The rank key and id must be the same pair that OnSetItemData reads with.
    SuccessSteps(coinSpent, GameData::kRankNurse, nurseID);
}

// --- doctor ---

bool UpgradeDoctorItem::IsFreeRank() const {
    // Holds for a single step: doctor 1 of hospital 1 going from rank 1 to 2. From rank 2 on,
    // NextPrice applies.
    return GameSetting::IDHospital() == 1 && data.ID == 1 && currentRank == 1;
}

void UpgradeDoctorItem::OnSetItemData() {
    UpgradeItemBase::OnSetItemData();
    TakeRow(currentUpgradeData.Doctor, doctorID, GameData::kRankDoctor);
}

void UpgradeDoctorItem::OnSetUI() {
    UpgradeItemBase::OnSetUI();
    if (!rowFound_) return;
    const std::string colour = ColorName(_Color);
    const std::string hospital = std::to_string(GameSetting::IDHospital());
    currentPrice = IsFreeRank() ? 0 : UpgradeRules::NextPrice(data, currentRank);
    ShowPrice(currentPrice, IsFreeRank());
    SetTitle("Doctor_name", "TextUpgrade" + colour);
    if (engine::Text* rank = txtDoctorRank.Get()) rank->SetText(std::to_string(currentRank));
    if (engine::Image* bg = imgBg.Get()) bg->SetSprite("Ui_upgrade_doctor_" + colour);
    if (engine::Image* sticker = imgSickness.Get())
        sticker->SetSprite("Res" + hospital + "/Item/Stick" + std::to_string(doctorID));
    if (engine::Image* plate = imgRankBg.Get()) {
        plate->SetSprite("Res1/Item/RankDoctor_" + std::to_string(doctorID));
        // The rank plate stays hidden until the player's level reaches the row's unlock level; at
        // exactly that level it shows.
        plate->gameObject()->SetActive(GameData::OnGetLevel() >= data.LevelUnlock);
    }
    ShowDoctors();
    // The coming level's healing time follows this rank against the level's difficulty.
    const int base = data.Property1.empty() ? 0 : data.Property1[0];
    const int shortest = data.Property2.empty() ? 0 : data.Property2[0];
    // Drawing the row also writes to GameData, so a redraw is what carries a new rank or
    // difficulty into the healing time. Empty property lists pass 0 for base and shortest.
    GameData::SetSpeedHealing(data.ID, static_cast<float>(UpgradeRules::HealingTime(
                                           currentRank, GameSetting::Difficulty, base, shortest)));
    OnSetData(data.LevelUnlock, currentRank, data.MaxRank, "", "", "", false);
}

void UpgradeDoctorItem::ShowDoctors() {
    // Both figures are hidden first, so one left from an earlier draw does not stay when fewer
    // doctors are hired.
    for (std::size_t i = 0; i < Ani_Doctor.size() && i < 2; ++i)
        if (auto* figure = Ani_Doctor[i].Get()) figure->gameObject()->SetActive(false);
    const DoctorItem hired = GameData::GetDataDoctor(doctorID);
    UpgradeController* screen = UpgradeController::Instance();
    // Figure i shows hired doctor i, two at most. With one hired, figure 0 is shown and figure 1
    // stays hidden by the loop above.
    for (std::size_t i = 0; i < hired.IdGender.size() && i < Ani_Doctor.size() && i < 2; ++i) {
        auto* figure = Ani_Doctor[i].Get();
        if (!figure) continue;
        const int gender = hired.IdGender[i];
        figure->gameObject()->SetActive(true);
        // The gender doubles as the index into the screen's skeleton list. Without a screen, or
        // with an index outside the list, the figure keeps the skeleton it has.
        if (screen && gender >= 0 && gender < static_cast<int>(screen->animDoctor.size()))
            figure->SetSkeletonData(
                engine::SkeletonDataCache::Load(screen->animDoctor[static_cast<std::size_t>(gender)]));
        figure->SetInitialSkin(std::string(gender == 1 ? "boy-" : "girl-") + ColorName(_Color));
        figure->SetAnimationName("idle- popup");
        figure->SetLoop(true);
        // Comes last, so that the figure is built anew from the skeleton, skin and animation set
        // above.
        figure->Initialize(true);
    }
}

void UpgradeDoctorItem::UpgradeItem() {
    BuyWithCoins(currentPrice, "UpgradeDoctor", "UpgradeDoctorItem_" + std::to_string(doctorID));
}

void UpgradeDoctorItem::OnUpgradeSuccessful(int coinSpent) {
    SuccessSteps(coinSpent, GameData::kRankDoctor, doctorID);
}

void UpgradeDoctorItem::AfterSuccess() {
    if (UpgradeController* screen = UpgradeController::Instance()) screen->SetDifficultys(true);
}

}  // namespace game
