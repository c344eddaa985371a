/*
 * Decides whether reaching a level earns a doctor pick, and returns either a kind for a first
 * doctor or a level for a second. The choice methods walk the kinds or the table rows and return
 * the first hit of two tests. The second test also needs the count in DoctorsOwed to fall short.
 * Nothing is stored here: the inputs are the doctor table, the doctors held and the saved level.
 */
#include "game/upgrade/ChooseDoctorRule.h"

#include "game/core/GameSetting.h"
#include "game/data/DataManager.h"
#include "game/upgrade/GameData.h"

namespace game {

namespace {

// The table's row under key k describes kind k + 1.
const GameSetting::LoadInfoDoctor* Row(int kind) {
    const auto it = GameSetting::_LoadInfoDoctor.find(kind - 1);
    return it == GameSetting::_LoadInfoDoctor.end() ? nullptr : &it->second;
}

// Gives 0 without a data model, so every positive unlock level then counts as unhandled.
int HandledSecondDoctorLevel() {
    DataModel* model = DataManager::GetDataModel();
    return model ? model->GetDataHospital(GameSetting::IDHospital()).Lv_UpDoctor() : 0;
}

}  // namespace

bool ChooseDoctorRule::DoctorsOwed(int level, bool hospital4) {
    int held = 0, entitled = 0;
    for (int kind = 1; kind <= kKinds; ++kind) {
        // Added before the row check, so doctors of a kind without a row still count as held.
        held += GameData::GetDataDoctor(kind).numDoctor;
        const GameSetting::LoadInfoDoctor* row = Row(kind);
        if (!row) continue;
        // With Lv_UnlockBs 3 and LevelUnlockBs 6, level 3 entitles to one doctor in hospital 4 but
        // none elsewhere, level 4 to one, level 6 to two.
        if (hospital4 ? level >= row->Lv_UnlockBs : level > row->Lv_UnlockBs) ++entitled;
        if (level >= row->LevelUnlockBs) ++entitled;
    }
    return held < entitled;
}

std::optional<DoctorChoice> ChooseDoctorRule::FirstDoctor(int level, int kind) {
    const GameSetting::LoadInfoDoctor* row = Row(kind);
    if (!row || kind < 3 || level != row->Lv_UnlockBs || GameData::GetDataDoctor(kind).numDoctor != 0)
        return std::nullopt;
    return DoctorChoice{kind, 0};
}

std::optional<DoctorChoice> ChooseDoctorRule::SecondDoctor(int level, int levelUnlockBs, bool hospital4) {
    // A row with LevelUnlockBs 6 can pass from level 6 on, until the saved level reaches 6.
    if (level < levelUnlockBs || HandledSecondDoctorLevel() >= levelUnlockBs ||
        !DoctorsOwed(level, hospital4))
        return std::nullopt;
    return DoctorChoice{0, levelUnlockBs};
}

std::optional<DoctorChoice> ChooseDoctorRule::Choice(int level) {
    for (int kind = 1; kind <= kKinds; ++kind) {
        if (auto first = FirstDoctor(level, kind)) return first;
        if (const GameSetting::LoadInfoDoctor* row = Row(kind))
            if (auto second = SecondDoctor(level, row->LevelUnlockBs, false)) return second;
    }
    return std::nullopt;
}

std::optional<DoctorChoice> ChooseDoctorRule::ChoiceHos4First(int level) {
    for (int kind = 1; kind <= kKinds; ++kind)
        if (auto first = FirstDoctor(level, kind)) return first;
    return std::nullopt;
}

std::optional<DoctorChoice> ChooseDoctorRule::ChoiceHos4Second(int level) {
    for (const auto& [key, row] : GameSetting::_LoadInfoDoctor)
        if (auto second = SecondDoctor(level, row.LevelUnlockBs, true)) return second;
    return std::nullopt;
}

}  // namespace game
