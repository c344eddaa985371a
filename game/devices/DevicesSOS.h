#pragma once
// The ambulance bay's booking state that the registry reads: how many SOS beds the bay has and which of
// them are taken. A scene singleton of hospitals 2 and 7; main thread only.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace game {

class CusObject;

class DevicesSOS final : public engine::ComponentOf<DevicesSOS> {
public:
    const char* TypeName() const override { return "DevicesSOS"; }

    int _MaxSoS = 0;
    bool _SoS1 = false;
    bool _SoS2 = false;
    // Emergency patients handed over by the spawner, and where they wait for their bed.
    std::vector<engine::Handle<CusObject>> Lst_ALLTypeSoS;
    engine::Handle<engine::GameObject> _PointCusDelay;

    // Frees the booking of SOS bed 7 or 8.
    void FinishSoS(int idBed) {
        if (idBed == 7) _SoS1 = false;
        if (idBed == 8) _SoS2 = false;
    }

    static DevicesSOS* Instance() { return instance_.Get(); }

protected:
    void OnEnable() override { instance_ = this; }

private:
    static inline engine::Handle<DevicesSOS> instance_;
};

}  // namespace game
