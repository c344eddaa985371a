// GameSetting's current hospital: the stored choice, else the world map's highest unlocked hospital
// (at most 7 when nothing is stored); the endless event's hospital while such a level runs.
#include <cstdint>
#include <limits>

#include "engine/core/Log.h"
#include "engine/io/Prefs.h"
#include "game/core/GameSetting.h"
#include "game/data/DataManager.h"

namespace game {
namespace {

constexpr const char* kCategory = "GameSetting";
constexpr const char* kCurrentHosp = "CurrentHosp";
constexpr int kLastHospital = 7;

// File names, resource paths and keys are built from the id, so only 1..7 may leave here.
bool ValidHospital(int id) { return id >= 1 && id <= kLastHospital; }

int Refused(const char* source, int id, int fallback) {
    engine::Log::Error(kCategory, std::string("hospital id ") + std::to_string(id) + " from " + source +
                                      " is outside 1.." + std::to_string(kLastHospital) + "; hospital " +
                                      std::to_string(fallback) + " is used");
    return fallback;
}

// An endless-event level: the endless flag is the only one of the three level kinds set.
bool EndlessEventLevel() {
    return GameSetting::IsEndLess && !GameSetting::isMiniEndLess && !GameSetting::isEmergencyRush;
}

// Asked many times a frame: the stored choice is read again only once the store has changed.
int StoredHospital(int absent) {
    static std::uint64_t readAt = std::numeric_limits<std::uint64_t>::max();
    static int stored = absent;
    if (readAt != engine::Prefs::Version()) {
        stored = engine::Prefs::GetInt(kCurrentHosp, absent);
        readAt = engine::Prefs::Version();  // after the read, which may open the save
    }
    return stored;
}

}  // namespace

int GameSetting::IDHospital() {
    // The world map is asked only when nothing is stored.
    constexpr int kAbsent = std::numeric_limits<int>::min();
    auto fallback = [] {
        DataModel* model = DataManager::GetDataModel();
        const int unlocked = model ? model->GetDataWorldmap(IDWorldMap).HospitalUnlocked() : 1;
        return ValidHospital(unlocked) ? unlocked : kLastHospital;
    };
    if (EndlessEventLevel())
        return ValidHospital(INTEndLess) ? INTEndLess : Refused("the endless event", INTEndLess, fallback());
    const int stored = StoredHospital(kAbsent);
    if (stored == kAbsent) return fallback();
    return ValidHospital(stored) ? stored : Refused("the stored preference", stored, fallback());
}

void GameSetting::IDHospital(int value) {
    if (!ValidHospital(value)) {
        Refused("a caller", value, IDHospital());
        return;
    }
    engine::Prefs::SetInt(kCurrentHosp, value);
}

}  // namespace game
