#pragma once
// Engine-internal: Camera::allCameras into a list the caller keeps, so a frame allocates nothing.
#include <vector>

namespace engine {
class Camera;
}

namespace engine::detail {

void EnabledCameras(std::vector<Camera*>& out);

}  // namespace engine::detail
