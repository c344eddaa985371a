// GameSetting's current hospital: the stored choice, else the world map's highest unlocked hospital
// (at most 7 when nothing is stored); the endless event's hospital while such a level runs.
#include "engine/io/Prefs.h"
#include "game/core/GameSetting.h"
#include "game/data/DataManager.h"

namespace game {
namespace {

constexpr const char* kCurrentHosp = "CurrentHosp";
constexpr int kLastHospital = 7;

// An endless-event level: the endless flag is the only one of the three level kinds set.
bool EndlessEventLevel() {
    return GameSetting::IsEndLess && !GameSetting::isMiniEndLess && !GameSetting::isEmergencyRush;
}

}  // namespace

int GameSetting::IDHospital() {
    if (EndlessEventLevel()) return INTEndLess;
    DataModel* model = DataManager::GetDataModel();
    const int unlocked = model ? model->GetDataWorldmap(IDWorldMap).HospitalUnlocked() : 1;
    const int hospital = engine::Prefs::GetInt(kCurrentHosp, unlocked);
    if (hospital < 8) return hospital;
    return engine::Prefs::GetInt(kCurrentHosp, kLastHospital);
}

void GameSetting::IDHospital(int value) { engine::Prefs::SetInt(kCurrentHosp, value); }

}  // namespace game
