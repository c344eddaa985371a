#pragma once
// What sets the seven hospitals apart where code branches on it: one row per hospital, read for the
// hospital the level is played in. A branch that only picks art, a pose or a sorting order stays with
// its caller; what decides which stations, patients and routes exist lives here.
#include "game/core/GameSetting.h"

namespace game::HospitalTraits {

struct Traits {
    // The ambulance bay: emergency patients arrive by car and wait for the SOS beds.
    bool sosBay = false;
    // The sterilization area and its machines.
    bool sterilizationArea = false;
    // Walk-in customers queue at the medicine store.
    bool shopCustomers = false;
    // Medical robots examine the patients who are not sick (in place of the check-up counter); two
    // evaluation counters; robot beds 7 and 8; the nurse's stair lift.
    bool medicalRobots = false;
    // The automatic water machine, its timer on the waiting patients and the oxygen orders on beds.
    bool waterVending = false;
    // The drugstore has a fourth shelf.
    bool fourShelves = false;
    // Inputs of the needle sterilizer (device 8) the nurse fills and empties at once.
    int sterilizerInputs = 1;
    // Its template, art and tables come from its downloaded content bundle, not the built-in resources.
    bool bundled = false;
};

// Index 0 stands for no hospital (or one not built): nothing special.
inline constexpr Traits kByHospital[] = {
    {},
    {},
    {.sosBay = true},
    {.sterilizationArea = true, .shopCustomers = true, .fourShelves = true, .sterilizerInputs = 3},
    {.waterVending = true, .fourShelves = true, .bundled = true},
    {.sterilizationArea = true,
     .shopCustomers = true,
     .fourShelves = true,
     .sterilizerInputs = 3,
     .bundled = true},
    {.medicalRobots = true, .sterilizerInputs = 2, .bundled = true},
    {.sosBay = true, .bundled = true},
};

inline constexpr int kHospitals = 7;

inline bool IsBuilt(int hospital) { return hospital >= 1 && hospital <= kHospitals; }

inline const Traits& Of(int hospital) { return kByHospital[IsBuilt(hospital) ? hospital : 0]; }

// Any hospital, not only the one played in: the map and the unlock screens ask about others.
inline bool IsBundled(int hospital) { return Of(hospital).bundled; }

// The hospital the level is played in.
inline const Traits& Current() { return Of(GameSetting::IDHospital()); }

inline bool HasSosBay() { return Current().sosBay; }
inline bool HasSterilizationArea() { return Current().sterilizationArea; }
inline bool HasShopCustomers() { return Current().shopCustomers; }
inline bool HasMedicalRobots() { return Current().medicalRobots; }
inline bool HasWaterVending() { return Current().waterVending; }
inline bool HasFourShelves() { return Current().fourShelves; }
inline int SterilizerInputs() { return Current().sterilizerInputs; }
// Beds 7 and 8 of the robot hospital belong to its two medical robots.
inline bool IsRobotBed(int idBed) { return HasMedicalRobots() && (idBed == 7 || idBed == 8); }

}  // namespace game::HospitalTraits
