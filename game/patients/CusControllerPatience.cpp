// The waiting area's chairs and the patients' full waiting times from the hospital's upgrades.
#include "engine/anim/ClipAnimation.h"
#include "engine/io/Prefs.h"
#include "game/core/GameSetting.h"
#include "game/core/HospitalTraits.h"
#include "game/data/DataManager.h"
#include "game/patients/CusController.h"
#include "game/upgrade/GameData.h"

namespace game {
namespace {

// An index outside PatienceID gives 0, so a hospital with fewer upgrades simply adds nothing to
// the waiting time.
float PatienceOf(int index) {
    const auto& ids = GameSetting::PatienceID;
    if (index < 0 || index >= static_cast<int>(ids.size())) return 0;
    return GameData::GetPatience(ids[static_cast<std::size_t>(index)], 0);
}

void SetShown(const std::vector<engine::Handle<engine::GameObject>>& list, int index, bool shown) {
    if (index < 0 || index >= static_cast<int>(list.size())) return;
    if (engine::GameObject* g = list[static_cast<std::size_t>(index)].Get()) g->SetActive(shown);
}

void PlayUnlock(engine::GameObject* object) {
    if (!object) return;
    if (auto* clip = object->GetComponent<engine::ClipAnimation>()) clip->Play("H.Patience");
}

}  // namespace

// Reads the chairs first, then the upgrades into the static Patience fields, and adds them to the
// base waiting time. With an SOS bay there are six upgrades, three for ordinary patients and three
// for SOS patients; otherwise four, all for ordinary patients. CusObject::LoadInfoOrder reads the
// resulting totals.
void CusController::LoadPatience() {
    LoadChairPoint();
    float* values[] = {&Patience2, &Patience3, &Patience4, &Patience5, &Patience6, &Patience7};
    const bool sosHospital = HospitalTraits::HasSosBay();
    const int upgrades = sosHospital ? 6 : 4;
    for (int k = 0; k < upgrades; ++k) *values[k] = PatienceOf(k + 1);
    if (sosHospital) {
        TimeWait_Cus = GameSetting::TimeWait + Patience2 + Patience3 + Patience4;
        TimeWait_CusSos = GameSetting::TimeWait + Patience5 + Patience6 + Patience7;
    } else {
        TimeWait_Cus = GameSetting::TimeWait + Patience2 + Patience3 + Patience4 + Patience5;
    }
    // `k` is the number used in the saved key and for the effect, and the other indexes derive
    // from it. For k = 3 the value is Patience3, the unlock level is entry 2 and the decoration is
    // entry 1. A missing unlock level reads as 0.
    for (int k = 2; k < 2 + upgrades; ++k) {
        const auto& levels = GameSetting::PatienceUnlockLevel;
        const int unlock =
            k - 1 < static_cast<int>(levels.size()) ? levels[static_cast<std::size_t>(k - 1)] : 0;
        SetPatience(unlock, *values[k - 2], k - 2, k);
    }
}

// Opens as many waiting places as Point_Cus says: no chairs leave slots 2 to 5 active (4 places),
// one chair adds slot 1 (5 places), two chairs add slot 0 (6 places). For another chair count
// Point_Cus still changes, but slots and chairs stay as they are.
void CusController::LoadChairPoint() {
    const int chairs = static_cast<int>(PatienceOf(0));
    Point_Cus = chairs + 4;
    auto slotActive = [&](int index, bool active) {
        if (index < static_cast<int>(_NextPoint.size()))
            if (CusPoint* slot = _NextPoint[static_cast<std::size_t>(index)].Get())
                slot->gameObject()->SetActive(active);
    };
    if (chairs == 0) {
        slotActive(0, false);
        slotActive(1, false);
        for (int i = 2; i < 6; ++i) slotActive(i, true);
        SetShown(_Chair, 0, false);
        SetShown(_Chair, 1, false);
    } else if (chairs == 1) {
        slotActive(0, false);
        for (int i = 1; i < 6; ++i) slotActive(i, true);
        SetShown(_Chair, 0, true);
        SetShown(_Chair, 1, false);
        UnlockChair(0);
    } else if (chairs == 2) {
        for (int i = 0; i < 6; ++i) slotActive(i, true);
        SetShown(_Chair, 0, true);
        SetShown(_Chair, 1, true);
        UnlockChair(1);
    }
}

// Plays the unlock clip and effect once per hospital and chair, remembered in Prefs under a key
// such as LV_Unlock3_Chair1. The key is written even when the chair object or its clip is missing.
// The index must not be negative, since only the upper bound is checked.
void CusController::UnlockChair(int index) {
    const std::string key =
        "LV_Unlock" + std::to_string(GameSetting::IDHospital()) + "_Chair" + std::to_string(index);
    if (engine::Prefs::GetInt(key, 0) != 0) return;
    if (index < static_cast<int>(_Chair.size())) PlayUnlock(_Chair[static_cast<std::size_t>(index)].Get());
    engine::Prefs::SetInt(key, 1);
    if (index < static_cast<int>(_EffPatience.size()))
        if (auto* fx = _EffPatience[static_cast<std::size_t>(index)].Get()) fx->Play();
}

// Shows the decoration once the level is reached and the upgrade has a value, and hides it
// otherwise. The unlock clip and effect play the first time it is shown; that is remembered in the
// hospital's own store, not in Prefs as for the chairs.
void CusController::SetPatience(int unlockLevel, float value, int decoration, int k) {
    const bool shown = GameData::OnGetLevel() >= unlockLevel && value != 0;
    SetShown(_Patience, decoration, shown);
    if (!shown) return;
    DataManager* data = DataManager::GetInstance();
    // Without the data manager the decoration still shows, but nothing is played or recorded, so
    // the unlock can play on a later call.
    if (!data) return;
    DataHospital& store = data->GetDataHospital(GameSetting::IDHospital());
    const std::string key =
        "LV_Unlock" + std::to_string(GameSetting::IDHospital()) + "Patience" + std::to_string(k);
    if (store.HasKey(key) && store.GetFloat(key) != 0) return;
    if (decoration < static_cast<int>(_Patience.size()))
        PlayUnlock(_Patience[static_cast<std::size_t>(decoration)].Get());
    store.SetFloat(key, 1);
    if (k < static_cast<int>(_EffPatience.size()))
        if (auto* fx = _EffPatience[static_cast<std::size_t>(k)].Get()) fx->Play();
}

}  // namespace game
