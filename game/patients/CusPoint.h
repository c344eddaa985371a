#pragma once
// One waiting slot of the waiting area: taken while a patient holds it or walks to it. Scene object
// under the patient spawner; main thread only.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace game {

class CusObject;

class CusPoint final : public engine::ComponentOf<CusPoint> {
public:
    const char* TypeName() const override { return "CusPoint"; }

    bool isReady = false;
    int idPoint = 0;
    engine::Handle<CusObject> cus;
};

}  // namespace game
