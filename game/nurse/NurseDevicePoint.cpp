#include "game/nurse/NurseDevicePoint.h"

namespace game {

engine::GameObject* NurseDevicePoint::Of(int deviceId) {
    auto it = points_.find(deviceId);
    return it == points_.end() ? nullptr : it->second.Get();
}

}  // namespace game
