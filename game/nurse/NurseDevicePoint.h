#pragma once
// The standing point of a device by id, where the nurse's trip to it ends. The device registry owns
// the points; until it is in the level, points are registered here by whoever builds the hospital
// (and by tests). Static; main thread.
#include <map>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace game {

class NurseDevicePoint {
public:
    // The point of the last device with that id, null when the hospital has none.
    static engine::GameObject* Of(int deviceId);

    static void Register(int deviceId, engine::GameObject* point) { points_[deviceId] = point; }
    static void Clear() { points_.clear(); }

private:
    static inline std::map<int, engine::Handle<engine::GameObject>> points_;
};

}  // namespace game
