/*
 * Switches one ad boost button between being offered and being taken, and keeps the boost's level
 * value in step with the look. Both looks read their size from the loaded ad table through
 * RewardOf, so that table has to be loaded first. ValueOf maps a boost id to the GameSetting
 * number that the taken look writes.
 */
#include "game/upgrade/UpgradeButtonAds.h"

#include "engine/core/GameObject.h"
#include "engine/fields/TypeRegistry.h"
#include "game/core/GameSetting.h"

namespace game {

int UpgradeButtonAds::RewardOf(int id) {
    const auto row = GameSetting::_LoadInfoAdsUpgrade.find(id);
    return row == GameSetting::_LoadInfoAdsUpgrade.end() ? 0 : row->second.RewardAds;
}

float* UpgradeButtonAds::ValueOf(int id) {
    switch (id) {
        case 1:
            return &GameSetting::MoreAdsNurseSpeed;
        case 2:
            return &GameSetting::MoreAdsDoctorSpeed;
        case 3:
            return &GameSetting::MoreAdsCusPatience;
        case 4:
            return &GameSetting::MoreAdsCoinEarning;
        default:
            return nullptr;
    }
}

engine::Button* UpgradeButtonAds::button() const { return gameObject()->GetComponent<engine::Button>(); }

void UpgradeButtonAds::ShowSize() {
    // With a reward of 20 and the unit "%" the label reads "+20%"; a missing row reads "+0%".
    if (engine::Text* more = txtMore.Get()) more->SetText("+" + std::to_string(RewardOf(id)) + unit);
}

void UpgradeButtonAds::LoadUiButton() {
    if (engine::Button* b = button()) b->SetInteractable(true);
    ShowSize();
    GrButton(true);
    // Offering any one button zeroes all four values, so a taken boost has to be written after the
    // offers are drawn.
    for (int boost = 1; boost <= 4; ++boost) *ValueOf(boost) = 0;
}

void UpgradeButtonAds::LoadUiSelect() {
    if (engine::Button* b = button()) b->SetInteractable(false);
    ShowSize();
    GrButton(false);
    if (float* value = ValueOf(id)) *value = static_cast<float>(RewardOf(id));
}

void UpgradeButtonAds::GrButton(bool ischeck) {
    if (grfree) grfree->SetActive(ischeck);
    if (grActive) grActive->SetActive(!ischeck);
}

namespace {
const bool kRegistered = [] {
    engine::TypeRegistry::Register<UpgradeButtonAds>("UpgradeButtonAds")
        .Field("id", &UpgradeButtonAds::id)
        .Field("unit", &UpgradeButtonAds::unit)
        .Field("grfree", &UpgradeButtonAds::grfree)
        .Field("grActive", &UpgradeButtonAds::grActive)
        .Field("txtMore", &UpgradeButtonAds::txtMore);
    return true;
}();
}  // namespace

}  // namespace game
