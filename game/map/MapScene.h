#pragma once
// The hospital scenes "MapHos1".."MapHos7": the camera, the gameplay root (where a level's hospital is
// built), the map root (the hospital's grounds drawn as one backdrop, with the place where the
// decoration layer hangs), the map controller between them and the map's screen on top.
#include <string>

#include "engine/core/Scene.h"

namespace game {

class MapScene {
public:
    static constexpr const char* kScenePrefix = "MapHos";
    static constexpr const char* kBackdrop = "Sprites/Map/Hos";  // + id + "/grounds"
    static constexpr const char* kMapRoot = "Decor";
    static constexpr const char* kDecorLayer = "Decorate";
    static constexpr const char* kGameplayRoot = "Gameplay";
    static constexpr const char* kAmbience = "Map/Ambience/Ambience";  // + hospital id
    // The backdrop is drawn at 1280 x 720 and shown over the map framing's 19.2 x 10.8 units.
    static constexpr float kBackdropScale = 1.5f;

    static std::string SceneName(int hospital) { return kScenePrefix + std::to_string(hospital); }
    static std::string BackdropSprite(int hospital) {
        return kBackdrop + std::to_string(hospital) + "/grounds";
    }
    static void BuildScene(engine::Scene& scene, int hospital);
};

}  // namespace game
