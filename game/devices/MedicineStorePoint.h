#pragma once
// Marks one queue point of the medicine shop; only its position is read. Lives on the point's object.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace game {

class MedicineStorePoint final : public engine::ComponentOf<MedicineStorePoint> {
public:
    const char* TypeName() const override { return "MedicineStorePoint"; }
    bool isReady = false;
    int idPoint = 0;
    engine::Handle<engine::GameObject> cus;
};

}  // namespace game
