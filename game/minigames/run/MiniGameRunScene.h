#pragma once
// The scene "MiniGameRun": the camera, the backdrop and either the drawing-puzzle screen with one puzzle
// object per figure (built from the figure data) or, when no puzzle is chosen (IDGameDraw 0), the
// ambulance runner. The popup opener and the effect service are the
// persistent ones of start-up (made here when the scene is entered alone, as in tests).
#include "engine/core/Scene.h"

namespace game {

class MiniGameRunScene {
public:
    static constexpr const char* kSceneName = "MiniGameRun";
    static constexpr const char* kArt = "Sprites/MiniGameDraw/";
    static constexpr float kCameraSize = 5.4f;
    static constexpr const char* kRunArt = "Sprites/MiniGameRun/";
    static constexpr float kRunCameraSize = 5.f;
    static void BuildScene(engine::Scene& scene);
};

}  // namespace game
