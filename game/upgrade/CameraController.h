#pragma once
// Least form of the hospital scene's camera framing: the main camera frames level play (the room below
// the level's top bar) or the hospital's map (the whole backdrop). Static; main thread only.
namespace game {

class CameraController {
public:
    // Orthographic half-heights and heights of the two framings, in world units.
    static constexpr float kGameplaySize = 5.9f;
    static constexpr float kGameplayY = 0.9f;
    static constexpr float kMapSize = 5.4f;

    static void ZoomCameraGamePlay();
    static void ZoomCameraMap();
};

}  // namespace game
