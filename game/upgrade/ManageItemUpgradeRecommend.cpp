// ManageItemUpgrade's recommendation pass (two badge slots: highly recommended and recommended) and
// the difficulty indicator beside the doctors.
#include <algorithm>

#include "engine/anim/ClipAnimation.h"
#include "game/core/GameSetting.h"
#include "game/core/UIUtils.h"
#include "game/popups/TextStyle.h"
#include "game/popups/effects/EffectController.h"
#include "game/upgrade/GameData.h"
#include "game/upgrade/ManageItemUpgrade.h"

namespace game {

namespace {

constexpr int kSpecialties = 5;
// Index into EffectInit, so ApplyNormalState needs a list of at least two entries before it plays
// the effect.
constexpr int kConfirmEffect = 1;
constexpr float kConfirmEffectSeconds = 1;

// Skips handles whose row no longer exists; null when none is left, which the two Show methods
// take as emptying their slot.
UpgradeItemBase* First(const ManageItemUpgrade::Rows& rows) {
    for (const auto& row : rows)
        if (UpgradeItemBase* item = row.Get()) return item;
    return nullptr;
}

}  // namespace

// Lowest rank first; equal ranks keep their list order.
void ManageItemUpgrade::SortListDecending(Rows& rows) {
    // Ranks 3, 1, 1 become 1, 1, 3, so First afterwards gives the least upgraded row. The lists
    // sorted here are built from live rows only, which the comparison relies on.
    std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) {
        return a.Get() && b.Get() && a->currentRank < b->currentRank;
    });
}

bool ManageItemUpgrade::CollectUpgradable(const Rows& from, Rows& into) {
    // Clearing first keeps candidates of an earlier pass, which may since have reached their
    // maximum, out of the result.
    into.clear();
    for (const Row& row : from)
        if (row && row->unlocked && !row->maxedRank) into.push_back(row);
    SortListDecending(into);
    return !into.empty();
}

bool ManageItemUpgrade::CheckHighlyRecommendedDoctor() {
    lstItemDoctorRecommend.clear();
    // At level 5 with the first two doctors both at rank 1, the first is chosen outright: neither
    // its unlocked flag nor the difficulty is consulted.
    const bool firstTwoAtOne = lstItemDoctor.size() >= 2 && lstItemDoctor[0] && lstItemDoctor[1] &&
                               lstItemDoctor[0]->currentRank == 1 && lstItemDoctor[1]->currentRank == 1;
    if (GameData::OnGetLevel() == 5 && firstTwoAtOne) {
        lstItemDoctorRecommend.push_back(lstItemDoctor[0]);
        return true;
    }
    // A doctor qualifies when at least two ranks below the difficulty. At difficulty 5, ranks up
    // to 3 qualify; at difficulty 2 the limit is 0, so a doctor at rank 1 does not.
    for (const Row& row : lstItemDoctor)
        if (row && row->unlocked && row->currentRank <= GameSetting::Difficulty - 2)
            lstItemDoctorRecommend.push_back(row);
    SortListDecending(lstItemDoctorRecommend);
    return !lstItemDoctorRecommend.empty();
}

// With upgraded false, only rows at rank 1 or less qualify, lowest first. With true, any rank
// short of the maximum does and the list order stands, so First gives the earliest row and not the
// lowest. Both modes refill one list, so read it before calling again.
bool ManageItemUpgrade::CheckHighlyRecommendedNurse(bool upgraded) {
    lstItemNurseRecommend.clear();
    for (const Row& row : lstItemNurse)
        if (row && row->unlocked && !row->maxedRank && (upgraded || row->currentRank <= 1))
            lstItemNurseRecommend.push_back(row);
    if (!upgraded) SortListDecending(lstItemNurseRecommend);
    return !lstItemNurseRecommend.empty();
}

// The bed is simply the first device row, so the order of lstItemDevice matters here and in
// CheckShowRecommend.
bool ManageItemUpgrade::CheckHighlyRecommendedBed() {
    UpgradeItemBase* bed = lstItemDevice.empty() ? nullptr : lstItemDevice.front().Get();
    return bed && bed->unlocked && !bed->maxedRank;
}

bool ManageItemUpgrade::CheckRecommendedDevice() {
    return CollectUpgradable(lstItemDevice, lstItemDeviceRecommend);
}
bool ManageItemUpgrade::CheckRecommendedRevenue() {
    return CollectUpgradable(lstItemRevenue, lstItemRevenueRecommend);
}
bool ManageItemUpgrade::CheckRecommendedPatience() {
    return CollectUpgradable(lstItemPatience, lstItemPatienceRecommend);
}

void ManageItemUpgrade::HideBadge(const Row& row) {
    if (UpgradeItemBase* item = row.Get()) item->ShowRecommend(false, false);
}

void ManageItemUpgrade::ShowHighlyRecommended(UpgradeItemBase* row, bool highly) {
    // The old badge goes before the new one is shown, so picking the same row again leaves it lit.
    // A row that the other slot also holds is skipped, since that slot still needs its badge.
    if (currentHighlyRecommededItem && currentHighlyRecommededItem.Get() != currentRecommededItem.Get())
        HideBadge(currentHighlyRecommededItem);
    currentHighlyRecommededItem = row;
    if (row) row->ShowRecommend(true, highly);
}

// Counterpart of ShowHighlyRecommended for the second slot. Call it after that one, as the
// comparison uses the row now in the first slot.
void ManageItemUpgrade::ShowRecommended(UpgradeItemBase* row) {
    if (currentRecommededItem && currentRecommededItem.Get() != currentHighlyRecommededItem.Get())
        HideBadge(currentRecommededItem);
    currentRecommededItem = row;
    if (row) row->ShowRecommend(true, false);
}

// The first match fills the highly slot, in the order doctor, nurse at rank 1 or less, bed, other
// nurse, device, revenue, patience. The last three pass false for highly and set a flag that keeps
// CheckShowRecommend2 off their group. An early return means the second slot is already filled.
void ManageItemUpgrade::CheckShowRecommend() {
    showDeviceRecommend = showRevenueRecommend = showPatienceRecommend = false;
    UpgradeItemBase* bed = lstItemDevice.empty() ? nullptr : lstItemDevice.front().Get();
    bool nurseNext = false;  // step 6: a nurse row above rank 1 may still take the second slot
    if (CheckHighlyRecommendedDoctor()) {
        ShowHighlyRecommended(First(lstItemDoctorRecommend), true);
        if (CheckHighlyRecommendedNurse(false)) {
            ShowRecommended(First(lstItemNurseRecommend));
            return;
        }
        if (CheckHighlyRecommendedBed()) {
            ShowRecommended(bed);
            return;
        }
        nurseNext = true;
    } else if (CheckHighlyRecommendedNurse(false)) {
        ShowHighlyRecommended(First(lstItemNurseRecommend), true);
        if (CheckHighlyRecommendedBed()) {
            ShowRecommended(bed);
            return;
        }
    } else if (CheckHighlyRecommendedBed()) {
        ShowHighlyRecommended(bed, true);
        nurseNext = true;
    } else if (CheckHighlyRecommendedNurse(true)) {
        // The test for rank 1 or less failed above, so a match here is a nurse row beyond rank 1.
        ShowHighlyRecommended(First(lstItemNurseRecommend), true);
    } else if (CheckRecommendedDevice()) {
        ShowHighlyRecommended(First(lstItemDeviceRecommend), false);
        showDeviceRecommend = true;
    } else if (CheckRecommendedRevenue()) {
        ShowHighlyRecommended(First(lstItemRevenueRecommend), false);
        showRevenueRecommend = true;
    } else if (CheckRecommendedPatience()) {
        ShowHighlyRecommended(First(lstItemPatienceRecommend), false);
        showPatienceRecommend = true;
    } else if (currentHighlyRecommededItem) {
        HideBadge(currentHighlyRecommededItem);
    }
    if (nurseNext && CheckHighlyRecommendedNurse(true)) {
        ShowRecommended(First(lstItemNurseRecommend));
        return;
    }
    CheckShowRecommend2();
}

void ManageItemUpgrade::CheckShowRecommend2() {
    // If a device row took the highly slot through CheckRecommendedDevice, showDeviceRecommend is
    // already true and the search begins at revenue.
    if (!showDeviceRecommend && CheckRecommendedDevice()) {
        ShowRecommended(First(lstItemDeviceRecommend));
        showDeviceRecommend = true;
    } else if (!showRevenueRecommend && CheckRecommendedRevenue()) {
        ShowRecommended(First(lstItemRevenueRecommend));
        showRevenueRecommend = true;
    } else if (!showPatienceRecommend && CheckRecommendedPatience()) {
        ShowRecommended(First(lstItemPatienceRecommend));
        showPatienceRecommend = true;
    } else if (currentRecommededItem && currentRecommededItem.Get() != currentHighlyRecommededItem.Get()) {
        // The highly slot may have just taken this row; its badge stays.
        HideBadge(currentRecommededItem);
    }
}

// --- the difficulty indicator ---

void ManageItemUpgrade::SetDifficulty(bool ischeck) {
    if (engine::Text* number = txt_NumDifficulty.Get())
        number->SetText(std::to_string(GameSetting::Difficulty));
    bool anyInUse = false;
    for (int id = 1; id <= kSpecialties; ++id) {
        // Specialties without a doctor do not count. This read stores an empty record when none
        // exists, and the rank read below stores 1, so refreshing the indicator can write to the
        // save.
        if (GameData::GetDataDoctor(id).numDoctor == 0) continue;
        anyInUse = true;
        const float rank = GameData::GetRankUpgrade(
            GameData::RankKey(GameData::kRankDoctor, GameSetting::IDHospital(), id), 1);
        // One lagging specialty decides: at difficulty 3, ranks 3 and 2 give the warning at the
        // second, and later ones are not read. With no doctor hired, neither state is applied and
        // only the number changes.
        if (rank < static_cast<float>(GameSetting::Difficulty)) {
            ApplyWarningState();
            return;
        }
    }
    // Applied once, and only when the indicator ends normal, so the effect never plays twice or just
    // before a turn to red.
    if (anyInUse) ApplyNormalState(ischeck);
}

void ManageItemUpgrade::ApplyWarningState() {
    if (engine::Image* background = bg_num.Get()) background->SetSprite(Ui_upgrade_bg_number_difficulty2);
    if (engine::Image* warning = _WarningDifficulty.Get()) {
        warning->SetColor(UIUtils::HexToColor("FF3D3C"));
        if (auto* clips = warning->gameObject()->GetComponent<engine::ClipAnimation>())
            clips->Play("WarningDifficulty");
    }
    engine::Text* number = txt_NumDifficulty.Get();
    if (!number) return;
    if (auto* style = number->gameObject()->GetComponent<TextStyle>())
        style->ChangeTextColor("FFD3D3", "", "");
    else
        number->SetColor(UIUtils::HexToColor("FFD3D3"));
}

void ManageItemUpgrade::ApplyNormalState(bool ischeck) {
    if (engine::Image* background = bg_num.Get()) background->SetSprite(Ui_upgrade_bg_number_difficulty1);
    engine::Image* warning = _WarningDifficulty.Get();
    if (warning) {
        warning->SetColor(UIUtils::HexToColor("28AFFB"));
        if (auto* clips = warning->gameObject()->GetComponent<engine::ClipAnimation>())
            clips->Play("NoDifficulty");
    }
    if (engine::Text* number = txt_NumDifficulty.Get()) {
        if (auto* style = number->gameObject()->GetComponent<TextStyle>())
            style->ChangeTextColor("105FCF", "", "");
        else
            number->SetColor(UIUtils::HexToColor("105FCF"));
    }
    EffectController* effects = EffectController::Instance();
    // The normal look is already applied by now; the effect also needs ischeck, the warning image
    // for its position and a list that reaches index 1.
    if (!ischeck || !warning || !effects ||
        effects->EffectInit.size() <= static_cast<std::size_t>(kConfirmEffect))
        return;
    engine::GameObject* parent = bg_Difficulty ? bg_Difficulty->gameObject() : nullptr;
    effects->InsEffect(effects->EffectInit[kConfirmEffect].Get(), warning->transform().position(), 0,
                       kConfirmEffectSeconds, parent);
}

}  // namespace game
