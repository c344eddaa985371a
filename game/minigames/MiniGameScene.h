#pragma once
// The scene "MiniGame": the camera, the backdrop, and the host with the two actor sets and the
// effect templates its pull-pin levels use. The popup opener and the effect service are the persistent
// ones of start-up (made here when the scene is entered alone, as in tests).
#include "engine/core/Scene.h"

namespace game {

class MiniGameScene {
public:
    static constexpr const char* kSceneName = "MiniGame";
    static constexpr const char* kActorSet = "Moulds/MiniGamePullPin/ActorSet";   // + folder number
    static constexpr const char* kEffect = "Moulds/MiniGamePullPin/Effects/Eff";  // + effect id
    static constexpr const char* kBackdrop = "Sprites/MiniGamePullPin/backdrop";
    static constexpr float kCameraSize = 5.4f;
    static void BuildScene(engine::Scene& scene);
};

}  // namespace game
