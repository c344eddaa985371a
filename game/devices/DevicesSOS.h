#pragma once
// The ambulance bay's booking state that the registry reads: how many SOS beds the bay has and which of
// them are taken. A scene singleton of hospitals 2 and 7; main thread only.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace game {

class DevicesSOS final : public engine::ComponentOf<DevicesSOS> {
public:
    const char* TypeName() const override { return "DevicesSOS"; }

    int _MaxSoS = 0;
    bool _SoS1 = false;
    bool _SoS2 = false;

    static DevicesSOS* Instance() { return instance_.Get(); }

protected:
    void OnEnable() override { instance_ = this; }

private:
    static inline engine::Handle<DevicesSOS> instance_;
};

}  // namespace game
