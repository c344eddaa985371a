#pragma once
// The standing point of a device by id, where the nurse's trip to it ends, from the level's device
// registry. Static; main thread.
#include "engine/core/GameObject.h"

namespace game {

class NurseDevicePoint {
public:
    // False when the hospital has no device with that id (index 0 is no device); otherwise `point` is
    // the point of the last one (null when it has none).
    static bool Find(int deviceId, engine::GameObject*& point);
};

}  // namespace game
