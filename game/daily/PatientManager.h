#pragma once
// Least form of the patient collection: no collection rewards exist yet, so none can be claimed.
// Static; main thread only.

namespace game {

class PatientManager {
public:
    static bool CanClaimPatient() { return false; }
};

}  // namespace game
