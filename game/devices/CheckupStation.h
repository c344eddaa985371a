#pragma once
// What a patient needs of the station that examines a patient who is not sick (the check-up counter,
// or a medical robot in hospital 6): where to stand, where to wait after a sick result, and the start
// and reset of the examination. The station kinds implement it. Main thread only.
#include "engine/core/GameObject.h"

namespace game {

class CusObject;

class CheckupStation {
public:
    virtual ~CheckupStation() = default;
    virtual engine::GameObject* PointCusCheckup() const = 0;
    virtual engine::GameObject* PointFinishCheckup() const = 0;
    // The bed index a robot lends its patient (0 for the counter).
    virtual int IdBed() const { return 0; }
    virtual void StartDoctorCheckup(CusObject* cus) = 0;
    virtual void ResetDevices() = 0;
    // The station rolled check-up orders for its patient.
    virtual bool IsCheckOrder() const { return false; }
};

}  // namespace game
